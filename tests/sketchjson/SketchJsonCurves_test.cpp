// Tests of the sketch reader's points, lines, control edges, circles and arcs: the objects made, their links
// and flags, the vectors read, and the records of items that cannot be made.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/sketchjson/SketchJsonReadingInternal.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

// Feeds small JSON sketches to a JsonToViewConverter and checks the view that comes back, the
// converter's id maps and its log records; only the vector test skips the converter and calls
// readVector directly. Most tests loop over a table of cases, with a new converter for each case
// so that no ids or records carry over, and SCOPED_TRACE names the JSON that failed. Single curves
// are placed by withPoints among four shared points under the id k, then fetched again by that id.
// The last two tests write whole documents of their own, to cover extreme numbers and curves whose
// points do not exist.
const double kPi = std::acos(-1.0);
// An absolute bound, not a relative one. It suits coordinates of ordinary size as used in most
// tests; near 1e308 neighbouring doubles lie vastly further apart than this.
constexpr double kTol = 1e-12;

// Points shared by the documents below.
const std::string kPoints = R"("points": {"o": {}, "a": {"x": 1}, "b": {"y": 1}, "c": {"x": -1}})";

// The argument must be one complete JSON object, since it is pasted in unchecked as the value of
// k. The points it can name are o at the origin, a at (1, 0, 0), b at (0, 1, 0) and c at (-1, 0,
// 0); coordinates left out are read as 0.
std::string withPoints(const std::string& curves)
{
    // The two closing braces end the curves object and the document. An argument of {} therefore
    // gives a document whose curves member is {"k": {}}.
    return "{" + kPoints + R"(, "curves": {"k": )" + curves + "}}";
}

