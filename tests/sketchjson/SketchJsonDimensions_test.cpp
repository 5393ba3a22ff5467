// Tests of the sketch reader's "dimensions" section: each kind makes its class over the geometry it names;
// the common members give the parameter, the driven flag and the text position; each typical failure
// leaves the item out with its one record; constraints and dimensions share one name space; a second
// document read by the same converter reaches the first document's items.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sketchjson/SketchJsonProposalSupport.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

// These are bare members without outer braces, so the text can be placed inside any "constraints"
// object. "oc" ties l1 to l3 and is what an offset curves dimension may name; "pc" joins the same
// two lines but is no offset constraint, so naming it must fail. Together they fill the first two
// places of a view's proposals, so a dimension that follows them stands at index 2.
const std::string kOffsetConstraint =
    R"("oc": {"type": "OffsetConstraint", "parent_curves": ["l1"], "child_curves": ["l3"]},
       "pc": {"type": "ParallelConstraint", "line_one": "l1", "line_two": "l3"})";

// Each row is read as the dimension "k" after the two constraints. The resulting proposal is then
// checked three ways: its registration under its id, its constraint type, and its geometry
// compared in order. A row that swaps its two members would therefore have to swap its expected
// list as well.
TEST(SketchJsonDimensionsTest, EachKindMakesItsClassOverTheNamedGeometryInMemberOrder)
{
    struct Case {
        // The members of the item without the surrounding braces; the loop adds the id "k" and the
        // braces.
        const char* item;
        ConstraintType type;
        // The prefix tells which kind of geometry an id must resolve to, "p:" for a point and "c:"
        // for a curve. It is needed because one id can name both.
        std::vector<std::string> geometries;
    };
    // The id "x" names both a point and a line, and so shows the search order of a kind: tangent
    // distance and offset dimensions resolve it to "c:x", a linear diameter dimension to "p:x".
    // The linear row names "b" before "a" to show that member order counts, not the order of the
    // ids.
    const Case cases[] = {
        {R"("type": "SketchLinearDimension", "entity_one": "b", "entity_two": "a",
            "orientation": "HorizontalDimensionOrientation")",
         ConstraintType::LinearDimension,
         {"p:b", "p:a"}},
        // Three points, the second at the vertex; an id that names no point is skipped.
        {R"("type": "SketchAngularDimension", "points": ["b", "nope", "a", "d"])",
         ConstraintType::ThreePointAngularDimension,
         {"p:b", "p:a", "p:d"}},
        {R"("type": "SketchAngularDimension", "line_one": "l2", "line_two": "l1")",
         ConstraintType::AngularDimension,
         {"c:l2", "c:l1"}},
        {R"("type": "SketchRadialDimension", "curve": "c1")", ConstraintType::CircularDimension, {"c:c1"}},
        {R"("type": "SketchDiameterDimension", "curve": "a1")", ConstraintType::CircularDimension, {"c:a1"}},
        {R"("type": "SketchConcentricCircleDimension", "curve_one": "c2", "curve_two": "a1")",
         ConstraintType::ConcentricCirclesDimension,
         {"c:c2", "c:a1"}},
        {R"("type": "SketchEllipseMajorRadiusDimension", "ellipse": "e1")",
         ConstraintType::EllipticalDimension,
         {"c:e1"}},
        // The entity of a tangent distance: a line, or a circle or arc, before a point of the same id.
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "l1", "circle_or_arc": "c1")",
         ConstraintType::TangentDistanceDimension,
         {"c:l1", "c:c1"}},
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "a1", "circle_or_arc": "c1")",
         ConstraintType::TangentDistanceDimension,
         {"c:a1", "c:c1"}},
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "a", "circle_or_arc": "a1")",
         ConstraintType::TangentDistanceDimension,
         {"p:a", "c:a1"}},
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "x", "circle_or_arc": "c1")",
         ConstraintType::TangentDistanceDimension,
         {"c:x", "c:c1"}},
        // Offset from a line: a line before a point of the same id.
        {R"("type": "SketchOffsetDimension", "line": "l1", "entity_two": "l3")",
         ConstraintType::OffsetDimension,
         {"c:l1", "c:l3"}},
        {R"("type": "SketchOffsetDimension", "line": "l1", "entity_two": "c")",
         ConstraintType::OffsetDimension,
         {"c:l1", "p:c"}},
        {R"("type": "SketchOffsetDimension", "line": "l1", "entity_two": "x")",
         ConstraintType::OffsetDimension,
         {"c:l1", "c:x"}},
        // Linear diameter about a centre line: a point before a line of the same id.
        {R"("type": "SketchLinearDiameterDimension", "line": "l4", "entity_two": "b")",
         ConstraintType::LinearDiameterDimension,
         {"c:l4", "p:b"}},
        {R"("type": "SketchLinearDiameterDimension", "line": "l4", "entity_two": "x")",
         ConstraintType::LinearDiameterDimension,
         {"c:l4", "p:x"}},
        {R"("type": "SketchLinearDiameterDimension", "line": "l4", "entity_two": "l2")",
         ConstraintType::LinearDiameterDimension,
         {"c:l4", "c:l2"}},
        // The offset constraint's chains.
        {R"("type": "SketchOffsetCurvesDimension", "offset_constraint": "oc")",
         ConstraintType::OffsetCurveDimension,
         {"c:l1", "c:l3"}},
    };
    // The ASSERT checks inside this loop return from the whole test, so a failed one also skips
    // the remaining rows, while a failed EXPECT lets them run. SCOPED_TRACE names the row in the
    // failure message.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item);
        const auto reading = readProposals(kOffsetConstraint, std::string(R"("k": {)") + test.item + "}");
        EXPECT_EQ(records(reading->converter), std::vector<Record>{});
        // The two constraints, then the dimension.
        ASSERT_EQ(reading->proposals().size(), 3u);
        const auto& proposal = reading->proposals()[2];
        // The map and the view's list must hold the same object, not two equal ones: this compares
        // pointers.
        EXPECT_EQ(reading->converter.idToConstraintMap().at("k"), proposal);
        EXPECT_EQ(proposal->type(), test.type);
        EXPECT_EQ(geometriesInOrder(*proposal), reading->geometries(test.geometries));
        // Without the common members: no parameter, no text position, driving.
        const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(proposal);
        // The cast gives null when the proposal is not a FungibleDimension, so this has to stop
        // the test before the pointer is used below.
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->parameter(), nullptr);
        EXPECT_FALSE(dimension->textPosition().has_value());
        EXPECT_FALSE(dimension->driven());
        useEveryProposal(*reading);
    }
}

