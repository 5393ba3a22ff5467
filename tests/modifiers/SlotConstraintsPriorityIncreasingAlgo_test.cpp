// The slot constraint priority modifier: the generated tangencies, coincident centres, parallel sides, end
// radius and slot length of circular, centre-to-centre, midpoint and overall slots are raised, except where
// the user's own constraints settle the relation; user-defined proposals never change.
#include "vemo/modifiers/SlotConstraintsPriorityIncreasingAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/EqualConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "modifiers/PatternModifierTestSupport.h"
#include "support/DrawingFixtures.h"

namespace Vemo {
namespace {

using namespace PatternModifierTest;
using ::testing::ElementsAreArray;

using SlotDef =
    HostAlgorithmDef<SlotConstraintsPriorityIncreasingAlgo, AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>;

// The circular slot of the fixtures with a construction arc A5 about C1 through both end-arc centres.
const char* const kCircularSlotWithCentreArc = R"({
  "points": {"P1": {"x": 40, "y": 0}, "P2": {"x": 60, "y": 0}, "P3": {"x": 0, "y": 60}, "P4": {"x": 0, "y": 40},
             "C1": {"x": 0, "y": 0}, "C2": {"x": 50, "y": 0}, "C3": {"x": 0, "y": 50}},
  "curves": {"A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C1", "radius": 60,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A2": {"type": "SketchArc", "start_point": "P3", "end_point": "P4", "center_point": "C3", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 1.5707963267948966,
                    "end_angle": 4.71238898038469},
             "A3": {"type": "SketchArc", "start_point": "P1", "end_point": "P4", "center_point": "C1", "radius": 40,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 0,
                    "end_angle": 1.5707963267948966},
             "A4": {"type": "SketchArc", "start_point": "P1", "end_point": "P2", "center_point": "C2", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 3.141592653589793,
                    "end_angle": 6.283185307179586},
             "A5": {"type": "SketchArc", "start_point": "C2", "end_point": "C3", "center_point": "C1", "radius": 50,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "construction_geom": true, "start_angle": 0,
                    "end_angle": 1.5707963267948966}}
})";

// The straight slot of the fixtures (sides L1 and L2, end arcs A2 about C1 (20, 20) and A1 about C2 (60, 20))
// with its construction centre line CL from C1 to C2, and, for the midpoint slot, a point M at its middle.
std::string linearSlot(bool withMidpoint)
{
    // The text is joined from pieces so that the two slots differ only in M, halfway between x 20
    // and x 60. M brings its own leading comma, which keeps the JSON valid when it is left out.
    // The first piece must be a std::string, because two literals cannot be added, and the
    // conditional needs its parentheses, because + binds tighter than ?:.
    return std::string(R"({
      "points": {"P1": {"x": 20, "y": 10}, "P2": {"x": 60, "y": 10}, "P3": {"x": 60, "y": 30},
                 "P4": {"x": 20, "y": 30}, "C1": {"x": 20, "y": 20}, "C2": {"x": 60, "y": 20})") +
           (withMidpoint ? R"(, "M": {"x": 40, "y": 20})" : "") + R"(},
      "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
                 "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C2",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 4.71238898038469, "end_angle": 1.5707963267948966},
                 "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
                 "A2": {"type": "SketchArc", "start_point": "P4", "end_point": "P1", "center_point": "C1",
                        "radius": 10, "reference_vector": {"x": 1, "y": 0, "z": 0},
                        "start_angle": 1.5707963267948966, "end_angle": 4.71238898038469},
                 "CL": {"type": "SketchLine", "start_point": "C1", "end_point": "C2", "construction_geom": true}}
    })";
}

// The straight slot of the fixtures drawn by its overall length, with single points at the midpoints of its
// end arcs, M1 (10, 20) on A2 and M2 (70, 20) on A1, and M3 0.001 beside M2.
const char* const kOverallSlot = R"({
  "points": {"P1": {"x": 20, "y": 10}, "P2": {"x": 60, "y": 10}, "P3": {"x": 60, "y": 30}, "P4": {"x": 20, "y": 30},
             "C1": {"x": 20, "y": 20}, "C2": {"x": 60, "y": 20},
             "M1": {"x": 10, "y": 20}, "M2": {"x": 70, "y": 20}, "M3": {"x": 70.001, "y": 20}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "A1": {"type": "SketchArc", "start_point": "P2", "end_point": "P3", "center_point": "C2", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 4.71238898038469,
                    "end_angle": 1.5707963267948966},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "A2": {"type": "SketchArc", "start_point": "P4", "end_point": "P1", "center_point": "C1", "radius": 10,
                    "reference_vector": {"x": 1, "y": 0, "z": 0}, "start_angle": 1.5707963267948966,
                    "end_angle": 4.71238898038469}}
})";

