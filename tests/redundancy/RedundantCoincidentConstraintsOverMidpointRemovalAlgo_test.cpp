// Tests of the removal of coincident constraints over midpoint constraints: a coincident constraint between
// the point and the curve of a midpoint constraint goes to the red zone with bit 77 (the midpoint constraint
// does instead when the coincident one is Dominant); near misses stay untouched.
#include "vemo/redundancy/RedundantCoincidentConstraintsOverMidpointRemovalAlgo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantCoincidentConstraintsOverMidpointRemovalAlgo;
using RemoverDef = RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef;

// The line L from A to B with its middle M, a second point M2 at the same place, and the line L2 through M.
const std::string kLines = R"(
  "points": {"A": {"x": 0, "y": 0}, "B": {"x": 10, "y": 0}, "M": {"x": 5, "y": 0}, "M2": {"x": 5, "y": 0},
             "C": {"x": 5, "y": -5}, "D": {"x": 5, "y": 5}},
  "curves": {"L": {"type": "SketchLine", "start_point": "A", "end_point": "B"},
             "L2": {"type": "SketchLine", "start_point": "C", "end_point": "D"}})";

// A fragment of the constraints object without a trailing comma. Cases that add X must begin their
// text with a comma, and the case without a midpoint constraint leaves it out.
const std::string kMidpoint = R"("MP": {"type": "MidPointConstraint", "point": "M", "mid_point_curve": "L"})";

TEST(RedundantCoincidentConstraintsOverMidpointRemovalAlgo, DemotesTheCoincidentConstraintItRepeats)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::vector<std::string> dominant;
        // Ids of the proposals already in the red zone before the run, to show that a demoted
        // constraint no longer counts as a reason to demote another.
        std::vector<std::string> red;
        std::vector<std::string> expected;
    };
    // MP places M in the middle of L, which already puts M on L, so X between M and L repeats it.
    // L2 also passes through M at (5, 0), but MP says nothing about L2, so that X stays. M2 is a
    // different point at the same position and is treated as M. With MP already red, X is left
    // alone, so the pair does not lose both constraints.
    const Case cases[] = {
        {"the coincident constraint between the same point and curve",
         kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M", "entity": "L"})",
         {},
         {},
         {"X p1 Green|Red fp{77}"}},
        {"a coincident constraint with another curve stays",
         kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M", "entity": "L2"})",
         {},
         {},
         {}},
        {"another view point of the same dimension point counts as the same point",
         kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M2", "entity": "L"})",
         {},
         {},
         {"X p1 Green|Red fp{77}"}},
        {"a Dominant coincident constraint stays; the midpoint constraint goes red",
         kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M", "entity": "L"})",
         {"X"},
         {},
         {"MP p1 Green|Red fp{77}"}},
        {"a Dominant midpoint constraint keeps zone 1 and gains the bit",
         kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M", "entity": "L"})",
         {"X", "MP"},
         {},
         {"MP p1 Dominant fp{77}"}},
        {"a midpoint constraint already in the red zone demotes nothing",
         kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M", "entity": "L"})",
         {},
         {"MP"},
         {}},
        {"no midpoint constraint", R"("X": {"type": "CoincidentConstraint", "point": "M", "entity": "L"})", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because the preparation below and the run both alter the
        // proposals.
        RemoverFixture fixture(RemoverFixture::sketch(kLines, c.constraints));
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        for (const auto& id : c.red) {
            // Set before the run, so it is part of the starting state and does not appear among
            // the changes.
            fixture.proposal(id)->setZone(DimensionZone::Red);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        // Compares the whole list, so a demotion of the wrong constraint fails as surely as a
        // missing one.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

// After the first run X is red and carries bit 77. The second run must leave it as it is and must
// not turn on MP instead. The two child views check that further views add no other change.
TEST(RedundantCoincidentConstraintsOverMidpointRemovalAlgo, ASecondRunChangesNothing)
{
    RemoverFixture fixture(
        RemoverFixture::sketch(kLines,
                               kMidpoint + R"(, "X": {"type": "CoincidentConstraint", "point": "M", "entity": "L"})"),
        2);
    fixture.run<Remover, RemoverDef>();
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"X p1 Green|Red fp{77}"}));
    fixture.run<Remover, RemoverDef>();
    EXPECT_TRUE(fixture.changes().empty());

    // Without views the remover reports false, in contrast to the cases above, which return true
    // even when nothing is demoted.
    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    // Number 77 is bit 77 - 64 = 13 of word 1, and 2 to the power 13 is 8192.
    EXPECT_EQ(Remover::footPrint().word(1), 8192U);
}

}  // namespace
}  // namespace Vemo
