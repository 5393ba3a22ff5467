// Tests of the merger a host registers that joins offset dimensions to the requirements of linear
// diameter dimensions: its number and footprint, which offset dimensions join, and what stays apart.
#include "vemo/modifiers/MergeOffsetDimWithLinearDiameterDimAlgo.h"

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

#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::lines;
using merger_test::printed;

using MergeOffsetDef =
    HostAlgorithmDef<MergeOffsetDimWithLinearDiameterDimAlgo, AlgoSettings<MergeOffsetDimWithLinearDiameterDimAlgoDef>>;

// A half profile turned about its centre line C (A1 (0, 0) to A2 (0, 50), a centre line): its side G
// (G1 (20, 0) to G2 (20, 50)), a third line K (K1 (40, 0) to K2 (40, 50)) and a free point P (30, 25).
const char* const kHalfProfile = R"({
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 0, "y": 50}, "G1": {"x": 20, "y": 0}, "G2": {"x": 20, "y": 50},
             "K1": {"x": 40, "y": 0}, "K2": {"x": 40, "y": 50}, "P": {"x": 30, "y": 25}},
  "curves": {"C": {"type": "SketchLine", "start_point": "A1", "end_point": "A2", "centerline": true},
             "G": {"type": "SketchLine", "start_point": "G1", "end_point": "G2"},
             "K": {"type": "SketchLine", "start_point": "K1", "end_point": "K2"}}
})";

// Looks the line up in the given harness's document. The cases each run on a harness of their own,
// so a line must be fetched anew for each and not kept from an earlier one.
std::shared_ptr<IViewLine> lineOf(const RecipeHarness& h, const char* id)
{
    return h.document().curveAs<IViewLine>(id);
}

// The declared return type matters to the callers: it makes them build the line-to-point form of a
// dimension rather than the line-to-line one.
std::shared_ptr<IViewPoint> pointOf(const RecipeHarness& h, const char* id)
{
    return h.document().point(id);
}

TEST(MergeOffsetDimWithLinearDiameterDimAlgoTest, NumberFootprintAndDefinition)
{
    EXPECT_EQ(MergeOffsetDimWithLinearDiameterDimAlgo::kAlgoNum, 122U);
    // Comparing addresses shows that footPrint() hands out a reference to one lasting object, not
    // a new value on each call.
    EXPECT_EQ(&MergeOffsetDimWithLinearDiameterDimAlgo::footPrint(),
              &MergeOffsetDimWithLinearDiameterDimAlgo::footPrint());
    EXPECT_EQ(MergeOffsetDimWithLinearDiameterDimAlgo::footPrint(), bits({122}));
    // Footprint words hold 64 bits, so bit 122 falls in word 1 at position 122 - 64 = 58.
    EXPECT_EQ(MergeOffsetDimWithLinearDiameterDimAlgo::footPrint().word(1), std::uint64_t{1} << 58);
    MergeOffsetDef def;
    EXPECT_EQ(def.name(), "MergeOffsetDimWithLinearDiameterDimAlgo");
    // The definition has to report the same number as the algorithm's constant, since the number
    // is also the bit that the algorithm stamps.
    EXPECT_EQ(def.getAlgoNum(), 122U);
    EXPECT_EQ(def.type(), AlgorithmType::PriorityModifier);
}