using Seeder = std::function<std::vector<Seed>(const SketchDocument&)>;

// Circular dimensions need the circular arc interface, so this returns the typed view of a curve,
// whereas the constraints between two curves take the general type that curve() returns.
std::shared_ptr<IViewCircArc> arc(const SketchDocument& document, const std::string& id)
{
    return document.curveAs<IViewCircArc>(id);
}

std::shared_ptr<IViewCurve> curve(const SketchDocument& document, const std::string& id)
{
    return document.curve(id);
}

// Returns the base type so that tangencies can share a list with other kinds of proposal. The
// order of the two ids matters: the description prints them as given, so a swapped pair would no
// longer match its expected text.
std::shared_ptr<FungibleConstraint> tangent(const SketchDocument& d, const std::string& a, const std::string& b)
{
    return std::make_shared<TangentConstraint>(curve(d, a), curve(d, b));
}

// The four tangencies of the circular slot's sides A1, A3 with its ends A2, A4; the first `users` are the
// user's.
std::vector<Seed> circularTangents(const SketchDocument& d, int users)
{
    // The order is fixed because `users` selects a prefix. With 3, the pairs A1 A2, A1 A4 and A3
    // A2 are the user's and A3 A4 is the only generated one; the expected lists follow the same
    // order.
    const std::vector<std::shared_ptr<FungibleConstraint>> tangents = {tangent(d, "A1", "A2"), tangent(d, "A1", "A4"),
                                                                       tangent(d, "A3", "A2"), tangent(d, "A3", "A4")};
    std::vector<Seed> seeds;
    for (int k = 0; k < 4; ++k) {
        // With 0 all four are generated, with 4 none is.
        seeds.push_back(k < users ? user(tangents[k]) : generated(tangents[k]));
    }
    return seeds;
}

// A coincident constraint at the side arcs' shared centre C1, and the circular dimensions of A2, A4 and A1.
std::vector<Seed> circularCentreAndRadii(const SketchDocument& d)
{
    // The proposals are made by hand and need not hold in the drawing: C1 and C2 lie 50 apart.
    // What the cases look at is that one of the two points is the shared centre. A2 and A4 are
    // both end arcs, and only the radius of A2 is expected to rise; A1 is a side arc and serves as
    // a proposal that must stay as it is.
    return {generated(std::make_shared<CoincidentConstraint>(d.point("C1"), d.point("C2"))),
            generated(std::make_shared<CircularDimension>(arc(d, "A2"))),
            generated(std::make_shared<CircularDimension>(arc(d, "A4"))),
            generated(std::make_shared<CircularDimension>(arc(d, "A1")))};
}

