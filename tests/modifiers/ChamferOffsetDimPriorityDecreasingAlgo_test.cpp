// Tests of the modifier a host registers that lowers offset dimensions from or to a chamfer line: its
// number and footprint, which offset dimensions lose priority, and that the decrease saturates.
#include "vemo/modifiers/ChamferOffsetDimPriorityDecreasingAlgo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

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
using merger_test::lines;
using merger_test::printed;

using ChamferOffsetDef =
    HostAlgorithmDef<ChamferOffsetDimPriorityDecreasingAlgo, AlgoSettings<ChamferOffsetDimPriorityDecreasingAlgoDef>>;

// The order of the two lines is kept in the dimension and shows in its description, so "L3", "L1"
// reads as [L3 L1]. The tests use this to put the chamfer line first or second.
std::shared_ptr<OffsetDimension> toLine(const RecipeHarness& h, const char* line, const char* other)
{
    return std::make_shared<OffsetDimension>(h.document().curveAs<IViewLine>(line),
                                             h.document().curveAs<IViewLine>(other));
}

std::shared_ptr<OffsetDimension> toPoint(const RecipeHarness& h, const char* line, const char* point)
{
    // The explicit conversion to an IViewPoint pointer selects the constructor that takes a point
    // instead of a second line.
    return std::make_shared<OffsetDimension>(h.document().curveAs<IViewLine>(line),
                                             std::shared_ptr<IViewPoint>(h.document().point(point)));
}

TEST(ChamferOffsetDimPriorityDecreasingAlgoTest, NumberFootprintAndDefinition)
{
    EXPECT_EQ(ChamferOffsetDimPriorityDecreasingAlgo::kAlgoNum, 92U);
    // Equal addresses show that footPrint() returns a reference to one shared object, not a new
    // value for each call.
    EXPECT_EQ(&ChamferOffsetDimPriorityDecreasingAlgo::footPrint(),
              &ChamferOffsetDimPriorityDecreasingAlgo::footPrint());
    EXPECT_EQ(ChamferOffsetDimPriorityDecreasingAlgo::footPrint(), bits({92}));
    ChamferOffsetDef def;
    EXPECT_EQ(def.name(), "ChamferOffsetDimPriorityDecreasingAlgo");
    EXPECT_EQ(def.getAlgoNum(), 92U);
    EXPECT_EQ(def.type(), AlgorithmType::PriorityModifier);
}

TEST(ChamferOffsetDimPriorityDecreasingAlgoTest, LowersOffsetDimensionsFromOrToTheChamferLine)
{
    // L3 (P3 to P4) is the chamfer line of the chamfered rectangle.
    RecipeHarness harness(DrawingFixtures::chamferedRectangle());
    // The seeds cover the chamfer line L3 as the first line, as the line of a point dimension and
    // as the second line.
    harness.seed(toLine(harness, "L3", "L1"), bits({1}), 100);
    harness.seed(toLine(harness, "L1", "L4"), bits({1}), 100);
    harness.seed(toPoint(harness, "L3", "P1"), bits({1}), 100);
    harness.seed(toLine(harness, "L5", "L3"), bits({1}), 100);
    // P4 is an end of the chamfer line, but the dimension runs from L1 to a point. An end point
    // alone does not count, so its priority stays 100.
    harness.seed(toPoint(harness, "L1", "P4"), bits({1}), 100);
    auto low = toLine(harness, "L2", "L3");
    harness.seed(low, bits({1}), 100);
    // Set after seeding, because seed() gives the dimension its priority of 100 and would
    // overwrite this value.
    low->setPriority(std::numeric_limits<std::int64_t>::min() + 10);
    // Other proposals are not looked at.
    harness.seed(merger_test::linear(harness.document(), "P3", "P4", LinearDimension::Horizontal), bits({1}), 100);

    ChamferOffsetDef def;
    // The 50 is the amount taken off: 100 becomes 50. For the dimension at the minimum plus 10,
    // the subtraction would pass the lowest 64-bit value by 40, so the result stops at that
    // minimum instead of wrapping round to a large positive priority.
    const auto result =
        harness.run(def, std::make_shared<AlgoSettings<ChamferOffsetDimPriorityDecreasingAlgoDef>>(50, 1e-6, 1e-4));
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    // Bit 92 appears just on the lowered proposals, including the one that could drop by 10 only,
    // and the zones stay Green throughout.
    EXPECT_EQ(lines(harness), (RequirementLines{{"OffsetDimension [L3 L1] p50 Green fp{1,92}"},
                                                {"OffsetDimension [L1 L4] p100 Green fp{1}"},
                                                {"OffsetDimension [L3 P1] p50 Green fp{1,92}"},
                                                {"OffsetDimension [L5 L3] p50 Green fp{1,92}"},
                                                {"OffsetDimension [L1 P4] p100 Green fp{1}"},
                                                {"OffsetDimension [L2 L3] p-9223372036854775808 Green fp{1,92}"},
                                                {"LinearDimension [P3 P4] p100 Green fp{1}"}}))
        << printed(lines(harness));
}

TEST(ChamferOffsetDimPriorityDecreasingAlgoTest, AViewWithoutChamfersIsLeftAlone)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    harness.seed(toLine(harness, "L1", "L3"), bits({1}), 100);
    // The copy holds descriptions as text, so a change the run made to the dimension itself would
    // still show in the comparison.
    const RequirementLines before = lines(harness);
    EXPECT_TRUE(merger_test::runConstructed<ChamferOffsetDimPriorityDecreasingAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
}

}  // namespace
}  // namespace Vemo
