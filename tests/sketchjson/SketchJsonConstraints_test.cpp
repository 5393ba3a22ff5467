// Tests of the sketch reader's "constraints" section: each kind makes its class over the geometry it names,
// in member order; each typical failure (missing member, id naming nothing, wrong kind of geometry, unknown
// type) leaves the item out with its one record; offsets, patterns and polygons keep the lists, counts and
// parameters their items give.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/utils/SketchTypeNames.h"

#include "sketchjson/SketchJsonProposalSupport.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

// The text has no comma at either end, so a caller must write its own separator before it. The
// order is that of the view's parameter table, which the pattern test indexes. The value 3.9 is
// fractional on purpose of the count check: it has to come out as 3.
const std::string kParameters = R"("distance_one": )" + parameter("d1", "5") + R"(, "distance_two": )" +
                                parameter("d2", "7") + R"(, "quantity_one": )" + parameter("n1", "3.9") +
                                R"(, "quantity_two": )" + parameter("n2", "2");

// Each case is a document of its own with a single item "k", so a record or an extra constraint
// can come from no other item. The tables of this test and the next belong together: a new kind
// needs a row in both, one for what it makes and one for how it is refused.
TEST(SketchJsonConstraintsTest, EachKindMakesItsClassOverTheNamedGeometryInMemberOrder)
{
    struct Case {
        // The members of the item without the enclosing braces; the loop adds them together with
        // the id "k".
        std::string item;
        // The type of the class, which need not match the word in the document:
        // "HorizontalPointsConstraint" makes a HorizontalConstraint, the same class as the line
        // form.
        ConstraintType type;
        // Names with a prefix that picks the map: "c:" for curves and "p:" for points. The prefix
        // is needed because one id may stand in both, so "c:x" and "p:x" are different objects.
        std::vector<std::string> geometries;
    };
    const Case cases[] = {
        {R"("type": "HorizontalConstraint", "line": "l1")", ConstraintType::HorizontalConstraint, {"c:l1"}},
        {R"("type": "VerticalConstraint", "line": "l2")", ConstraintType::VerticalConstraint, {"c:l2"}},
        {R"("type": "HorizontalPointsConstraint", "point_one": "b", "point_two": "a")",
         ConstraintType::HorizontalConstraint,
         {"p:b", "p:a"}},
        {R"("type": "VerticalPointsConstraint", "point_one": "b", "point_two": "c")",
         ConstraintType::VerticalConstraint,
         {"p:b", "p:c"}},
        // "x" is a line and a point: "line" finds the curve, "point_one" the point.
        {R"("type": "HorizontalConstraint", "line": "x")", ConstraintType::HorizontalConstraint, {"c:x"}},
        {R"("type": "HorizontalPointsConstraint", "point_one": "x", "point_two": "a")",
         ConstraintType::HorizontalConstraint,
         {"p:x", "p:a"}},
        // Two-curve kinds take curves of any kind.
        {R"("type": "ConcentricConstraint", "curve_one": "l1", "curve_two": "c1")",
         ConstraintType::ConcentricConstraint,
         {"c:l1", "c:c1"}},
        {R"("type": "EqualConstraint", "curve_one": "sp", "curve_two": "e1")",
         ConstraintType::EqualConstraint,
         {"c:sp", "c:e1"}},
        {R"("type": "TangentConstraint", "curve_one": "a1", "curve_two": "l1")",
         ConstraintType::TangentConstraint,
         {"c:a1", "c:l1"}},
        {R"("type": "SmoothConstraint", "curve_one": "a1", "curve_two": "sp")",
         ConstraintType::SmoothConstraint,
         {"c:a1", "c:sp"}},
        {R"("type": "ParallelConstraint", "line_one": "l3", "line_two": "l1")",
         ConstraintType::ParallelConstraint,
         {"c:l3", "c:l1"}},
        {R"("type": "PerpendicularConstraint", "line_one": "l1", "line_two": "l2")",
         ConstraintType::PerpendicularConstraint,
         {"c:l1", "c:l2"}},
        // The other entity of a coincidence: a point first, then a curve of any kind.
        {R"("type": "CoincidentConstraint", "point": "a", "entity": "b")",
         ConstraintType::CoincidentConstraint,
         {"p:a", "p:b"}},
        {R"("type": "CoincidentConstraint", "point": "m", "entity": "l1")",
         ConstraintType::CoincidentConstraint,
         {"p:m", "c:l1"}},
        {R"("type": "CoincidentConstraint", "point": "a", "entity": "x")",
         ConstraintType::CoincidentConstraint,
         {"p:a", "p:x"}},
        {R"("type": "CoincidentConstraint", "point": "ec", "entity": "e1")",
         ConstraintType::CoincidentConstraint,
         {"p:ec", "c:e1"}},
        // Three points win over two lines; two lines are read when the point set is incomplete.
        {R"("type": "CollinearConstraint", "point_one": "a", "point_two": "m", "point_three": "b")",
         ConstraintType::CollinearConstraint,
         {"p:a", "p:m", "p:b"}},
        {R"("type": "CollinearConstraint", "point_one": "a", "point_two": "m", "point_three": "b",
            "line_one": "l1", "line_two": "c1")",
         ConstraintType::CollinearConstraint,
         {"p:a", "p:m", "p:b"}},
        {R"("type": "CollinearConstraint", "point_one": "a", "point_two": "m", "line_one": "l3", "line_two": "l1")",
         ConstraintType::CollinearConstraint,
         {"c:l3", "c:l1"}},
        // A point at the middle of a curve of any kind wins over a pair of curves.
        {R"("type": "MidPointConstraint", "point": "m", "mid_point_curve": "l1")",
         ConstraintType::MidPointConstraint,
         {"p:m", "c:l1"}},
        {R"("type": "MidPointConstraint", "point": "o", "mid_point_curve": "c1", "mid_point_curve_one": "l1",
            "mid_point_curve_two": "l3")",
         ConstraintType::MidPointConstraint,
         {"p:o", "c:c1"}},
        {R"("type": "MidPointConstraint", "mid_point_curve_one": "l1", "mid_point_curve_two": "a1")",
         ConstraintType::MidPointConstraint,
         {"c:l1", "c:a1"}},
        // Entities may mix a point and a curve; "x" resolves to the point.
        {R"("type": "SymmetryConstraint", "entity_one": "d", "entity_two": "l2", "symmetry_line": "x")",
         ConstraintType::SymmetryConstraint,
         {"p:d", "c:l2", "c:x"}},
        {R"("type": "SymmetryConstraint", "entity_one": "x", "entity_two": "c1", "symmetry_line": "l1")",
         ConstraintType::SymmetryConstraint,
         {"p:x", "c:c1", "c:l1"}},
        // Parent chain, then child chain, in array order.
        {R"("type": "OffsetConstraint", "parent_curves": ["l2", "l1"], "child_curves": ["l3"])",
         ConstraintType::OffsetConstraint,
         {"c:l2", "c:l1", "c:l3"}},
        // Pattern lists take a point before a curve of one id, in array order.
        {R"("type": "RectangularPatternConstraint", "entities": ["x", "c1"], "created_entities": ["c2", "b"],
            "is_suppressed": [], "is_symmetric_in_direction_one": false, "is_symmetric_in_direction_two": false,
            "distance_type": "", )" +
             kParameters,
         ConstraintType::RectangularPatternConstraint,
         {"p:x", "c:c1", "c:c2", "p:b"}},
        {R"("type": "CircularPatternConstraint", "center_point": "o", "entities": ["c1"], "created_entities": ["a1"],
            "is_suppressed": [false], "is_symmetric": true, "quantity": )" +
             parameter("n", "2") + R"(, "total_angle": )" + parameter("t", "360"),
         ConstraintType::CircularPatternConstraint,
         {"c:c1", "c:a1", "p:o"}},
        // Polygon: the points and lines found, then the centre.
        {R"("type": "PolygonConstraint", "points": ["a", "b", "c"], "lines": ["l1", "l2"], "center_point": "o")",
         ConstraintType::PolygonConstraint,
         {"p:a", "p:b", "p:c", "c:l1", "c:l2", "p:o"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item);
        const auto reading = readProposals(R"("k": {)" + test.item + "}", "");
        // The records are compared before the size is asserted, so that when an item is refused
        // the output shows the reason and not merely a wrong count.
        EXPECT_EQ(records(reading->converter), std::vector<Record>{});
        ASSERT_EQ(reading->proposals().size(), 1u);
        const auto& proposal = reading->proposals()[0];
        // The id map and the view's list must hold the same object, not two constraints made from
        // one item.
        EXPECT_EQ(reading->converter.idToConstraintMap().at("k"), proposal);
        EXPECT_EQ(proposal->type(), test.type);
        // The order is that of the constraint class and not always that of the text. The circular
        // pattern names "center_point" first, but its centre comes last here, after the parent and
        // created entities.
        EXPECT_EQ(geometriesInOrder(*proposal), reading->geometries(test.geometries));
        // The reader sets nothing beyond what the constructor sets.
        EXPECT_EQ(proposal->priority(), 1);
        EXPECT_EQ(proposal->zone(), zoneBits(DimensionZone::Green));
        useEveryProposal(*reading);
    }
}

