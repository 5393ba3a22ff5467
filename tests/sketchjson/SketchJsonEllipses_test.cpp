// Tests of the sketch reader's ellipses, elliptical arcs and axis lines: the shape handed to the geometry
// library, the links to points, the adoption of axis lines after the curve section, and the records.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/krge/KrGeEllipArc3d.h"
#include "sketchjson/SketchJsonTestSupport.h"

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
         {1, 0, 0}, {0, 1, 0}},
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "normal": {"z": -1},
                  "major_axis_radius": 2, "minor_axis_radius": 1})",
         {1, 0, 0}, {0, -1, 0}},
        // The axes are not normalised by the reader; the geometry library makes them unit vectors.
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"y": 3},
                  "major_axis_radius": 2, "minor_axis_radius": 1})",
         {0, 1, 0}, {-1, 0, 0}},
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

TEST(SketchJsonEllipsesTest, EllipticalArcsRunBetweenThePolarAnglesOfTheirPoints)
{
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
         "a1", "a2", {}},
        // Any registered line serves; a circle or an unknown id leaves the axis empty without a record.
        {R"("m": {"type": "SketchLine", "start_point": "p", "end_point": "a"},
            "e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "m", "minor_axis_line": "c"},
            "c": {"type": "SketchCircle", "center_point": "r", "radius": 1})",
         "m", nullptr, {}},
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "nothing"})",
         nullptr, nullptr, {}},
        // An axis line without "is_major" stays in the view unregistered; the ellipse naming it gets none.
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "a1"},
            "a1": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "a"})",
         nullptr, nullptr, {{kError, "SketchEllipticalArcAxis", "a1", noSuchNode("is_major")}}},
        {R"("e": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
                  "minor_axis_radius": 1, "major_axis_line": "a1"},
            "a1": {"type": "SketchEllipticalArcAxis", "start_point": "p", "end_point": "a", "is_major": "sure"})",
         nullptr, nullptr, {{kError, "SketchEllipticalArcAxis", "a1", kNotABool}}},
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