// The orientation text must match exactly, including case: "verticalDimensionOrientation" with a
// small v is expected to give Aligned, not Vertical. An unknown orientation still makes a
// dimension, unlike a missing "orientation" member, which is an error in the failure test below.
TEST(SketchJsonDimensionsTest, OrientationGivesTheDirectionOfALinearDimension)
{
    const std::pair<const char*, LinearDimension::Direction> cases[] = {
        {"HorizontalDimensionOrientation", LinearDimension::Horizontal},
        {"VerticalDimensionOrientation", LinearDimension::Vertical},
        {"AlignedDimensionOrientation", LinearDimension::Aligned},
        {"verticalDimensionOrientation", LinearDimension::Aligned},
        {"", LinearDimension::Aligned},
    };
    for (const auto& [orientation, direction] : cases) {
        SCOPED_TRACE(orientation);
        // The raw literal stops just after the opening quote of the orientation value; the tail
        // closes that quote and then the object. The explicit std::string is needed because two
        // character pointers cannot be added.
        const auto reading = readProposals("", std::string(R"("k": {"type": "SketchLinearDimension",
            "entity_one": "a", "entity_two": "c", "orientation": ")") +
                                                   orientation + "\"}");
        // No constraints are passed here, so the dimension is the only proposal and stands at
        // index 0.
        ASSERT_EQ(reading->proposals().size(), 1u);
        const auto dimension = std::dynamic_pointer_cast<LinearDimension>(reading->proposals()[0]);
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->directionType(), direction);
    }
}

