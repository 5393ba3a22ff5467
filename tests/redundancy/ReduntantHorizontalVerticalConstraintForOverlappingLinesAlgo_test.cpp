// Tests of the removal of horizontal and vertical constraints on overlapping lines: a constraint between two
// points, one on each of two lines that lie on one straight and touch or overlap, goes to the red zone with
// bit 88; constraints on one line, or between points of lines apart, stay.
#include "vemo/redundancy/ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo;
using RemoverDef = ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef;

// The line LA (A1 to A2); LB (B1 to B2) parallel to it; the vertical lines V1 (C1 to C2) and V2 (C2 to C3) meeting
// end to end; W1 (D1 to D2) and W2 (D3 to D4) lying apart on one straight.
const std::string kLines = R"(
  "points": {"A1": {"x": 0, "y": 0}, "A2": {"x": 10, "y": 0}, "B1": {"x": 0, "y": 5}, "B2": {"x": 10, "y": 5},
             "C1": {"x": 20, "y": 0}, "C2": {"x": 20, "y": 10}, "C3": {"x": 20, "y": 20},
             "D1": {"x": 30, "y": 0}, "D2": {"x": 40, "y": 0}, "D3": {"x": 50, "y": 0}, "D4": {"x": 60, "y": 0}},
  "curves": {"LA": {"type": "SketchLine", "start_point": "A1", "end_point": "A2"},
             "LB": {"type": "SketchLine", "start_point": "B1", "end_point": "B2"},
             "V1": {"type": "SketchLine", "start_point": "C1", "end_point": "C2"},
             "V2": {"type": "SketchLine", "start_point": "C2", "end_point": "C3"},
             "W1": {"type": "SketchLine", "start_point": "D1", "end_point": "D2"},
             "W2": {"type": "SketchLine", "start_point": "D3", "end_point": "D4"}})";

std::string onPoints(const char* id, const char* type, const char* one, const char* two)
{
    return std::string("\"") + id + R"(": {"type": ")" + type + R"(", "point_one": ")" + one + R"(", "point_two": ")" +
           two + R"("})";
}

TEST(ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo, DemotesConstraintsBetweenPointsOfOverlappingLines)
{
    struct Case {
        const char* name;
        std::string constraints;
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the two end points of one line",
         onPoints("H", "HorizontalPointsConstraint", "A1", "A2"),
         {},
         {"H p1 Green|Red fp{88}"}},
        {"the far ends of two colinear lines meeting end to end",
         onPoints("V", "VerticalPointsConstraint", "C1", "C3"),
         {},
         {"V p1 Green|Red fp{88}"}},
        {"points of two parallel but separate lines", onPoints("H", "HorizontalPointsConstraint", "A1", "B2"), {}, {}},
        {"two colinear lines lying apart", onPoints("H", "HorizontalPointsConstraint", "D1", "D4"), {}, {}},
        {"a constraint on a line has one geometry", R"("H": {"type": "HorizontalConstraint", "line": "LA"})", {}, {}},
        {"a Dominant constraint keeps zone 1 and gains the bit",
         onPoints("H", "HorizontalPointsConstraint", "A1", "A2"),
         {"H"},
         {"H p1 Dominant fp{88}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoverFixture fixture(RemoverFixture::sketch(kLines, c.constraints));
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
}

TEST(ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo, ASecondRunChangesNothing)
{
    RemoverFixture fixture(RemoverFixture::sketch(kLines, onPoints("H", "HorizontalPointsConstraint", "A1", "A2")), 2);
    fixture.run<Remover, RemoverDef>();
    EXPECT_EQ(fixture.changes(), (std::vector<std::string>{"H p1 Green|Red fp{88}"}));
    fixture.run<Remover, RemoverDef>();
    EXPECT_TRUE(fixture.changes().empty());

    Remover empty{Remover::Context()};
    EXPECT_FALSE(empty.execute());
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 24);
}

}  // namespace
}  // namespace Vemo