// In kinds with two required ids, both members are fetched before either id is looked up.
// "curve_one" naming nothing with "curve_two" absent is therefore reported as the absent node
// "curve_two", not as a missing curve. Changing that order changes which record an item gets.
TEST(SketchJsonConstraintsTest, EachFailureLeavesTheItemOutWithItsRecord)
{
    // This prefix has everything up to the parameters and ends with a comma, so a case must add at
    // least one member. It leaves out "distance_type", which lets cases show that the parameters
    // are checked before that word: with both wanting, the parameters are reported.
    const std::string rectangle = R"("type": "RectangularPatternConstraint", "entities": ["a"],
        "created_entities": ["b"], "is_suppressed": [], "is_symmetric_in_direction_one": true,
        "is_symmetric_in_direction_two": true, )";
    // Here "is_symmetric" is left out, since a circular pattern reads it after its parameters. The
    // rectangular kind does the reverse: its cases without any parameter still report the absent
    // "is_symmetric_in_direction_one".
    const std::string circular = R"("type": "CircularPatternConstraint", "center_point": "o", "entities": ["c1"],
        "created_entities": ["c2"], "is_suppressed": [], )";
    // The text stops right before the value of "quantity_one", so a case adds the count under test
    // and then quantityTwo. All else is complete, which leaves the count as the one possible
    // ground for refusal.
    const std::string rectangleWith = rectangle + R"("distance_type": "", "distance_one": )" + parameter("d1", "5") +
                                      R"(, "distance_two": )" + parameter("d2", "7") + R"(, "quantity_one": )";
    // This and the next fragment begin with a comma, since they always follow another member.
    const std::string quantityTwo = R"(, "quantity_two": )" + parameter("n2", "2");
    const std::string totalAngle = R"(, "total_angle": )" + parameter("t", "90");
    // The counts mark the accepted range. 4294967296 is 2 to the power of 32, one more than a
    // 32-bit unsigned number can hold, and 1e300 and 5e9 lie further out. The value -0.5 would
    // become 0 if truncated first, so its refusal shows that the sign is tested on the value
    // before truncation.
    const std::vector<std::pair<std::string, Record>> cases = {
        // The kind.
        {R"("line": "l1")", {kError, "", "k", noSuchNode("type")}},
        {R"("type": "horizontalConstraint", "line": "l1")",
         {kError, "horizontalConstraint", "k", "Unsupported constraint type"}},
        {R"("type": "Constraint")", {kError, "Constraint", "k", "Unsupported constraint type"}},
        // One line, two points, two curves, two lines.
        {R"("type": "HorizontalConstraint")", {kError, "HorizontalConstraint", "k", noSuchNode("line")}},
        {R"("type": "HorizontalConstraint", "line": "c1")", {kError, "HorizontalConstraint", "k", "Line missing"}},
        {R"("type": "VerticalConstraint", "line": "a")", {kError, "VerticalConstraint", "k", "Line missing"}},
        {R"("type": "VerticalConstraint", "line": "nope")", {kError, "VerticalConstraint", "k", "Line missing"}},
        {R"("type": "VerticalPointsConstraint", "point_one": "a", "point_two": "nope")",
         {kError, "VerticalPointsConstraint", "k", "Point missing"}},
        {R"("type": "HorizontalPointsConstraint", "point_one": "l1", "point_two": "a")",
         {kError, "HorizontalPointsConstraint", "k", "Point missing"}},
        {R"("type": "HorizontalPointsConstraint", "point_one": "nope")",
         {kError, "HorizontalPointsConstraint", "k", noSuchNode("point_two")}},
        {R"("type": "EqualConstraint", "curve_one": "nope")",
         {kError, "EqualConstraint", "k", noSuchNode("curve_two")}},
        {R"("type": "ConcentricConstraint", "curve_one": "c1", "curve_two": "o")",
         {kError, "ConcentricConstraint", "k", "Curve missing"}},
        {R"("type": "TangentConstraint", "curve_one": "nope", "curve_two": "c1")",
         {kError, "TangentConstraint", "k", "Curve missing"}},
        {R"("type": "SmoothConstraint", "curve_two": "c1")",
         {kError, "SmoothConstraint", "k", noSuchNode("curve_one")}},
        {R"("type": "ParallelConstraint", "line_one": "l1", "line_two": "a1")",
         {kError, "ParallelConstraint", "k", "Line missing"}},
        {R"("type": "PerpendicularConstraint", "line_one": "l1")",
         {kError, "PerpendicularConstraint", "k", noSuchNode("line_two")}},
        // Coincident: without a point "entity" is not read.
        {R"("type": "CoincidentConstraint", "point": "nope")", {kError, "CoincidentConstraint", "k", "Point missing"}},
        {R"("type": "CoincidentConstraint", "point": "a")",
         {kError, "CoincidentConstraint", "k", noSuchNode("entity")}},
        {R"("type": "CoincidentConstraint", "entity": "a")",
         {kError, "CoincidentConstraint", "k", noSuchNode("point")}},
        {R"("type": "CoincidentConstraint", "point": "a", "entity": "nope")",
         {kError, "CoincidentConstraint", "k", "Other entity is missing/invalid"}},
        // Collinear.
        {R"("type": "CollinearConstraint", "point_one": "a", "point_two": "b")",
         {kError, "CollinearConstraint", "k", "Invalid collinear constraint"}},
        {R"("type": "CollinearConstraint", "line_one": "l1")",
         {kError, "CollinearConstraint", "k", "Invalid collinear constraint"}},
        {R"("type": "CollinearConstraint", "point_one": "a", "point_two": "b", "point_three": "nope",
            "line_one": "l1", "line_two": "l3")",
         {kError, "CollinearConstraint", "k", "Point missing"}},
        {R"("type": "CollinearConstraint", "line_one": "l1", "line_two": "a1")",
         {kError, "CollinearConstraint", "k", "Line missing"}},
        // Midpoint: a point form that fails does not fall back to the curve form.
        {R"("type": "MidPointConstraint", "point": "m", "mid_point_curve": "nope", "mid_point_curve_one": "l1",
            "mid_point_curve_two": "l3")",
         {kError, "MidPointConstraint", "k", "Point/Curve missing"}},
        {R"("type": "MidPointConstraint", "point": "l1", "mid_point_curve": "l1")",
         {kError, "MidPointConstraint", "k", "Point/Curve missing"}},
        {R"("type": "MidPointConstraint", "mid_point_curve_one": "l1", "mid_point_curve_two": "m")",
         {kError, "MidPointConstraint", "k", "Curve missing"}},
        // Symmetry.
        {R"("type": "SymmetryConstraint", "entity_one": "a", "entity_two": "b", "symmetry_line": "c1")",
         {kError, "SymmetryConstraint", "k", "Entity/SymmetryLine missing"}},
        {R"("type": "SymmetryConstraint", "entity_one": "a", "entity_two": "nope", "symmetry_line": "l1")",
         {kError, "SymmetryConstraint", "k", "Entity/SymmetryLine missing"}},
        {R"("type": "SymmetryConstraint", "entity_one": "nope", "entity_two": "nope")",
         {kError, "SymmetryConstraint", "k", noSuchNode("symmetry_line")}},
        // Offset: an id that names no curve is left out of its chain, so a chain of such ids is empty.
        {R"("type": "OffsetConstraint", "parent_curves": ["l1"], "child_curves": [])",
         {kError, "OffsetConstraint", "k", "Parent/Child curve chains empty"}},
        {R"("type": "OffsetConstraint", "parent_curves": ["nope", "a"], "child_curves": ["l3"])",
         {kError, "OffsetConstraint", "k", "Parent/Child curve chains empty"}},
        {R"("type": "OffsetConstraint", "child_curves": ["l3"])",
         {kError, "OffsetConstraint", "k", noSuchNode("parent_curves")}},
        // Rectangular pattern: parameters, then the extent word.
        {rectangle + R"("distance_one": )" + parameter("d1", "5") + R"(, "quantity_one": )" + parameter("n1", "3") +
             quantityTwo,
         {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}},
        {rectangle + R"("distance_one": {}, "distance_two": )" + parameter("d2", "7") + R"(, "quantity_one": )" +
             parameter("n1", "3") + quantityTwo,
         {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}},
        {rectangle + R"("distance_one": )" + parameter("d1", "5") + R"(, "distance_two": )" + parameter("d2", "7") +
             R"(, "quantity_one": )" + parameter("n1", "3") + quantityTwo,
         {kError, "RectangularPatternConstraint", "k", noSuchNode("distance_type")}},
        // A count no count can be is as good as a missing one.
        {rectangleWith + parameter("n1", "-1") + quantityTwo,
         {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}},
        {rectangleWith + parameter("n1", "-0.5") + quantityTwo,
         {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}},
        {rectangleWith + parameter("n1", "4294967296") + quantityTwo,
         {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}},
        {rectangleWith + parameter("n1", "1e300") + quantityTwo,
         {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}},
        {R"("type": "RectangularPatternConstraint", "entities": ["a"], "created_entities": ["b"],
            "is_suppressed": [true, "maybe"])",
         {kError, "RectangularPatternConstraint", "k", kNotABool}},
        {R"("type": "RectangularPatternConstraint", "entities": ["a"], "created_entities": ["b"],
            "is_suppressed": [], "is_symmetric_in_direction_two": true)",
         {kError, "RectangularPatternConstraint", "k", noSuchNode("is_symmetric_in_direction_one")}},
        {R"("type": "RectangularPatternConstraint", "created_entities": ["b"], "is_suppressed": [])",
         {kError, "RectangularPatternConstraint", "k", noSuchNode("entities")}},
        // Circular pattern: parameters, then the symmetry flag.
        {circular + R"("is_symmetric": true, "quantity": )" + parameter("n", "3"),
         {kError, "CircularPatternConstraint", "k", "Angle/Quantity parameters missing"}},
        {circular + R"("quantity": )" + parameter("n", "3"),
         {kError, "CircularPatternConstraint", "k", "Angle/Quantity parameters missing"}},
        {circular + R"("quantity": )" + parameter("n", "3") + totalAngle,
         {kError, "CircularPatternConstraint", "k", noSuchNode("is_symmetric")}},
        {circular + R"("is_symmetric": true, "quantity": )" + parameter("n", "-3") + totalAngle,
         {kError, "CircularPatternConstraint", "k", "Angle/Quantity parameters missing"}},
        {circular + R"("is_symmetric": true, "quantity": )" + parameter("n", "5e9") + totalAngle,
         {kError, "CircularPatternConstraint", "k", "Angle/Quantity parameters missing"}},
        {R"("type": "CircularPatternConstraint", "entities": [], "created_entities": [], "is_suppressed": [])",
         {kError, "CircularPatternConstraint", "k", noSuchNode("center_point")}},
        // Polygon.
        {R"("type": "PolygonConstraint", "points": ["nope", "l1"], "lines": ["l1"], "center_point": "o")",
         {kError, "PolygonConstraint", "k", "Failed to find center point or points"}},
        {R"("type": "PolygonConstraint", "points": ["a", "b", "c"], "center_point": "c1")",
         {kError, "PolygonConstraint", "k", "Failed to find center point or points"}},
        {R"("type": "PolygonConstraint", "points": ["a", "b", "c"])",
         {kError, "PolygonConstraint", "k", noSuchNode("center_point")}},
    };
    for (const auto& [item, record] : cases) {
        SCOPED_TRACE(item);
        const auto reading = readProposals(R"("k": {)" + item + "}", "");
        // The whole log is compared, so an item must stop at its first failure. Going on to check
        // further members would add a second record and fail here.
        EXPECT_EQ(records(reading->converter), std::vector<Record>{record});
        EXPECT_TRUE(reading->proposals().empty());
        // A refused item does not take its id either, so a later item with the same id would not
        // count as a duplicate.
        EXPECT_TRUE(reading->converter.idToConstraintMap().empty());
    }
}