// Radial and diameter items make the same class with the same ConstraintType, so isRadial() is
// what tells them apart. Crossing both kinds with a circle and an arc shows that the curve's shape
// has no say.
TEST(SketchJsonDimensionsTest, TheItemsKindDecidesRadialOrDiametral)
{
    const std::pair<const char*, bool> cases[] = {
        // A full circle can carry a radial dimension, an open arc a diameter dimension.
        {R"("type": "SketchRadialDimension", "curve": "c1")", true},
        {R"("type": "SketchDiameterDimension", "curve": "c1")", false},
        {R"("type": "SketchRadialDimension", "curve": "a1")", true},
        {R"("type": "SketchDiameterDimension", "curve": "a1")", false},
    };
    for (const auto& [item, isRadial] : cases) {
        SCOPED_TRACE(item);
        const auto reading = readProposals("", std::string(R"("k": {)") + item + "}");
        ASSERT_EQ(reading->proposals().size(), 1u);
        const auto dimension = std::dynamic_pointer_cast<CircularDimension>(reading->proposals()[0]);
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->isRadial(), isRadial);
    }
}

// The value is compared with the diameter of the named axis first, then with its radius; if
// neither fits, the kind falls back to radius and a warning is recorded. For the major radius 5,
// 10 gives a diameter, 5 a radius, and 7 a radius with a warning.
TEST(SketchJsonDimensionsTest, AnEllipticalItemsValueChoosesRadiusOrDiameter)
{
    struct Case {
        const char* type;
        // Starts with a comma so that it can follow the "ellipse" member directly.
        std::string parameterMember;
        EllipticalDimension::EllipticalDimensionType kind;
        bool warns;
    };
    // The near values bracket the tolerance: 10.0000005 is off by 5e-7 and 5.0000009 by 9e-7, and
    // both match, while 10.000002 is off by 2e-6 and does not. In the last row 10 is the major
    // diameter, yet it warns for a minor radius item, because only the item's own axis is
    // compared.
    const Case cases[] = {
        // Major radius 5: the diameter 10 is tested first.
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": )" + parameter("e", "10"),
         EllipticalDimension::MajorDiameter, false},
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": )" + parameter("e", "5"),
         EllipticalDimension::MajorRadius, false},
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": )" + parameter("e", "7"),
         EllipticalDimension::MajorRadius, true},
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": )" + parameter("e", "10.0000005"),
         EllipticalDimension::MajorDiameter, false},
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": )" + parameter("e", "10.000002"),
         EllipticalDimension::MajorRadius, true},
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": )" + parameter("e", "5.0000009"),
         EllipticalDimension::MajorRadius, false},
        // No value to compare: a radius, without a warning.
        {"SketchEllipseMajorRadiusDimension", "", EllipticalDimension::MajorRadius, false},
        {"SketchEllipseMajorRadiusDimension", R"(, "parameter": {})", EllipticalDimension::MajorRadius, false},
        // Minor radius 2.
        {"SketchEllipseMinorRadiusDimension", R"(, "parameter": )" + parameter("e", "4"),
         EllipticalDimension::MinorDiameter, false},
        {"SketchEllipseMinorRadiusDimension", R"(, "parameter": )" + parameter("e", "2"),
         EllipticalDimension::MinorRadius, false},
        {"SketchEllipseMinorRadiusDimension", R"(, "parameter": )" + parameter("e", "10"),
         EllipticalDimension::MinorRadius, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.type) + test.parameterMember);
        const auto reading = readProposals("", std::string(R"("k": {"type": ")") + test.type + R"(", "ellipse": "e1")" +
                                                   test.parameterMember + "}");
        std::vector<Record> expected;
        // The record is a warning rather than an error, and it carries the item's type and id like
        // the error records do.
        if (test.warns) {
            expected.push_back({kWarning, test.type, "k", "Dimension value does not match ellipse radius/diameter"});
        }
        EXPECT_EQ(records(reading->converter), expected);
        // A warning does not stop the dimension.
        ASSERT_EQ(reading->proposals().size(), 1u);
        const auto dimension = std::dynamic_pointer_cast<EllipticalDimension>(reading->proposals()[0]);
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->dimensionType(), test.kind);
        // The dimension must refer to the very curve registered under "e1", not to a copy of it.
        EXPECT_EQ(dimension->ellipse(), curveAs<IViewEllipticalArc>(reading->converter, "e1"));
    }
}

