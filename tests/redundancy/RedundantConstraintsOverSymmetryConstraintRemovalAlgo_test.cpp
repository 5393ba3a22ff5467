// Tests of the removal of proposals over symmetry constraints: an equal constraint between symmetric open
// arcs, the mirror copy of a relation on the second geometry, the same for curves mirrored through symmetric
// end points, and a symmetry between the centres of mirrored arcs go to the red zone with bit 89.
#include "vemo/redundancy/RedundantConstraintsOverSymmetryConstraintRemovalAlgo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantConstraintsOverSymmetryConstraintRemovalAlgo;
using RemoverDef = RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef;

// Mirrored about the line SL (x = 0): the open arcs A1 (about C1, from R1 to R2) and A2 (about C2, from R3 to
// R4), the circles K1 and K2, the lines L1 (P1 to P2) and L2 (P3 to P4), the lines N1 (P2 to E1) and N2 (P4 to
// E2) standing on them, and the points Q1 and Q2; M1 and M2 are two further lines.
const std::string kMirrored = R"(
  "points": {"Y1": {"x": 0, "y": -40}, "Y2": {"x": 0, "y": 40},
             "C1": {"x": 10, "y": 0}, "R1": {"x": 15, "y": 0}, "R2": {"x": 10, "y": 5},
             "C2": {"x": -10, "y": 0}, "R3": {"x": -10, "y": 5}, "R4": {"x": -15, "y": 0},
             "KC1": {"x": 30, "y": 0}, "KC2": {"x": -30, "y": 0},
             "P1": {"x": 5, "y": 10}, "P2": {"x": 15, "y": 10}, "P3": {"x": -5, "y": 10}, "P4": {"x": -15, "y": 10},
             "E1": {"x": 15, "y": 20}, "E2": {"x": -15, "y": 20},
             "Q1": {"x": 5, "y": -10}, "Q2": {"x": -5, "y": -10},
             "W1": {"x": 5, "y": -20}, "W2": {"x": 6, "y": -30}, "W3": {"x": -5, "y": -20}, "W4": {"x": -7, "y": -30}},
  "curves": {"SL": {"type": "SketchLine", "start_point": "Y1", "end_point": "Y2"},
             "A1": {"type": "SketchArc", "start_point": "R1", "end_point": "R2", "center_point": "C1", "radius": 5,
                    "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966},
             "A2": {"type": "SketchArc", "start_point": "R3", "end_point": "R4", "center_point": "C2", "radius": 5,
                    "reference_vector": {"x": 1}, "start_angle": 1.5707963267948966, "end_angle": 3.141592653589793},
             "K1": {"type": "SketchCircle", "center_point": "KC1", "radius": 3},
             "K2": {"type": "SketchCircle", "center_point": "KC2", "radius": 3},
             "L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "N1": {"type": "SketchLine", "start_point": "P2", "end_point": "E1"},
             "N2": {"type": "SketchLine", "start_point": "P4", "end_point": "E2"},
             "M1": {"type": "SketchLine", "start_point": "W1", "end_point": "W2"},
             "M2": {"type": "SketchLine", "start_point": "W3", "end_point": "W4"}})";

// Returns one JSON member with no comma before or after it, so callers join several with ", " and
// append further constraints with text that starts with a comma. The mirror is fixed to SL, and
// the names go in unescaped: symmetry("S", "L1", "L2") gives the member S with L1 as entity_one
// and L2 as entity_two.
std::string symmetry(const char* id, const char* one, const char* two)
{
    // The first piece has to be a std::string, because two plain character pointers cannot be
    // joined with +.
    return std::string("\"") + id + R"(": {"type": "SymmetryConstraint", "entity_one": ")" + one +
           R"(", "entity_two": ")" + two + R"(", "symmetry_line": "SL"})";
}

