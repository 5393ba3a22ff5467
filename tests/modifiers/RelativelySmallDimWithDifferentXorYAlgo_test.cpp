// Tests of the relatively small dimension modifier: linear dimensions under 5 percent of the longest one of
// their view whose ends, and those of their axis-aligned alternatives, are offset go to the yellow zone.
#include "vemo/modifiers/RelativelySmallDimWithDifferentXorYAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/GeneratorTestSupport.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;
using ModifierTestSupport::linear;
using D = LinearDimension::Direction;

// A plate 100 x 20 (P1 (0, 0), P2 (100, 0), P3 (100, 20), P4 (0, 20)) with a pocket Q1 (5, 5), Q2 (9.9, 5),
// Q3 (9.9, 10), Q4 (5, 10).
const std::string& plateJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 100, "y": 0}, "P3": {"x": 100, "y": 20},
                 "P4": {"x": 0, "y": 20}, "Q1": {"x": 5, "y": 5}, "Q2": {"x": 9.9, "y": 5},
                 "Q3": {"x": 9.9, "y": 10}, "Q4": {"x": 5, "y": 10}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
                 "M1": {"type": "SketchLine", "start_point": "Q1", "end_point": "Q2"},
                 "M2": {"type": "SketchLine", "start_point": "Q2", "end_point": "Q3"},
                 "M3": {"type": "SketchLine", "start_point": "Q3", "end_point": "Q4"},
                 "M4": {"type": "SketchLine", "start_point": "Q4", "end_point": "Q1"}}
    })";
    return json;
}

struct Seed {
    const char* start;
    const char* end;
    D direction;
    std::vector<std::size_t> footPrint;
    // Seeded as an alternative of the previous seed's requirement.
    bool alternative;
    bool moves;
};

struct Case {
    const char* name;
    std::vector<Seed> seeds;
};

TEST(RelativelySmallDimWithDifferentXorYAlgoTest, DimensionsUnderFivePercentWithOffsetEndsMove)
{
    const Case cases[] = {
        {"against the longest dimension of 100",
         {
             {"P1", "P2", D::Horizontal, {1}, false, false},  // 100, the longest
             {"Q1", "Q3", D::Horizontal, {1}, false, true},   // 4.9, ends at y 5 and 10
             {"P1", "Q1", D::Horizontal, {1}, false, false},  // 5.0: 5 percent is not under 5
             {"Q4", "Q2", D::Horizontal, {2}, false, false},  // 4.9, offset, but with a level alternative
             {"Q1", "Q2", D::Horizontal, {2}, true, false},   // 4.9, ends level
             {"Q2", "Q4", D::Aligned, {39}, false, false},    // 6.9 long, inclined
             {"Q4", "Q3", D::Aligned, {39}, false, false},    // 4.9, aligned but along X with level ends
         }},
        {"alternatives of one span",
         {
             {"P1", "P2", D::Horizontal, {1}, false, false},
             {"Q1", "Q3", D::Horizontal, {1}, false, true},  // both offset: both move
             {"Q4", "Q2", D::Horizontal, {1}, true, true},
         }},
        {"the same span in two requirements",
         {
             {"P1", "P2", D::Horizontal, {1}, false, false},
             {"Q1", "Q3", D::Horizontal, {1}, false, false},  // with a level alternative
             {"Q4", "Q3", D::Horizontal, {1}, true, false},
             {"Q4", "Q2", D::Horizontal, {2}, false, true},  // alone in its requirement
         }},
        {"made by the chamfer generator",
         {
             {"P1", "P2", D::Horizontal, {1}, false, false},
             {"Q1", "Q3", D::Horizontal, {27}, false, false},
         }},
        {"no dimension longer than the tolerance",
         {
             {"P1", "P2", D::Vertical, {3}, false, true},    // 0 long, ends offset across
             {"P1", "P4", D::Horizontal, {1}, false, true},  // 0 long, ends offset across
             {"Q1", "Q2", D::Vertical, {3}, false, true},
             {"Q4", "Q1", D::Horizontal, {1}, false, true},
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness = RecipeHarness::fromJson(plateJson());
        std::vector<std::shared_ptr<LinearDimension>> dimensions;
        std::shared_ptr<NonFungibleConstraint> previous;
        for (const auto& seed : c.seeds) {
            BitSet<2> footPrint;
            for (const auto n : seed.footPrint) {
                footPrint.set(n);
            }
            dimensions.push_back(linear(harness.document(), seed.start, seed.end, seed.direction));
            previous = harness.seed(dimensions.back(), footPrint, 100, seed.alternative ? previous : nullptr);
            ASSERT_NE(previous, nullptr);
        }
        RelativelySmallDimWithDifferentXorYAlgoDef modifier;
        const auto result =
            harness.run(modifier, GeneratorTestSupport::registeredDefault("RelativelySmallDimWithDifferentXorYAlgo"));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        for (std::size_t i = 0; i < dimensions.size(); ++i) {
            SCOPED_TRACE(harness.describe(dimensions[i]));
            EXPECT_NE(harness.requirementOf(dimensions[i]), nullptr);
            EXPECT_EQ(dimensions[i]->isInZone(DimensionZone::Yellow), c.seeds[i].moves);
            EXPECT_EQ(dimensions[i]->hasFootPrintOf(RelativelySmallDimWithDifferentXorYAlgoDef::footPrint()),
                      c.seeds[i].moves);
            EXPECT_EQ(dimensions[i]->priority(), 100);
        }
    }
}

// The longest dimension is that of the dimension's own view: a long dimension of another view does not
// count. Built from its public constructor.
TEST(RelativelySmallDimWithDifferentXorYAlgoTest, TheLongestIsTakenPerView)
{
    RecipeHarness harness = RecipeHarness::fromJson(plateJson());
    const SketchDocument other = SketchJsonFixtures::read(plateJson());
    harness.seed(linear(other, "P1", "P2", D::Horizontal), bits({1}), 100);
    const auto inView = linear(harness.document(), "Q1", "Q3", D::Horizontal);
    harness.seed(inView, bits({1}), 100);
    harness.seed(linear(harness.document(), "Q1", "Q4", D::Vertical), bits({3}), 100);  // 5 long
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    RelativelySmallDimWithDifferentXorYAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    // 4.9 of 5 is 98 percent.
    EXPECT_EQ(harness.describe(inView), "LinearDimension [Q1 Q3] p100 Green fp{1}");
    RelativelySmallDimWithDifferentXorYAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