// Every row adds its members to the same radial dimension on c1, so a difference in the result
// comes from the common members alone.
TEST(SketchJsonDimensionsTest, CommonMembersGiveParameterDrivenFlagAndTextPosition)
{
    struct Case {
        // Starts with a comma, since it is appended after the "curve" member.
        std::string members;
        bool hasParameter;
        // The opposite sense of the "is_driving" member: false there means true here. Without the
        // member, or with a value that is not a boolean, the dimension is driving and this is
        // false.
        bool driven;
        std::optional<KrGePoint3d> textPosition;
    };
    // A coordinate that is missing or not a number reads as 0, so {"x": "left", "z": -3} gives (0,
    // 0, -3) and an empty object gives the origin. An empty "text_position" therefore still sets a
    // position, whereas an empty "parameter" object gives no parameter.
    const Case cases[] = {
        {R"(, "parameter": )" + parameter("len", "10"), true, false, std::nullopt},
        {R"(, "parameter": {})", false, false, std::nullopt},
        {R"(, "is_driving": false)", false, true, std::nullopt},
        {R"(, "is_driving": true)", false, false, std::nullopt},
        // A flag that is not a boolean is ignored.
        {R"(, "is_driving": "sometimes")", false, false, std::nullopt},
        {R"(, "text_position": {"x": 1, "y": 2})", false, false, KrGePoint3d(1, 2, 0)},
        {R"(, "text_position": {"x": "left", "z": -3})", false, false, KrGePoint3d(0, 0, -3)},
        {R"(, "text_position": {}, "is_driving": false, "parameter": )" + parameter("len", "10"), true, true,
         KrGePoint3d(0, 0, 0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        const auto reading =
            readProposals("", R"("k": {"type": "SketchRadialDimension", "curve": "c1")" + test.members + "}");
        // The log must stay empty for the odd values too: neither the flag "sometimes" nor the
        // coordinate "left" leaves a record.
        EXPECT_TRUE(reading->converter.logs().empty());
        ASSERT_EQ(reading->proposals().size(), 1u);
        const auto dimension = std::dynamic_pointer_cast<FungibleDimension>(reading->proposals()[0]);
        ASSERT_NE(dimension, nullptr);
        if (test.hasParameter) {
            ASSERT_EQ(reading->parameters().size(), 1u);
            // The view's parameter table and the dimension share one parameter object.
            EXPECT_EQ(dimension->parameter(), reading->parameters()[0]);
            EXPECT_EQ(dimension->parameter()->name(), L"len");
            EXPECT_DOUBLE_EQ(dimension->parameter()->value(), 10.0);
        } else {
            EXPECT_TRUE(reading->parameters().empty());
            EXPECT_EQ(dimension->parameter(), nullptr);
        }
        EXPECT_EQ(dimension->driven(), test.driven);
        // Both sides must agree on having a value before either optional is dereferenced below.
        ASSERT_EQ(dimension->textPosition().has_value(), test.textPosition.has_value());
        if (test.textPosition) {
            // Comparing with exactly 0.0 is sound here because the coordinates are small whole
            // numbers, which a double holds exactly.
            EXPECT_EQ(distance(*dimension->textPosition(), *test.textPosition), 0.0);
        }
    }
}

// A failing item must leave exactly one record, no proposal and no entry in the id map, while the
// items read before it stay in place.
TEST(SketchJsonDimensionsTest, EachFailureLeavesTheItemOutWithItsRecord)
{
    // A record holds the severity, the item's type, its id and the message; the type is empty when
    // "type" itself is missing. Several rows also fix the order of reading. A tangent distance
    // item with an unknown "entity_one" and no "circle_or_arc" reports the missing member, so both
    // members are read before the search. A linear diameter item with an unknown "line" reports
    // the centre line first, so there the search comes before the second member.
    const std::vector<std::pair<std::string, Record>> cases = {
        // The kind.
        {R"("curve": "c1")", {kError, "", "k", noSuchNode("type")}},
        {R"("type": "SketchRadiusDimension", "curve": "c1")",
         {kError, "SketchRadiusDimension", "k", "Unsupported dimension type"}},
        // Linear: only points are searched; "orientation" is read once both are found.
        {R"("type": "SketchLinearDimension", "entity_one": "l1", "entity_two": "a")",
         {kError, "SketchLinearDimension", "k", "Point missing"}},
        {R"("type": "SketchLinearDimension", "entity_one": "a", "entity_two": "b")",
         {kError, "SketchLinearDimension", "k", noSuchNode("orientation")}},
        {R"("type": "SketchLinearDimension", "entity_two": "b")",
         {kError, "SketchLinearDimension", "k", noSuchNode("entity_one")}},
        // Angular: a "points" list wins over the lines.
        {R"("type": "SketchAngularDimension", "points": ["a", "b"], "line_one": "l1", "line_two": "l2")",
         {kError, "SketchAngularDimension", "k", "Number of points is not 3"}},
        {R"("type": "SketchAngularDimension", "points": ["a", "b", "c", "d"])",
         {kError, "SketchAngularDimension", "k", "Number of points is not 3"}},
        {R"("type": "SketchAngularDimension", "line_one": "l1", "line_two": "a1")",
         {kError, "SketchAngularDimension", "k", "Line missing"}},
        {R"("type": "SketchAngularDimension", "line_one": "l1")",
         {kError, "SketchAngularDimension", "k", noSuchNode("line_two")}},
        // Circular.
        {R"("type": "SketchRadialDimension", "curve": "e1")",
         {kError, "SketchRadialDimension", "k", "Circle/Arc missing"}},
        {R"("type": "SketchRadialDimension", "curve": "l1")",
         {kError, "SketchRadialDimension", "k", "Circle/Arc missing"}},
        {R"("type": "SketchDiameterDimension", "curve": "o")",
         {kError, "SketchDiameterDimension", "k", "Circle/Arc missing"}},
        {R"("type": "SketchDiameterDimension")", {kError, "SketchDiameterDimension", "k", noSuchNode("curve")}},
        {R"("type": "SketchConcentricCircleDimension", "curve_one": "c1", "curve_two": "l1")",
         {kError, "SketchConcentricCircleDimension", "k", "Circle/Arc missing"}},
        {R"("type": "SketchConcentricCircleDimension", "curve_one": "nope")",
         {kError, "SketchConcentricCircleDimension", "k", noSuchNode("curve_two")}},
        // Ellipse radii.
        {R"("type": "SketchEllipseMajorRadiusDimension", "ellipse": "c1")",
         {kError, "SketchEllipseMajorRadiusDimension", "k", "Failed to find ellipse for EllipseDimension"}},
        {R"("type": "SketchEllipseMinorRadiusDimension", "ellipse": "ec")",
         {kError, "SketchEllipseMinorRadiusDimension", "k", "Failed to find ellipse for EllipseDimension"}},
        // Tangent distance: a curve of the id wins, even one that cannot be measured.
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "a", "circle_or_arc": "l1")",
         {kError, "SketchTangentDistanceDimension", "k", "Circle/Arc missing"}},
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "sp", "circle_or_arc": "c1")",
         {kError, "SketchTangentDistanceDimension", "k", "Other entity missing"}},
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "nope", "circle_or_arc": "c1")",
         {kError, "SketchTangentDistanceDimension", "k", "Other entity missing"}},
        {R"("type": "SketchTangentDistanceDimension", "entity_one": "nope")",
         {kError, "SketchTangentDistanceDimension", "k", noSuchNode("circle_or_arc")}},
        // Offset.
        {R"("type": "SketchOffsetDimension", "line": "c1", "entity_two": "l3")",
         {kError, "SketchOffsetDimension", "k", "Line missing"}},
        {R"("type": "SketchOffsetDimension", "line": "l1", "entity_two": "a1")",
         {kError, "SketchOffsetDimension", "k", "Other entity missing"}},
        {R"("type": "SketchOffsetDimension", "line": "l1", "entity_two": "sp")",
         {kError, "SketchOffsetDimension", "k", "Other entity missing"}},
        {R"("type": "SketchOffsetDimension", "line": "l1", "entity_two": "nope")",
         {kError, "SketchOffsetDimension", "k", "Other entity missing"}},
        {R"("type": "SketchOffsetDimension", "line": "nope")",
         {kError, "SketchOffsetDimension", "k", noSuchNode("entity_two")}},
        // Offset curves: only an offset constraint will do.
        {R"("type": "SketchOffsetCurvesDimension", "offset_constraint": "pc")",
         {kError, "SketchOffsetCurvesDimension", "k", "Offset constraint missing"}},
        {R"("type": "SketchOffsetCurvesDimension", "offset_constraint": "r")",
         {kError, "SketchOffsetCurvesDimension", "k", "Offset constraint missing"}},
        {R"("type": "SketchOffsetCurvesDimension", "offset_constraint": "l1")",
         {kError, "SketchOffsetCurvesDimension", "k", "Offset constraint missing"}},
        {R"("type": "SketchOffsetCurvesDimension")",
         {kError, "SketchOffsetCurvesDimension", "k", noSuchNode("offset_constraint")}},
        // Linear diameter: without a centre line "entity_two" is not read.
        {R"("type": "SketchLinearDiameterDimension", "line": "nope")",
         {kError, "SketchLinearDiameterDimension", "k", "CenterLine missing"}},
        {R"("type": "SketchLinearDiameterDimension", "line": "l4", "entity_two": "c1")",
         {kError, "SketchLinearDiameterDimension", "k", "Other entity missing/invalid"}},
        {R"("type": "SketchLinearDiameterDimension", "line": "l4")",
         {kError, "SketchLinearDiameterDimension", "k", noSuchNode("entity_two")}},
        // A parameter object that fails fails the whole item.
        {R"("type": "SketchRadialDimension", "curve": "c1", "parameter": {"name": "n", "value": 1})",
         {kError, "SketchRadialDimension", "k", noSuchNode("role")}},
        {R"("type": "SketchRadialDimension", "curve": "c1",
            "parameter": {"name": "n", "role": "r", "value": "ten", "type": "ModelParameter"})",
         {kError, "SketchRadialDimension", "k", kNotADouble}},
    };
    // "r" is a dimension read before the item.
    const std::string dimensionBefore = R"("r": {"type": "SketchRadialDimension", "curve": "c1"}, )";
    for (const auto& [item, record] : cases) {
        SCOPED_TRACE(item);
        // "r" is read before "k", so the row that names "r" as its offset constraint finds a
        // registered item of the wrong class, not an unknown id.
        const auto reading = readProposals(kOffsetConstraint, dimensionBefore + R"("k": {)" + item + "}");
        EXPECT_EQ(records(reading->converter), std::vector<Record>{record});
        // The three are "oc", "pc" and "r"; the failed "k" adds nothing.
        ASSERT_EQ(reading->proposals().size(), 3u);
        EXPECT_EQ(reading->converter.idToConstraintMap().count("k"), 0u);
    }
}

