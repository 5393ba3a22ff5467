// Tests of the modifier a host registers that moves dimensions to dangling construction-line points to the
// yellow zone: its number and footprint, which points count as dangling, and which dimensions move.
#include "vemo/modifiers/MoveConstructionLineDimsToYellowZoneAlgo.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/MergeModifierTestSupport.h"
#include "support/RecipeHarness.h"

namespace Vemo {
namespace {

using merger_test::bits;
using merger_test::linear;
using merger_test::lines;
using merger_test::printed;

using ConstructionDef = HostAlgorithmDef<MoveConstructionLineDimsToYellowZoneAlgo,
                                         AlgoSettings<MoveConstructionLineDimsToYellowZoneAlgoDef>>;

// The rectangle P1 (0, 0) to P3 (60, 40) with four construction lines from its corners:
// - K1 from P2 to X1 (80, 0): X1 touches nothing else;
// - K2 from P3 to X2 (80, 40), where the model line M2 to Z2 (90, 40) starts;
// - K3 from P1 to X3 (-20, 0), where Y3, the start of the model line M3 to W3 (-20, -30), lies too;
// - K4 from P4 to X4 (-20, 40): X4 touches nothing else.
const char* const kSketch = R"({
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 60, "y": 40}, "P4": {"x": 0, "y": 40},
             "X1": {"x": 80, "y": 0}, "X2": {"x": 80, "y": 40}, "Z2": {"x": 90, "y": 40},
             "X3": {"x": -20, "y": 0}, "Y3": {"x": -20, "y": 0}, "W3": {"x": -20, "y": -30},
             "X4": {"x": -20, "y": 40}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"},
             "K1": {"type": "SketchLine", "start_point": "P2", "end_point": "X1", "construction_geom": true},
             "K2": {"type": "SketchLine", "start_point": "P3", "end_point": "X2", "construction_geom": true},
             "M2": {"type": "SketchLine", "start_point": "X2", "end_point": "Z2"},
             "K3": {"type": "SketchLine", "start_point": "P1", "end_point": "X3", "construction_geom": true},
             "M3": {"type": "SketchLine", "start_point": "Y3", "end_point": "W3"},
             "K4": {"type": "SketchLine", "start_point": "P4", "end_point": "X4", "construction_geom": true}}
})";

// GoogleTest builds a new fixture for each test, so zones, footprints and seeds left by one test
// never reach the next. The two helpers look up sketch items by the ids used in kSketch, which
// keeps the seeding lines short.
class MoveConstructionLineDimsTest : public testing::Test {
protected:
    RecipeHarness harness = RecipeHarness::fromJson(kSketch);
    ConstructionDef def;

    std::shared_ptr<IViewPoint> point(const char* id) const { return harness.document().point(id); }
    std::shared_ptr<IViewLine> line(const char* id) const { return harness.document().curveAs<IViewLine>(id); }
};

// Checks the identity of the algorithm class and of the definition wrapped round it. The two must
// agree on number 70, because the footprint bit left on a moved dimension is that number.
TEST_F(MoveConstructionLineDimsTest, NumberFootprintAndDefinition)
{
    EXPECT_EQ(MoveConstructionLineDimsToYellowZoneAlgo::kAlgoNum, 70U);
    // Equal addresses from two calls show that one shared object is returned by reference, not a
    // fresh one each time.
    EXPECT_EQ(&MoveConstructionLineDimsToYellowZoneAlgo::footPrint(),
              &MoveConstructionLineDimsToYellowZoneAlgo::footPrint());
    EXPECT_EQ(MoveConstructionLineDimsToYellowZoneAlgo::footPrint(), bits({70}));
    // Bit 70 lies in the second 64-bit word: 70 - 64 = 6, hence 1 shifted left by 6.
    EXPECT_EQ(MoveConstructionLineDimsToYellowZoneAlgo::footPrint().word(1), 1U << 6);
    EXPECT_EQ(def.name(), "MoveConstructionLineDimsToYellowZoneAlgo");
    EXPECT_EQ(def.getAlgoNum(), 70U);
    EXPECT_EQ(def.type(), AlgorithmType::PriorityModifier);
}