// This silence sets the midpoint apart from the collinear kind, which answers an incomplete set of
// members with "Invalid collinear constraint". Here a caller can notice the dropped item just by
// its absence from the view and the map.
TEST(SketchJsonConstraintsTest, MidpointWithoutACompleteMemberSetMakesNothingAndWritesNothing)
{
    // The second item has one member of each form. Halves of the point form and the curve form do
    // not add up to a constraint, even though both ids name a curve.
    for (const char* item : {R"("type": "MidPointConstraint", "point": "m")",
                             R"("type": "MidPointConstraint", "mid_point_curve": "l1", "mid_point_curve_one": "l1")",
                             R"("type": "MidPointConstraint")"}) {
        SCOPED_TRACE(item);
        const auto reading = readProposals(std::string(R"("k": {)") + item + "}", "");
        // An empty log is checked along with the empty list, because either a record or a
        // constraint would break the rule.
        EXPECT_TRUE(reading->converter.logs().empty());
        EXPECT_TRUE(reading->proposals().empty());
    }
}

TEST(SketchJsonConstraintsTest, OffsetKeepsItsChainsAndDistance)
{
    // The members exclude the type and the id, which the loop puts in front of them.
    struct Case {
        const char* members;
        std::vector<std::string> parent;
        std::vector<std::string> child;
        // Empty stands both for an absent distance and for one that does not convert to a number;
        // the constraint does not tell the two apart.
        std::optional<double> distance;
    };
    const Case cases[] = {
        {R"("parent_curves": ["l1", "a1"], "child_curves": ["l3", "c1"], "distance": 2.5)",
         {"c:l1", "c:a1"},
         {"c:l3", "c:c1"},
         2.5},
        // A distance that is not a number is left unset.
        {R"("parent_curves": ["l1"], "child_curves": ["l3"], "distance": "far")", {"c:l1"}, {"c:l3"}, std::nullopt},
        {R"("parent_curves": ["l1"], "child_curves": ["l3"])", {"c:l1"}, {"c:l3"}, std::nullopt},
        // Ids that name no curve (a point's among them) are left out; the chains hold curves only.
        {R"("parent_curves": ["nope", "l1", "a"], "child_curves": ["l3", "", "l2"], "distance": -1)",
         {"c:l1"},
         {"c:l3", "c:l2"},
         -1.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        const auto reading =
            readProposals(std::string(R"("k": {"type": "OffsetConstraint", )") + test.members + "}", "");
        EXPECT_TRUE(reading->converter.logs().empty());
        ASSERT_EQ(reading->proposals().size(), 1u);
        // The view's list holds the base type, so the offset's own chains and distance can be
        // reached only after this cast. The null check also proves which class was made.
        const auto offset = std::dynamic_pointer_cast<OffsetConstraint>(reading->proposals()[0]);
        ASSERT_NE(offset, nullptr);
        // The chains are lists of curves, while the expected values are lists of geometries. The
        // conversion gives both sides one element type, and the comparison is then by pointer and
        // order.
        EXPECT_EQ(asGeometries(offset->parentCurveChain()), reading->geometries(test.parent));
        EXPECT_EQ(asGeometries(offset->childCurveChain()), reading->geometries(test.child));
        EXPECT_EQ(offset->distance(), test.distance);
        // Validity does not depend on the distance being set or positive, nor on chains of equal
        // length: the last case has one parent, two children and a distance of -1 and still counts
        // as valid.
        EXPECT_TRUE(offset->isValid());
    }
}

// The lists and parameters are the same in both cases, and only the flags, the suppression list
// and the distance word vary. The checks on counts and distances therefore hold fixed numbers,
// while those on flags take theirs from the case.
TEST(SketchJsonConstraintsTest, RectangularPatternKeepsCountsDistancesFlagsAndParameters)
{
    struct Case {
        const char* members;
        // Positions of the true entries, counted from 0, and not the flags themselves: [false,
        // true, false, true] becomes 1 and 3.
        std::vector<int> suppressed;
        bool symmetricOne;
        bool symmetricTwo;
        // True only for the exact word "ExtentPatternDistanceType". Another word is no error but
        // gives false, as the second case shows with a small first letter.
        bool extent;
    };
    const Case cases[] = {
        {R"("is_suppressed": [false, true, false, true], "is_symmetric_in_direction_one": true,
            "is_symmetric_in_direction_two": false, "distance_type": "ExtentPatternDistanceType")",
         {1, 3},
         true,
         false,
         true},
        // Only the exact word sets the extent flag; booleans convert as the tree library converts them.
        {R"("is_suppressed": ["true", "0"], "is_symmetric_in_direction_one": "false",
            "is_symmetric_in_direction_two": true, "distance_type": "extentPatternDistanceType")",
         {0},
         false,
         true,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        // The case's members and kParameters are joined with a comma here, as neither brings one.
        // The type and both entity lists come first and stay the same for both cases.
        const auto reading = readProposals(std::string(R"("k": {"type": "RectangularPatternConstraint",
            "entities": ["a", "l1"], "created_entities": ["b", "l3"], )") +
                                               test.members + ", " + kParameters + "}",
                                           "");
        EXPECT_TRUE(reading->converter.logs().empty());
        ASSERT_EQ(reading->proposals().size(), 1u);
        const auto pattern = std::dynamic_pointer_cast<RectangularPatternConstraint>(reading->proposals()[0]);
        ASSERT_NE(pattern, nullptr);
        // Each list mixes a point and a curve, which must keep their places: the pattern has one
        // list of geometries for both sorts.
        EXPECT_EQ(pattern->parentGeometries(), reading->geometries({"p:a", "c:l1"}));
        EXPECT_EQ(pattern->childGeometries(), reading->geometries({"p:b", "c:l3"}));
        // Counts are truncated toward zero; distances pass unchanged.
        EXPECT_EQ(pattern->uCount(), 3u);
        EXPECT_EQ(pattern->vCount(), 2u);
        EXPECT_DOUBLE_EQ(pattern->uDistance(), 5.0);
        EXPECT_DOUBLE_EQ(pattern->vDistance(), 7.0);
        EXPECT_EQ(pattern->isUSymmetric(), test.symmetricOne);
        EXPECT_EQ(pattern->isVSymmetric(), test.symmetricTwo);
        EXPECT_EQ(pattern->isExtentDistanceType(), test.extent);
        EXPECT_EQ(pattern->suppressedOccurrences(), test.suppressed);
        // The pattern holds the four parameters of the view's table.
        ASSERT_EQ(reading->parameters().size(), 4u);
        // The pattern must refer to the table's own parameter objects. A copy with an equal value
        // would pass the checks above but fail these.
        EXPECT_EQ(pattern->uDistanceParameter(), reading->parameters()[0]);
        EXPECT_EQ(pattern->vDistanceParameter(), reading->parameters()[1]);
        EXPECT_EQ(pattern->uCountParameter(), reading->parameters()[2]);
        EXPECT_EQ(pattern->vCountParameter(), reading->parameters()[3]);
        // The name comes from the document as a narrow string and is held as a wide one. Checking
        // it ties the third entry of the table to "quantity_one", which the pointer comparisons
        // alone do not do.
        EXPECT_EQ(pattern->uCountParameter()->name(), L"n1");
    }
}

