// Tests of the arc-centre modifier a host registers: its number and footprint, which linear dimensions go
// to the red zone (those ending at the centre of a fillet), and what it leaves alone.
#include "vemo/modifiers/ArcCenterDimPriorityAlgo.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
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

using ArcCenterDef = HostAlgorithmDef<ArcCenterDimPriorityAlgo, AlgoSettings<ArcCenterDimPriorityAlgoDef>>;

// A half disc: the line L1 from P1 (0, 0) to P2 (40, 0) and the arc A1 about C1 (20, 0) back from P2 to
// P1, meeting the line at right angles.
const char* const kHalfDisc = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 40, "y": 0}, "C1": {"x": 20, "y": 0}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P1", "center_point": "C1", "radius": 20,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0, "end_angle": 3.141592653589793}}
})";

// The filleted rectangle with a line L5 from the fillet's centre C1 to P4: the centre has two curves.
const char* const kFilletWithRadiusLine = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 30},
             "P4": {"x": 50, "y": 40}, "P5": {"x": 0, "y": 40}, "C1": {"x": 50, "y": 30}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "A1": {"type": "SketchArc", "start_point": "P3", "end_point": "P4", "center_point": "C1",
                    "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                    "start_angle": 0, "end_angle": 1.5707963267948966},
             "L3": {"type": "SketchLine", "start_point": "P4", "end_point": "P5"},
             "L4": {"type": "SketchLine", "start_point": "P5", "end_point": "P1"},
             "L5": {"type": "SketchLine", "start_point": "C1", "end_point": "P4"}}
})";

// Fixes the number 55 for both the algorithm and its host definition. The same number returns as a
// footprint bit in the expected lines below, so changing it breaks those cases too.
TEST(ArcCenterDimPriorityAlgoTest, NumberFootprintAndDefinition)
{
    merger_test::expectIdentity<ArcCenterDimPriorityAlgo, ArcCenterDef>(55, "ArcCenterDimPriorityAlgo",
                                                                        AlgorithmType::PriorityModifier);
}

// Each case runs the modifier on one horizontal dimension. Demotion only adds: Red joins Green in
// the zones and 55 joins 1 in the footprint, while the priority stays 100. A dimension left alone
// keeps "p100 Green fp{1}", so the footprint also tells whether the modifier acted.
TEST(ArcCenterDimPriorityAlgoTest, DimensionsToAFilletCentreGoToTheRedZone)
{
    struct Case {
        const char* name;
        std::string json;
        const char* start;
        const char* end;
        std::string expected;
    };
    // The two drawings defined above each miss one condition. In the half disc the arc's tangent
    // at P2 (40, 0) is vertical while L1 is horizontal, so C1 is not the centre of a fillet. In
    // the other the arc is tangent to its lines, but C1 is also the start of L5. In the slot case
    // both ends are arc centres, and bit 55 is still set just once.
    const Case cases[] = {
        {"to the fillet's centre", DrawingFixtures::filletedRectangleJson(), "P1", "C1",
         "LinearDimension [P1 C1] p100 Green|Red fp{1,55}"},
        {"from the fillet's centre", DrawingFixtures::filletedRectangleJson(), "C1", "P5",
         "LinearDimension [C1 P5] p100 Green|Red fp{1,55}"},
        {"between corners", DrawingFixtures::filletedRectangleJson(), "P1", "P2",
         "LinearDimension [P1 P2] p100 Green fp{1}"},
        {"an arc meeting its line at corners", kHalfDisc, "P1", "C1", "LinearDimension [P1 C1] p100 Green fp{1}"},
        {"a centre with a second curve", kFilletWithRadiusLine, "P1", "C1", "LinearDimension [P1 C1] p100 Green fp{1}"},
        {"slot arcs end in their straight sides", DrawingFixtures::straightSlotJson(), "C1", "C2",
         "LinearDimension [C1 C2] p100 Green|Red fp{1,55}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the zones and footprints of one case out of the next.
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        harness.seed(linear(harness.document(), c.start, c.end, LinearDimension::Horizontal), bits({1}), 100);
        ArcCenterDef def;
        const auto result = harness.run(def);
        // Both flags are expected to be true for the cases without a demotion too: finding nothing
        // to change is no failure.
        EXPECT_TRUE(result.executed);
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(lines(harness), (RequirementLines{{c.expected}})) << printed(lines(harness));
    }
}

TEST(ArcCenterDimPriorityAlgoTest, InvalidDimensionsAreNotTouched)
{
    RecipeHarness harness(DrawingFixtures::filletedRectangle());
    // The start C1 is a fillet's centre, which would send a valid dimension to the red zone. The
    // missing end point makes this one invalid, so it has to be skipped in spite of its start.
    auto invalid = std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(harness.document().point("C1")),
                                                     std::shared_ptr<IViewPoint>(), LinearDimension::Horizontal);
    harness.seed(invalid, bits({1}), 100);
    EXPECT_TRUE(merger_test::runConstructed<ArcCenterDimPriorityAlgo>(harness, nullptr));
    EXPECT_EQ(invalid->zone(), zoneBits(DimensionZone::Green));
    EXPECT_EQ(invalid->footPrintValue(), bits({1}));
}

}  // namespace
}  // namespace Vemo
