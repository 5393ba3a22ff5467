// Tests of the sketch reader's ellipses, elliptical arcs and axis lines: the shape handed to the geometry
// library, arcs that run from their start point to their end point, the links to points, the adoption of
// axis lines after the curve section, and the records.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/krge/KrGeEllipArc3d.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

const double kPi = std::acos(-1.0);
constexpr double kTol = 1e-12;

const std::string kPoints =
    R"("points": {"o": {}, "a": {"x": 2}, "b": {"y": 1}, "p": {"x": -2}, "q": {"y": -1}, "r": {"x": 5}})";

std::string withPoints(const std::string& curves)
{
    return "{" + kPoints + R"(, "curves": {)" + curves + "}}";
}

TEST(SketchJsonEllipsesTest, EllipsesTakeTheirMinorAxisFromNormalAndMajorAxis)
{
    struct Case {
        const char* json;
        KrGeVector3d majorAxis;
        KrGeVector3d minorAxis;
    };
    const Case cases[] = {
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1},
                  "major_axis_radius": 2, "minor_axis_radius": 1})",
         {1, 0, 0},
         {0, 1, 0}},
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "normal": {"z": -1},
                  "major_axis_radius": 2, "minor_axis_radius": 1})",
         {1, 0, 0},
         {0, -1, 0}},
        // The axes are not normalised by the reader; the geometry library makes them unit vectors.
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"y": 3},
                  "major_axis_radius": 2, "minor_axis_radius": 1})",
         {0, 1, 0},
         {-1, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        const auto view = converter.execute(withPoints(test.json));
        ASSERT_TRUE(converter.logs().empty());
        const auto ellipse = curveAs<ViewEllipticalArc>(converter, "e");
        ASSERT_NE(ellipse, nullptr);
        const auto* geometry = static_cast<const KrGeEllipArc3d*>(ellipse->curve());
        EXPECT_NEAR((geometry->majorAxis() - test.majorAxis).length(), 0.0, kTol);
        EXPECT_NEAR((geometry->minorAxis() - test.minorAxis).length(), 0.0, kTol);
        EXPECT_NEAR(geometry->majorRadius(), 2.0, kTol);
        EXPECT_NEAR(geometry->minorRadius(), 1.0, kTol);
        EXPECT_TRUE(geometry->isClosed());
        const auto center = pointOf(converter, "o");
        EXPECT_EQ(ellipse->centerPoint(), center);
        EXPECT_EQ(ellipse->startPoint(), nullptr);
        EXPECT_EQ(ellipse->endPoint(), nullptr);
        EXPECT_EQ(linksTo(*center, ellipse), 1u);
        EXPECT_EQ(ellipse->majorAxisLine(), nullptr);
        EXPECT_EQ(ellipse->minorAxisLine(), nullptr);
    }
}

TEST(SketchJsonEllipsesTest, EllipticalArcsTakeTheirPointsLinksAndFlags)
{
    // On the axes the polar angles of the points and the ellipse's parameters agree.
    JsonToViewConverter converter;
    converter.execute(withPoints(R"("e": {"type": "SketchEllipticalArc", "start_point": "a", "end_point": "b",
        "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2, "minor_axis_radius": 1,
        "major_axis_line": "l", "construction_geom": true},
        "l": {"type": "SketchLine", "start_point": "a", "end_point": "p"})"));
    ASSERT_TRUE(converter.logs().empty());
    const auto arc = curveAs<ViewEllipticalArc>(converter, "e");
    ASSERT_NE(arc, nullptr);
    const auto* geometry = static_cast<const KrGeEllipArc3d*>(arc->curve());
    EXPECT_NEAR(geometry->startAng(), 0.0, kTol);
    EXPECT_NEAR(geometry->endAng(), kPi / 2, kTol);
    EXPECT_EQ(arc->startPoint(), pointOf(converter, "a"));
    EXPECT_EQ(arc->endPoint(), pointOf(converter, "b"));
    EXPECT_EQ(arc->centerPoint(), pointOf(converter, "o"));
    for (const auto& point : {arc->startPoint(), arc->endPoint(), arc->centerPoint()}) {
        EXPECT_EQ(linksTo(*point, arc), 1u);
    }
    EXPECT_TRUE(arc->isConstruction());
    // An elliptical arc does not read axis lines.
    EXPECT_EQ(arc->majorAxisLine(), nullptr);
}

