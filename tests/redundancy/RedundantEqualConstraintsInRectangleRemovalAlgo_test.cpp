// Tests of the removal of equal constraints in rectangles: once a rectangular loop's sides are held square
// (two horizontal and two vertical constraints, or two parallel or three perpendicular constraints), the
// equal constraints between its opposite sides and between its diagonals go to the red zone with bit 85.
#include "vemo/redundancy/RedundantEqualConstraintsInRectangleRemovalAlgo.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/RemoverFixtures.h"

namespace Vemo {
namespace {

using Remover = RedundantEqualConstraintsInRectangleRemovalAlgo;
using RemoverDef = RedundantEqualConstraintsInRectangleRemovalAlgoDef;

// The rectangle P1 P2 P3 P4 with sides L1 (bottom), L2, L3, L4.
const std::string kRectangle = R"(
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 20, "y": 0}, "P3": {"x": 20, "y": 10}, "P4": {"x": 0, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"})";

// The same with its two construction diagonals D1 and D2: a centre rectangle.
const std::string kCentreRectangle = kRectangle + R"(,
             "D1": {"type": "SketchLine", "start_point": "P1", "end_point": "P3", "construction_geom": true},
             "D2": {"type": "SketchLine", "start_point": "P2", "end_point": "P4", "construction_geom": true}})";

// A parallelogram with the same names.
const std::string kParallelogram = R"(
  "points": {"P1": {"x": 0, "y": 0}, "P2": {"x": 20, "y": 0}, "P3": {"x": 25, "y": 10}, "P4": {"x": 5, "y": 10}},
  "curves": {"L1": {"type": "SketchLine", "start_point": "P1", "end_point": "P2"},
             "L2": {"type": "SketchLine", "start_point": "P2", "end_point": "P3"},
             "L3": {"type": "SketchLine", "start_point": "P3", "end_point": "P4"},
             "L4": {"type": "SketchLine", "start_point": "P4", "end_point": "P1"}})";

// One constraint per side, which makes exactly two horizontal and two vertical ones. The text has
// no outer braces or trailing comma, so a row can append more members after a ", ".
const std::string kHeldByAxes = R"("H1": {"type": "HorizontalConstraint", "line": "L1"},
                                   "H3": {"type": "HorizontalConstraint", "line": "L3"},
                                   "V2": {"type": "VerticalConstraint", "line": "L2"},
                                   "V4": {"type": "VerticalConstraint", "line": "L4"})";
// Q13 and Q24 pair the opposite sides, whose lengths must agree once the loop is square. Rows that
// expect both demoted list them in this order.
const std::string kOppositeEquals = R"("Q13": {"type": "EqualConstraint", "curve_one": "L1", "curve_two": "L3"},
                                       "Q24": {"type": "EqualConstraint", "curve_one": "L2", "curve_two": "L4"})";

// Builds one JSON member for a constraint between two lines: id "A" with ParallelConstraint, L1
// and L3 gives "A": {"type": "ParallelConstraint", "line_one": "L1", "line_two": "L3"}. The caller
// adds the separating commas, and nothing is escaped. Equal constraints can't be made with it, as
// they use the keys curve_one and curve_two.
std::string twoLine(const char* id, const char* type, const char* one, const char* two)
{
    // Starting from a std::string makes each + join text; two plain character pointers could not
    // be added.
    return std::string("\"") + id + R"(": {"type": ")" + type + R"(", "line_one": ")" + one + R"(", "line_two": ")" +
           two + R"("})";
}