TEST(SketchJsonConstraintsTest, CircularPatternKeepsCentreCountAngleAndParameters)
{
    // The quantity 4.99 lies just under 5, so rounding would be noticed at once in the count
    // below.
    const auto reading =
        readProposals(R"("k": {"type": "CircularPatternConstraint", "center_point": "o",
        "entities": ["c1", "a"], "created_entities": ["c2", "b"], "is_suppressed": [true, false],
        "is_symmetric": false, "quantity": )" +
                          parameter("n", "4.99") + R"(, "total_angle": )" + parameter("t", "180") + "}",
                      "");
    EXPECT_TRUE(reading->converter.logs().empty());
    ASSERT_EQ(reading->proposals().size(), 1u);
    auto pattern = std::dynamic_pointer_cast<CircularPatternConstraint>(reading->proposals()[0]);
    ASSERT_NE(pattern, nullptr);
    // The centre is kept apart from the two entity lists, although geometriesInOrder lists it with
    // them as the last entry.
    EXPECT_EQ(pattern->center(), pointOf(reading->converter, "o"));
    EXPECT_EQ(pattern->parentGeometries(), reading->geometries({"c:c1", "p:a"}));
    EXPECT_EQ(pattern->childGeometries(), reading->geometries({"c:c2", "p:b"}));
    EXPECT_EQ(pattern->count(), 4u);
    // The angle is handed on as the number written, 180, with no change of unit.
    EXPECT_DOUBLE_EQ(pattern->angle(), 180.0);
    EXPECT_FALSE(pattern->isSymmetric());
    // The list [true, false] suppresses just the first occurrence, whose position is 0.
    EXPECT_EQ(pattern->suppressedOccurrences(), std::vector<int>{0});
    // A circular pattern adds two parameters to the table, the quantity before the angle, and the
    // checks below depend on that order.
    ASSERT_EQ(reading->parameters().size(), 2u);
    EXPECT_EQ(pattern->countParameter(), reading->parameters()[0]);
    EXPECT_EQ(pattern->angleParameter(), reading->parameters()[1]);
    EXPECT_TRUE(pattern->isValid());
}