TEST(MergeOffsetDimWithLinearDiameterDimAlgoTest, OffsetDimensionsOnTheDiametersGeometryJoinItsRequirement)
{
    struct Case {
        const char* name;
        std::function<void(RecipeHarness&)> seed;
        RequirementLines expected;
    };
    // Bit 1 with priority 100 marks an offset dimension in the expected lines; the diameters get
    // bit 2 with priority 300. A 122 beside either is the merger's stamp.
    const auto offset = [](RecipeHarness& h, std::shared_ptr<IViewLine> line, std::shared_ptr<IViewLine> other) {
        h.seed(std::make_shared<OffsetDimension>(line, other), bits({1}), 100);
    };
    const auto offsetToPoint = [](RecipeHarness& h, std::shared_ptr<IViewLine> line,
                                  std::shared_ptr<IViewPoint> point) {
        h.seed(std::make_shared<OffsetDimension>(line, point), bits({1}), 100);
    };
    // The centre line is the first argument in each diameter here, so the expected text reads [C
    // G] whatever order the offset dimension uses.
    const auto diameterTo = [](RecipeHarness& h, const char* other) {
        h.seed(std::make_shared<LinearDiameterDimension>(lineOf(h, "C"), lineOf(h, other)), bits({2}), 300);
    };
    // The seeds capture the helper lambdas above by reference. That holds because the cases are
    // run within this same function, while the helpers still exist.
    const Case cases[] = {
        {"between the centre line and the side, in either order",
         [&](RecipeHarness& h) {
             // The diameter names C then G, the offset G then C. The merger pairs them regardless
             // of order, and the diameter's requirement takes the offset in, so the diameter stays
             // first.
             diameterTo(h, "G");
             offset(h, lineOf(h, "G"), lineOf(h, "C"));
         },
         {{"LinearDiameterDimension [C G] p300 Green fp{2,122}", "OffsetDimension [G C] p100 Green fp{1,122}"}}},
        {"between the centre line and an end of the side, and the side and an end of the centre line",
         [&](RecipeHarness& h) {
             // An end point can stand in for its line: C to G2 and G to A1 both measure the 20
             // between x = 0 and x = 20, and each involves one line of the diameter and an end of
             // the other.
             diameterTo(h, "G");
             offsetToPoint(h, lineOf(h, "C"), pointOf(h, "G2"));
             offsetToPoint(h, lineOf(h, "G"), pointOf(h, "A1"));
         },
         {{"LinearDiameterDimension [C G] p300 Green fp{2,122}", "OffsetDimension [C G2] p100 Green fp{1,122}",
           "OffsetDimension [G A1] p100 Green fp{1,122}"}}},
        {"between the side and a third line: apart",
         [&](RecipeHarness& h) {
             // G to K is also 20 (from x = 20 to x = 40), the same as C to G. Equal distance is
             // therefore not enough; the offset has to lie on the diameter's own geometry, and K
             // is no part of it.
             diameterTo(h, "G");
             offset(h, lineOf(h, "G"), lineOf(h, "K"));
         },
         {{"LinearDiameterDimension [C G] p300 Green fp{2}"}, {"OffsetDimension [G K] p100 Green fp{1}"}}},
        {"to a point: only the offset dimension between the centre line and that point",
         [&](RecipeHarness& h) {
             // This diameter has a point, not a side, as its second element. The offset from C to
             // P names the same two elements and joins; the one to G1 (20, 0) ends at a different
             // point and stays apart, unstamped.
             h.seed(std::make_shared<LinearDiameterDimension>(lineOf(h, "C"), pointOf(h, "P")), bits({2}), 300);
             offsetToPoint(h, lineOf(h, "C"), pointOf(h, "P"));
             offsetToPoint(h, lineOf(h, "C"), pointOf(h, "G1"));
         },
         {{"LinearDiameterDimension [C P] p300 Green fp{2,122}", "OffsetDimension [C P] p100 Green fp{1,122}"},
          {"OffsetDimension [C G1] p100 Green fp{1}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness per case keeps the stamps and groups of one case out of the next.
        RecipeHarness harness = RecipeHarness::fromJson(kHalfProfile);
        c.seed(harness);
        MergeOffsetDef def;
        const auto result = harness.run(def);
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        // Comparing the whole list also catches a dimension that was lost, stamped without
        // joining, or moved within its requirement.
        EXPECT_EQ(lines(harness), c.expected) << printed(lines(harness));
    }
}

TEST(MergeOffsetDimWithLinearDiameterDimAlgoTest, DiametersOfOtherViewsAndEmptyContextsChangeNothing)
{
    RecipeHarness harness = RecipeHarness::fromJson(kHalfProfile);
    // Read from the same text, so its C and G match the harness's in name and position but are
    // different objects in another view. The pair seeded from them would join if it came from the
    // harness's own document.
    const SketchDocument other = SketchJsonFixtures::read(kHalfProfile);
    harness.seed(
        std::make_shared<LinearDiameterDimension>(other.curveAs<IViewLine>("C"), other.curveAs<IViewLine>("G")),
        bits({2}), 300);
    harness.seed(std::make_shared<OffsetDimension>(other.curveAs<IViewLine>("C"), other.curveAs<IViewLine>("G")),
                 bits({1}), 100);
    // The snapshot includes the seeded footprints, so a stamp of 122 without any merge would also
    // show as a change.
    const RequirementLines before = lines(harness);
    EXPECT_TRUE(merger_test::runConstructed<MergeOffsetDimWithLinearDiameterDimAlgo>(harness, nullptr));
    EXPECT_EQ(lines(harness), before);
    // A default-made context brings no drawing or recipe to work on. The modifier has to treat
    // that as nothing to do and still return true.
    MergeOffsetDimWithLinearDiameterDimAlgo empty{IAutoDimensionPriorityModifierAlgorithm::Context()};
    EXPECT_TRUE(empty.execute());
}

}  // namespace
}  // namespace Vemo