// Numbers written with every digit, so that points placed on an ellipse stay on it when read back.
std::string number(double value)
{
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

std::string vectorJson(const KrGeVector3d& vector)
{
    return R"({"x": )" + number(vector.x) + R"(, "y": )" + number(vector.y) + R"(, "z": )" + number(vector.z) + "}";
}

std::string pointJson(const KrGePoint3d& point)
{
    return vectorJson(point - KrGePoint3d::kOrigin);
}

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// An ellipse about the point "o" at the origin, in the plane of its major axis and normal; its minor axis
// is normal x major axis, as the reader takes it.
struct TestEllipse {
    KrGeVector3d majorAxis;
    KrGeVector3d normal;
    double majorRadius = 10.0;
    double minorRadius = 5.0;

    // The point of the ellipse's own parameter (in degrees).
    KrGePoint3d at(double parameterDegrees) const
    {
        const KrGeVector3d u = majorAxis.normal();
        const KrGeVector3d v = normal.crossProduct(majorAxis).normal();
        const double t = radians(parameterDegrees);
        return KrGePoint3d::kOrigin + majorRadius * std::cos(t) * u + minorRadius * std::sin(t) * v;
    }

    // An elliptical arc item "id" from the point "startId" to the point "endId".
    std::string arcJson(const std::string& id, const std::string& startId, const std::string& endId) const
    {
        return "\"" + id + R"(": {"type": "SketchEllipticalArc", "start_point": ")" + startId + R"(", "end_point": ")" +
               endId + R"(", "center_point": "o", "major_axis": )" + vectorJson(majorAxis) + R"(, "normal": )" +
               vectorJson(normal) + R"(, "major_axis_radius": )" + number(majorRadius) + R"(, "minor_axis_radius": )" +
               number(minorRadius) + "}";
    }
};

TEST(SketchJsonEllipsesTest, EllipticalArcsRunFromTheirStartPointToTheirEndPoint)
{
    const TestEllipse alongX{{1, 0, 0}, {0, 0, 1}};
    // Major axis along Y, seen from below: the arc runs clockwise in the XY plane.
    const TestEllipse alongYFromBelow{{0, 1, 0}, {0, 0, -1}};
    struct Case {
        const char* name;
        TestEllipse ellipse;
        double startParameter;
        double endParameter;
        double sweep;
    };
    const Case cases[] = {
        {"within the first quadrant", alongX, 30, 60, 30},
        {"across angle 0", alongX, 300, 45, 105},
        {"from the minor axis", alongX, 90, 200, 110},
        {"to the minor axis", alongX, 200, 270, 70},
        {"most of the ellipse, across angle 0", alongX, 100, 80, 340},
        {"rotated and clockwise", alongYFromBelow, 10, 250, 240},
        {"rotated, across angle 0", alongYFromBelow, 330, 20, 50},
        // One point for both ends: the whole ellipse, starting and ending there.
        {"full turn", alongX, 40, 40, 360},
    };
    constexpr double kOnPoint = 1e-9;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const KrGePoint3d start = test.ellipse.at(test.startParameter);
        const KrGePoint3d end = test.ellipse.at(test.endParameter);
        const std::string json = R"({"points": {"o": {}, "s": )" + pointJson(start) + R"(, "e": )" + pointJson(end) +
                                 R"(}, "curves": {)" + test.ellipse.arcJson("arc", "s", "e") + "}}";
        JsonToViewConverter converter;
        converter.execute(json);
        ASSERT_TRUE(converter.logs().empty());
        const auto arc = curveAs<ViewEllipticalArc>(converter, "arc");
        ASSERT_NE(arc, nullptr);
        const auto* geometry = static_cast<const KrGeEllipArc3d*>(arc->curve());
        EXPECT_NEAR(distance(geometry->startPoint(), start), 0.0, kOnPoint);
        EXPECT_NEAR(distance(geometry->endPoint(), end), 0.0, kOnPoint);
        EXPECT_NEAR(geometry->endAng() - geometry->startAng(), radians(test.sweep), 1e-12);
        // Halfway along its parameter the arc is halfway along the ellipse's own parameter.
        EXPECT_NEAR(distance(geometry->evalPoint((geometry->startAng() + geometry->endAng()) / 2),
                             test.ellipse.at(test.startParameter + test.sweep / 2)),
                    0.0, kOnPoint);
    }
}

TEST(SketchJsonEllipsesTest, OutlineOfEllipticalArcsIsOneLoop)
{
    // A barrel: its sides are arcs of a wide ellipse across its major axis, its top and bottom arcs of a
    // flatter ellipse through the same corners. No corner lies on an axis, so polar angle and parameter
    // differ at every one of them.
    const TestEllipse sides{{1, 0, 0}, {0, 0, 1}, 10.0, 5.0};
    const double cornerParameters[] = {70, 110, 250, 290};
    std::vector<KrGePoint3d> corners;
    for (const double parameter : cornerParameters) {
        corners.push_back(sides.at(parameter));
    }
    constexpr double kFlatMajorRadius = 8.0;
    const double flatMinorRadius = corners[0].y / std::sqrt(1.0 - std::pow(corners[0].x / kFlatMajorRadius, 2));
    const TestEllipse ends{{1, 0, 0}, {0, 0, 1}, kFlatMajorRadius, flatMinorRadius};

    std::string points = R"("o": {})";
    for (std::size_t i = 0; i < corners.size(); ++i) {
        points += R"(, "p)" + std::to_string(i) + R"(": )" + pointJson(corners[i]);
    }
    const std::string curves = ends.arcJson("top", "p0", "p1") + ", " + sides.arcJson("left", "p1", "p2") + ", " +
                               ends.arcJson("bottom", "p2", "p3") + ", " + sides.arcJson("right", "p3", "p0");
    TestHost::globalInterface();
    JsonToViewConverter converter;
    const auto view = converter.execute(R"({"points": {)" + points + R"(}, "curves": {)" + curves + "}}");
    ASSERT_TRUE(converter.logs().empty());
    ASSERT_EQ(view->edges().size(), 4u);

    DimensionEngine engine(view);
    engine.initialize();
    const auto& viewData = engine.viewChainInfo().viewData;
    ASSERT_EQ(viewData.size(), 1u);
    ASSERT_EQ(viewData.front().loops().size(), 1u);
    EXPECT_EQ(viewData.front().loops().front()->curves().size(), 4u);
}