// A pattern differs here from an offset or a polygon, which leave out ids that name nothing. It
// keeps a null entry, is made without a record, and shows the gap through isValid(). Code that
// walks the geometries of a pattern must therefore expect null.
TEST(SketchJsonConstraintsTest, PatternKeepsThePlaceOfAnIdThatNamesNothingAndIsThenNotValid)
{
    const auto reading = readProposals(R"(
        "r": {"type": "RectangularPatternConstraint", "entities": ["a", "nope"], "created_entities": ["b", "c"],
              "is_suppressed": [], "is_symmetric_in_direction_one": false, "is_symmetric_in_direction_two": false,
              "distance_type": "", )" + kParameters +
                                           R"(},
        "c": {"type": "CircularPatternConstraint", "center_point": "nope", "entities": ["c1"],
              "created_entities": ["c2"], "is_suppressed": [], "is_symmetric": false,
              "quantity": )" + parameter("n", "2") +
                                           R"(, "total_angle": )" + parameter("t", "360") + "}",
                                       "");
    EXPECT_TRUE(reading->converter.logs().empty());
    ASSERT_EQ(reading->proposals().size(), 2u);
    const auto rectangular = std::dynamic_pointer_cast<RectangularPatternConstraint>(reading->proposals()[0]);
    ASSERT_NE(rectangular, nullptr);
    EXPECT_EQ(rectangular->parentGeometries(), reading->geometries({"p:a", "p:nope"}));
    // The comparison above relies on the helper's answer for an unknown name. This line checks the
    // null entry directly, so the test does not rest on that answer alone.
    EXPECT_EQ(rectangular->parentGeometries()[1], nullptr);
    EXPECT_FALSE(rectangular->isValid());
    const auto circular = std::dynamic_pointer_cast<CircularPatternConstraint>(reading->proposals()[1]);
    ASSERT_NE(circular, nullptr);
    // An unknown centre is tolerated as null in a circular pattern, while a polygon with an
    // unknown centre is refused with a record.
    EXPECT_EQ(circular->center(), nullptr);
    // The entity lists of this item both name existing curves, so the absent centre alone makes it
    // not valid.
    EXPECT_FALSE(circular->isValid());
    useEveryProposal(*reading);
}