// The parameter is made only after the kind is known and the geometry is found, so an item that
// fails earlier leaves the table untouched. A failure inside the parameter object itself comes too
// late for that, as the last part shows.
TEST(SketchJsonDimensionsTest, AnItemThatMakesNothingGivesNoParameterToTheTable)
{
    // Already ends with the brace that closes the item, so the call in the loop adds none.
    const std::string withParameter = R"(, "parameter": )" + parameter("n", "1") + "}";
    for (const std::string& item :
         {R"("type": "SketchFoo")" + withParameter,
          R"("type": "SketchLinearDimension", "entity_one": "nope", "entity_two": "a")" + withParameter}) {
        SCOPED_TRACE(item);
        const auto reading = readProposals("", R"("k": {)" + item);
        EXPECT_EQ(reading->converter.logs().size(), 1u);
        EXPECT_TRUE(reading->parameters().empty());
    }
    // A parameter that was made before its object failed stays in the table; the dimension is dropped.
    const auto reading = readProposals(
        "", R"("k": {"type": "SketchRadialDimension", "curve": "c1", "parameter": {"name": "n", "role": "r"}})");
    // "name" and "role" are present, so the missing "value" is the failure recorded. By then the
    // parameter exists, which is why the table below holds one entry although the view holds no
    // proposal.
    EXPECT_EQ(records(reading->converter),
              (std::vector<Record>{{kError, "SketchRadialDimension", "k", noSuchNode("value")}}));
    EXPECT_EQ(reading->parameters().size(), 1u);
    EXPECT_TRUE(reading->proposals().empty());
}