// Seeds one proposal for each way a dimension can meet a construction-line end, plus controls
// without one, and compares the whole recipe after a single run. A point counts as dangling when
// its construction line is all that holds it: X1 and X4 qualify, X2 and X3 do not.
TEST_F(MoveConstructionLineDimsTest, DimensionsToDanglingConstructionPointsMoveToTheYellowZone)
{
    using D = LinearDimension::Direction;
    harness.seed(linear(harness.document(), "X1", "P1", D::Horizontal), bits({1}), 100);
    // X1 is the end point here and the start point above, so both ends of a dimension have to be
    // examined.
    harness.seed(linear(harness.document(), "P4", "X1", D::Horizontal), bits({1}), 100);
    // X2 also starts the model line M2, which holds it, so this dimension stays Green.
    harness.seed(linear(harness.document(), "X2", "P1", D::Horizontal), bits({1}), 100);
    // X3 itself belongs only to K3, but Y3 lies at the same place and starts M3. The dimension
    // prints as [X3 Y3 P2], and the model line at Y3 is enough to keep it Green.
    harness.seed(linear(harness.document(), "X3", "P2", D::Horizontal), bits({1}), 100);
    harness.seed(linear(harness.document(), "X4", "P3", D::Horizontal), bits({1}), 100);
    harness.seed(linear(harness.document(), "P1", "P2", D::Horizontal), bits({1}), 100);
    // An offset dimension from a line to a dangling point moves as a linear one does. The next
    // one, between two lines, has no construction point and stays.
    harness.seed(std::make_shared<OffsetDimension>(line("L2"), point("X4")), bits({1}), 100);
    harness.seed(std::make_shared<OffsetDimension>(line("L2"), line("L4")), bits({1}), 100);
    auto dominant = linear(harness.document(), "X1", "P3", D::Vertical);
    dominant->setZone(DimensionZone::Dominant);
    // Dominant proposals are marked but not moved: the expected line shows bit 70 added while the
    // zone stays Dominant.
    harness.seed(dominant, bits({3}), 100);
    // X4 is tied to a point by a coincident constraint, which does not count.
    harness.seed(std::make_shared<CoincidentConstraint>(point("X4"), point("P4")), bits({}), 1);

    const auto result = harness.run(def);
    EXPECT_TRUE(result.executed);
    EXPECT_TRUE(result.returned);
    // The comparison covers every requirement in seeding order, so it also proves that nothing was
    // added, dropped or reordered and that priorities stayed at 100. Each inner list is one
    // requirement holding a single constraint.
    EXPECT_EQ(lines(harness), (RequirementLines{{"LinearDimension [X1 P1] p100 Green|Yellow fp{1,70}"},
                                                {"LinearDimension [P4 X1] p100 Green|Yellow fp{1,70}"},
                                                {"LinearDimension [X2 P1] p100 Green fp{1}"},
                                                {"LinearDimension [X3 Y3 P2] p100 Green fp{1}"},
                                                {"LinearDimension [X4 P3] p100 Green|Yellow fp{1,70}"},
                                                {"LinearDimension [P1 P2] p100 Green fp{1}"},
                                                {"OffsetDimension [L2 X4] p100 Green|Yellow fp{1,70}"},
                                                {"OffsetDimension [L2 L4] p100 Green fp{1}"},
                                                {"LinearDimension [X1 P3] p100 Dominant fp{3,70}"},
                                                {"CoincidentConstraint [X4 P4] p1 Green fp{}"}}))
        << printed(lines(harness));
}

// Counterpart of the point-to-point case above: the same X4 to P3 dimension moved there, and stays
// here only because X4 is now tied to the curve L3.
TEST_F(MoveConstructionLineDimsTest, ACoincidentConstraintToACurveHoldsThePointInAnyZone)
{
    harness.seed(linear(harness.document(), "X4", "P3", LinearDimension::Horizontal), bits({1}), 100);
    auto coincident = std::make_shared<CoincidentConstraint>(point("X4"), harness.document().curve("L3"));
    // Red is set to show that the zone of the coincident constraint plays no part in whether it
    // holds the point.
    coincident->setZone(DimensionZone::Red);
    harness.seed(coincident, bits({}), 1);
    // Executes the algorithm class itself instead of going through def, so this behaviour is
    // checked without the host definition.
    EXPECT_TRUE(merger_test::runConstructed<MoveConstructionLineDimsToYellowZoneAlgo>(harness, nullptr));
    // Only the first requirement is compared, which is the dimension, since it was seeded before
    // the constraint. A footprint of just {1} shows it was not even marked.
    EXPECT_EQ(lines(harness).front(), (std::vector<std::string>{"LinearDimension [X4 P3] p100 Green fp{1}"}));
}

}  // namespace
}  // namespace Vemo
