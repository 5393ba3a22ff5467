// Tests of the merger of inclined dimensions of equal length and direction: which aligned dimensions of a
// loop become one requirement (those whose ends lie on common perpendiculars), which carry the merger's
// bit, and that axis-parallel dimensions and everything else stay as they were.
#include "vemo/modifiers/AlignedDimDirAndLengthSamePriorityAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/DrawingFixtures.h"
#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::lines;
using merger_test::printed;

using merger_test::kTurnedSquare;
using merger_test::seedLine;
using Seed = merger_test::LinearSeed;

// A parallelogram with inclined sides that do not meet at right angles.
const char* const kParallelogram = merger_test::kInclinedParallelogram;

// The seeds as the aligned generator leaves them (bit 39, priority 100), each its own requirement; then
// the merger's run.
RequirementLines mergedOn(const std::string& json, const std::vector<Seed>& seeds)
{
    RecipeHarness harness = RecipeHarness::fromJson(json);
    EXPECT_EQ(harness.chainInfo().viewData.front().loops().size(), 1U);
    merger_test::seedLinears(harness, seeds, bits({AlignedDimGenAlgoDef::kAlgoNum}), 100);
    AlignedDimDirAndLengthSamePriorityAlgoDef merger;
    const auto result = harness.run(merger);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    return lines(harness);
}

TEST(AlignedDimDirAndLengthSamePriorityAlgoTest, MergesOppositeSidesOnCommonPerpendiculars)
{
    using D = LinearDimension::Direction;
    struct Case {
        const char* name;
        const char* json;
        std::vector<Seed> seeds;
        RequirementLines expected;
    };
    const Case cases[] = {
        {"turned square: both pairs of opposite sides",
         kTurnedSquare,
         {{"Q1", "Q2", D::Aligned}, {"Q2", "Q3", D::Aligned}, {"Q4", "Q3", D::Aligned}, {"Q1", "Q4", D::Aligned}},
         {{seedLine("Q1", "Q2", "39,40"), seedLine("Q4", "Q3", "39,40")},
          {seedLine("Q2", "Q3", "39,40"), seedLine("Q1", "Q4", "39,40")}}},
        {"turned square: a side measured the other way round still matches",
         kTurnedSquare,
         {{"Q1", "Q2", D::Aligned}, {"Q3", "Q4", D::Aligned}},
         {{seedLine("Q1", "Q2", "39,40"), seedLine("Q3", "Q4", "39,40")}}},
        {"parallelogram: ends not on common perpendiculars",
         kParallelogram,
         {{"Q1", "Q2", D::Aligned}, {"Q4", "Q3", D::Aligned}, {"Q1", "Q4", D::Aligned}, {"Q2", "Q3", D::Aligned}},
         {{seedLine("Q1", "Q2", "39")},
          {seedLine("Q4", "Q3", "39")},
          {seedLine("Q1", "Q4", "39")},
          {seedLine("Q2", "Q3", "39")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RequirementLines merged = mergedOn(c.json, c.seeds);
        EXPECT_EQ(merged, c.expected) << printed(merged);
    }
}

TEST(AlignedDimDirAndLengthSamePriorityAlgoTest, AxisParallelDimensionsNeverStartAGroup)
{
    // The rectangle's opposite sides match in every other respect.
    using D = LinearDimension::Direction;
    const RequirementLines merged = mergedOn(DrawingFixtures::rectangleJson(), {{"P1", "P2", D::Horizontal},
                                                                                {"P4", "P3", D::Horizontal},
                                                                                {"P1", "P2", D::Aligned},
                                                                                {"P4", "P3", D::Aligned},
                                                                                {"P2", "P3", D::Vertical},
                                                                                {"P1", "P4", D::Vertical}});
    EXPECT_EQ(merged, (RequirementLines{{"LinearDimension [P1 P2] p100 Green fp{39}"},
                                        {"LinearDimension [P4 P3] p100 Green fp{39}"},
                                        {"LinearDimension [P2 P3] p100 Green fp{39}"},
                                        {"LinearDimension [P1 P4] p100 Green fp{39}"}}))
        << printed(merged);
}

TEST(AlignedDimDirAndLengthSamePriorityAlgoTest, DimensionsOfNoLoopAndOfOtherViewsAreNotTouched)
{
    RecipeHarness harness = RecipeHarness::fromJson(kTurnedSquare);
    const SketchDocument other = SketchJsonFixtures::read(kTurnedSquare);
    // Of another view: never grouped.
    harness.seed(merger_test::linear(other, "Q1", "Q2", LinearDimension::Aligned), bits({39}), 100);
    harness.seed(merger_test::linear(other, "Q4", "Q3", LinearDimension::Aligned), bits({39}), 100);
    // Of this view but without loops: no list to group in.
    harness.seed(merger_test::linear(harness.document(), "Q1", "Q2", LinearDimension::Aligned), bits({39}), 100);
    harness.seed(merger_test::linear(harness.document(), "Q4", "Q3", LinearDimension::Aligned), bits({39}), 100);
    harness.chainInfo().viewData.front().setLoops({});
    const RequirementLines before = lines(harness);
    EXPECT_TRUE(merger_test::runConstructed<AlignedDimDirAndLengthSamePriorityAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
}

}  // namespace
}  // namespace Vemo