// An id may be taken by a constraint or by an earlier dimension, and both cases give the same
// duplicate record. The error does not remove the new item: it stays in the view's list and only
// misses its place in the id map.
TEST(SketchJsonDimensionsTest, ConstraintsAndDimensionsShareOneNameSpace)
{
    // "k" and "j" are taken by constraints, and "d" stands twice within the dimensions, so the
    // reader has to visit both members of that name and not merge them.
    const auto reading = readProposals(R"("k": {"type": "HorizontalConstraint", "line": "l1"},
                                          "j": {"type": "VerticalConstraint", "line": "l2"})",
                                       R"("k": {"type": "SketchLinearDimension", "entity_one": "a", "entity_two": "b",
                                                "orientation": ""},
                                          "j": {"type": "SketchLinearDimension", "entity_one": "nope",
                                                "entity_two": "b"},
                                          "d": {"type": "SketchRadialDimension", "curve": "c1"},
                                          "d": {"type": "SketchDiameterDimension", "curve": "c2"})");
    // "j" is a duplicate as well, but its record is about the missing point: the id is checked
    // only once the item has been made, so an item that fails earlier never gets that far.
    const std::vector<Record> expected = {
        {kError, "SketchLinearDimension", "k", "Duplicate Constraint/Dimension Id found"},
        {kError, "SketchLinearDimension", "j", "Point missing"},
        {kError, "SketchDiameterDimension", "d", "Duplicate Constraint/Dimension Id found"},
    };
    EXPECT_EQ(records(reading->converter), expected);
    // Every item made stands in the view's list, in document order; the map keeps the first of an id.
    ASSERT_EQ(reading->proposals().size(), 5u);
    const ConstraintType types[] = {ConstraintType::HorizontalConstraint, ConstraintType::VerticalConstraint,
                                    ConstraintType::LinearDimension, ConstraintType::CircularDimension,
                                    ConstraintType::CircularDimension};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(reading->proposals()[i]->type(), types[i]) << i;
    }
    const auto& map = reading->converter.idToConstraintMap();
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at("k"), reading->proposals()[0]);
    EXPECT_EQ(map.at("j"), reading->proposals()[1]);
    // Index 3 is the radial dimension, the first "d"; the diameter dimension at index 4 can be
    // reached through the view's list but not by its id.
    EXPECT_EQ(map.at("d"), reading->proposals()[3]);
}

