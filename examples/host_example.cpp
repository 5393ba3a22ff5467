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

namespace {

using namespace Vemo;

// Every host creates one object of its own global interface class before any engine.
class ExampleHost : public GlobalInterface {
public:
    void hostOperation() override {}
};

std::string format(const KrGePoint3d& p)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

std::string zoneNames(std::uint8_t zone)
{
    const std::pair<DimensionZone, const char*> names[] = {{DimensionZone::Dominant, "dominant"},
                                                           {DimensionZone::Green, "green"},
                                                           {DimensionZone::Yellow, "yellow"},
                                                           {DimensionZone::Red, "red"}};
    std::string text;
    for (const auto& [bit, name] : names) {
        if ((zone & zoneBits(bit)) != 0) {
            text += text.empty() ? name : std::string("+") + name;
        }
    }
    return text.empty() ? "none" : text;
}

// The numbers of the algorithms that made or touched the proposal.
std::string footprintNumbers(const BitSet<2>& footprint)
{
    std::string text;
    for (std::size_t bit = 0; bit < 128; ++bit) {
        if (footprint.test(bit)) {
            text += (text.empty() ? "" : ",") + std::to_string(bit);
        }
    }
    return text.empty() ? "none" : text;
}

std::string describe(const FungibleConstraint& proposal)
{
    std::ostringstream text;
    if (const auto* linear = dynamic_cast<const LinearDimension*>(&proposal)) {
        const char* direction = linear->isHorizontal() ? "horizontal" : linear->isVertical() ? "vertical" : "aligned";
        text << direction << " linear dimension " << std::fixed << std::setprecision(2)
             << linear->measuringDistance() << " from " << format(linear->startPoint()->position()) << " to "
             << format(linear->endPoint()->position());
    } else {
        text << "proposal of type " << static_cast<int>(proposal.type());
    }
    return text.str();
}

void printRequirements(const DimensionRecipe& recipe)
{
    const auto& requirements = recipe.getDimensions();
    std::cout << "  recipe \"" << recipe.name() << "\": " << requirements.size() << " requirement(s)\n";
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const auto& requirement = requirements[i];
        const auto preferred = requirement ? requirement->getHighPriorityDim() : nullptr;
        if (!preferred) {
            std::cout << "    " << i + 1 << ". (no proposal)\n";
            continue;
        }
        std::cout << "    " << i + 1 << ". " << describe(*preferred) << "\n"
                  << "       zone " << zoneNames(preferred->zone()) << ", priority " << preferred->priority()
                  << ", footprint " << footprintNumbers(preferred->footPrintValue()) << ", "
                  << requirement->fungibleConstraints().size() << " alternative(s)\n";
    }
}

// Runs one step; a failure is printed and stops the steps after it, so the output always shows how far
// the engine got.
bool step(const char* title, const std::function<void()>& work)
{
    std::cout << "== " << title << "\n";
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        std::cout << "  stopped: " << error.what() << "\n";
        return false;
    }
}

const char* levelName(JsonToViewConverterLogLevel level)
{
    return level == JsonToViewConverterLogLevel::Error ? "error" : "warning";
}

const char* directionName(UniqueSectionInLoop::Type type)
{
    switch (type) {
    case UniqueSectionInLoop::Type::Vertical:
        return "vertical";
    case UniqueSectionInLoop::Type::Horizontal:
        return "horizontal";
    case UniqueSectionInLoop::Type::Circular:
        return "circular";
    }
    return "unknown";
}

std::string symmetryName(unsigned char mask)
{
    if (mask == 0) {
        return "none";
    }
    std::string text;
    if ((mask & 1) != 0) {
        text = "about the horizontal middle";
    }
    if ((mask & 2) != 0) {
        text += text.empty() ? "about the vertical middle" : " and the vertical middle";
    }
    return text;
}

void printAnalysis(const AutoDimensionViewData& viewData)
{
    const auto& points = viewData.getDimensionPoints();
    const auto& loops = viewData.loops();
    std::cout << "  view " << viewData.view()->id() << ": " << points.size() << " dimension point(s), "
              << loops.size() << " loop(s)\n";
    for (const auto& point : points) {
        std::cout << "    point " << format(point->projectedPoint()) << " holding " << point->fungiblePoints().size()
                  << " view point(s)\n";
    }
    const auto& symmetry = viewData.getLoopSymmetryInfo();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const auto& loop = loops[i];
        std::cout << "    loop " << i << ": " << getLoopTypeString(loop->getShapeType()) << ", "
                  << loop->curves().size() << " curve(s), " << loop->points().size()
                  << " point(s), symmetric " << (i < symmetry.size() ? symmetryName(symmetry[i]) : "unknown")
                  << "\n";
    }
    for (const auto& group : viewData.getUniqueLoops()) {
        std::cout << "    congruent loops:";
        for (const auto index : group) {
            std::cout << " " << index;
        }
        std::cout << "\n";
    }
    const auto& sections = viewData.uniqueSectionInLoops();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Report the directions in a fixed order.
        for (const auto type : {UniqueSectionInLoop::Type::Horizontal, UniqueSectionInLoop::Type::Vertical,
                                UniqueSectionInLoop::Type::Circular}) {
            const auto found = sections[i].uniqueSections.find(type);
            if (found != sections[i].uniqueSections.end() && found->second) {
                std::cout << "    loop " << i << " repeats " << directionName(type) << "ly: "
                          << found->second->dimPoints.size() << " point(s) worth dimensioning in its unique section\n";
            }
        }
    }
}

std::filesystem::path defaultSketch()
{
    return std::filesystem::path(VEMO_EXAMPLES_DIR) / "sketches" / "plate_with_holes_and_slot.json";
}

}  // namespace

int main(int argc, char** argv)
{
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
        step("Propose dimensions by hand and read them back",
             [&] {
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
