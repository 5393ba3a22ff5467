// Tests of the offset-ends priority reducer: horizontal and vertical dimensions between points offset
// across the measuring direction lose the settings' priority value, inter-loop ones excepted.
#include "vemo/modifiers/DiffenentXYPriorityReducingAlgo.h"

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

RecipeHarness::RunResult runModifier(RecipeHarness& harness)
{
    DiffenentXYPriorityReducingAlgoDef modifier;
    return harness.run(modifier, GeneratorTestSupport::registeredDefault("DiffenentXYPriorityReducingAlgo"));
}

// The chain generators' alternatives on the L-shape: P4 (20, 20) to P3 (60, 20) is level, P5 (20, 50) to P3
// is not.
TEST(DiffenentXYPriorityReducingAlgoTest, LowersTheChainAlternativesBetweenOffsetPoints)
{
    RecipeHarness harness(DrawingFixtures::lShape());
    HorizontalChainDimGenAlgorithmDef horizontalChain;
    VerticalChainDimGenAlgorithmDef verticalChain;
    harness.runInOrder({{horizontalChain, GeneratorTestSupport::registeredDefault("HorizontalChainDimGenAlgorithm")},
                        {verticalChain, GeneratorTestSupport::registeredDefault("VerticalChainDimGenAlgorithm")}});
    const auto result = runModifier(harness);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    EXPECT_EQ(GeneratorTestSupport::requirementLines(harness),
              (Lines{
                  {"LinearDimension [P1 P4] p20 Green fp{1,21}", "LinearDimension [P6 P5] p100 Green fp{1}"},
                  {"LinearDimension [P4 P3] p100 Green fp{1}", "LinearDimension [P5 P3] p20 Green fp{1,21}",
                   "LinearDimension [P4 P2] p20 Green fp{1,21}"},
                  {"LinearDimension [P1 P4] p20 Green fp{3,21}", "LinearDimension [P2 P3] p100 Green fp{3}"},
                  {"LinearDimension [P4 P5] p100 Green fp{3}", "LinearDimension [P3 P5] p20 Green fp{3,21}",
                   "LinearDimension [P4 P6] p20 Green fp{3,21}"},
              }));
}

// Inter-loop dimensions and inclined ones are never lowered; a dimension without dimension points counts as
// offset.
TEST(DiffenentXYPriorityReducingAlgoTest, InterLoopAndInclinedDimensionsKeepTheirPriority)
{
    RecipeHarness harness(DrawingFixtures::lShape());
    const SketchDocument& doc = harness.document();
    struct Case {
        std::shared_ptr<LinearDimension> dimension;
        std::vector<std::size_t> footPrint;
        const char* expected;
    };
    const Case cases[] = {
        {linear(doc, "P1", "P3", D::Horizontal), {17}, "LinearDimension [P1 P3] p100 Green fp{17}"},
        {linear(doc, "P1", "P3", D::Vertical), {3}, "LinearDimension [P1 P3] p20 Green fp{3,21}"},
        {linear(doc, "P1", "P6", D::Vertical), {3}, "LinearDimension [P1 P6] p100 Green fp{3}"},
        {linear(doc, "P1", "P5", D::Aligned), {39}, "LinearDimension [P1 P5] p100 Green fp{39}"},
    };
    for (const auto& c : cases) {
        BitSet<2> footPrint;
        for (const auto n : c.footPrint) {
            footPrint.set(n);
        }
        harness.seed(c.dimension, footPrint, 100);
    }
    // The points of a sketch no engine analysed have no dimension points.
    const SketchDocument other = DrawingFixtures::lShape();
    const auto detached = std::make_shared<LinearDimension>(
        std::shared_ptr<IViewPoint>(other.point("P1")), std::shared_ptr<IViewPoint>(other.point("P2")), D::Horizontal);
    harness.seed(detached, bits({1}), 100);
    runModifier(harness);
    ModifierTestSupport::expectDescribed(harness, cases);
    EXPECT_EQ(detached->priority(), 20);

    // Built from its public constructor: the amount without settings is the enabled default's 1.
    IAutoDimensionPriorityModifierAlgorithm::Context context(
        {{&harness.chainInfo().viewData.front(), &harness.recipe()}}, &harness.chainInfo(), &harness.recipe());
    DiffenentXYPriorityReducingAlgo algorithm(std::move(context));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(harness.describe(cases[1].dimension), "LinearDimension [P1 P3] p19 Green fp{3,21}");
    DiffenentXYPriorityReducingAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