// The dimension holds a weak pointer to the constraint, so it does not keep it alive; lock() must
// yield the object registered under "oc" as long as that exists.
TEST(SketchJsonDimensionsTest, OffsetCurvesDimensionLinksWeaklyToTheOffsetConstraint)
{
    auto reading =
        readProposals(kOffsetConstraint, R"("k": {"type": "SketchOffsetCurvesDimension", "offset_constraint": "oc"})");
    ASSERT_EQ(reading->proposals().size(), 3u);
    const auto dimension = std::dynamic_pointer_cast<OffsetCurveDimension>(reading->proposals()[2]);
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->getOffsetConstraint().lock(), reading->converter.idToConstraintMap().at("oc"));
    // Dimensions are read after constraints: an offset constraint is found whatever its place in the text.
    JsonToViewConverter converter;
    // The "dimensions" section is written before "constraints" here, so reading the sections in
    // text order would fail to find "oc" and leave a record.
    converter.execute("{" + kProposalGeometry +
                      R"(, "dimensions": {"k": {"type": "SketchOffsetCurvesDimension", "offset_constraint": "oc"}},
                           "constraints": {)" +
                      kOffsetConstraint + "}}");
    EXPECT_TRUE(converter.logs().empty());
    // "oc", "pc" and "k" are all registered, so the dimension was made despite its place in the
    // text.
    EXPECT_EQ(converter.idToConstraintMap().size(), 3u);
}

