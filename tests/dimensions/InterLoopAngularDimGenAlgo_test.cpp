// Tests of the inter-loop angular dimension generator: one angular dimension per loop with an inclined line,
// to the line of another loop found first at once nearer and at a smaller angle than every earlier
// candidate; nothing for loops without an inclined line or without an admissible partner.
#include "vemo/dimensions/InterLoopAngularDimGenAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "GeneratorTestSupport.h"
#include "support/DrawingFixtures.h"
#include "support/GeneratorChecks.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using InterLoopAngularDef = HostAlgorithmDef<InterLoopAngularDimGenAlgo, AlgoSettings<InterLoopAngularDimGenAlgoDef>>;

// An axis-aligned rectangle 40 x 20 at the origin (R1 .. R4, lines RL1 .. RL4) and beside it a square of side
// 10 about (70, 10) turned by 30 degrees (S1 .. S4, lines SL1 .. SL4, each from S<i> to S<i+1>).
const char* const kSquareBesideRectangle = R"({
  "points": {"R1": {"x": 0, "y": 0}, "R2": {"x": 40, "y": 0}, "R3": {"x": 40, "y": 20}, "R4": {"x": 0, "y": 20},
             "S1": {"x": 68.16987298107781, "y": 3.169872981077806},
             "S2": {"x": 76.83012701892219, "y": 8.169872981077806},
             "S3": {"x": 71.83012701892219, "y": 16.830127018922195},
             "S4": {"x": 63.16987298107781, "y": 11.830127018922195}},
  "curves": {"RL1": {"type": "SketchLine", "start_point": "R1", "end_point": "R2"},
             "RL2": {"type": "SketchLine", "start_point": "R2", "end_point": "R3"},
             "RL3": {"type": "SketchLine", "start_point": "R3", "end_point": "R4"},
             "RL4": {"type": "SketchLine", "start_point": "R4", "end_point": "R1"},
             "SL1": {"type": "SketchLine", "start_point": "S1", "end_point": "S2"},
             "SL2": {"type": "SketchLine", "start_point": "S2", "end_point": "S3"},
             "SL3": {"type": "SketchLine", "start_point": "S3", "end_point": "S4"},
             "SL4": {"type": "SketchLine", "start_point": "S4", "end_point": "S1"}}
})";

// The square of kSquareBesideRectangle alone, and with a second square of the same turn about (100, 10)
// (T1 .. T4, lines TL1 .. TL4), whose lines are all parallel or perpendicular to the first square's.
const char* const kSquare = generator_test::kTurnedSquare;
const char* const kTwoSquares = R"({
  "points": {"S1": {"x": 68.16987298107781, "y": 3.169872981077806},
             "S2": {"x": 76.83012701892219, "y": 8.169872981077806},
             "S3": {"x": 71.83012701892219, "y": 16.830127018922195},
             "S4": {"x": 63.16987298107781, "y": 11.830127018922195},
             "T1": {"x": 98.16987298107781, "y": 3.169872981077806},
             "T2": {"x": 106.83012701892219, "y": 8.169872981077806},
             "T3": {"x": 101.83012701892219, "y": 16.830127018922195},
             "T4": {"x": 93.16987298107781, "y": 11.830127018922195}},
  "curves": {"SL1": {"type": "SketchLine", "start_point": "S1", "end_point": "S2"},
             "SL2": {"type": "SketchLine", "start_point": "S2", "end_point": "S3"},
             "SL3": {"type": "SketchLine", "start_point": "S3", "end_point": "S4"},
             "SL4": {"type": "SketchLine", "start_point": "S4", "end_point": "S1"},
             "TL1": {"type": "SketchLine", "start_point": "T1", "end_point": "T2"},
             "TL2": {"type": "SketchLine", "start_point": "T2", "end_point": "T3"},
             "TL3": {"type": "SketchLine", "start_point": "T3", "end_point": "T4"},
             "TL4": {"type": "SketchLine", "start_point": "T4", "end_point": "T1"}}
})";

std::vector<std::string> run(RecipeHarness& harness, std::int64_t priority)
{
    InterLoopAngularDef def;
    EXPECT_TRUE(
        harness.run(def, std::make_shared<AlgoSettings<InterLoopAngularDimGenAlgoDef>>(priority, 1e-6, 1e-4)).returned);
    return GeneratorChecks::descriptions(harness);
}

TEST(InterLoopAngularDimGenAlgoTest, OneAngleForEachLoopWithAnInclinedLine)
{
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The square's lines are walked SL3, SL4, SL1, SL2 (the loop's order) against the rectangle's RL1,
        // RL4, RL3, RL2: SL3-RL1 (26.0 away, 150 degrees) is the first candidate, SL3-RL3 (24.6, 30 degrees)
        // beats it in both, and no later pair beats that in both (SL4-RL1 turns 60 degrees but lies further).
        // The rectangle has no inclined line.
        {"a turned square beside a rectangle",
         kSquareBesideRectangle,
         {"AngularDimension [SL3 RL3] p55 Green fp{104}"}},
        {"partners only parallel or perpendicular", kTwoSquares, {}},
        {"a single loop", kSquare, {}},
        {"axis-aligned loops", DrawingFixtures::rectangleJson(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        EXPECT_EQ(run(harness, 55), c.expected);
    }
}

TEST(InterLoopAngularDimGenAlgoTest, WithoutSettingsThePriorityIs100)
{
    RecipeHarness harness = RecipeHarness::fromJson(kSquareBesideRectangle);
    std::vector<AutoDimensionViewDataDimGeneratorContext> elements;
    for (auto& data : harness.chainInfo().viewData) {
        elements.push_back({&data, &harness.recipe()});
    }
    InterLoopAngularDimGenAlgo algorithm(
        InterLoopAngularDimGenAlgo::Context(std::move(elements), &harness.chainInfo(), &harness.recipe()));
    ASSERT_EQ(algorithm.algoSettings(), nullptr);
    // A copy and a moved-to algorithm run on the same context.
    InterLoopAngularDimGenAlgo copy(algorithm);
    InterLoopAngularDimGenAlgo moved(std::move(copy));
    EXPECT_TRUE(moved.execute());
    EXPECT_EQ(GeneratorChecks::descriptions(harness),
              (std::vector<std::string>{"AngularDimension [SL3 RL3] p100 Green fp{104}"}));
}

TEST(InterLoopAngularDimGenAlgoTest, TheRecipeLimitEndsTheRunAfterAnAddition)
{
    RecipeHarness harness = RecipeHarness::fromJson(kSquareBesideRectangle);
    harness.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    EXPECT_EQ(run(harness, 55), (std::vector<std::string>{"AngularDimension [SL3 RL3] p55 Green fp{104}"}));

    // Already past the limit: the addition is refused.
    RecipeHarness full = RecipeHarness::fromJson(kSquareBesideRectangle);
    full.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 0;
    full.seed(std::make_shared<AngularDimension>(full.document().curveAs<IViewLine>("RL1"),
                                                 full.document().curveAs<IViewLine>("RL2")));
    EXPECT_EQ(run(full, 55), (std::vector<std::string>{"AngularDimension [RL1 RL2] p1 Green fp{}"}));
}

TEST(InterLoopAngularDimGenAlgoTest, NumberFootprintAndName)
{
    EXPECT_EQ(InterLoopAngularDimGenAlgo::kAlgoNum, 104U);
    EXPECT_EQ(InterLoopAngularDimGenAlgo::footPrint(), BitSet<2>::single(104));
    EXPECT_EQ(InterLoopAngularDef().name(), "InterLoopAngularDimGenAlgo");
}

}  // namespace
}  // namespace Vemo