// Runs the remover over a table of sketches that share the geometry of kMirrored and differ in
// their constraints, dimensions and Dominant proposals. A row whose name starts with "..." is the
// counterpart of the row above it: a small change there leaves nothing to demote.
TEST(RedundantConstraintsOverSymmetryConstraintRemovalAlgo, DemotesWhatTheSymmetryImplies)
{
    struct Case {
        const char* name;
        // JSON members that are added to the shared geometry. Their ids are separate from the
        // geometry's: in the parallel row P1 to P4 are constraints, although kMirrored has points
        // with the same names.
        std::string constraints;
        std::string dimensions;
        // Ids of the proposals to make Dominant before the run.
        std::vector<std::string> dominant;
        // One line for each changed proposal: its id, its priority after p, its zones and the
        // footprint bits it carries. Proposals that stay as they were, such as H1 beside a demoted
        // H2, are not listed.
        std::vector<std::string> expected;
    };
    // Where two relations mirror each other, the one on the second geometry goes: H1 on L1 stays
    // and H2 on L2 is demoted. M1 and M2 are no mirror images, since M1 ends at x = 6 and M2 at x
    // = -7, so the parallel constraints to them both stay. For arcs the mirror swaps the ends: R1
    // at (15, 0), the start of A1, pairs with R4 at (-15, 0), the end of A2, and R2 pairs with R3.
    const Case cases[] = {
        {"an equal constraint between two symmetric open arcs",
         symmetry("S", "A1", "A2") + R"(, "Q": {"type": "EqualConstraint", "curve_one": "A1", "curve_two": "A2"})",
         "",
         {},
         {"Q p1 Green|Red fp{89}"}},
        {"... but not between two full circles",
         symmetry("S", "K1", "K2") + R"(, "Q": {"type": "EqualConstraint", "curve_one": "K1", "curve_two": "K2"})",
         "",
         {},
         {}},
        {"the horizontal constraint of the second of two symmetric lines",
         symmetry("S", "L1", "L2") + R"(, "H1": {"type": "HorizontalConstraint", "line": "L1"},
                                          "H2": {"type": "HorizontalConstraint", "line": "L2"})",
         "",
         {},
         {"H2 p1 Green|Red fp{89}"}},
        {"... unless it is Dominant",
         symmetry("S", "L1", "L2") + R"(, "H1": {"type": "HorizontalConstraint", "line": "L1"},
                                          "H2": {"type": "HorizontalConstraint", "line": "L2"})",
         "",
         {"H2"},
         {}},
        {"a horizontal constraint between two symmetric points",
         symmetry("S", "Q1", "Q2") + R"(, "H": {"type": "HorizontalPointsConstraint", "point_one": "Q1",
                                                "point_two": "Q2"})",
         "",
         {},
         {"H p1 Green|Red fp{89}"}},
        {"the second of two parallel constraints with the symmetry line; others with other lines stay",
         symmetry("S", "L1", "L2") + R"(, "P1": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "SL"},
                                          "P2": {"type": "ParallelConstraint", "line_one": "L2", "line_two": "SL"},
                                          "P3": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "M1"},
                                          "P4": {"type": "ParallelConstraint", "line_one": "L2", "line_two": "M2"})",
         "",
         {},
         {"P2 p1 Green|Red fp{89}"}},
        {"the second of two offset dimensions from symmetric points to the symmetry line",
         symmetry("S", "Q1", "Q2"),
         R"("O1": {"type": "SketchOffsetDimension", "line": "SL", "entity_two": "Q1"},
            "O2": {"type": "SketchOffsetDimension", "line": "SL", "entity_two": "Q2"})",
         {},
         {"O2 p1 Green|Red fp{89}"}},
        {"perpendicular constraints to symmetric partners",
         symmetry("S", "L1", "L2") + ", " + symmetry("SN", "N1", "N2") +
             R"(, "T1": {"type": "PerpendicularConstraint", "line_one": "L1", "line_two": "N1"},
                  "T2": {"type": "PerpendicularConstraint", "line_one": "L2", "line_two": "N2"})",
         "",
         {},
         {"T2 p1 Green|Red fp{89}"}},
        {"... partners neither symmetric nor with symmetric end points",
         symmetry("S", "L1", "L2") + R"(, "T1": {"type": "PerpendicularConstraint", "line_one": "L1", "line_two": "N1"},
                                          "T2": {"type": "PerpendicularConstraint", "line_one": "L2", "line_two": "N2"})",
         "",
         {},
         {}},
        {"two lines mirrored through symmetric end points: the equal constraint and the second vertical one",
         symmetry("S1", "P1", "P3") + ", " + symmetry("S2", "P2", "P4") +
             R"(, "Q": {"type": "EqualConstraint", "curve_one": "L1", "curve_two": "L2"},
                  "V1": {"type": "VerticalConstraint", "line": "L1"},
                  "V2": {"type": "VerticalConstraint", "line": "L2"})",
         "",
         {},
         {"Q p1 Green|Red fp{89}", "V2 p1 Green|Red fp{89}"}},
        {"the symmetry between the centres of two arcs mirrored through their end points",
         symmetry("S1", "R1", "R4") + ", " + symmetry("S2", "R2", "R3") + ", " + symmetry("SC", "C1", "C2"),
         R"("RA": {"type": "SketchRadialDimension", "curve": "A1"})",
         {},
         {"SC p1 Green|Red fp{89}"}},
        {"... stays when nothing refers to the first arc",
         symmetry("S1", "R1", "R4") + ", " + symmetry("S2", "R2", "R3") + ", " + symmetry("SC", "C1", "C2"),
         "",
         {},
         {}},
    };
    for (const auto& c : cases) {
        // The expectations below are shared by the whole table, so a failure needs the row's name
        // to be traceable.
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps changes and Dominant zones from carrying over to the
        // next.
        RemoverFixture fixture(RemoverFixture::sketch(kMirrored, c.constraints, c.dimensions));
        // This must come before the run, as the remover has to find the zone already set: H2 is
        // demoted in one row and stays in the next only because of it.
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        // True is expected even in rows without a demotion. Each row has at least one symmetry
        // constraint, and the next test shows false without any.
        EXPECT_TRUE(result.returned);
        // Compares whole vectors, so the order counts too: with two demotions, Q has to come
        // before V2.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

// Takes the equal constraint that the first row of the table demotes and leaves out the symmetry
// between A1 and A2.
TEST(RedundantConstraintsOverSymmetryConstraintRemovalAlgo, ReturnsFalseWithoutSymmetryConstraints)
{
    RemoverFixture fixture(
        RemoverFixture::sketch(kMirrored, R"("Q": {"type": "EqualConstraint", "curve_one": "A1", "curve_two": "A2"})"));
    const auto result = fixture.run<Remover, RemoverDef>();
    // The two flags differ: the algorithm did run, and false is its own answer.
    EXPECT_TRUE(result.executed);
    EXPECT_FALSE(result.returned);
    EXPECT_TRUE(fixture.changes().empty());

    // Calls the remover directly on a value-initialised Context, without a fixture. The braces
    // matter, since with parentheses this line would declare a function.
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // Bit 89 lies in the second 64-bit word: 89 - 64 = 25, and 1 << 25 is 0x2000000.
    EXPECT_EQ(Remover::footPrint().word(1), 0x2000000U);
}

TEST(RedundantConstraintsOverSymmetryConstraintRemovalAlgo, WalksTheRecipeOnceWhateverTheNumberOfViews)
{
    // The trailing 2 is an argument of the fixture, not of sketch(), and asks for two views
    // besides the first, hence the count of 3 below.
    RemoverFixture fixture(
        RemoverFixture::sketch(kMirrored, symmetry("S", "L1", "L2") +
                                              R"(, "H1": {"type": "HorizontalConstraint", "line": "L1"},
                                                                      "H2": {"type": "HorizontalConstraint", "line": "L2"})"),
        2);
    EXPECT_EQ(fixture.viewCount(), 3U);
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((fixture.run<Remover, RemoverDef>().returned));
    // The same single entry as in the table's row for two horizontal lines: more views add no
    // further change.
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"H2 p1 Green|Red fp{89}"}));
}

}  // namespace
}  // namespace Vemo
