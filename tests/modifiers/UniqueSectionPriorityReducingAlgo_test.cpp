// Tests of the unique-section priority reducer: in a loop that repeats, horizontal and vertical dimensions
// that reach outside its non-repeated part go to the yellow zone and lose the settings' priority value.
#include "vemo/modifiers/UniqueSectionPriorityReducingAlgo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/GeneratorTestSupport.h"
#include "support/ModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using ModifierTestSupport::bits;
using ModifierTestSupport::linear;
using ModifierTestSupport::polygonJson;
using D = LinearDimension::Direction;

// A comb: a bar 50 x 10 (P1 (0, 0), P2 (50, 0), P3 (50, 10)) with five teeth 5 wide and 5 high every 10
// along its upper edge, from P4 (45, 10) back to P22 (0, 15). It repeats along X; view analysis keeps the
// first tooth, P1, P22, P21 (5, 15), P20 (5, 10), P19 (10, 10), P18 (10, 15), and the ends P2 and P3 as its
// unique section.
std::string combJson()
{
    return polygonJson({{"0", "0"},   {"50", "0"},  {"50", "10"}, {"45", "10"}, {"45", "15"}, {"40", "15"},
                        {"40", "10"}, {"35", "10"}, {"35", "15"}, {"30", "15"}, {"30", "10"}, {"25", "10"},
                        {"25", "15"}, {"20", "15"}, {"20", "10"}, {"15", "10"}, {"15", "15"}, {"10", "15"},
                        {"10", "10"}, {"5", "10"},  {"5", "15"},  {"0", "15"}});
}

RecipeHarness::RunResult runModifier(RecipeHarness& harness)
{
    UniqueSectionPriorityReducingAlgoDef modifier;
    return harness.run(modifier, GeneratorTestSupport::registeredDefault("UniqueSectionPriorityReducingAlgo"));
}

struct Case {
    std::shared_ptr<LinearDimension> dimension;
    const char* expected;
};

// Only the horizontal dimensions of a loop repeating along X are judged.
TEST(UniqueSectionPriorityReducingAlgoTest, HorizontalDimensionsReachingARepeatedToothAreDemoted)
{
    RecipeHarness harness = RecipeHarness::fromJson(combJson());
    const auto& sections = harness.chainInfo().viewData.front().uniqueSectionInLoops();
    ASSERT_EQ(sections.size(), 1U);
    ASSERT_EQ(sections.front().uniqueSections.count(UniqueSectionInLoop::Type::Horizontal), 1U);
    const SketchDocument& doc = harness.document();
    const Case cases[] = {
        {linear(doc, "P1", "P20", D::Horizontal), "LinearDimension [P1 P20] p100 Green fp{1}"},
        {linear(doc, "P22", "P18", D::Horizontal), "LinearDimension [P22 P18] p100 Green fp{1}"},
        {linear(doc, "P1", "P2", D::Horizontal), "LinearDimension [P1 P2] p100 Green fp{1}"},
        {linear(doc, "P1", "P16", D::Horizontal), "LinearDimension [P1 P16] p50 Green|Yellow fp{1,26}"},
        {linear(doc, "P5", "P3", D::Horizontal), "LinearDimension [P5 P3] p50 Green|Yellow fp{1,26}"},
        {linear(doc, "P1", "P16", D::Vertical), "LinearDimension [P1 P16] p100 Green fp{1}"},
        {linear(doc, "P1", "P17", D::Aligned), "LinearDimension [P1 P17] p100 Green fp{1}"},
    };
    ModifierTestSupport::seedEach(harness, cases, bits({1}), 100);
    const auto result = runModifier(harness);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    ModifierTestSupport::expectDescribed(harness, cases);
}

