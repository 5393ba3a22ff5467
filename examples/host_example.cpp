// The example host: reads sketches written as JSON (by default every sample sketch in examples/sketches,
// in name order), lets the engine analyse each, runs a recipe through the registered pipeline and prints
// each requirement's preferred proposal with the generator that made it, proposes a few dimensions by hand
// in a second recipe, and prints what the engine reports at each step.
//
//   vemo_example_host [sketch.json ...]
//   vemo_example_host --sketch [sketch.json]   registers the host algorithms for sketches and prints what
//                                               they propose for one sketch
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "vemo/vemo.h"

#include "ExampleSupport.h"
#include "PersistenceDemo.h"
#include "ReadSummary.h"
#include "SketchMode.h"

namespace {

using namespace Vemo;
using namespace Example;

// Every host creates one object of its own global interface class before any engine.
class ExampleHost : public GlobalInterface {
public:
    void hostOperation() override {}
};

// The sample sketches, in name order.
std::vector<std::filesystem::path> sampleSketches()
{
    std::vector<std::filesystem::path> sketches;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VEMO_EXAMPLES_DIR) / "sketches", error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            sketches.push_back(entry.path());
        }
    }
    std::sort(sketches.begin(), sketches.end());
    return sketches;
}

// The steps for one sketch; false when one of them stopped.
bool runSketch(const std::filesystem::path& sketchPath)
{
    std::shared_ptr<View> view;
    std::unique_ptr<DimensionEngine> engine;
    static bool restoredOne = false;
    return step("Read the sketch",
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
                    printReadSummary(reader);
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
           step("Execute the default recipe with the registered pipeline",
                [&] {
                    // The recipe the engine suggests for the drawing: the standard one (baseline dimensions
                    // from the datum corner) or, for a mirror-symmetric drawing, the symmetric one.
                    const bool symmetric = engine->defaultRecipe() == VemoRecipes::Symmetric;
                    const auto id = engine->createRecipe(symmetric ? "Symmetric" : "Standard", true, false);
                    DimensionRecipe& recipe = engine->recipe(id);
                    recipe.settings().preferSymmetricDims = symmetric;
                    engine->setDatumData(recipe);
                    const bool complete = engine->executeForOneRecipe(recipe);
                    std::cout << "  the run " << (complete ? "completed" : "was interrupted") << "\n";
                    printRequirements(recipe);
                }) &&
           // The engine of the first sketch only is saved and restored, in each form.
           (restoredOne || step("Save the engine and restore it",
                                [&] {
                                    restoredOne = true;
                                    saveAndRestore(*engine);
                                })) &&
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
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--sketch") {
        return runSketchMode(argc > 2 ? std::optional<std::filesystem::path>(argv[2]) : std::nullopt);
    }
    std::vector<std::filesystem::path> sketches;
    for (int i = 1; i < argc; ++i) {
        sketches.emplace_back(argv[i]);
    }
    if (sketches.empty()) {
        sketches = sampleSketches();
    }
    std::unique_ptr<ExampleHost> host;
    bool ok = step("Create the global interface", [&] {
        host = std::make_unique<ExampleHost>();
        std::cout << "  " << AutoDimensionAlgoManager::getManager().getAlgoDefs().size()
                  << " algorithm definition(s) registered\n";
    });
    // A sketch whose steps stop does not keep the others from running.
    for (const auto& sketch : sketches) {
        if (!host) {
            break;
        }
        std::cout << "\n#### " << sketch.filename().string() << "\n";
        ok = runSketch(sketch) && ok;
    }
    return ok ? 0 : 1;
}