TEST(SketchJsonEllipsesTest, AxisLinesAreAdoptedAfterTheCurveSection)
{
    struct Case {
        const char* curves;
        const char* majorLine;
        const char* minorLine;
        std::vector<Record> records;
    };
    const Case cases[] = {
        // Axis lines standing after the ellipse.
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "a1", "minor_axis_line": "a2"},
            "a1": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "a", "is_major": true},
            "a2": {"type": "SketchEllipticalArcAxis", "start_point": "q", "end_point": "b", "is_major": false})",
         "a1",
         "a2",
         {}},
        // Any registered line serves; a circle or an unknown id leaves the axis empty without a record.
        {R"("m": {"type": "SketchLine", "start_point": "p", "end_point": "a"},
            "e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "m", "minor_axis_line": "c"},
            "c": {"type": "SketchCircle", "center_point": "r", "radius": 1})",
         "m",
         nullptr,
         {}},
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "nothing"})",
         nullptr,
         nullptr,
         {}},
        // An axis line without "is_major" stays in the view unregistered; the ellipse naming it gets none.
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "a1"},
            "a1": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "a"})",
         nullptr,
         nullptr,
         {{kError, "SketchEllipticalArcAxis", "a1", noSuchNode("is_major")}}},
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "a1"},
            "a1": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "a", "is_major": "sure"})",
         nullptr,
         nullptr,
         {{kError, "SketchEllipticalArcAxis", "a1", kNotABool}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.curves);
        JsonToViewConverter converter;
        converter.execute(withPoints(test.curves));
        EXPECT_EQ(records(converter), test.records);
        const auto ellipse = curveAs<ViewEllipticalArc>(converter, "e");
        ASSERT_NE(ellipse, nullptr);
        const auto lineOf = [&converter](const char* id) {
            return id == nullptr ? nullptr : curveAs<IViewLine>(converter, id);
        };
        EXPECT_EQ(ellipse->majorAxisLine(), lineOf(test.majorLine));
        EXPECT_EQ(ellipse->minorAxisLine(), lineOf(test.minorLine));
        if (test.majorLine != nullptr) {
            EXPECT_NE(ellipse->majorAxisLine(), nullptr);
        }
    }
}

TEST(SketchJsonEllipsesTest, UnregisteredAxisLineStaysInTheViewAndAtItsPoints)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(
        withPoints(R"("a1": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "a"})"));
    EXPECT_TRUE(converter.idToCurveMap().empty());
    ASSERT_EQ(view->edges().size(), 1u);
    EXPECT_EQ(linksTo(*pointOf(converter, "p"), view->edges()[0]), 1u);
    EXPECT_EQ(linksTo(*pointOf(converter, "a"), view->edges()[0]), 1u);
}

TEST(SketchJsonEllipsesTest, EllipsesThatCannotBeMadeAreReported)
{
    struct Case {
        const char* json;
        const char* type;
        std::string message;
    };
    const Case cases[] = {
        {R"("k": {"type": "SketchEllipse", "major_axis": {"x": 1}, "major_axis_radius": 2, "minor_axis_radius": 1})",
         "SketchEllipse", "CenterPoint is missing"},
        {R"("k": {"type": "SketchEllipse", "center_point": "o", "major_axis_radius": 2, "minor_axis_radius": 1})",
         "SketchEllipse", noSuchNode("major_axis")},
        {R"("k": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2})",
         "SketchEllipse", noSuchNode("minor_axis_radius")},
        {R"("k": {"type": "SketchEllipticalArc", "start_point": "a", "center_point": "o", "major_axis": {"x": 1},
                  "major_axis_radius": 2, "minor_axis_radius": 1})",
         "SketchEllipticalArc", "Start/End/CenterPoint is missing"},
        {R"("k": {"type": "SketchEllipticalArc", "start_point": "a", "end_point": "b", "center_point": "o",
                  "major_axis": {"x": 1}, "major_axis_radius": "wide", "minor_axis_radius": 1})",
         "SketchEllipticalArc", kNotADouble},
        {R"("k": {"type": "SketchEllipticalArcAxis", "start_point": "a", "is_major": true})", "SketchLine",
         "StartPoint/EndPoint missing"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        const auto view = converter.execute(withPoints(test.json));
        EXPECT_TRUE(view->edges().empty());
        const std::vector<Record> expected = {{kError, test.type, "k", test.message}};
        EXPECT_EQ(records(converter), expected);
    }
}

}  // namespace
}  // namespace Vemo
