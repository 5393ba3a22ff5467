// What the generator tests of this folder share: the proposals of a recipe grouped by requirement as the
// harness describes them, loops set by hand on the harness's view data, and a generator built from its
// public constructor on the harness's chain and recipe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace generator_test {

using Grouped = std::vector<std::vector<std::string>>;

// Every requirement of the recipe, in recipe order, as the descriptions of its proposals in their order.
inline Grouped grouped(const RecipeHarness& harness)
{
    Grouped result;
    for (const auto& requirement : harness.requirements()) {
        std::vector<std::string> lines;
        for (const auto& proposal : requirement->fungibleConstraints()) {
            lines.push_back(harness.describe(proposal));
        }
        result.push_back(std::move(lines));
    }
    return result;
}

// The same for a harness on a drawing of host views, its geometry named by the drawing's item names.
inline Grouped grouped(const RecipeHarness& harness, const HostDrawing& drawing)
{
    Grouped result = grouped(harness);
    for (auto& group : result) {
        group = drawing.named(group);
    }
    return result;
}

inline std::string printed(const Grouped& groups)
{
    std::string text;
    for (const auto& group : groups) {
        text += "{";
        for (const auto& line : group) {
            text += "\n  \"" + line + "\",";
        }
        text += "}\n";
    }
    return text;
}

// The definition runs on the JSON drawing with the settings (executed, returned true) and proposes the
// expected requirements.
inline void expectProposedOnJson(IAutoDimensionAlgorithmDef& def, const char* json,
                                 const std::shared_ptr<IAlgoSettings>& settings, const Grouped& expected)
{
    RecipeHarness harness = RecipeHarness::fromJson(json);
    const auto result = harness.run(def, settings);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(grouped(harness), expected) << printed(grouped(harness));
}

// A square of side 10 about (70, 10) turned by 30 degrees: S1 .. S4, lines SL1 .. SL4, each from S<i> to
// S<i+1>.
inline const char* const kTurnedSquare = R"({
  "points": {"S1": {"x": 68.16987298107781, "y": 3.169872981077806},
             "S2": {"x": 76.83012701892219, "y": 8.169872981077806},
             "S3": {"x": 71.83012701892219, "y": 16.830127018922195},
             "S4": {"x": 63.16987298107781, "y": 11.830127018922195}},
  "curves": {"SL1": {"type": "SketchLine", "start_point": "S1", "end_point": "S2"},
             "SL2": {"type": "SketchLine", "start_point": "S2", "end_point": "S3"},
             "SL3": {"type": "SketchLine", "start_point": "S3", "end_point": "S4"},
             "SL4": {"type": "SketchLine", "start_point": "S4", "end_point": "S1"}}
})";

// The view data of the harness's base view.
inline AutoDimensionViewData& baseViewData(RecipeHarness& harness)
{
    return harness.chainInfo().viewData.front();
}

// The dimension point that holds the document's point of the item id.
inline std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(const RecipeHarness& harness, const std::string& id)
{
    return NonFungibleDimensionPoint::get(harness.document().point(id));
}

// A loop of the dimension points of the given points (its curves are those connected to them).
inline std::shared_ptr<Loop> loopOf(const RecipeHarness& harness, const std::vector<std::string>& ids)
{
    Loop::Points points;
    for (const auto& id : ids) {
        points.push_back(dimensionPointOf(harness, id));
    }
    return std::make_shared<Loop>(points);
}

// Replaces what the loop analysis found in the base view: the loops, the groups of congruent loops and
// the symmetry bytes.
inline void setLoops(RecipeHarness& harness, std::vector<std::shared_ptr<Loop>> loops,
                     std::vector<std::vector<std::uint32_t>> groups, std::vector<unsigned char> symmetry)
{
    AutoDimensionViewData& viewData = baseViewData(harness);
    viewData.setLoops(std::move(loops));
    viewData.setUniqueLoops(std::move(groups));
    viewData.setLoopSymmetryInfo(std::move(symmetry));
}

// The generator built from its public constructor on the harness's chain (one element per view, in
// chain order) and recipe, holding the settings; execute's result.
template <class Algorithm>
bool runConstructed(RecipeHarness& harness, std::shared_ptr<IAlgoSettings> settings)
{
    typename Algorithm::Context::Element element;
    std::vector<typename Algorithm::Context::Element> elements;
    for (auto& viewData : harness.chainInfo().viewData) {
        element.viewData = &viewData;
        element.recipe = &harness.recipe();
        elements.push_back(element);
    }
    Algorithm algorithm(typename Algorithm::Context(std::move(elements), &harness.chainInfo(), &harness.recipe()));
    algorithm.algoSettings(std::move(settings));
    return algorithm.execute();
}

// The shared drawings.
enum class Drawing {
    Rectangle,
    ChamferedRectangle,
    FilletedRectangle,
    StraightSlot,
    CircularSlot,
    LShape,
    PlateWithTwoHoles,
    ThreeViewBlock,
};

inline const char* drawingName(Drawing drawing)
{
    switch (drawing) {
    case Drawing::Rectangle:
        return "rectangle";
    case Drawing::ChamferedRectangle:
        return "chamfered rectangle";
    case Drawing::FilletedRectangle:
        return "filleted rectangle";
    case Drawing::StraightSlot:
        return "straight slot";
    case Drawing::CircularSlot:
        return "circular slot";
    case Drawing::LShape:
        return "L-shape";
    case Drawing::PlateWithTwoHoles:
        return "plate with two holes";
    case Drawing::ThreeViewBlock:
        return "three-view block";
    }
    return "?";
}

// What the definition proposes on the drawing with the settings given, requirement by requirement, the
// geometry named by the drawing's item names.
template <class Def>
Grouped proposedOn(Drawing drawing, const std::shared_ptr<IAlgoSettings>& settings)
{
    Def def;
    if (drawing == Drawing::PlateWithTwoHoles || drawing == Drawing::ThreeViewBlock) {
        const HostDrawing host = drawing == Drawing::PlateWithTwoHoles ? DrawingFixtures::plateWithTwoHoles()
                                                                       : DrawingFixtures::threeViewBlock();
        RecipeHarness harness(host.view());
        EXPECT_TRUE(harness.run(def, settings).returned);
        return grouped(harness, host);
    }
    SketchDocument document;
    switch (drawing) {
    case Drawing::Rectangle:
        document = DrawingFixtures::rectangle();
        break;
    case Drawing::ChamferedRectangle:
        document = DrawingFixtures::chamferedRectangle();
        break;
    case Drawing::FilletedRectangle:
        document = DrawingFixtures::filletedRectangle();
        break;
    case Drawing::StraightSlot:
        document = DrawingFixtures::straightSlot();
        break;
    case Drawing::CircularSlot:
        document = DrawingFixtures::circularSlot();
        break;
    default:
        document = DrawingFixtures::lShape();
        break;
    }
    RecipeHarness harness(std::move(document));
    EXPECT_TRUE(harness.run(def, settings).returned);
    return grouped(harness);
}

struct DrawingCase {
    Drawing drawing;
    Grouped expected;
};

// Every case of the table: the definition's proposals on the drawing are the expected ones.
template <class Def>
void expectOnDrawings(const std::vector<DrawingCase>& cases, const std::shared_ptr<IAlgoSettings>& settings)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(drawingName(c.drawing));
        const Grouped proposed = proposedOn<Def>(c.drawing, settings);
        EXPECT_EQ(proposed, c.expected) << printed(proposed);
    }
}

}  // namespace generator_test
}  // namespace Vemo