// The first list is taken by value, so the caller's copy is left alone while this one is extended
// and returned. Proposals of the first list stay ahead of the second, as the expected lines
// require.
std::vector<Seed> join(std::vector<Seed> first, const std::vector<Seed>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The straight slot's four tangencies, its parallel sides, the horizontal and vertical dimension between its
// arc centres and the circular dimensions of both ends.
std::vector<Seed> linearSlotProposals(const SketchDocument& d)
{
    // The order is part of the test. The tangencies come first to line up with kRaisedTangents.
    // The horizontal and the vertical dimension both print as LinearDimension [C1 C2], so only
    // their position tells which one was raised: the horizontal one, 40 long, precedes the
    // vertical one, which measures 0.
    return {generated(tangent(d, "L1", "A2")),
            generated(tangent(d, "L1", "A1")),
            generated(tangent(d, "L2", "A2")),
            generated(tangent(d, "L2", "A1")),
            generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2"))),
            generated(std::make_shared<LinearDimension>(d.point("C1"), d.point("C2"), LinearDimension::Horizontal)),
            generated(std::make_shared<LinearDimension>(d.point("C1"), d.point("C2"), LinearDimension::Vertical)),
            generated(std::make_shared<CircularDimension>(arc(d, "A2"))),
            generated(std::make_shared<CircularDimension>(arc(d, "A1")))};
}

// The overall slot's tangencies and parallel sides, the dimensions M2-M1 and M1-M3 and the circular
// dimensions of both ends.
std::vector<Seed> overallSlotProposals(const SketchDocument& d)
{
    // M2 to M1 spans x 70 to x 10, which is the overall length of 60: 40 between the centres plus
    // a radius of 10 at each end. M1 to M3 measures 60.001, and its 0.001 excess is far above the
    // linear tolerance of 1e-6 the test sets.
    return {generated(tangent(d, "L1", "A2")),
            generated(tangent(d, "L1", "A1")),
            generated(tangent(d, "L2", "A2")),
            generated(tangent(d, "L2", "A1")),
            generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2"))),
            generated(std::make_shared<LinearDimension>(d.point("M2"), d.point("M1"), LinearDimension::Horizontal)),
            generated(std::make_shared<LinearDimension>(d.point("M1"), d.point("M3"), LinearDimension::Horizontal)),
            generated(std::make_shared<CircularDimension>(arc(d, "A2"))),
            generated(std::make_shared<CircularDimension>(arc(d, "A1")))};
}

// Priority 15 is the seeded 10 plus the raise of 5 used by the table test, and 102 is the
// modifier's footprint next to the seeded 5. Changing the raise amount in that test means changing
// these texts too.
const char* const kRaisedTangents[] = {
    "TangentConstraint [L1 A2] p15 Green fp{5,102}", "TangentConstraint [L1 A1] p15 Green fp{5,102}",
    "TangentConstraint [L2 A2] p15 Green fp{5,102}", "TangentConstraint [L2 A1] p15 Green fp{5,102}"};

// Puts the four tangencies in front of the other expected lines. It fits only cases whose seeds
// start with the same four in the same order, since the comparison goes by position.
std::vector<std::string> withRaisedTangents(std::vector<std::string> rest)
{
    std::vector<std::string> lines(std::begin(kRaisedTangents), std::end(kRaisedTangents));
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// One slot drawing with its proposals and the state each proposal must have afterwards.
struct SlotCase {
    const char* name;
    // Held as a std::string because linearSlot returns a temporary; a plain pointer into it would
    // dangle once the table is built.
    std::string json;
    VemoCanonicalShapeType shape;
    // A function and not a finished list, because the proposals refer to points and curves of a
    // document that exists only after the test has built its harness.
    Seeder seeds;
    // One line per seeded proposal, in seeding order, including those that must not change.
    std::vector<std::string> expected;
};

// The table is built on the first call and shared from then on, so the drawing fixtures it calls
// are not needed during static initialization.
const std::vector<SlotCase>& cases()
{
    static const std::vector<SlotCase> kCases = {
        {"CircularNothingUserDefined",
         DrawingFixtures::circularSlotJson(),
         VemoCanonicalShapeType::CircularSlot,
         [](const SketchDocument& d) { return join(circularTangents(d, 0), circularCentreAndRadii(d)); },
         {"TangentConstraint [A1 A2] p15 Green fp{5,102}", "TangentConstraint [A1 A4] p15 Green fp{5,102}",
          "TangentConstraint [A3 A2] p15 Green fp{5,102}", "TangentConstraint [A3 A4] p15 Green fp{5,102}",
          "CoincidentConstraint [C1 C2] p15 Green fp{5,102}", "CircularDimension [A2] p15 Green fp{5,102}",
          "CircularDimension [A4] p10 Green fp{5}", "CircularDimension [A1] p10 Green fp{5}"}},
        // One of the four tangencies is not the user's: the generated one is raised.
        {"CircularThreeUserTangents",
         DrawingFixtures::circularSlotJson(),
         VemoCanonicalShapeType::CircularSlot,
         [](const SketchDocument& d) { return circularTangents(d, 3); },
         {"TangentConstraint [A1 A2] p10 Dominant fp{}", "TangentConstraint [A1 A4] p10 Dominant fp{}",
          "TangentConstraint [A3 A2] p10 Dominant fp{}", "TangentConstraint [A3 A4] p15 Green fp{5,102}"}},
        {"CircularFourUserTangents",
         DrawingFixtures::circularSlotJson(),
         VemoCanonicalShapeType::CircularSlot,
         [](const SketchDocument& d) {
             // Tangencies that are all the user's do not hold back the rest of the slot: they stay
             // at 10 without a footprint, while the radius of A2 still goes from 10 to 15.
             return join(circularTangents(d, 4), {generated(std::make_shared<CircularDimension>(arc(d, "A2")))});
         },
         {"TangentConstraint [A1 A2] p10 Dominant fp{}", "TangentConstraint [A1 A4] p10 Dominant fp{}",
          "TangentConstraint [A3 A2] p10 Dominant fp{}", "TangentConstraint [A3 A4] p10 Dominant fp{}",
          "CircularDimension [A2] p15 Green fp{5,102}"}},
        // Without a centre arc there is one arc pair, so the user's concentric constraint does not settle it.
        {"CircularWithoutCentreArcTheCentresAreRaised",
         DrawingFixtures::circularSlotJson(),
         VemoCanonicalShapeType::CircularSlot,
         [](const SketchDocument& d) {
             return std::vector<Seed>{user(std::make_shared<ConcentricConstraint>(curve(d, "A1"), curve(d, "A3"))),
                                      generated(std::make_shared<CoincidentConstraint>(d.point("C1"), d.point("C2")))};
         },
         {"ConcentricConstraint [A1 A3] p10 Dominant fp{}", "CoincidentConstraint [C1 C2] p15 Green fp{5,102}"}},
        {"CircularWithCentreArcAndTwoUserConcentrics",
         kCircularSlotWithCentreArc,
         VemoCanonicalShapeType::CircularSlot,
         [](const SketchDocument& d) {
             // The centre arc A5 adds a further arc about C1. The two constraints tie both A3 and
             // A5 to A1, so the centres are settled and the generated coincidence stays at 10,
             // where the previous case raised it to 15. The radii are a separate matter: those of
             // A5 and of the end A2 are raised all the same.
             return join({user(std::make_shared<ConcentricConstraint>(curve(d, "A1"), curve(d, "A3"))),
                          user(std::make_shared<ConcentricConstraint>(curve(d, "A1"), curve(d, "A5"))),
                          generated(std::make_shared<CircularDimension>(arc(d, "A5")))},
                         circularCentreAndRadii(d));
         },
         {"ConcentricConstraint [A1 A3] p10 Dominant fp{}", "ConcentricConstraint [A1 A5] p10 Dominant fp{}",
          "CircularDimension [A5] p15 Green fp{5,102}", "CoincidentConstraint [C1 C2] p10 Green fp{5}",
          "CircularDimension [A2] p15 Green fp{5,102}", "CircularDimension [A4] p10 Green fp{5}",
          "CircularDimension [A1] p10 Green fp{5}"}},
        // The horizontal dimension between the arc centres runs along the slot; the vertical one does not.
        {"CentreToCentre", linearSlot(false), VemoCanonicalShapeType::CenterCenterLinearSlot, linearSlotProposals,
         withRaisedTangents({"ParallelConstraint [L1 L2] p15 Green fp{5,102}",
                             "LinearDimension [C1 C2] p15 Green fp{5,102}", "LinearDimension [C1 C2] p10 Green fp{5}",
                             "CircularDimension [A2] p15 Green fp{5,102}", "CircularDimension [A1] p10 Green fp{5}"})},
        {"Midpoint", linearSlot(true), VemoCanonicalShapeType::MidpointLinearSlot, linearSlotProposals,
         withRaisedTangents({"ParallelConstraint [L1 L2] p15 Green fp{5,102}",
                             "LinearDimension [C1 C2] p15 Green fp{5,102}", "LinearDimension [C1 C2] p10 Green fp{5}",
                             "CircularDimension [A2] p15 Green fp{5,102}", "CircularDimension [A1] p10 Green fp{5}"})},
        {"CentreToCentreUserEqualSides",
         linearSlot(false),
         VemoCanonicalShapeType::CenterCenterLinearSlot,
         [](const SketchDocument& d) {
             // Equal sides given by the user settle the relation in a centre-to-centre slot, so
             // the generated parallel constraint keeps priority 10 and gains no footprint.
             return std::vector<Seed>{user(std::make_shared<EqualConstraint>(curve(d, "L1"), curve(d, "L2"))),
                                      generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2")))};
         },
         {"EqualConstraint [L1 L2] p10 Dominant fp{}", "ParallelConstraint [L1 L2] p10 Green fp{5}"}},
        {"CentreToCentreUserEqualEnds",
         linearSlot(false),
         VemoCanonicalShapeType::CenterCenterLinearSlot,
         [](const SketchDocument& d) {
             // Equal end arcs have the same effect as equal sides here.
             return std::vector<Seed>{user(std::make_shared<EqualConstraint>(curve(d, "A2"), curve(d, "A1"))),
                                      generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2")))};
         },
         {"EqualConstraint [A2 A1] p10 Dominant fp{}", "ParallelConstraint [L1 L2] p10 Green fp{5}"}},
        // The dimension between the end arcs' midpoints is raised whichever end it starts at; one to a point
        // 0.001 beside a midpoint is not.
        {"Overall", kOverallSlot, VemoCanonicalShapeType::OverallLinearSlot, overallSlotProposals,
         withRaisedTangents({"ParallelConstraint [L1 L2] p15 Green fp{5,102}",
                             "LinearDimension [M2 M1] p15 Green fp{5,102}", "LinearDimension [M1 M3] p10 Green fp{5}",
                             "CircularDimension [A2] p15 Green fp{5,102}", "CircularDimension [A1] p10 Green fp{5}"})},
        {"OverallUserEqualSidesStillRaisesParallel",
         kOverallSlot,
         VemoCanonicalShapeType::OverallLinearSlot,
         [](const SketchDocument& d) {
             // The same user constraint as in the centre-to-centre case with the opposite outcome:
             // in an overall slot equal sides do not settle the relation and the parallel
             // constraint rises to 15. The rule depends on the shape of the loop, so the two cases
             // must be kept in step with it separately.
             return std::vector<Seed>{user(std::make_shared<EqualConstraint>(curve(d, "L1"), curve(d, "L2"))),
                                      generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2")))};
         },
         {"EqualConstraint [L1 L2] p10 Dominant fp{}", "ParallelConstraint [L1 L2] p15 Green fp{5,102}"}},
        {"OverallUserEqualEnds",
         kOverallSlot,
         VemoCanonicalShapeType::OverallLinearSlot,
         [](const SketchDocument& d) {
             // Equal ends, unlike equal sides, hold the parallel constraint back in an overall
             // slot as well.
             return std::vector<Seed>{user(std::make_shared<EqualConstraint>(curve(d, "A2"), curve(d, "A1"))),
                                      generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2")))};
         },
         {"EqualConstraint [A2 A1] p10 Dominant fp{}", "ParallelConstraint [L1 L2] p10 Green fp{5}"}},
        {"OverallUserParallelUnchanged",
         kOverallSlot,
         VemoCanonicalShapeType::OverallLinearSlot,
         [](const SketchDocument& d) {
             // The only proposal is the user's own. It is of a kind the modifier raises when
             // generated, so the unchanged line shows that being user-defined is what protects it.
             return std::vector<Seed>{user(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L2")))};
         },
         {"ParallelConstraint [L1 L2] p10 Dominant fp{}"}},
        {"RectangleUntouched",
         DrawingFixtures::rectangleJson(),
         VemoCanonicalShapeType::TwoPointRectangle,
         [](const SketchDocument& d) {
             // Both kinds would be raised in a slot. Here the loop is a rectangle, and the lone
             // footprint 5 shows that the modifier did not touch them.
             return std::vector<Seed>{generated(std::make_shared<ParallelConstraint>(curve(d, "L1"), curve(d, "L3"))),
                                      generated(tangent(d, "L1", "L2"))};
         },
         {"ParallelConstraint [L1 L3] p10 Green fp{5}", "TangentConstraint [L1 L2] p10 Green fp{5}"}},
    };
    return kCases;
}

TEST(SlotConstraintsPriorityIncreasingAlgo, RaisesWhatDefinesASlot)
{
    for (const SlotCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case keeps proposals and raises of one case out of the next.
        RecipeHarness harness = RecipeHarness::fromJson(c.json);
        // Has to stop the test, because the next line calls front(), which is undefined for an
        // empty list.
        ASSERT_FALSE(harness.chainInfo().viewData.front().loops().empty());
        // Checks the precondition of the case. If the loop were recognised as a different shape,
        // the mismatch in the proposals below would otherwise look like an error of the modifier.
        EXPECT_EQ(harness.chainInfo().viewData.front().loops().front()->getShapeType(), c.shape);
        // The seeds are made from this harness's document, so they refer to the curves of the very
        // loop the modifier examines.
        seedAll(harness, c.seeds(harness.document()));
        // ElementsAreArray compares number and order as well as text, so a proposal that is lost,
        // added or moved fails the case.
        EXPECT_THAT(
            runAndDescribe<SlotDef>(
                harness, std::make_shared<AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>(5, 1e-6, 1e-4)),
            ElementsAreArray(c.expected));
    }
}

// The whole priority value is the raise amount: 40000 raises by 40000 (not lowers by 25536), 65536 by 65536.
TEST(SlotConstraintsPriorityIncreasingAlgo, RaisesByTheWholePriorityValue)
{
    // Cut to 16 signed bits, 40000 would become -25536, and 65536 would become 0 and raise
    // nothing. Both values are spelled as std::int64_t so that the list has one type and the
    // amount reaches the settings at full width.
    for (const std::int64_t amount : {std::int64_t{40000}, std::int64_t{65536}}) {
        SCOPED_TRACE(amount);
        RecipeHarness harness = RecipeHarness::fromJson(linearSlot(false));
        // Kept in a variable so that its priority can be read directly after the run.
        const auto parallel =
            std::make_shared<ParallelConstraint>(harness.document().curve("L1"), harness.document().curve("L2"));
        seedAll(harness, {generated(parallel)});
        runAndDescribe<SlotDef>(
            harness, std::make_shared<AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>(amount, 1e-6, 1e-4));
        // Starting from 10, the amounts give 40010 and 65546.
        EXPECT_EQ(parallel->priority(), kSeedPriority + amount);
        // Confirms that the slot modifier itself marked the proposal.
        EXPECT_TRUE(parallel->hasFootPrintOf(SlotConstraintsPriorityIncreasingAlgo::footPrint()));
    }
}

// The raise amount and tolerance belong to each algorithm object: two runs on two engines at once each
// raise by their own amount.
TEST(SlotConstraintsPriorityIncreasingAlgo, RunsOnTwoEnginesAtOnceKeepTheirOwnAmounts)
{
    // Repeating the run gives the two threads more chance to overlap, and any single wrong amount
    // stays visible in the final sum.
    constexpr int kRuns = 20;
    RecipeHarness first = RecipeHarness::fromJson(linearSlot(false));
    RecipeHarness second = RecipeHarness::fromJson(linearSlot(false));
    // The two harnesses have separate documents, so the constraints share ids but no curves.
    const auto firstParallel =
        std::make_shared<ParallelConstraint>(first.document().curve("L1"), first.document().curve("L2"));
    const auto secondParallel =
        std::make_shared<ParallelConstraint>(second.document().curve("L1"), second.document().curve("L2"));
    seedAll(first, {generated(firstParallel)});
    seedAll(second, {generated(secondParallel)});
    // The harness is passed by reference because the raises have to add up in the caller's recipe.
    // kRuns needs no capture, since it is a compile-time constant.
    const auto runMany = [](RecipeHarness& harness, std::int64_t amount) {
        // The definition and settings are local to the call, so each thread has its own pair and
        // the test itself shares none of them.
        SlotDef definition;
        const auto settings =
            std::make_shared<AlgoSettings<SlotConstraintsPriorityIncreasingAlgoDef>>(amount, 1e-6, 1e-4);
        // A footprint from an earlier run does not stop the next one, so every pass raises the
        // same constraint again.
        for (int k = 0; k < kRuns; ++k) {
            harness.run(definition, settings);
        }
    };
    // The new thread works only on the second harness while this thread works on the first;
    // neither may touch the other's before the join.
    std::thread other([&] { runMany(second, 7); });
    runMany(first, 3);
    // The join must come before the priorities are read, as it makes the other thread's writes
    // visible here. A std::thread destroyed without it would also end the program.
    other.join();
    // 10 + 3 * 20 = 70 here and 10 + 7 * 20 = 150 below. A single pass of the first engine with
    // the second one's amount would already give 74.
    EXPECT_EQ(firstParallel->priority(), kSeedPriority + 3 * kRuns);
    EXPECT_EQ(secondParallel->priority(), kSeedPriority + 7 * kRuns);
}

}  // namespace
}  // namespace Vemo
