// Tests of the angular dimension generator: the angles it proposes on sketches with inclined sides (alone
// and across tangent arcs), what it leaves alone, its settings and the recipe's length threshold, the
// recipe limit, and a run through the engine with the built-in table.
#include "vemo/dimensions/AngularDimGenAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/RecipeHarness.h"
#include "support/SlantedDrawingFixtures.h"
#include "support/SlantedTestSupport.h"

namespace Vemo {
namespace {

using SlantedTest::Requirements;

Requirements angles(RecipeHarness& harness, std::shared_ptr<IAlgoSettings> settings = nullptr)
{
    AngularDimGenAlgoDef def;
    if (!settings) {
        settings = std::make_shared<AlgoSettings<AngularDimGenAlgoDef>>(100, 1e-6, 1e-4);
    }
    const auto result = harness.run(def, settings);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return SlantedTest::requirementsOf(harness);
}

TEST(AngularDimGenAlgoTest, ProposesTheAnglesOfInclinedSidesInAscendingOrder)
{
    struct Case {
        const char* name;
        std::function<SketchDocument()> sketch;
        Requirements expected;
    };
    const Case cases[] = {
        // Each inclined side with the sides it meets; the pairs measuring 63.4 degrees come before those of
        // 116.6 degrees, each bucket in the order of the loop's curves (L4 comes before L2).
        {"trapezoid",
         &SlantedDrawingFixtures::trapezoid,
         {{"AngularDimension [L4 L1] p100 Green fp{38}"},
          {"AngularDimension [L2 L1] p100 Green fp{38}"},
          {"AngularDimension [L4 L3] p100 Green fp{38}"},
          {"AngularDimension [L2 L3] p100 Green fp{38}"}}},
        // Only the inclined side is a first edge.
        {"right triangle",
         &SlantedDrawingFixtures::rightTriangle,
         {{"AngularDimension [L2 L3] p100 Green fp{38}"}, {"AngularDimension [L2 L1] p100 Green fp{38}"}}},
        // Four inclined sides 2 long: every adjacent pair once, the mirrored proposal dropped; the angles of
        // 73.7 degrees first, then those of 106.3 degrees.
        {"rhombus",
         &SlantedDrawingFixtures::rhombus,
         {{"AngularDimension [L3 L4] p100 Green fp{38}"},
          {"AngularDimension [L1 L2] p100 Green fp{38}"},
          {"AngularDimension [L3 L2] p100 Green fp{38}"},
          {"AngularDimension [L4 L1] p100 Green fp{38}"}}},
        // The walk passes each quarter arc and pairs the sides it joins.
        {"tilted rounded rectangle",
         &SlantedDrawingFixtures::tiltedRoundedRectangle,
         {{"AngularDimension [L4 L3] p100 Green fp{38}"},
          {"AngularDimension [L4 L1] p100 Green fp{38}"},
          {"AngularDimension [L3 L2] p100 Green fp{38}"},
          {"AngularDimension [L1 L2] p100 Green fp{38}"}}},
        // The sides of a slot are parallel across its end arcs.
        {"tilted slot", &SlantedDrawingFixtures::tiltedSlot, {}},
        {"rectangle", &DrawingFixtures::rectangle, {}},
        {"L-shape", &DrawingFixtures::lShape, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(c.sketch());
        EXPECT_EQ(angles(harness), c.expected);
    }
}

// A step whose inclined side L2 (P2-P3) is exactly 50 long, between a bottom side L1 100 long and a top side
// L3 70 long; L4 is 40 long.
const char* const kStep = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 70, "y": 40}, "P4": {"x": 0, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}}
})";

