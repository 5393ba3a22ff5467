// The example host: reads a sketch written as JSON (by default a plate with two equal holes and a slot),
// lets the engine analyse it, runs a recipe through the registered pipeline, proposes a few dimensions by
// hand in a second recipe, and prints what the engine reports at each step.
//
//   vemo_example_host [sketch.json]
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "vemo/vemo.h"

#include "ExampleSupport.h"
#include "SketchMode.h"

namespace {

using namespace Vemo;
using namespace Example;

// Every host creates one object of its own global interface class before any engine.
class ExampleHost : public GlobalInterface {
public:
    void hostOperation() override {}
};

std::filesystem::path defaultSketch()
{
    return std::filesystem::path(VEMO_EXAMPLES_DIR) / "sketches" / "plate_with_holes_and_slot.json";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--sketch") {
        return runSketchMode(argc > 2 ? std::optional<std::filesystem::path>(argv[2]) : std::nullopt);
    }
    const std::filesystem::path sketchPath = argc > 1 ? std::filesystem::path(argv[1]) : defaultSketch();
    std::unique_ptr<ExampleHost> host;
    std::shared_ptr<View> view;
    std::unique_ptr<DimensionEngine> engine;

    const bool ok =
        step("Create the global interface",
             [&] {
                 host = std::make_unique<ExampleHost>();
                 std::cout << "  " << AutoDimensionAlgoManager::getManager().getAlgoDefs().size()
                           << " algorithm definition(s) registered\n";
             }) &&
        step("Read the sketch",
             [&] {
                 JsonToViewConverter reader;
                 view = reader.execute(sketchPath);
                 if (!view) {
                     throw std::runtime_error("cannot open " + sketchPath.string());
                 }
                 std::cout << "  " << sketchPath.filename().string() << ": " << view->points().size() << " points, "
                           << view->edges().size() << " curves, " << reader.logs().size() << " record(s)\n";
                 for (const auto& record : reader.logs()) {
                     std::cout << "    " << levelName(record.level) << " " << record.type << " \"" << record.id
                               << "\": " << record.message << "\n";
                 }
             }) &&
        step("Initialize the engine",
             [&] {
                 engine = std::make_unique<DimensionEngine>(view);
                 engine->initialize();
                 for (const auto& viewData : engine->viewChainInfo().viewData) {
                     printAnalysis(viewData);
                 }
                 std::cout << "  default recipe: "
                           << (engine->defaultRecipe() == VemoRecipes::Symmetric ? "symmetric" : "standard") << "\n";
             }) &&
        step("Execute a recipe with the registered pipeline",
             [&] {
                 const auto id = engine->createRecipe("Baseline", true, false);
                 engine->setDatumData(engine->recipe(id));
                 const bool complete = engine->executeForOneRecipe(engine->recipe(id));
                 std::cout << "  the run " << (complete ? "completed" : "was interrupted") << "\n";
                 printRequirements(engine->recipe(id));
             }) &&
        step("Propose dimensions by hand and read them back", [&] {
            const auto id = engine->createRecipe("By hand", true, false);
            DimensionRecipe& recipe = engine->recipe(id);
            // Dimension the first dimension point to every other one, horizontally and vertically;
            // a second proposal of the same dimension is absorbed, a matching one joins as alternative.
            const auto& points = engine->viewChainInfo().viewData.front().getDimensionPoints();
            const std::size_t count = std::min<std::size_t>(points.size(), 4);
            std::int64_t priority = 100;
            for (std::size_t i = 1; i < count; ++i) {
                for (const auto direction : {LinearDimension::Horizontal, LinearDimension::Vertical}) {
                    auto dimension = std::make_shared<LinearDimension>(points.front(), points[i], direction);
                    if (dimension->measuringDistance() < 1e-6) {
                        continue;  // the two points line up along this axis
                    }
                    dimension->setPriority(priority -= 10);
                    auto requirement = recipe.addDimension(dimension, nullptr);
                    auto again = std::make_shared<LinearDimension>(points[i], points.front(), direction);
                    again->setPriority(priority + 5);
                    again->setZone(DimensionZone::Yellow);
                    recipe.addDimension(again, requirement);
                }
            }
            recipe.sortDimensions();
            printRequirements(recipe);
        });
    return ok ? 0 : 1;
}
