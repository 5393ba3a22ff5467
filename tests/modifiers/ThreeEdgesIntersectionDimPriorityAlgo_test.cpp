// Tests of the three-edge priority reducer: dimensions ending at a corner where three or more straight edges
// meet, most of them along one axis, lose the settings' priority value when they measure along that axis.
#include "vemo/modifiers/ThreeEdgesIntersectionDimPriorityAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/GeneratorTestSupport.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;
using ModifierTestSupport::linear;
using D = LinearDimension::Direction;

// A plate 60 x 40 (P1 (0, 0), P3 (60, 0), P4 (60, 40), P6 (0, 40)) split by the vertical line L7 from
// P2 (30, 0) to P5 (30, 40): at P2 and P5 two horizontal edges and one vertical edge meet.
const std::string& splitPlateJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 30, "y": 0}, "P3": {"x": 60, "y": 0},
                 "P4": {"x": 60, "y": 40}, "P5": {"x": 30, "y": 40}, "P6": {"x": 0, "y": 40}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P1"},
                 "L7": {"type": "SketchLine", "start_point": "P2", "end_point": "P5"}}
    })";
    return json;
}

// The centre C1 (0, 0) of the arc A1 of radius 10 from P1 (10, 0) to P2 (-10, 0), joined to both ends by the
// horizontal lines L1 and L2 and to P3 (0, 10) on the arc by the vertical line L3; with centred false the
// arc is about P4 (0, -20) instead, so that C1 is a plain corner of three lines.
std::string fanJson(bool centred)
{
    return std::string(R"({
      "points": {"C1": {"x": 0, "y": 0}, "P1": {"x": 10, "y": 0}, "P2": {"x": -10, "y": 0},
                 "P3": {"x": 0, "y": 10}, "P4": {"x": 0, "y": -20}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "C1", "end_point": "P1"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "C1"},
                 "L3": {"type": "SketchLine", "start_point": "C1", "end_point": "P3"},
                 "A1": {"type": "SketchArc", "start_point": "P1", "end_point": "P2", "center_point": ")") +
           (centred ? "C1" : "P4") + R"(", "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 0, "end_angle": 3.141592653589793}}
    })";
}

RecipeHarness::RunResult runModifier(RecipeHarness& harness)
{
    ThreeEdgesIntersectionDimPriorityAlgoDef modifier;
    return harness.run(modifier, GeneratorTestSupport::registeredDefault("ThreeEdgesIntersectionDimPriorityAlgo"));
}

// P2 and P5 record the X axis: a horizontal dimension ending there loses 40, a vertical one does not. An
// aligned dimension along X measures along its own unnormalised direction, which equals the unit axis in
// neither sense, so it keeps its priority.
TEST(ThreeEdgesIntersectionDimPriorityAlgoTest, HorizontalDimensionsToAMostlyHorizontalCornerAreLowered)
{
    RecipeHarness harness = RecipeHarness::fromJson(splitPlateJson());
    const SketchDocument& doc = harness.document();
    struct Case {
        std::shared_ptr<LinearDimension> dimension;
        const char* expected;
    };
    const Case cases[] = {
        {linear(doc, "P1", "P2", D::Horizontal), "LinearDimension [P1 P2] p60 Green fp{1,34}"},
        {linear(doc, "P5", "P4", D::Horizontal), "LinearDimension [P5 P4] p60 Green fp{1,34}"},
        {linear(doc, "P2", "P5", D::Vertical), "LinearDimension [P2 P5] p100 Green fp{1}"},
        {linear(doc, "P1", "P5", D::Vertical), "LinearDimension [P1 P5] p100 Green fp{1}"},
        {linear(doc, "P1", "P4", D::Horizontal), "LinearDimension [P1 P4] p100 Green fp{1}"},
        {linear(doc, "P2", "P3", D::Aligned), "LinearDimension [P2 P3] p100 Green fp{1}"},
        {linear(doc, "P3", "P2", D::Aligned), "LinearDimension [P3 P2] p100 Green fp{1}"},
    };
    ModifierTestSupport::seedEach(harness, cases, bits({1}), 100);
    const auto result = runModifier(harness);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    ModifierTestSupport::expectDescribed(harness, cases);
}

// The corners of two horizontal and two vertical edges, of fewer than three edges, and the centre of an
// arc joined to it record nothing.
TEST(ThreeEdgesIntersectionDimPriorityAlgoTest, TiesPlainCornersAndArcCentresRecordNothing)
{
    for (const bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "C1 centres the arc" : "C1 is a plain corner");
        RecipeHarness harness = RecipeHarness::fromJson(fanJson(centred));
        const auto horizontal = linear(harness.document(), "P2", "C1", D::Horizontal);
        harness.seed(horizontal, bits({1}), 100);
        runModifier(harness);
        EXPECT_EQ(horizontal->priority(), centred ? 100 : 60);
    }

    // The corners of the L-shape have two edges each; a cross of two horizontal and two vertical lines ties.
    RecipeHarness lShape(DrawingFixtures::lShape());
    const auto corner = linear(lShape.document(), "P1", "P2", D::Horizontal);
    lShape.seed(corner, bits({1}), 100);
    runModifier(lShape);
    EXPECT_EQ(corner->priority(), 100);

    RecipeHarness cross = RecipeHarness::fromJson(R"({
      "points": {"C1": {"x": 0, "y": 0}, "P1": {"x": 10, "y": 0}, "P2": {"x": -10, "y": 0},
                 "P3": {"x": 0, "y": 10}, "P4": {"x": 0, "y": -10}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "C1", "end_point": "P1"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "C1"},
                 "L3": {"type": "SketchLine", "start_point": "C1", "end_point": "P3"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "C1"}}
    })");
    const auto tie = linear(cross.document(), "P1", "C1", D::Horizontal);
    cross.seed(tie, bits({1}), 100);
    runModifier(cross);
    EXPECT_EQ(tie->priority(), 100);
}

// Built from its public constructor: without settings the amount is the enabled default's 1.
TEST(ThreeEdgesIntersectionDimPriorityAlgoTest, BuiltFromItsPublicConstructor)
{
    RecipeHarness harness = RecipeHarness::fromJson(splitPlateJson());
    const auto dimension = linear(harness.document(), "P1", "P2", D::Horizontal);
    harness.seed(dimension, bits({1}), 100);
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    ThreeEdgesIntersectionDimPriorityAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(dimension), "LinearDimension [P1 P2] p99 Green fp{1,34}");
    ThreeEdgesIntersectionDimPriorityAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