// A circular section judges both the horizontal and the vertical dimensions; a dimension judged against two
// sections of its loop is demoted once per failed check.
TEST(UniqueSectionPriorityReducingAlgoTest, CircularSectionsJudgeBothAxes)
{
    RecipeHarness harness = RecipeHarness::fromJson(combJson());
    const SketchDocument& doc = harness.document();
    const auto point = [&doc](const char* name) { return NonFungibleDimensionPoint::get(doc.point(name)); };
    auto circular = std::make_shared<UniqueSection>();
    circular->dimPoints = {point("P1"), point("P2"), point("P3"), point("P22"), point("P20")};
    std::vector<UniqueSectionInLoop> sections = harness.chainInfo().viewData.front().uniqueSectionInLoops();
    ASSERT_EQ(sections.size(), 1U);
    sections.front().uniqueSections[UniqueSectionInLoop::Type::Circular] = circular;
    harness.chainInfo().viewData.front().setUniqueSectionInLoops(std::move(sections));

    const Case cases[] = {
        {linear(doc, "P1", "P2", D::Horizontal), "LinearDimension [P1 P2] p100 Green fp{1}"},
        {linear(doc, "P2", "P3", D::Vertical), "LinearDimension [P2 P3] p100 Green fp{1}"},
        {linear(doc, "P1", "P20", D::Vertical), "LinearDimension [P1 P20] p100 Green fp{1}"},
        // In the section along X, not in the circular one.
        {linear(doc, "P22", "P18", D::Horizontal), "LinearDimension [P22 P18] p50 Green|Yellow fp{1,26}"},
        {linear(doc, "P2", "P19", D::Vertical), "LinearDimension [P2 P19] p50 Green|Yellow fp{1,26}"},
        // In neither.
        {linear(doc, "P1", "P16", D::Horizontal), "LinearDimension [P1 P16] p0 Green|Yellow fp{1,26}"},
    };
    ModifierTestSupport::seedEach(harness, cases, bits({1}), 100);
    runModifier(harness);
    ModifierTestSupport::expectDescribed(harness, cases);
}

// A loop repeating along Y has its vertical dimensions judged, and only those.
TEST(UniqueSectionPriorityReducingAlgoTest, ASectionAlongYJudgesTheVerticalDimensions)
{
    RecipeHarness harness = RecipeHarness::fromJson(combJson());
    const SketchDocument& doc = harness.document();
    auto alongY = std::make_shared<UniqueSection>();
    alongY->dimPoints = {NonFungibleDimensionPoint::get(doc.point("P2")),
                         NonFungibleDimensionPoint::get(doc.point("P3"))};
    UniqueSectionInLoop sections;
    sections.uniqueSections[UniqueSectionInLoop::Type::Vertical] = alongY;
    harness.chainInfo().viewData.front().setUniqueSectionInLoops({sections});
    const Case cases[] = {
        {linear(doc, "P2", "P3", D::Vertical), "LinearDimension [P2 P3] p100 Green fp{1}"},
        {linear(doc, "P1", "P3", D::Vertical), "LinearDimension [P1 P3] p50 Green|Yellow fp{1,26}"},
        {linear(doc, "P1", "P16", D::Horizontal), "LinearDimension [P1 P16] p100 Green fp{1}"},
    };
    ModifierTestSupport::seedEach(harness, cases, bits({1}), 100);
    runModifier(harness);
    ModifierTestSupport::expectDescribed(harness, cases);
}

// A view whose loops and unique-section records do not pair up is passed over entirely.
TEST(UniqueSectionPriorityReducingAlgoTest, AViewWithoutOneRecordPerLoopIsSkipped)
{
    RecipeHarness harness = RecipeHarness::fromJson(combJson());
    harness.chainInfo().viewData.front().setUniqueSectionInLoops({});
    const auto dimension = linear(harness.document(), "P1", "P16", D::Horizontal);
    harness.seed(dimension, bits({1}), 100);
    runModifier(harness);
    EXPECT_EQ(harness.describe(dimension), "LinearDimension [P1 P16] p100 Green fp{1}");

    // Built from its public constructor on the comb as analysed: the amount without settings is 1.
    RecipeHarness comb = RecipeHarness::fromJson(combJson());
    const auto outside = linear(comb.document(), "P1", "P16", D::Horizontal);
    comb.seed(outside, bits({1}), 100);
    IAutoDimensionPriorityModifierAlgorithm::Context context({{&comb.chainInfo().viewData.front(), &comb.recipe()}},
                                                             &comb.chainInfo(), &comb.recipe());
    UniqueSectionPriorityReducingAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(comb.describe(outside), "LinearDimension [P1 P16] p99 Green|Yellow fp{1,26}");
    UniqueSectionPriorityReducingAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
