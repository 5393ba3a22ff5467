// Tests of the chamfer point modifier: linear dimensions to chamfer ends on the wrong leg of the chamfer
// go to the red zone, or, with both ends misplaced, are merged into the dimension between the other ends.
#include "vemo/modifiers/ChamferDimPriorityAlgo.h"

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
using Lines = RequirementLines;

// A rectangle 60 x 40 with both upper corners cut by 10 x 10 chamfers: P1 (0, 0), P2 (60, 0), P3 (60, 30),
// P4 (50, 40), P5 (10, 40), P6 (0, 30); L3 P3-P4 and L5 P5-P6 are the chamfer lines.
const std::string& doubleChamferJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 50, "y": 40}, "P5": {"x": 10, "y": 40}, "P6": {"x": 0, "y": 30}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P6"},
                 "L6": {"type": "SketchLine", "start_point": "P6", "end_point": "P1"}}
    })";
    return json;
}

// A square standing on its corner P1 (0, -10) whose top corner is cut by the horizontal chamfer line L3
// from P3 (2, 8) to P4 (-2, 8); both legs of the chamfer are inclined.
const std::string& diamondJson()
{
    static const std::string json = R"({
      "points": {"P1": {"x": 0, "y": -10}, "P2": {"x": 10, "y": 0}, "P3": {"x": 2, "y": 8},
                 "P4": {"x": -2, "y": 8}, "P5": {"x": -10, "y": 0}},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
                 "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
                 "L5": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"}}
    })";
    return json;
}

class ChamferDimPriorityAlgoTest : public testing::Test {
protected:
    ChamferDimPriorityAlgoDef modifier;

    static RecipeHarness::RunResult runModifier(RecipeHarness& harness)
    {
        ChamferDimPriorityAlgoDef definition;
        return harness.run(definition, GeneratorTestSupport::registeredDefault("ChamferDimPriorityAlgo"));
    }
};

// On the chamfered rectangle the chamfer ends are P3, on the vertical leg, and P4, on the horizontal one: a
// horizontal dimension to P4 and a vertical one to P3 end on the wrong leg, and each has one such end.
TEST_F(ChamferDimPriorityAlgoTest, DemotesTheAxisDimensionsToTheWrongLeg)
{
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    HorizontalChainDimGenAlgorithmDef horizontalChain;
    HorizontalBaseLineDimGenAlgorithmDef horizontalBaseline;
    VerticalChainDimGenAlgorithmDef verticalChain;
    VerticalBaseLineDimGenAlgorithmDef verticalBaseline;
    harness.runInOrder(
        {{horizontalChain, GeneratorTestSupport::registeredDefault("HorizontalChainDimGenAlgorithm")},
         {horizontalBaseline, GeneratorTestSupport::registeredDefault("HorizontalBaseLineDimGenAlgorithm")},
         {verticalChain, GeneratorTestSupport::registeredDefault("VerticalChainDimGenAlgorithm")},
         {verticalBaseline, GeneratorTestSupport::registeredDefault("VerticalBaseLineDimGenAlgorithm")}});
    const auto result = runModifier(harness);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(
        GeneratorTestSupport::requirementLines(harness),
        (Lines{
            {"LinearDimension [P1 P4] p100 Green|Red fp{1,2,28}", "LinearDimension [P5 P4] p100 Green|Red fp{1,2,28}"},
            {"LinearDimension [P4 P3] p100 Green|Red fp{1,28}", "LinearDimension [P4 P2] p100 Green|Red fp{1,28}"},
            {"LinearDimension [P1 P2] p100 Green fp{2}", "LinearDimension [P5 P3] p100 Green fp{2}"},
            {"LinearDimension [P1 P3] p100 Green|Red fp{3,4,28}", "LinearDimension [P2 P3] p100 Green|Red fp{3,4,28}"},
            {"LinearDimension [P3 P4] p100 Green|Red fp{3,28}", "LinearDimension [P3 P5] p100 Green|Red fp{3,28}"},
            {"LinearDimension [P1 P5] p100 Green fp{4}", "LinearDimension [P2 P4] p100 Green fp{4}"},
        }));
}