TEST(AngularDimGenAlgoTest, SidesMustBeLongerThanTheRecipeThreshold)
{
    struct Case {
        const char* sketch;
        double threshold;
        std::size_t requirements;
    };
    const Case cases[] = {
        // The inclined side itself: a side of exactly the threshold does not qualify.
        {kStep, 1.0, 2},
        {kStep, 49.9999999, 2},
        {kStep, 50.0, 0},
        // Its neighbours too: the right triangle's sides are 30 and 40 long beside the inclined 50.
        {nullptr, 29.9999999, 2},
        {nullptr, 30.0, 1},
        {nullptr, 40.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        RecipeHarness harness = c.sketch != nullptr ? RecipeHarness::fromJson(c.sketch)
                                                    : RecipeHarness(SlantedDrawingFixtures::rightTriangle());
        harness.settings().angularDimEdgeLengthThreshold = c.threshold;
        EXPECT_EQ(angles(harness).size(), c.requirements);
    }
    // Sides 2 long under a threshold of 2: nothing.
    RecipeHarness rhombus(SlantedDrawingFixtures::rhombus());
    rhombus.settings().angularDimEdgeLengthThreshold = 2.0;
    EXPECT_TRUE(angles(rhombus).empty());
}

TEST(AngularDimGenAlgoTest, TakesPriorityAndTolerancesFromItsSettings)
{
    RecipeHarness harness(SlantedDrawingFixtures::rightTriangle());
    EXPECT_EQ(
        angles(harness, std::make_shared<AlgoSettings<AngularDimGenAlgoDef>>(250, 1e-6, 1e-4)),
        (Requirements{{"AngularDimension [L2 L3] p250 Green fp{38}"}, {"AngularDimension [L2 L1] p250 Green fp{38}"}}));

    // A shallow side L2, 5.7 degrees off the bottom side L1: under an angular tolerance of 0.1 the two are
    // parallel and only the angle to the vertical side L3 is left.
    const char* const shallow = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 50, "y": 0}, "P3": {"x": 100, "y": 5},
                 "P4": {"x": 100, "y": 20}, "P5": {"x": 0, "y": 20}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
    })";
    RecipeHarness tight = RecipeHarness::fromJson(shallow);
    EXPECT_EQ(angles(tight).size(), 2U);
    RecipeHarness wide = RecipeHarness::fromJson(shallow);
    EXPECT_EQ(angles(wide, std::make_shared<AlgoSettings<AngularDimGenAlgoDef>>(100, 1e-6, 0.1)),
              (Requirements{{"AngularDimension [L2 L3] p100 Green fp{38}"}}));

    // The definition's enabled settings: priority 1.
    RecipeHarness byDefault(SlantedDrawingFixtures::rightTriangle());
    AngularDimGenAlgoDef def;
    ASSERT_TRUE(byDefault.run(def).executed);
    EXPECT_EQ(byDefault.descriptions(), (std::vector<std::string>{"AngularDimension [L2 L3] p1 Green fp{38}",
                                                                  "AngularDimension [L2 L1] p1 Green fp{38}"}));
}

TEST(AngularDimGenAlgoTest, StopsAtTheRecipeLimit)
{
    struct Case {
        std::uint64_t limit;
        std::size_t requirements;
    };
    // The limit is passed once the recipe holds more requirements than it allows.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {10, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        RecipeHarness harness(SlantedDrawingFixtures::trapezoid());
        harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = c.limit;
        EXPECT_EQ(angles(harness).size(), c.requirements);
    }
}

TEST(AngularDimGenAlgoTest, AnAngleTheRecipeHoldsAbsorbsTheNewOne)
{
    RecipeHarness harness(SlantedDrawingFixtures::rightTriangle());
    const auto& document = harness.document();
    harness.seed(
        std::make_shared<AngularDimension>(document.curveAs<IViewLine>("L1"), document.curveAs<IViewLine>("L2")),
        BitSet<2>(), 500);
    EXPECT_EQ(angles(harness), (Requirements{{"AngularDimension [L1 L2] p500 Green fp{38}"},
                                             {"AngularDimension [L2 L3] p100 Green fp{38}"}}));
}

TEST(AngularDimGenAlgoTest, TheBuiltInTableRunsItWithItsDefaults)
{
    RecipeHarness harness(SlantedDrawingFixtures::trapezoid());
    SlantedTest::runOnly(harness, {AngularDimGenAlgoDef::kAlgoNum});
    ASSERT_TRUE(harness.runPipeline());
    EXPECT_EQ(SlantedTest::sortedRequirementsOf(harness),
              (Requirements{{"AngularDimension [L2 L1] p100 Green fp{38}"},
                            {"AngularDimension [L2 L3] p100 Green fp{38}"},
                            {"AngularDimension [L4 L1] p100 Green fp{38}"},
                            {"AngularDimension [L4 L3] p100 Green fp{38}"}}));
}

}  // namespace
}  // namespace Vemo