// Reads the same text twice with one converter. Every id of the second read is already taken, so
// its items are made and put in the second view, but lookups by id still lead to the objects of
// the first.
TEST(SketchJsonDimensionsTest, ASecondDocumentReachesTheFirstDocumentsItems)
{
    // One converter per document: a second read keeps what the first read registered.
    const std::string document = "{" + kProposalGeometry + R"(, "constraints": {)" + kOffsetConstraint + R"(},
        "dimensions": {"k": {"type": "SketchOffsetCurvesDimension", "offset_constraint": "oc"},
                       "h": {"type": "SketchLinearDimension", "entity_one": "a", "entity_two": "b",
                             "orientation": "HorizontalDimensionOrientation"}}})";
    JsonToViewConverter converter;
    const auto first = converter.execute(document);
    // The first read must log nothing, because the counts below attribute every record to the
    // second read.
    ASSERT_TRUE(converter.logs().empty());
    // Kept from the first read so that the objects can be compared by identity after the second.
    const auto firstOffset = converter.idToConstraintMap().at("oc");
    const auto firstPoint = pointOf(converter, "a");
    // The number of records the second read logs for the geometry, ahead of those for the
    // proposals. It depends on the contents of kProposalGeometry and has to change with them.
    const std::size_t recordsOfGeometry = 11 + 10;

    const auto second = converter.execute(document);
    ASSERT_NE(second, first);
    const auto logs = records(converter);
    // This check must come before the iterator arithmetic below, which needs at least four
    // records.
    ASSERT_EQ(logs.size(), recordsOfGeometry + 4);
    const std::vector<Record> proposalRecords(logs.end() - 4, logs.end());
    // The proposal records come last and in reading order, the two constraints before the two
    // dimensions.
    const std::vector<Record> expected = {
        {kError, "OffsetConstraint", "oc", "Duplicate Constraint/Dimension Id found"},
        {kError, "ParallelConstraint", "pc", "Duplicate Constraint/Dimension Id found"},
        {kError, "SketchOffsetCurvesDimension", "k", "Duplicate Constraint/Dimension Id found"},
        {kError, "SketchLinearDimension", "h", "Duplicate Constraint/Dimension Id found"},
    };
    EXPECT_EQ(proposalRecords, expected);
    // The second view holds its own proposals, but they name the first view's geometry and constraints.
    const auto& proposals = SketchFixtures::constraints(*second);
    ASSERT_EQ(proposals.size(), 4u);
    // The second "oc" is a new object in the second view, even though its id still leads to the
    // first one.
    EXPECT_NE(proposals[0], firstOffset);
    const auto offsetDimension = std::dynamic_pointer_cast<OffsetCurveDimension>(proposals[2]);
    ASSERT_NE(offsetDimension, nullptr);
    // The dimension looks up "oc" by id and so gets the first view's constraint, not the one
    // standing beside it at index 0.
    EXPECT_EQ(offsetDimension->getOffsetConstraint().lock(), firstOffset);
    const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposals[3]);
    ASSERT_NE(linear, nullptr);
    // "entity_one" gives the start point, and the id "a" still leads to the point of the first
    // read. The dimension therefore stands in the second view's list while view() answers with the
    // first.
    EXPECT_EQ(linear->startPoint(), firstPoint);
    EXPECT_EQ(linear->view(), first);
    // Still the four ids of the first read: the duplicates neither add entries nor replace any.
    EXPECT_EQ(converter.idToConstraintMap().size(), 4u);
}

}  // namespace
}  // namespace Vemo