TEST(SketchJsonCurvesTest, PointsTakeTheirPositionAndFlags)
{
    struct Case {
        const char* json;
        KrGePoint3d position;
        SketchFixtures::GeometryFlags flags;
    };
    // The last flag in each row is visibility, the only one that defaults to true, so the rows
    // without usable flags end in true and the last row has to switch it off explicitly.
    const Case cases[] = {
        {R"({})", {0, 0, 0}, {false, false, false, false, true}},
        {R"({"x": 1.5, "y": -2, "z": 3e2})", {1.5, -2, 300}, {false, false, false, false, true}},
        // Coordinates that are not numbers are 0; flags that are not booleans take their default.
        {R"({"x": "abc", "y": {}, "z": [1], "fixed": "maybe", "visible": "no"})",
         {0, 0, 0},
         {false, false, false, false, true}},
        {R"({"fixed": true, "linked": true, "reference": true, "fully_constrained": true, "visible": false})",
         {0, 0, 0},
         {true, true, true, true, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        // The first literal is wrapped in std::string because two plain character pointers cannot
        // be joined with +.
        const auto view = converter.execute(std::string(R"({"points": {"p": )") + test.json + "}}");
        ASSERT_EQ(view->points().size(), 1u);
        const auto point = pointOf(converter, "p");
        // Compares pointers, not coordinates: the point found by id and the one listed in the view
        // must be the same object, or links added through one would not be seen through the other.
        ASSERT_EQ(point, view->points()[0]);
        EXPECT_NEAR(distance(point->position(), test.position), 0.0, kTol);
        EXPECT_EQ(point->isLinked(), test.flags.isLinked);
        EXPECT_EQ(SketchFixtures::isReference(*point), test.flags.isReference);
        EXPECT_EQ(point->isFixed(), test.flags.isFixed);
        EXPECT_EQ(point->isFullyConstrained(), test.flags.isFullyConstrained);
        EXPECT_EQ(point->isVisible(), test.flags.isVisible);
        EXPECT_EQ(point->view(), view);
        EXPECT_TRUE(point->curves().empty());
        // Holds for the row with malformed values too: a bad optional value falls back to its
        // default without leaving a record.
        EXPECT_TRUE(converter.logs().empty());
    }
}

// The length member rescales the vector read from x, y and z. For (3, 4, 0), whose own length is
// 5, a length of 10 gives the factor 10 / 5 = 2 and so (6, 8, 0), while -5 gives the factor -1 and
// reverses the direction. With length absent or not a number the components stay as read.
TEST(SketchJsonCurvesTest, VectorsAreScaledToTheirLength)
{
    struct Case {
        const char* json;
        KrGeVector3d expected;
    };
    const Case cases[] = {
        {R"({"x": 3, "y": 4, "length": 10})", {6, 8, 0}},
        {R"({"x": 3, "y": 4, "length": -5})", {-3, -4, 0}},
        {R"({"x": 3, "y": 4, "length": "long"})", {3, 4, 0}},
        {R"({"x": 1, "z": 2})", {1, 0, 2}},
        // A zero vector has no direction to scale along.
        {R"({"length": 5})", {0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        boost::property_tree::ptree object;
        std::istringstream in(test.json);
        boost::property_tree::json_parser::read_json(in, object);
        const KrGeVector3d vector = SketchJson::readVector(object);
        // Taking the length of the difference checks all three components at once. A NaN, such as
        // dividing by a zero length would give, also fails here, because no comparison with NaN is
        // true.
        EXPECT_NEAR((vector - test.expected).length(), 0.0, kTol);
    }
}

TEST(SketchJsonCurvesTest, LinesAndControlEdgesJoinTheirPoints)
{
    struct Case {
        const char* json;
        const char* start;
        const char* end;
        bool isCenterLine;
        bool isConstruction;
        bool isVisible;
    };
    // Both type names must yield a ViewLine. The last row shows that a centerline value which is
    // not a boolean reads as false, and that a fixed member on a line leaves no record.
    const Case cases[] = {
        {R"({"type": "SketchLine", "start_point": "o", "end_point": "a"})", "o", "a", false, false, true},
        {R"({"type": "ControlEdge", "start_point": "a", "end_point": "b", "centerline": true,
             "construction_geom": true, "visible": false})",
         "a", "b", true, true, false},
        {R"({"type": "SketchLine", "start_point": "b", "end_point": "o", "centerline": "yes", "fixed": true})", "b",
         "o", false, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        const auto view = converter.execute(withPoints(test.json));
        // The streamed message is evaluated only when the assertion fails, which is when there is
        // at least one record, so front() is never called on an empty list.
        ASSERT_TRUE(converter.logs().empty()) << records(converter).front();
        const auto line = curveAs<ViewLine>(converter, "k");
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(view->edges().size(), 1u);
        EXPECT_EQ(view->edges()[0], line);
        const auto start = pointOf(converter, test.start);
        const auto end = pointOf(converter, test.end);
        EXPECT_EQ(line->startPoint(), start);
        EXPECT_EQ(line->endPoint(), end);
        // The link runs both ways: the line holds its end points, and each point lists the line
        // exactly once.
        EXPECT_EQ(linksTo(*start, line), 1u);
        EXPECT_EQ(linksTo(*end, line), 1u);
        // The dynamic_cast gives null if the curve holds another kind of geometry, so the
        // assertion after it checks the type before the segment is used.
        const auto* segment = dynamic_cast<const KrGeLineSeg3d*>(line->curve());
        ASSERT_NE(segment, nullptr);
        EXPECT_NEAR(distance(segment->startPoint(), start->position()), 0.0, kTol);
        EXPECT_NEAR(distance(segment->endPoint(), end->position()), 0.0, kTol);
        EXPECT_EQ(line->isCenterLine(), test.isCenterLine);
        EXPECT_EQ(line->isConstruction(), test.isConstruction);
        EXPECT_EQ(line->isVisible(), test.isVisible);
        EXPECT_FALSE(line->isTangentHandle());
        EXPECT_EQ(line->view(), view);
    }
}

// Links are counted per end, not per distinct point. A line that starts and ends at a is kept with
// length 0, and a lists it twice, so code that walks a point's curves can meet the same line more
// than once.
TEST(SketchJsonCurvesTest, LineFromAPointToItselfIsMadeWithTwoLinks)
{
    JsonToViewConverter converter;
    converter.execute(withPoints(R"({"type": "SketchLine", "start_point": "a", "end_point": "a"})"));
    const auto line = curveAs<ViewLine>(converter, "k");
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(static_cast<const KrGeLineSeg3d*>(line->curve())->length(), 0.0, kTol);
    EXPECT_EQ(linksTo(*pointOf(converter, "a"), line), 2u);
}

TEST(SketchJsonCurvesTest, CirclesAreFullTurnsAboutTheirNormal)
{
    struct Case {
        const char* json;
        double radius;
        KrGeVector3d normal;
        bool isConstruction;
    };
    // Without a normal the circle lies about +Z, as the first row expects; the second row turns it
    // to face along +X.
    const Case cases[] = {
        {R"({"type": "SketchCircle", "center_point": "a", "radius": 2.5})", 2.5, {0, 0, 1}, false},
        {R"({"type": "SketchCircle", "center_point": "a", "radius": 1, "normal": {"x": 1},
             "construction_geom": true})",
         1,
         {1, 0, 0},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        converter.execute(withPoints(test.json));
        ASSERT_TRUE(converter.logs().empty());
        const auto circle = curveAs<ViewCircArc>(converter, "k");
        ASSERT_NE(circle, nullptr);
        const auto center = pointOf(converter, "a");
        EXPECT_EQ(circle->centerPoint(), center);
        // A full circle has no ends, so both end pointers stay null and code that handles
        // ViewCircArc objects must allow for that. The centre is the only point it is tied to.
        EXPECT_EQ(circle->startPoint(), nullptr);
        EXPECT_EQ(circle->endPoint(), nullptr);
        EXPECT_EQ(linksTo(*center, circle), 1u);
        const auto* geometry = static_cast<const KrGeCircArc3d*>(circle->curve());
        EXPECT_NEAR(geometry->radius(), test.radius, kTol);
        EXPECT_NEAR(distance(geometry->center(), center->position()), 0.0, kTol);
        EXPECT_NEAR((geometry->normal() - test.normal).length(), 0.0, kTol);
        EXPECT_TRUE(geometry->isClosed());
        EXPECT_EQ(circle->isConstruction(), test.isConstruction);
    }
}

TEST(SketchJsonCurvesTest, ArcsTakeTheirAnglesFromTheirPoints)
{
    struct Case {
        const char* json;
        double startAngle;
        double endAngle;
    };
    // Angles are measured from the reference vector, turning about the normal, and the end angle
    // is kept above the start angle. In the last row a lies 3/4 turn from +Y, giving 3 pi / 2, and
    // c lies 1/4 turn from it; as pi / 2 is below the start, a full turn is added to give 5 pi /
    // 2. About -Z, turning from +X reaches -Y first, so b comes only after 3 pi / 2.
    const Case cases[] = {
        // Quarter arc from (1, 0) to (0, 1) about the origin.
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "center_point": "o", "radius": 1,
             "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 1.5707963267948966})",
         0, kPi / 2},
        // Stated angles that disagree with the points are not used.
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "center_point": "o", "radius": 1,
             "reference_vector": {"x": 1}, "start_angle": 2, "end_angle": 3})",
         0, kPi / 2},
        // About -Z the same points are three quarters apart.
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "center_point": "o", "radius": 1,
             "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 0, "normal": {"z": -1}})",
         0, 3 * kPi / 2},
        // Measured from a reference along +Y.
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "c", "center_point": "o", "radius": 1,
             "reference_vector": {"y": 1}, "start_angle": 0, "end_angle": 0})",
         3 * kPi / 2, 5 * kPi / 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        converter.execute(withPoints(test.json));
        ASSERT_TRUE(converter.logs().empty());
        const auto arc = curveAs<ViewCircArc>(converter, "k");
        ASSERT_NE(arc, nullptr);
        const auto* geometry = static_cast<const KrGeCircArc3d*>(arc->curve());
        EXPECT_NEAR(geometry->startAng(), test.startAngle, 1e-12);
        EXPECT_NEAR(geometry->endAng(), test.endAngle, 1e-12);
        // Evaluating the geometry at its two ends must land on the linked points, which ties
        // together centre, radius, reference, normal and angles rather than the angles alone.
        EXPECT_NEAR(distance(geometry->startPoint(), arc->startPoint()->position()), 0.0, 1e-12);
        EXPECT_NEAR(distance(geometry->endPoint(), arc->endPoint()->position()), 0.0, 1e-12);
        EXPECT_EQ(arc->centerPoint(), pointOf(converter, "o"));
        for (const auto& point : {arc->startPoint(), arc->endPoint(), arc->centerPoint()}) {
            EXPECT_EQ(linksTo(*point, arc), 1u);
        }
    }
}

