// Tests of the merger a host registers that joins linear dimensions to the requirements of offset
// dimensions measuring the same distance: its number and footprint, which linear dimensions join, and
// what stays apart.
#include "vemo/modifiers/MergeLinearDimWithOffsetDimAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
using merger_test::linear;
using merger_test::lines;
using merger_test::printed;
using D = LinearDimension::Direction;

using MergeLinearDef =
    HostAlgorithmDef<MergeLinearDimWithOffsetDimAlgo, AlgoSettings<MergeLinearDimWithOffsetDimAlgoDef>>;

// Seeds a requirement with bit 1 and priority 200, which the expected lines show as "p200" and
// "fp{1}". Both lines come from the harness's own document, so the dimension belongs to the view
// being run.
void offsetToLine(RecipeHarness& h, const char* line, const char* other)
{
    h.seed(std::make_shared<OffsetDimension>(h.document().curveAs<IViewLine>(line),
                                             h.document().curveAs<IViewLine>(other)),
           bits({1}), 200);
}

void offsetToPoint(RecipeHarness& h, const char* line, const char* point)
{
    // Spelling the second argument as an IViewPoint pointer sets this apart from the line-to-line
    // form above.
    h.seed(std::make_shared<OffsetDimension>(h.document().curveAs<IViewLine>(line),
                                             std::shared_ptr<IViewPoint>(h.document().point(point))),
           bits({1}), 200);
}

// Bit 3 and priority 100 tell these apart from the offset dimensions in the expected lines. A 94
// next to the 3 can then come only from the merger.
void dimension(RecipeHarness& h, const char* start, const char* end, D direction)
{
    h.seed(linear(h.document(), start, end, direction), bits({3}), 100);
}

TEST(MergeLinearDimWithOffsetDimAlgoTest, NumberFootprintAndDefinition)
{
    // The number 94 is also the bit that the merge cases below expect on every dimension of a
    // merged requirement.
    merger_test::expectIdentity<MergeLinearDimWithOffsetDimAlgo, MergeLinearDef>(94, "MergeLinearDimWithOffsetDimAlgo",
                                                                                 AlgorithmType::PriorityModifier);
}

TEST(MergeLinearDimWithOffsetDimAlgoTest, LinearDimensionsAcrossTheOffsetsLineJoinItsRequirement)
{
    // The rectangle P1 (0, 0), P2 (60, 0), P3 (60, 40), P4 (0, 40): L1 P1-P2 and L3 P3-P4 are horizontal.
    struct Case {
        const char* name;
        std::function<void(RecipeHarness&)> seed;
        // The outer list holds the requirements, the inner ones the dimensions within each. A
        // merge therefore shows as fewer, longer inner lists, with the absorbing requirement's own
        // dimension first.
        RequirementLines expected;
    };
    const Case cases[] = {
        {"vertical dimensions between the ends of two horizontal lines",
         [](RecipeHarness& h) {
             // L1 lies at y = 0 and L3 at y = 40, so the offset is 40. Both vertical dimensions
             // run from one line to the other and also measure 40, so all three end in one
             // requirement, each stamped with 94.
             offsetToLine(h, "L1", "L3");
             dimension(h, "P1", "P4", D::Vertical);
             dimension(h, "P2", "P3", D::Vertical);
         },
         {{"OffsetDimension [L1 L3] p200 Green fp{1,94}", "LinearDimension [P1 P4] p100 Green fp{3,94}",
           "LinearDimension [P2 P3] p100 Green fp{3,94}"}}},
        {"measuring along the lines, or aslant: apart",
         [](RecipeHarness& h) {
             // The ends lie on the two lines again, but the direction is wrong: P1 to P4 measures
             // 0 along x, and P1 to P3 about 72.1 aslant, not 40. Nothing is stamped when nothing
             // joins.
             offsetToLine(h, "L1", "L3");
             dimension(h, "P1", "P4", D::Horizontal);
             dimension(h, "P1", "P3", D::Aligned);
         },
         {{"OffsetDimension [L1 L3] p200 Green fp{1}"},
          {"LinearDimension [P1 P4] p100 Green fp{3}"},
          {"LinearDimension [P1 P3] p100 Green fp{3}"}}},
        {"from a line to a point",
         [](RecipeHarness& h) {
             // P2 lies on L1 and P4 is the offset's own point. The 60 between them along x does
             // not matter, since the vertical dimension measures 40, as the offset does.
             offsetToPoint(h, "L1", "P4");
             dimension(h, "P2", "P4", D::Vertical);
         },
         {{"OffsetDimension [L1 P4] p200 Green fp{1,94}", "LinearDimension [P2 P4] p100 Green fp{3,94}"}}},
        {"from a line to a point on it: no pairs",
         [](RecipeHarness& h) {
             // P2 is an end of L1, so the offset is 0, and the vertical dimension from P1 to P2 is
             // 0 too. Equal values of zero do not make a pair.
             offsetToPoint(h, "L1", "P2");
             dimension(h, "P1", "P2", D::Vertical);
         },
         {{"OffsetDimension [L1 P2] p200 Green fp{1}"}, {"LinearDimension [P1 P2] p100 Green fp{3}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh drawing and recipe, so no requirement or stamp of one case
        // reaches the next.
        RecipeHarness harness(DrawingFixtures::rectangle());
        c.seed(harness);
        MergeLinearDef def;
        const auto result = harness.run(def);
        // These hold for the cases that stay apart as well: finding no pair is still a successful
        // run.
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(harness), c.expected) << printed(lines(harness));
    }
}

TEST(MergeLinearDimWithOffsetDimAlgoTest, OffsetDimensionsOfOtherViewsAreNotTouched)
{
    RecipeHarness harness(DrawingFixtures::rectangle());
    // A second copy of the same rectangle, with the same names and coordinates. The pair seeded
    // from it would join if it were in the harness's own view, as the first case above shows, so
    // the view alone makes the difference.
    const SketchDocument other = DrawingFixtures::rectangle();
    harness.seed(std::make_shared<OffsetDimension>(other.curveAs<IViewLine>("L1"), other.curveAs<IViewLine>("L3")),
                 bits({1}), 200);
    harness.seed(linear(other, "P1", "P4", D::Vertical), bits({3}), 100);
    // Taken after seeding and before the run, so the comparison covers stamps and grouping alike.
    const RequirementLines before = lines(harness);
    EXPECT_TRUE(merger_test::runConstructed<MergeLinearDimWithOffsetDimAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
}

}  // namespace
}  // namespace Vemo