// Filtering goes by sort as well as by existence: "l1" names a curve and drops out of the points,
// while "c1" and "a" drop out of the lines. No record tells of the ids left out.
TEST(SketchJsonConstraintsTest, PolygonKeepsOnlyThePointsAndLinesItFinds)
{
    const auto reading = readProposals(R"(
        "p1": {"type": "PolygonConstraint", "points": ["a", "nope", "b", "l1", "c"],
               "lines": ["l1", "c1", "a", "l2"], "center_point": "o"},
        "p2": {"type": "PolygonConstraint", "points": ["a"], "center_point": "o"})",
                                       "");
    EXPECT_TRUE(reading->converter.logs().empty());
    ASSERT_EQ(reading->proposals().size(), 2u);
    // What remains closes up without gaps: five names in "points" give three points, and four in
    // "lines" give two lines, followed by the centre.
    EXPECT_EQ(geometriesInOrder(*reading->proposals()[0]),
              reading->geometries({"p:a", "p:b", "p:c", "c:l1", "c:l2", "p:o"}));
    // One point and a centre are enough to make a polygon constraint, and "lines" may be absent
    // altogether.
    EXPECT_EQ(geometriesInOrder(*reading->proposals()[1]), reading->geometries({"p:a", "p:o"}));
}

// Reading a parameter enters it in the view's table at once, and the refusal of its item does not
// take it out again. A host may therefore find parameters in the table that no constraint uses.
TEST(SketchJsonConstraintsTest, ParametersOfAPatternThatFailsStayInTheTable)
{
    const auto reading = readProposals(R"("k": {"type": "RectangularPatternConstraint", "entities": ["a"],
        "created_entities": ["b"], "is_suppressed": [], "is_symmetric_in_direction_one": true,
        "is_symmetric_in_direction_two": true, "distance_one": )" +
                                           parameter("d1", "5") + R"(, "quantity_one": )" + parameter("n1", "3") + "}",
                                       "");
    const std::vector<Record> expected = {
        {kError, "RectangularPatternConstraint", "k", "Distance/Count Parameters missing"}};
    EXPECT_EQ(records(reading->converter), expected);
    // Both "d1" and "n1" are there although "distance_two" is absent. The reader thus goes through
    // all the parameters before it checks them, and does not stop at the first gap.
    EXPECT_EQ(reading->parameters().size(), 2u);
}