// Each of these items must fail as a whole: one error record, no curve in the view or the id map,
// and no link left on a point.
TEST(SketchJsonCurvesTest, ItemsThatCannotBeMadeAreReported)
{
    struct Case {
        const char* json;
        const char* type;
        // A std::string rather than a pointer, so that each case owns its text, whether it comes
        // from a literal or from noSuchNode.
        std::string message;
    };
    // Points are looked up before the other members: the arc without a centre also lacks its
    // angles and reference vector, yet only the points are reported. The angles are required and
    // must be numbers, even though the arc takes its final angles from its points.
    const Case cases[] = {
        {R"({"type": "SketchLine", "start_point": "o"})", "SketchLine", "StartPoint/EndPoint missing"},
        {R"({"type": "SketchLine", "start_point": "o", "end_point": "nowhere"})", "SketchLine",
         "StartPoint/EndPoint missing"},
        // A control edge reports as a line.
        {R"({"type": "ControlEdge", "start_point": "o"})", "SketchLine", "StartPoint/EndPoint missing"},
        {R"({"type": "SketchCircle", "radius": 1})", "SketchCircle", "CenterPoint is missing"},
        {R"({"type": "SketchCircle", "center_point": "o"})", "SketchCircle", noSuchNode("radius")},
        {R"({"type": "SketchCircle", "center_point": "o", "radius": "big"})", "SketchCircle", kNotADouble},
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "radius": 1})", "SketchArc",
         "Start/End/CenterPoint is missing"},
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "center_point": "o", "radius": 1,
             "reference_vector": {"x": 1}, "end_angle": 1})",
         "SketchArc", noSuchNode("start_angle")},
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "center_point": "o", "radius": 1,
             "start_angle": 0, "end_angle": 1})",
         "SketchArc", noSuchNode("reference_vector")},
        {R"({"type": "SketchArc", "start_point": "a", "end_point": "b", "center_point": "o", "radius": 1,
             "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": "late"})",
         "SketchArc", kNotADouble},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        const auto view = converter.execute(withPoints(test.json));
        EXPECT_TRUE(view->edges().empty());
        EXPECT_TRUE(converter.idToCurveMap().empty());
        // Points that were found, such as o for a line with no end, must not keep a link to the
        // curve that failed. Linking before all required members are read would break this.
        for (const auto& point : view->points()) {
            EXPECT_TRUE(point->curves().empty());
        }
        // The whole list is compared, so an extra record fails the test just as a missing or
        // different one does.
        const std::vector<Record> expected = {{kError, test.type, "k", test.message}};
        EXPECT_EQ(records(converter), expected);
    }
}