// A horizontal dimension between the two chamfer ends on the upper legs has both ends misplaced: it is
// merged into the horizontal dimension between the ends on the vertical legs, which loses the priority
// value, and goes to the yellow zone. Without that dimension it goes to the red zone.
TEST_F(ChamferDimPriorityAlgoTest, BothEndsMisplacedMergeIntoTheDimensionBetweenTheOtherEnds)
{
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget ? "with the dimension between the other ends" : "without it");
        RecipeHarness harness = RecipeHarness::fromJson(doubleChamferJson());
        const SketchDocument& doc = harness.document();
        const auto target = linear(doc, "P6", "P3", D::Horizontal);
        if (withTarget) {
            harness.seed(target, bits({2}), 100);
        }
        const auto misplaced = linear(doc, "P5", "P4", D::Horizontal);
        harness.seed(misplaced, bits({1}), 100);
        // Made by the chamfer generator: never looked at, though its end P4 is misplaced.
        harness.seed(linear(doc, "P1", "P4", D::Horizontal), bits({27}), 1100);
        // Both ends misplaced, but vertical with no vertical dimension between the other ends, and inclined.
        const auto vertical = linear(doc, "P6", "P3", D::Vertical);
        harness.seed(vertical, bits({3}), 100);
        const auto inclined = linear(doc, "P5", "P3", D::Aligned);
        harness.seed(inclined, bits({39}), 100);

        runModifier(harness);
        Lines expected;
        if (withTarget) {
            expected.push_back(
                {"LinearDimension [P6 P3] p20 Green fp{2}", "LinearDimension [P5 P4] p100 Green|Yellow fp{1,28}"});
        } else {
            expected.push_back({"LinearDimension [P5 P4] p100 Green|Red fp{1,28}"});
        }
        expected.push_back({"LinearDimension [P1 P4] p1100 Green fp{27}"});
        expected.push_back({"LinearDimension [P6 P3] p100 Green|Red fp{3,28}"});
        expected.push_back({"LinearDimension [P5 P3] p100 Green|Red fp{28,39}"});
        EXPECT_EQ(GeneratorTestSupport::requirementLines(harness), expected);
    }
}

// Both ends of one chamfer line whose legs are both inclined are misplaced for a horizontal dimension and
// each other's substitutes, so the search for the dimension between the other ends finds the examined one:
// that is no such dimension, and the examined one goes to the red zone with its priority.
TEST_F(ChamferDimPriorityAlgoTest, ADimensionIsNeverMergedIntoItself)
{
    RecipeHarness harness = RecipeHarness::fromJson(diamondJson());
    const SketchDocument& doc = harness.document();
    const auto across = linear(doc, "P4", "P3", D::Horizontal);
    harness.seed(across, bits({1}), 100);
    runModifier(harness);
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (Lines{{"LinearDimension [P4 P3] p100 Green|Red fp{1,28}"}}));
}

// Ends that are no chamfer points, and chamfer ends whose neighbouring edge runs across the measuring
// direction, leave a dimension as it was; offset dimensions are never looked at.
TEST_F(ChamferDimPriorityAlgoTest, DimensionsToTheRightLegAreLeftAlone)
{
    RecipeHarness harness = RecipeHarness::fromJson(doubleChamferJson());
    const SketchDocument& doc = harness.document();
    const std::vector<std::shared_ptr<LinearDimension>> untouched = {
        linear(doc, "P1", "P2", D::Horizontal), linear(doc, "P1", "P3", D::Horizontal),
        linear(doc, "P1", "P4", D::Vertical), linear(doc, "P6", "P3", D::Aligned)};
    for (const auto& dimension : untouched) {
        harness.seed(dimension, bits({1}), 100);
    }
    const auto offset =
        std::make_shared<OffsetDimension>(doc.curveAs<IViewLine>("L1"), std::shared_ptr<IViewPoint>(doc.point("P4")));
    harness.seed(offset, bits({3}), 100);
    runModifier(harness);
    for (const auto& dimension : untouched) {
        EXPECT_EQ(dimension->zone(), zoneBits(DimensionZone::Green));
        EXPECT_EQ(dimension->footPrintValue(), bits({1}));
        EXPECT_EQ(dimension->priority(), 100);
    }
    EXPECT_EQ(harness.describe(offset), "OffsetDimension [L1 P4] p100 Green fp{3}");

    // Built from its public constructor; a context without elements does nothing.
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    ChamferDimPriorityAlgo algorithm(std::move(context));
    algorithm.algoSettings(GeneratorTestSupport::registeredDefault("ChamferDimPriorityAlgo"));
    const auto misplaced = linear(doc, "P1", "P4", D::Horizontal);
    harness.seed(misplaced, bits({1}), 100);
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(misplaced), "LinearDimension [P1 P4] p100 Green|Red fp{1,28}");
    ChamferDimPriorityAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
