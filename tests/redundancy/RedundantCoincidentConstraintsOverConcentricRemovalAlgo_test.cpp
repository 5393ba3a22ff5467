// Tests of the removal of coincident constraints over concentric constraints: a coincident constraint that
// joins the centres of a concentric constraint's two curves goes to the red zone with bit 74 (the concentric
// constraint does instead when the coincident one is Dominant); near misses stay untouched.
#include "vemo/redundancy/RedundantCoincidentConstraintsOverConcentricRemovalAlgo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantCoincidentConstraintsOverConcentricRemovalAlgo;
using RemoverDef = RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef;

// The circles K1 (radius 5) about O1 and K2 (radius 3) about O2, both centres at the origin; K3 about O3 half a
// unit away; the ellipse E about OE at the origin; the line L from O1 to P.
const std::string kCircles = R"(
  "points": {"O1": {"x": 0, "y": 0}, "O2": {"x": 0, "y": 0}, "O3": {"x": 0.5, "y": 0}, "OE": {"x": 0, "y": 0},
             "P": {"x": 20, "y": 0}},
  "curves": {"K1": {"type": "SketchCircle", "center_point": "O1", "radius": 5},
             "K2": {"type": "SketchCircle", "center_point": "O2", "radius": 3},
             "K3": {"type": "SketchCircle", "center_point": "O3", "radius": 2},
             "E": {"type": "SketchEllipse", "center_point": "OE", "major_axis": {"x": 1}, "major_axis_radius": 8,
                   "minor_axis_radius": 6},
             "L": {"type": "SketchLine", "start_point": "O1", "end_point": "P"}})";

// Every case states the full list of changes, so an empty list means that no proposal was touched.
// The demotion shows as an added Red bit and footprint 74, while the priority stays at 1.
TEST(RedundantCoincidentConstraintsOverConcentricRemovalAlgo, DemotesTheCoincidentConstraintBetweenTheCentres)
{
    struct Case {
        const char* name;
        std::string constraints;
        // Ids of the proposals made Dominant before the run. This decides which of the two
        // constraints gives way.
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    // In the plain case CC joins K1 and K2, whose centres are O1 and O2. X joins the same two
    // points and says nothing new, so X turns Green|Red, whichever of its points is named first.
    // With X Dominant the demotion goes to CC instead, and if CC is Dominant as well, only the bit
    // is added. The curves of CC are not interchangeable: an ellipse is accepted as the second
    // curve but not as the first. In the distance case O3 lies 0.5 from O1, far beyond the 1e-6
    // tolerance, so X stays.
    const Case cases[] = {
        {"the centres of two concentric circles",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"},
            "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "O2"})",
         {},
         {"X p1 Green|Red fp{74}"}},
        {"the centres named the other way round",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"},
            "X": {"type": "CoincidentConstraint", "point": "O2", "entity": "O1"})",
         {},
         {"X p1 Green|Red fp{74}"}},
        {"the second curve may be an ellipse",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "E"},
            "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "OE"})",
         {},
         {"X p1 Green|Red fp{74}"}},
        {"a Dominant coincident constraint stays; the concentric constraint goes red",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"},
            "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "O2"})",
         {"X"},
         {"CC p1 Green|Red fp{74}"}},
        {"both Dominant: both keep zone 1, the concentric constraint gets the bit",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"},
            "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "O2"})",
         {"X", "CC"},
         {"CC p1 Dominant fp{74}"}},
        {"a concentric constraint whose first curve is an ellipse is ignored",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "E", "curve_two": "K1"},
            "X": {"type": "CoincidentConstraint", "point": "OE", "entity": "O1"})",
         {},
         {}},
        {"a concentric constraint whose first curve is a line is ignored",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "L", "curve_two": "K1"},
            "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "O2"})",
         {},
         {}},
        {"a coincident point more than 1e-6 from the centre",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K3"},
            "X": {"type": "CoincidentConstraint", "point": "O3", "entity": "O1"})",
         {},
         {}},
        {"a coincident constraint of the centre with a curve is not implied",
         R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"},
            "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "L"})",
         {},
         {}},
        {"no concentric constraint", R"("X": {"type": "CoincidentConstraint", "point": "O1", "entity": "O2"})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own sketch and proposals, because zones and footprints set by one run
        // would otherwise show up in the next.
        RemoverFixture fixture(RemoverFixture::sketch(kCircles, c.constraints));
        for (const auto& id : c.dominant) {
            // Has to come before the run, since the remover chooses the side to demote by the
            // zones it finds. This preparation does not count as a change: with X and CC both
            // Dominant, only CC is listed.
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        // The run returns true for the near misses too, so the result must not be read as
        // "something was demoted".
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        // A redundant constraint is only marked. It stays in the recipe with its Red bit.
        fixture.expectNothingDeleted();
    }
}

// Running the remover again must be harmless. X enters the second run already Green|Red with bit
// 74, so a repeated demotion has nothing to add, and CC must not be demoted in its place.
TEST(RedundantCoincidentConstraintsOverConcentricRemovalAlgo, ASecondRunAndFurtherViewsChangeNothing)
{
    // The trailing 2 asks for two child views besides the main one. X must still be listed once,
    // with a single footprint.
    RemoverFixture fixture(
        RemoverFixture::sketch(kCircles,
                               R"("CC": {"type": "ConcentricConstraint", "curve_one": "K1", "curve_two": "K2"},
                     "X": {"type": "CoincidentConstraint", "point": "O1", "entity": "O2"})"),
        2);
    fixture.run<Remover, RemoverDef>();
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"X p1 Green|Red fp{74}"}));
    fixture.run<Remover, RemoverDef>();
    // The list covers the latest run only: X is still red here, but it was red before this run
    // began.
    EXPECT_TRUE(fixture.changes().empty());
}

TEST(RedundantCoincidentConstraintsOverConcentricRemovalAlgo, ReturnsFalseWithoutViews)
{
    // A default context holds no views, so execute() has nothing to walk and returns false.
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    EXPECT_EQ(Remover::kAlgoNum, 74U);
    // Number 74 falls in word 1 at bit 74 - 64 = 10, which is 0x400.
    EXPECT_EQ(Remover::footPrint().word(1), 0x400U);
    // The definition is built without a stage, so PriorityModifier comes from the remover itself.
    // It therefore runs with the modifiers, although its name speaks of removal.
    HostAlgorithmDef<Remover, AlgoSettings<RemoverDef>> definition;
    EXPECT_EQ(definition.type(), AlgorithmType::PriorityModifier);
    EXPECT_EQ(definition.name(), "RedundantCoincidentConstraintsOverConcentricRemovalAlgo");
}

}  // namespace
}  // namespace Vemo