// The largest double is about 1.8e308, so 1e308 can be read while 1e400 cannot. The parser keeps
// numbers as text, so 1e400 passes parsing and fails only when converted: the optional x of over
// becomes 0, while the required radius of c1 is an error.
TEST(SketchJsonCurvesTest, NumbersBeyondDoubleAreRefusedAndHugeOnesReadWithoutFault)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(std::string(R"({
        "points": {"far": {"x": 1e308, "y": -1e308}, "over": {"x": 1e400}, "o": {}},
        "curves": {"c1": {"type": "SketchCircle", "center_point": "o", "radius": 1e400},
                   "c2": {"type": "SketchCircle", "center_point": "far", "radius": 1e308,
                          "normal": {"x": 1e308, "y": 1e308, "length": 1e308}},
                   "a": {"type": "SketchArc", "start_point": "far", "end_point": "o", "center_point": "o",
                         "radius": -1e308, "reference_vector": {"x": 1e-320}, "start_angle": 1e308,
                         "end_angle": -1e308},
                   "l": {"type": "SketchLine", "start_point": "far", "end_point": "o"}}})"));
    // A number the double cannot hold counts as absent, or as an error where it is required.
    EXPECT_NEAR(distance(pointOf(converter, "over")->position(), KrGePoint3d::kOrigin), 0.0, kTol);
    const std::vector<Record> expected = {{kError, "SketchCircle", "c1", kNotADouble}};
    EXPECT_EQ(records(converter), expected);
    // The curves c2, a and l are made despite their extreme values, including a negative radius
    // for a, and the failure of c1 before them does not stop the reading.
    EXPECT_EQ(view->edges().size(), 3u);
    for (const auto& curve : view->edges()) {
        KrGePoint3d start;
        // Only that the call completes matters here. Squaring 1e308 overflows to infinity, so the
        // result has no value worth checking and is discarded on purpose.
        static_cast<void>(curve->curve()->hasStartPoint(start));
    }
}

