// Tests of the modifier a host registers that raises offset dimensions matching an overall dimension: its
// number and footprint, which offset dimensions match which overall dimensions, and what is stamped.
#include "vemo/modifiers/OverallOffsetDimPriorityIncreasingAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/DrawingFixtures.h"
#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::linear;
using merger_test::lines;
using merger_test::printed;

using OverallOffsetDef =
    HostAlgorithmDef<OverallOffsetDimPriorityIncreasingAlgo, AlgoSettings<OverallOffsetDimPriorityIncreasingAlgoDef>>;

TEST(OverallOffsetDimPriorityIncreasingAlgoTest, NumberFootprintAndDefinition)
{
    EXPECT_EQ(OverallOffsetDimPriorityIncreasingAlgo::kAlgoNum, 93U);
    EXPECT_EQ(&OverallOffsetDimPriorityIncreasingAlgo::footPrint(),
              &OverallOffsetDimPriorityIncreasingAlgo::footPrint());
    EXPECT_EQ(OverallOffsetDimPriorityIncreasingAlgo::footPrint(), bits({93}));
    OverallOffsetDef def;
    EXPECT_EQ(def.name(), "OverallOffsetDimPriorityIncreasingAlgo");
    EXPECT_EQ(def.getAlgoNum(), 93U);
    EXPECT_EQ(def.type(), AlgorithmType::PriorityModifier);
}

TEST(OverallOffsetDimPriorityIncreasingAlgoTest, RaisesTheFirstOffsetDimensionAcrossTheOverallDimensionsEnds)
{
    using D = LinearDimension::Direction;
    // The rectangle P1 (0, 0), P2 (60, 0), P3 (60, 40), P4 (0, 40); L2 and L4 are its vertical sides.
    struct Case {
        const char* name;
        std::function<void(RecipeHarness&)> seed;
        RequirementLines expected;
    };
    const auto overall = [](RecipeHarness& h, const char* a, const char* b, std::size_t bit) {
        h.seed(linear(h.document(), a, b, D::Horizontal), bits({bit}), 4000);
    };
    const auto offsetToLine = [](RecipeHarness& h, const char* line, const char* other) {
        h.seed(std::make_shared<OffsetDimension>(h.document().curveAs<IViewLine>(line),
                                                 h.document().curveAs<IViewLine>(other)),
               bits({1}), 100);
    };
    const auto offsetToPoint = [](RecipeHarness& h, const char* line, const char* point) {
        h.seed(std::make_shared<OffsetDimension>(h.document().curveAs<IViewLine>(line),
                                                 std::shared_ptr<IViewPoint>(h.document().point(point))),
               bits({1}), 100);
    };
    const Case cases[] = {
        {"between the two vertical sides",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", 20);
             offsetToLine(h, "L4", "L2");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{20,93}"}, {"OffsetDimension [L4 L2] p600 Green fp{1,93}"}}},
        {"the per-loop generator's overall dimension",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", OverallDimsGeneratorPerLoopAlgo::kAlgoNum);
             offsetToLine(h, "L2", "L4");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{52,93}"}, {"OffsetDimension [L2 L4] p600 Green fp{1,93}"}}},
        {"between the horizontal sides: parallel to the measuring direction",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", 20);
             offsetToLine(h, "L1", "L3");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{20}"}, {"OffsetDimension [L1 L3] p100 Green fp{1}"}}},
        {"from a side to the overall dimension's other end, and to a point that is neither end",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", 20);
             offsetToPoint(h, "L4", "P3");
             offsetToPoint(h, "L4", "P2");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{20,93}"},
          {"OffsetDimension [L4 P3] p100 Green fp{1}"},
          {"OffsetDimension [L4 P2] p600 Green fp{1,93}"}}},
        {"a linear dimension of no overall generator",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", 1);
             offsetToLine(h, "L4", "L2");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{1}"}, {"OffsetDimension [L4 L2] p100 Green fp{1}"}}},
        {"only the first of two matching offset dimensions",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", 20);
             offsetToLine(h, "L4", "L2");
             offsetToLine(h, "L2", "L4");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{20,93}"}, {"OffsetDimension [L4 L2] p600 Green fp{1,93}"}}},
        {"chosen by two overall dimensions, raised twice",
         [&](RecipeHarness& h) {
             overall(h, "P1", "P2", 20);
             overall(h, "P4", "P3", 20);
             offsetToLine(h, "L4", "L2");
         },
         {{"LinearDimension [P1 P2] p4000 Green fp{20,93}"},
          {"LinearDimension [P4 P3] p4000 Green fp{20,93}"},
          {"OffsetDimension [L4 L2] p1100 Green fp{1,93}"}}},
        {"no offset dimensions",
         [&](RecipeHarness& h) { overall(h, "P1", "P2", 20); },
         {{"LinearDimension [P1 P2] p4000 Green fp{20}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecipeHarness harness(DrawingFixtures::rectangle());
        c.seed(harness);
        OverallOffsetDef def;
        const auto result = harness.run(
            def, std::make_shared<AlgoSettings<OverallOffsetDimPriorityIncreasingAlgoDef>>(500, 1e-6, 1e-4));
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(harness), c.expected) << printed(lines(harness));
    }
}

}  // namespace
}  // namespace Vemo
