// Tests of the merger of inclined dimensions of equal length shifted along X or Y: which dimensions of a
// loop are paired and merged, which carry the merger's bit, and what stays apart.
#include "vemo/modifiers/AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::lines;
using merger_test::printed;

// A parallelogram whose inclined sides Q1-Q4 and Q2-Q3 are shifted by 20 along X: Q1 (0, 0), Q2 (20, 0),
// Q3 (30, 10), Q4 (10, 10).
const char* const kShiftedAlongX = R"({
  "points": {"Q1": {"x": 0, "y": 0}, "Q2": {"x": 20, "y": 0}, "Q3": {"x": 30, "y": 10}, "Q4": {"x": 10, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "L2": {"type": "SketchLine", "start_point": "Q2", "end_point": "Q3"},
             "L3": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
             "L4": {"type": "SketchLine", "start_point": "Q4", "end_point": "Q1"}}
})";

// The same turned on its side: Q1-Q2 and Q4-Q3 shifted by 20 along Y: Q1 (0, 0), Q2 (10, 10), Q3 (10, 30),
// Q4 (0, 20).
const char* const kShiftedAlongY = R"({
  "points": {"Q1": {"x": 0, "y": 0}, "Q2": {"x": 10, "y": 10}, "Q3": {"x": 10, "y": 30}, "Q4": {"x": 0, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
             "L2": {"type": "SketchLine", "start_point": "Q2", "end_point": "Q3"},
             "L3": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
             "L4": {"type": "SketchLine", "start_point": "Q4", "end_point": "Q1"}}
})";

using merger_test::kTurnedSquare;
using merger_test::seedLine;
using Seed = merger_test::LinearSeed;

// A parallelogram whose equal sides are shifted diagonally: Q1 (0, 0), Q2 (20, 5), Q3 (30, 15), Q4 (10, 10).
const char* const kShiftedDiagonally = merger_test::kInclinedParallelogram;

TEST(AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoTest, PairsEqualDimensionsShiftedAlongAnAxis)
{
    using D = LinearDimension::Direction;
    struct Case {
        const char* name;
        const char* json;
        std::vector<Seed> seeds;
        RequirementLines expected;
    };
    const Case cases[] = {
        {"shifted along X",
         kShiftedAlongX,
         {{"Q1", "Q4", D::Aligned}, {"Q1", "Q2", D::Horizontal}, {"Q2", "Q3", D::Aligned}},
         {{seedLine("Q1", "Q4", "39,41"), seedLine("Q2", "Q3", "39,41")}, {seedLine("Q1", "Q2", "39")}}},
        {"shifted along X, measured the other way round",
         kShiftedAlongX,
         {{"Q4", "Q1", D::Aligned}, {"Q2", "Q3", D::Aligned}},
         {{seedLine("Q4", "Q1", "39,41"), seedLine("Q2", "Q3", "39,41")}}},
        {"shifted along Y",
         kShiftedAlongY,
         {{"Q1", "Q2", D::Aligned}, {"Q4", "Q3", D::Aligned}},
         {{seedLine("Q1", "Q2", "39,41"), seedLine("Q4", "Q3", "39,41")}}},
        {"shifted diagonally",
         kShiftedDiagonally,
         {{"Q1", "Q2", D::Aligned}, {"Q4", "Q3", D::Aligned}, {"Q1", "Q4", D::Aligned}, {"Q2", "Q3", D::Aligned}},
         {{seedLine("Q1", "Q2", "39")},
          {seedLine("Q4", "Q3", "39")},
          {seedLine("Q1", "Q4", "39")},
          {seedLine("Q2", "Q3", "39")}}},
        // Sharing an end counts as a shift: Q1-Q2 pairs with Q1-Q4, Q3-Q4 with Q1-Q4 (the pair of Q1-Q4
        // with Q1-Q2 is listed already); the second pair's first dimension takes the merged requirement.
        {"rhombus: neighbours sharing an end",
         kTurnedSquare,
         {{"Q1", "Q2", D::Aligned}, {"Q3", "Q4", D::Aligned}, {"Q1", "Q4", D::Aligned}},
         {{seedLine("Q3", "Q4", "39,41"), seedLine("Q1", "Q2", "39,41"), seedLine("Q1", "Q4", "39,41")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        ASSERT_EQ(harness.chainInfo().viewData.front().loops().size(), 1U);
        merger_test::seedLinears(harness, c.seeds, bits({AlignedDimGenAlgoDef::kAlgoNum}), 100);
        AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef merger;
        const auto result = harness.run(merger);
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(harness), c.expected) << printed(lines(harness));
    }
}

TEST(AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoTest, DimensionsOfAnotherViewAreNotTouched)
{
    RecipeHarness harness = RecipeHarness::fromJson(kShiftedAlongX);
    const SketchDocument other = SketchJsonFixtures::read(kShiftedAlongX);
    harness.seed(merger_test::linear(other, "Q1", "Q4", LinearDimension::Aligned), bits({39}), 100);
    harness.seed(merger_test::linear(other, "Q2", "Q3", LinearDimension::Aligned), bits({39}), 100);
    const RequirementLines before = lines(harness);
    EXPECT_TRUE(
        merger_test::runConstructed<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
}

}  // namespace
}  // namespace Vemo