// With no points member, the ids p, q and r lead nowhere and ten of the eleven curves fail. The
// fixed spline survives because its control points are coordinates written inside the item; its
// knot count fits too, as 2 control points + degree 1 + 1 = 4 knots.
TEST(SketchJsonCurvesTest, DocumentWithOnlyCurvesMakesOnlyTheFixedSpline)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(std::string(R"({"curves": {
        "l": {"type": "SketchLine", "start_point": "p", "end_point": "q"},
        "e": {"type": "ControlEdge", "start_point": "p", "end_point": "q"},
        "c": {"type": "SketchCircle", "center_point": "p", "radius": 1},
        "a": {"type": "SketchArc", "start_point": "p", "end_point": "q", "center_point": "r"},
        "el": {"type": "SketchEllipse", "center_point": "p"},
        "ea": {"type": "SketchEllipticalArc", "start_point": "p", "end_point": "q", "center_point": "r"},
        "ax": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "q", "is_major": true},
        "fs": {"type": "SketchFittedSpline", "fit_points": [{"x": 1}]},
        "th": {"type": "TangentHandle", "start_point": "p", "end_point": "q"},
        "cc": {"type": "SketchConicCurve", "start_point": "p", "end_point": "q", "apex_point": "r"},
        "fx": {"type": "SketchFixedSpline", "degree": 1, "periodic": false, "rational": false,
               "knots": [0, 0, 1, 1], "control_points": [{}, {"x": 1}]}}})"));
    // Asserted rather than expected, because the next line indexes the first edge. The spline
    // comes last in the document, so this also shows that earlier failures do not end the run.
    ASSERT_EQ(view->edges().size(), 1u);
    EXPECT_EQ(view->edges()[0], converter.idToCurveMap().at("fx"));
    // Records follow the order of the curves in the document. Control edges, ellipse axes and
    // tangent handles all report as SketchLine, so only the id tells them apart. The fitted spline
    // leaves two records: a warning for the coordinate that matches no point, then an error
    // because no fit point remains.
    const std::vector<Record> expected = {
        {kError, "SketchLine", "l", "StartPoint/EndPoint missing"},
        {kError, "SketchLine", "e", "StartPoint/EndPoint missing"},
        {kError, "SketchCircle", "c", "CenterPoint is missing"},
        {kError, "SketchArc", "a", "Start/End/CenterPoint is missing"},
        {kError, "SketchEllipse", "el", "CenterPoint is missing"},
        {kError, "SketchEllipticalArc", "ea", "Start/End/CenterPoint is missing"},
        {kError, "SketchLine", "ax", "StartPoint/EndPoint missing"},
        {kWarning, "SketchFittedSpline", "fs", "Failed to find FitPoint from coordinate"},
        {kError, "SketchFittedSpline", "fs", "FitPoints is empty"},
        {kError, "SketchLine", "th", "StartPoint/EndPoint missing"},
        {kError, "SketchConicCurve", "cc", "Start/End/ApexPoint is missing"},
    };
    EXPECT_EQ(records(converter), expected);
}

}  // namespace
}  // namespace Vemo