// A curve that was refused never enters the curve map, so a later constraint sees its id as one
// that names nothing. The failure spreads as one further record for each item that uses the curve,
// in the words of that item's kind.
TEST(SketchJsonConstraintsTest, ConstraintOnACurveThatFailedGivesTheMissingRecordOfItsKind)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(std::string(R"({"points": {"a": {}, "b": {"x": 1}},
        "curves": {"l": {"type": "SketchLine", "start_point": "a", "end_point": "nope"}},
        "constraints": {"h": {"type": "HorizontalConstraint", "line": "l"},
                        "e": {"type": "EqualConstraint", "curve_one": "l", "curve_two": "l"}}})"));
    // Curves are read before constraints, so the record with the cause stands ahead of those that
    // follow from it.
    const std::vector<Record> expected = {
        {kError, "SketchLine", "l", "StartPoint/EndPoint missing"},
        {kError, "HorizontalConstraint", "h", "Line missing"},
        {kError, "EqualConstraint", "e", "Curve missing"},
    };
    EXPECT_EQ(records(converter), expected);
    // Both constraints are dropped, while the view itself is still made and returned.
    EXPECT_TRUE(SketchFixtures::constraints(*view).empty());
}

// Two sorts of trouble are set side by side: "bad" is refused and leaves no constraint, while the
// second "k2" is merely reported and still made. Four items thus give two records and three
// constraints.
TEST(SketchJsonConstraintsTest, ItemsAreReadInDocumentOrderAndAllStayInTheViewsList)
{
    const auto reading = readProposals(R"(
        "k2": {"type": "VerticalConstraint", "line": "l2"},
        "bad": {"type": "VerticalConstraint", "line": "c1"},
        "k1": {"type": "HorizontalConstraint", "line": "l1"},
        "k2": {"type": "ParallelConstraint", "line_one": "l1", "line_two": "l3"})",
                                       "");
    // The duplicate's record carries the type of the later item, ParallelConstraint, and not that
    // of the vertical constraint that owns the id.
    const std::vector<Record> expected = {
        {kError, "VerticalConstraint", "bad", "Line missing"},
        {kError, "ParallelConstraint", "k2", "Duplicate Constraint/Dimension Id found"},
    };
    EXPECT_EQ(records(reading->converter), expected);
    // The size is asserted before the list is indexed. Places follow the text and not the ids, so
    // "k2" comes before "k1", and "bad" leaves no gap between them.
    ASSERT_EQ(reading->proposals().size(), 3u);
    EXPECT_EQ(reading->proposals()[0]->type(), ConstraintType::VerticalConstraint);
    EXPECT_EQ(reading->proposals()[1]->type(), ConstraintType::HorizontalConstraint);
    EXPECT_EQ(reading->proposals()[2]->type(), ConstraintType::ParallelConstraint);
    // The map keeps the first item of an id.
    EXPECT_EQ(reading->converter.idToConstraintMap().size(), 2u);
    // Looking up a repeated id gives the vertical constraint. The parallel one can be reached only
    // through the view's list.
    EXPECT_EQ(reading->converter.idToConstraintMap().at("k2"), reading->proposals()[0]);
}