// The rows probe the ways to hold a loop square. The counts of parallel and perpendicular
// constraints are not added together: two parallel or three perpendicular ones suffice, but one
// parallel and two perpendicular do not, although they also make three.
TEST(RedundantEqualConstraintsInRectangleRemovalAlgo, DemotesTheEqualConstraintsASquaredRectangleImplies)
{
    struct Case {
        const char* name;
        // Geometry varies by row here. kRectangle leaves its curves object open so that the
        // diagonals can be appended, which is why rows using it alone add the closing "}"; the
        // other two shapes close it themselves.
        std::string geometry;
        std::string constraints;
        // A Dominant equal constraint is passed over entirely: Q13 gets neither a new state nor
        // the bit, so only Q24 appears among the changes.
        std::vector<std::string> dominant;
        std::vector<std::string> expected;
    };
    // Q12 joins sides of 20 and 10, which squareness says nothing about, so it stays. D1 and D2
    // both have their middle at (10, 5). The parallelogram carries the same two parallel
    // constraints that suffice for the rectangle, so only its slanted sides, such as L2 from (20,
    // 0) to (25, 10), keep its equal constraints from being demoted.
    const Case cases[] = {
        {"two horizontal and two vertical constraints: opposite sides; adjacent sides stay",
         kRectangle + "}",
         kHeldByAxes + ", " + kOppositeEquals + R"(, "Q12": {"type": "EqualConstraint", "curve_one": "L1",
                                                            "curve_two": "L2"})",
         {},
         {"Q13 p1 Green|Red fp{85}", "Q24 p1 Green|Red fp{85}"}},
        {"three horizontal constraints fall through to the parallel and perpendicular count",
         kRectangle + "}",
         kHeldByAxes + R"(, "H1b": {"type": "HorizontalPointsConstraint", "point_one": "P1", "point_two": "P2"},
                           "H1c": {"type": "HorizontalConstraint", "line": "L1"}, )" +
             kOppositeEquals,
         {},
         {}},
        {"two parallel constraints between opposite sides are enough",
         kRectangle + "}",
         twoLine("A", "ParallelConstraint", "L1", "L3") + ", " + twoLine("B", "ParallelConstraint", "L2", "L4") + ", " +
             kOppositeEquals,
         {},
         {"Q13 p1 Green|Red fp{85}", "Q24 p1 Green|Red fp{85}"}},
        {"three perpendicular constraints between adjacent sides are enough",
         kRectangle + "}",
         twoLine("A", "PerpendicularConstraint", "L1", "L2") + ", " +
             twoLine("B", "PerpendicularConstraint", "L2", "L3") + ", " +
             twoLine("C", "PerpendicularConstraint", "L3", "L4") + ", " + kOppositeEquals,
         {},
         {"Q13 p1 Green|Red fp{85}", "Q24 p1 Green|Red fp{85}"}},
        {"one parallel and two perpendicular constraints are not",
         kRectangle + "}",
         twoLine("A", "ParallelConstraint", "L1", "L3") + ", " + twoLine("B", "PerpendicularConstraint", "L1", "L2") +
             ", " + twoLine("C", "PerpendicularConstraint", "L3", "L4") + ", " + kOppositeEquals,
         {},
         {}},
        {"the diagonals of a centre rectangle, which cross at both middles",
         kCentreRectangle,
         kHeldByAxes + R"(, "QD": {"type": "EqualConstraint", "curve_one": "D1", "curve_two": "D2"})",
         {},
         {"QD p1 Green|Red fp{85}"}},
        {"a Dominant equal constraint is never demoted",
         kRectangle + "}",
         kHeldByAxes + ", " + kOppositeEquals,
         {"Q13"},
         {"Q24 p1 Green|Red fp{85}"}},
        {"a parallelogram is no rectangle",
         kParallelogram,
         twoLine("A", "ParallelConstraint", "L1", "L3") + ", " + twoLine("B", "ParallelConstraint", "L2", "L4") + ", " +
             kOppositeEquals,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per row keeps Dominant marks and demotions from carrying over.
        RemoverFixture fixture(RemoverFixture::sketch(c.geometry, c.constraints));
        for (const auto& id : c.dominant) {
            fixture.makeDominant(id);
        }
        const auto result = fixture.run<Remover, RemoverDef>();
        EXPECT_TRUE(result.returned);
        // Comparing the full list also catches an equal constraint demoted without cause, such as
        // Q12.
        EXPECT_EQ(fixture.changes(), c.expected);
        fixture.expectNothingDeleted();
    }
    Remover empty{Remover::Context()};
    // An empty context makes this remover return false, whereas the direction constraint remover
    // returns true for one, so callers can't read the two results alike.
    EXPECT_FALSE(empty.execute());
    // Bit 85 falls in the second 64-bit word at position 21, since 85 = 64 + 21; it is the bit the
    // rows show as fp{85}.
    EXPECT_EQ(Remover::footPrint().word(1), std::uint64_t{1} << 21);
}

}  // namespace
}  // namespace Vemo