// Resolving by element means that one list may hold a curve, a null entry and a point next to each
// other. An id list with three entries gives three geometries, whatever the ids name.
TEST(SketchJsonConstraintsTest, IdListsKeepOneEntryPerElement)
{
    // A pattern list resolves each element by itself: a point before a curve, an empty entry for nothing.
    const auto reading = readProposals(R"("k": {"type": "CircularPatternConstraint", "center_point": "o",
        "entities": ["l1", "nope", "x"], "created_entities": ["sp"], "is_suppressed": [], "is_symmetric": true,
        "quantity": )" + parameter("n", "1") +
                                           R"(, "total_angle": )" + parameter("t", "1") + "}",
                                       "");
    ASSERT_EQ(reading->proposals().size(), 1u);
    const auto pattern = std::dynamic_pointer_cast<CircularPatternConstraint>(reading->proposals()[0]);
    ASSERT_NE(pattern, nullptr);
    // The expected list is written out with its null in the middle, so both the null and its
    // position are checked without asking the helper for an unknown name.
    const std::vector<std::shared_ptr<IViewGeometry>> parents = {reading->geometry("c:l1"), nullptr,
                                                                 reading->geometry("p:x")};
    EXPECT_EQ(pattern->parentGeometries(), parents);
    // The first test finds a curve under "sp" through "curve_one". In a pattern list the same id
    // must give the point, since points are looked up first.
    EXPECT_EQ(pattern->childGeometries(), reading->geometries({"p:sp"}));
}

TEST(SketchJsonConstraintsTest, ATwoPointAxisConstraintMustBeWrittenUnderItsPointsWord)
{
    // The type name of the class is the line form's word, which the reader reads as the line form: a host
    // that writes a two-point axis constraint back must use the points word with "point_one" and "point_two".
    const auto read =
        readProposals(R"("k": {"type": "VerticalPointsConstraint", "point_one": "b", "point_two": "c"})", "");
    ASSERT_EQ(read->proposals().size(), 1u);
    // The name is derived from the class, which both forms share. It is therefore no sign of which
    // form was read, and writing it out with the point members would give the item that is refused
    // below.
    EXPECT_EQ(getSketchJsonType(read->proposals()[0]), "VerticalConstraint");

    // The members are the same as above and both ids name points; only the type word differs, so
    // the word alone decides which members are read.
    const auto underLineWord =
        readProposals(R"("k": {"type": "VerticalConstraint", "point_one": "b", "point_two": "c"})", "");
    // The points are not even looked at: the record names the absent "line". The extra parentheses
    // keep the preprocessor from splitting the braced list at its commas into further macro
    // arguments.
    EXPECT_EQ(records(underLineWord->converter),
              (std::vector<Record>{{kError, "VerticalConstraint", "k", noSuchNode("line")}}));
    EXPECT_TRUE(underLineWord->proposals().empty());
}

}  // namespace
}  // namespace Vemo
