// Tests of the sketch type names: the name of every proposal kind and geometry kind, the line sets of a
// view, and agreement with the words the JSON sketch reader reads.
#include "vemo/engine/utils/SketchTypeNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeMatrix3d.h"
#include "vemo/sketchjson/JsonToViewConverter.h"

#include "support/HostViewStubs.h"
#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using HostStubs::CurveParts;
using HostStubs::StubCurve;
using HostStubs::StubLine;
using proposal_test::StubProposal;

// Every call makes a new object over the same segment, from (0, 0, 0) to (1, 0, 0). Lines from two
// calls are equal in geometry but not in identity, which the tests of the line sets make use of.
std::shared_ptr<StubLine> stubLine()
{
    CurveParts parts;
    parts.curve = std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0));
    return std::make_shared<StubLine>(std::move(parts));
}

// A host elliptical arc with any axis lines.
class StubEllipticalArc : public StubCurve<IViewEllipticalArc> {
public:
    // Either axis line may be null, so a test can supply just one and check that the other leaves
    // no null entry in the set of axes.
    StubEllipticalArc(CurveParts parts, std::shared_ptr<IViewLine> major, std::shared_ptr<IViewLine> minor)
        : StubCurve<IViewEllipticalArc>(std::move(parts)),
          mMajor(std::move(major)),
          mMinor(std::move(minor))
    {}

    // Returns a reference to a member that is never assigned, so the centre is always null. These
    // getters hand out references and therefore need members that live as long as the object.
    const std::shared_ptr<IViewPoint>& centerPoint() const override { return mCentre; }
    const std::shared_ptr<IViewLine>& majorAxisLine() const override { return mMajor; }
    const std::shared_ptr<IViewLine>& minorAxisLine() const override { return mMinor; }

private:
    std::shared_ptr<IViewPoint> mCentre;
    std::shared_ptr<IViewLine> mMajor;
    std::shared_ptr<IViewLine> mMinor;
};

// A host spline with any number of fit points and control edges, defined by control points when it has
// control edges, and any handles; records the handle indices asked for.
class RecordingSpline : public HostStubs::StubSpline {
public:
    // The fit points are null pointers: only their number matters here. The flag passed to the
    // base is true exactly when control edges are given, so a spline with two fit points and one
    // edge counts as defined by control points although it also has fit points.
    RecordingSpline(std::size_t fitPointCount, const std::vector<std::shared_ptr<IViewLine>>& controlEdges)
        : StubSpline(CurveParts{}, std::vector<std::shared_ptr<IViewPoint>>(fitPointCount), !controlEdges.empty(),
                     controlEdges)
    {}

    // Notes the index before looking at the range, so a request past the end is recorded too. Such
    // a request yields null, which lets a test leave handles empty or shorter than the number of
    // fit points.
    std::shared_ptr<IViewLine> tangentHandle(uint64_t index) const override
    {
        asked.push_back(index);
        return index < handles.size() ? handles[index] : nullptr;
    }

    std::vector<std::shared_ptr<IViewLine>> handles;
    // Mutable because tangentHandle is const and still has to record each call.
    mutable std::vector<uint64_t> asked;
};

// ---------------------------------------------------------------------------------------------
// Proposals.

TEST(SketchTypeNamesTest, NameOfEveryProposalKind)
{
    struct Case {
        ConstraintType type;
        const char* expected;
    };
    // The mapping cannot be reversed: AngularDimension and ThreePointAngularDimension share one
    // name. An empty name is a regular answer, given for HoleAndThreadNote and for values outside
    // the known kinds. The circular and elliptical kinds need more than the type, namely the
    // radial setting or the axis, and the stub is not of a class that could tell; the test after
    // this one uses the real classes.
    const Case cases[] = {
        {ConstraintType::LinearDimension, "SketchLinearDimension"},
        {ConstraintType::HoleAndThreadNote, ""},
        {ConstraintType::AngularDimension, "SketchAngularDimension"},
        {ConstraintType::TangentDistanceDimension, "SketchTangentDistanceDimension"},
        {ConstraintType::HorizontalConstraint, "HorizontalConstraint"},
        {ConstraintType::VerticalConstraint, "VerticalConstraint"},
        {ConstraintType::ParallelConstraint, "ParallelConstraint"},
        {ConstraintType::PerpendicularConstraint, "PerpendicularConstraint"},
        {ConstraintType::ConcentricConstraint, "ConcentricConstraint"},
        {ConstraintType::CollinearConstraint, "CollinearConstraint"},
        {ConstraintType::EqualConstraint, "EqualConstraint"},
        {ConstraintType::SmoothConstraint, "SmoothConstraint"},
        {ConstraintType::TangentConstraint, "TangentConstraint"},
        {ConstraintType::SymmetryConstraint, "SymmetryConstraint"},
        {ConstraintType::CoincidentConstraint, "CoincidentConstraint"},
        {ConstraintType::MidPointConstraint, "MidPointConstraint"},
        {ConstraintType::RectangularPatternConstraint, "RectangularPatternConstraint"},
        {ConstraintType::CircularPatternConstraint, "CircularPatternConstraint"},
        {ConstraintType::PolygonConstraint, "PolygonConstraint"},
        {ConstraintType::OffsetConstraint, "OffsetConstraint"},
        {ConstraintType::OffsetDimension, "SketchOffsetDimension"},
        {ConstraintType::OffsetCurveDimension, "SketchOffsetCurvesDimension"},
        {ConstraintType::ConcentricCirclesDimension, "SketchConcentricCircleDimension"},
        {ConstraintType::ThreePointAngularDimension, "SketchAngularDimension"},
        {ConstraintType::LinearDiameterDimension, "SketchLinearDiameterDimension"},
        // A type that names no kind, and the round kinds claimed by a proposal of another class.
        {static_cast<ConstraintType>(27), ""},
        {static_cast<ConstraintType>(-1), ""},
        {ConstraintType::CircularDimension, ""},
        {ConstraintType::EllipticalDimension, ""},
    };
    for (const auto& c : cases) {
        // The type is traced as a number, which also works for the two values that name no kind.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(getSketchJsonType(std::make_shared<StubProposal>(c.type)), c.expected);
    }
    // The null is typed so that the call selects the overload for proposals; it must give an empty
    // name and not be dereferenced.
    EXPECT_EQ(getSketchJsonType(std::shared_ptr<FungibleConstraint>()), "");
}

TEST(SketchTypeNamesTest, RadialDiametralAndEllipticalDimensions)
{
    auto view = SketchFixtures::makeView();
    auto centre = SketchFixtures::addPoint(view, 0, 0);
    auto circle = SketchFixtures::addCircle(view, centre, 2);
    auto arc = SketchFixtures::addArc(view, centre, SketchFixtures::addPoint(view, 3, 0),
                                      SketchFixtures::addPoint(view, 0, 3));
    auto ellipse = SketchFixtures::addEllipse(view, centre, 4, 2);

    // Without any setting the curve decides: the arc gets the radial name and the full circle the
    // diameter name. Setting the dimension to radial then overrides this for the same circle.
    EXPECT_EQ(getSketchJsonType(std::make_shared<CircularDimension>(arc)), "SketchRadialDimension");
    EXPECT_EQ(getSketchJsonType(std::make_shared<CircularDimension>(circle)), "SketchDiameterDimension");
    auto radialCircle = std::make_shared<CircularDimension>(circle);
    radialCircle->setIsRadial(true);
    EXPECT_EQ(getSketchJsonType(radialCircle), "SketchRadialDimension");

    struct Case {
        EllipticalDimension::EllipticalDimensionType type;
        const char* expected;
    };
    // Radius and diameter of an axis share one name, so only the choice between major and minor
    // shows in the result. The last row casts in the value 4, which has no name and must give an
    // empty one.
    const Case cases[] = {
        {EllipticalDimension::MajorRadius, "SketchEllipseMajorRadiusDimension"},
        {EllipticalDimension::MajorDiameter, "SketchEllipseMajorRadiusDimension"},
        {EllipticalDimension::MinorRadius, "SketchEllipseMinorRadiusDimension"},
        {EllipticalDimension::MinorDiameter, "SketchEllipseMinorRadiusDimension"},
        {static_cast<EllipticalDimension::EllipticalDimensionType>(4), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(getSketchJsonType(std::make_shared<EllipticalDimension>(ellipse, c.type)), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry.

TEST(SketchTypeNamesTest, NameOfEveryGeometryKind)
{
    auto view = SketchFixtures::makeView();
    auto o = SketchFixtures::addPoint(view, 0, 0);
    auto a = SketchFixtures::addPoint(view, 2, 0);
    auto b = SketchFixtures::addPoint(view, -2, 0);
    auto c = SketchFixtures::addPoint(view, 5, 5);

    CurveParts halfEllipse;
    // Radii 4 and 2, swept from 0 to pi. The sweep is what makes this an arc: the closed ellipse
    // in the row before it has the same radii but is named SketchEllipse.
    halfEllipse.curve = std::make_unique<KrGeEllipArc3d>(KrGePoint3d(0, 0, 0), KrGeVector3d::kXAxis,
                                                         KrGeVector3d::kYAxis, 4.0, 2.0, 0.0, M_PI);
    // This spline and the next differ only in their fit points, none against two, with one control
    // edge each. Together with the spline that has neither, they fix the order of the decision:
    // any fit points make it fitted, otherwise control edges make it a control point spline,
    // otherwise it is fixed.
    auto controlOnly = std::make_shared<RecordingSpline>(0, std::vector<std::shared_ptr<IViewLine>>{stubLine()});
    auto fitAndControl = std::make_shared<RecordingSpline>(2, std::vector<std::shared_ptr<IViewLine>>{stubLine()});

    struct Case {
        const char* name;
        std::shared_ptr<IViewGeometry> geometry;
        const char* expected;
    };
    const Case cases[] = {
        {"a point", o, "SketchPoint"},
        {"a plain line", SketchFixtures::addLine(view, o, a), "SketchLine"},
        {"a full circle", SketchFixtures::addCircle(view, o, 1), "SketchCircle"},
        {"a half circle", SketchFixtures::addArc(view, o, a, b), "SketchArc"},
        {"a full ellipse", SketchFixtures::addEllipse(view, o, 4, 2), "SketchEllipse"},
        {"a half ellipse", std::make_shared<StubEllipticalArc>(std::move(halfEllipse), nullptr, nullptr),
         "SketchEllipticalArc"},
        {"a spline through fit points", SketchFixtures::addSpline(view, {o, a, c}), "SketchFittedSpline"},
        {"a spline with fit points and control edges", fitAndControl, "SketchFittedSpline"},
        {"a spline with control edges only", controlOnly, "SketchControlPointSpline"},
        {"a spline with neither", std::make_shared<RecordingSpline>(0, std::vector<std::shared_ptr<IViewLine>>{}),
         "SketchFixedSpline"},
        {"a conic", SketchFixtures::addConic(view, a, c, b), "SketchConicCurve"},
        {"a generic curve", std::make_shared<StubCurve<IViewGenericCurve>>(CurveParts{}), ""},
        {"nothing", nullptr, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // All three line sets are empty here, so a line can only come out as a plain SketchLine.
        // The sets have a test of their own below.
        EXPECT_EQ(getSketchJsonType(k.geometry, {}, {}, {}), k.expected);
    }
}

TEST(SketchTypeNamesTest, SpecialLinesByTheSetsThatHoldThem)
{
    auto line = stubLine();
    const ViewLineSet withLine{line};
    const ViewLineSet none;
    struct Case {
        const char* name;
        // The sets are held by reference, so withLine and none must be declared before the cases
        // and outlive them.
        const ViewLineSet& axes;
        const ViewLineSet& controlEdges;
        const ViewLineSet& handles;
        const char* expected;
    };
    // When several sets hold the line, axes win over control edges and control edges over tangent
    // handles. In the third row the line is in all three sets and is still named as an axis; the
    // fourth row takes the axis away and gets ControlEdge.
    const Case cases[] = {
        {"in no set", none, none, none, "SketchLine"},
        {"an axis", withLine, none, none, "SketchEllipticalArcAxis"},
        {"an axis and a control edge", withLine, withLine, withLine, "SketchEllipticalArcAxis"},
        {"a control edge and a tangent handle", none, withLine, withLine, "ControlEdge"},
        {"a tangent handle", none, none, withLine, "TangentHandle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getSketchJsonType(line, c.axes, c.controlEdges, c.handles), c.expected);
    }
    // Sets compare lines by identity: another line at the same place is a plain line.
    EXPECT_EQ(getSketchJsonType(stubLine(), withLine, withLine, withLine), "SketchLine");
}

TEST(SketchTypeNamesTest, LineSetsOfAView)
{
    auto major = stubLine();
    auto minor = stubLine();
    auto edgeA = stubLine();
    auto edgeB = stubLine();
    auto handle = stubLine();
    CurveParts ellipseParts;
    auto ellipse = std::make_shared<StubEllipticalArc>(std::move(ellipseParts), major, nullptr);
    auto otherEllipse = std::make_shared<StubEllipticalArc>(CurveParts{}, nullptr, minor);
    // The null between the two edges must be skipped: the expected set holds edgeA and edgeB only.
    // The three fit points determine how many handles are asked for.
    auto spline = std::make_shared<RecordingSpline>(3, std::vector<std::shared_ptr<IViewLine>>{edgeA, nullptr, edgeB});
    // One entry per fit point, with a handle at the middle one only. The nulls around it must not
    // end up in the set.
    spline->handles = {nullptr, handle, nullptr};
    auto noFitPoints = std::make_shared<RecordingSpline>(0, std::vector<std::shared_ptr<IViewLine>>{});
    // It has a handle to give but no fit points. If the handles were asked for regardless of the
    // fit points, asked would no longer be empty at the check below.
    noFitPoints->handles = {handle};
    const auto hostView = std::make_shared<HostStubs::StubView>();
    // Contains a null edge, which has to be passed over, and major as an edge in its own right.
    // Lying in the view does not make a line an axis; major counts because ellipse names it, and
    // minor counts although it is not in this list at all.
    hostView->edgeList = {ellipse, nullptr, major, spline, otherEllipse, noFitPoints};
    hostView->up = KrGeVector3d::kYAxis;
    hostView->viewId = 9;
    const std::shared_ptr<IView> view = hostView;

    // The two axes come from different ellipses, each of which has a null for its other axis, so
    // the set is gathered over the whole view.
    EXPECT_EQ(getEllipticalArcAxes(view), (ViewLineSet{major, minor}));
    EXPECT_EQ(getControlEdges(view), (ViewLineSet{edgeA, edgeB}));
    EXPECT_EQ(getTangentHandles(view), (ViewLineSet{handle}));
    // Three fit points give the indices 0, 1 and 2, each asked for once and in order. The record
    // covers all three calls above, so it also shows that collecting axes and control edges asks
    // for no handles.
    EXPECT_EQ(spline->asked, (std::vector<uint64_t>{0, 1, 2}));
    // A spline without fit points is asked for no handle.
    EXPECT_TRUE(noFitPoints->asked.empty());

    // A null view gives an empty set from each of the three functions, so their results can be
    // passed on to getSketchJsonType without a check.
    EXPECT_TRUE(getEllipticalArcAxes(nullptr).empty());
    EXPECT_TRUE(getControlEdges(nullptr).empty());
    EXPECT_TRUE(getTangentHandles(nullptr).empty());
}

TEST(SketchTypeNamesTest, TangentHandlesOfASketch)
{
    auto view = SketchFixtures::makeView();
    auto p = SketchFixtures::addPoint(view, 0, 0);
    auto q = SketchFixtures::addPoint(view, 10, 5);
    auto r = SketchFixtures::addPoint(view, 20, 0);
    auto spline = SketchFixtures::addSpline(view, {p, q, r});
    auto handle = SketchFixtures::addLine(view, q, SketchFixtures::addPoint(view, 15, 5));
    // Index 1 is the fit point q, counted from 0, and the handle line starts at that very point.
    SketchFixtures::setTangentHandle(spline, 1, handle);

    const std::shared_ptr<IView> asView = view;
    const auto handles = getTangentHandles(asView);
    EXPECT_EQ(handles, (ViewLineSet{handle}));
    // Runs the whole path on a real sketch: the sets are collected from the view and then decide
    // the name of one of its lines. The handle is an ordinary line as far as its class goes, so
    // without the third set it would be named SketchLine.
    EXPECT_EQ(getSketchJsonType(handle, getEllipticalArcAxes(asView), getControlEdges(asView), handles),
              "TangentHandle");
}

// ---------------------------------------------------------------------------------------------
// Agreement with the JSON sketch reader.

// The "type" of every curve of the document, sorted.
std::vector<std::string> documentCurveTypes(const std::string& text)
{
    std::istringstream stream(text);
    boost::property_tree::ptree tree;
    // Throws on text that is not valid JSON, as get_child does below when there are no curves. A
    // broken document thus fails the test instead of comparing as an empty list.
    boost::property_tree::read_json(stream, tree);
    std::vector<std::string> types;
    for (const auto& item : tree.get_child("curves")) {
        types.push_back(item.second.get<std::string>("type"));
    }
    // Sorted because the view need not list its curves in the order of the document. Repeats are
    // kept, so the comparison also covers how many curves of each type there are.
    std::sort(types.begin(), types.end());
    return types;
}

// The name of every curve of the view read from the document, sorted.
std::vector<std::string> readCurveTypes(const std::string& text, std::size_t& pointCount)
{
    JsonToViewConverter converter;
    const std::shared_ptr<IView> view = converter.execute(text);
    // Each message the reader logged becomes a failure of its own, but the run goes on, so the
    // comparison of the names is still reported beside it.
    for (const auto& record : converter.logs()) {
        ADD_FAILURE() << record.type << " " << record.id << ": " << record.message;
    }
    // Without a view the list is empty and pointCount keeps the caller's value, so the comparisons
    // in the test fail instead of a null view being used.
    if (!view) {
        return {};
    }
    // The sets have to be complete before the first curve is named, because whether a line is an
    // axis, a control edge or a handle is known only from the curves that refer to it, and those
    // may come later in the list.
    const auto axes = getEllipticalArcAxes(view);
    const auto controlEdges = getControlEdges(view);
    const auto handles = getTangentHandles(view);
    std::vector<std::string> types;
    for (const auto& curve : view->edges()) {
        types.push_back(getSketchJsonType(curve, axes, controlEdges, handles));
    }
    pointCount = 0;
    for (const auto& point : view->points()) {
        // Counts only the points that get the right name, so a point with another name shows up as
        // a count that is too low.
        pointCount += getSketchJsonType(point, axes, controlEdges, handles) == "SketchPoint" ? 1 : 0;
    }
    std::sort(types.begin(), types.end());
    return types;
}

// Every kind the reader builds, each with the type it was read as. (Only a full ellipse has axis lines:
// the reader reads none for an elliptical arc.)
const char* const kEveryKind = R"({
  "points": {
    "o": {}, "a": {"x": 2}, "b": {"y": 1}, "m": {"x": -2},
    "f1": {"x": 10}, "f2": {"x": 30, "y": 15}, "f3": {"x": 50}, "h": {"x": 50, "y": 40},
    "c1": {"y": 40}, "c2": {"x": 20, "y": 60}, "c3": {"x": 40, "y": 40},
    "s1": {"x": 60}, "s2": {"x": 70, "y": 10},
    "k0": {"y": -20}, "k1": {"x": 10, "y": -10}, "k2": {"x": 20, "y": -20}
  },
  "curves": {
    "line": {"type": "SketchLine", "start_point": "o", "end_point": "s1"},
    "circle": {"type": "SketchCircle", "center_point": "o", "radius": 5},
    "arc": {"type": "SketchArc", "start_point": "a", "end_point": "m", "center_point": "o", "radius": 2,
            "reference_vector": {"x": 1}, "start_angle": 0, "end_angle": 3.14159},
    "ea": {"type": "SketchEllipticalArc", "start_point": "a", "end_point": "b", "center_point": "o",
           "major_axis": {"x": 1}, "major_axis_radius": 2, "minor_axis_radius": 1},
    "el": {"type": "SketchEllipse", "center_point": "o", "major_axis": {"x": 1}, "major_axis_radius": 2,
           "minor_axis_radius": 1, "major_axis_line": "ax"},
    "ax": {"type": "SketchEllipticalArcAxis", "start_point": "m", "end_point": "a", "is_major": true},
    "fs": {"type": "SketchFittedSpline", "start_point": "f1", "end_point": "f3", "degree": 3, "periodic": false,
           "rational": false, "knots": [0, 0, 0, 0, 1, 1, 1, 1],
           "control_points": [{"x": 10}, {"x": 20, "y": 20}, {"x": 40, "y": 20}, {"x": 50}],
           "fit_points": [{"x": 10}, {"x": 30, "y": 15}, {"x": 50}]},
    "th": {"type": "TangentHandle", "start_point": "f2", "end_point": "h", "Tangent": {"x": 20, "y": 25},
           "Curves": ["fs"], "FitPoint": "f2"},
    "cc": {"type": "SketchConicCurve", "start_point": "c1", "end_point": "c3", "apex_point": "c2",
           "rho": {"name": "r1", "role": "rho", "value": 0.5, "type": "ModelParameter"}},
    "fx": {"type": "SketchFixedSpline", "start_point": "s1", "end_point": "s2", "degree": 1, "periodic": false,
           "rational": false, "knots": [0, 0, 1, 1], "control_points": [{"x": 60}, {"x": 70, "y": 10}]},
    "cs": {"type": "SketchControlPointSpline", "start_point": "k0", "end_point": "k2", "degree": 2,
           "periodic": false, "rational": false, "knots": [0, 0, 0, 1, 1, 1],
           "control_points": [{"y": -20}, {"x": 10, "y": -10}, {"x": 20, "y": -20}],
           "control_edges": ["e1", "e2"]},
    "e1": {"type": "ControlEdge", "start_point": "k0", "end_point": "k1"},
    "e2": {"type": "ControlEdge", "start_point": "k1", "end_point": "k2"}
  }
})";

TEST(SketchTypeNamesTest, NamesAgreeWithTheWordsTheReaderReads)
{
    // The built-in document comes first and covers the curve kinds side by side; the sample
    // sketches are appended to it and go through the same comparison.
    std::vector<std::string> documents{kEveryKind};
    // VEMO_SOURCE_DIR has to be defined by the build, so that the samples are found whatever
    // directory the tests run in.
    const std::filesystem::path samples = std::filesystem::path(VEMO_SOURCE_DIR) / "examples" / "sketches";
    for (const char* file : {"bracket_with_holes.json", "ellipse_and_splines.json", "plate_with_holes_and_slot.json",
                             "slotted_plate.json"}) {
        std::ifstream in(samples / file);
        // Ends the test with the file's name if a sample cannot be opened, before its text would
        // be added as an empty document.
        ASSERT_TRUE(in.good()) << file;
        std::ostringstream text;
        text << in.rdbuf();
        documents.push_back(text.str());
    }
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // Index 0 is the built-in document, and 1 to 4 are the sample files in the order listed
        // above.
        SCOPED_TRACE(i);
        std::size_t points = 0;
        // Both sides start from the same text. One takes the types as written, the other reads the
        // document into a view and names its curves again, so a word that only one of the two
        // sides knows makes the lists differ.
        EXPECT_EQ(readCurveTypes(documents[i], points), documentCurveTypes(documents[i]));
        std::istringstream stream(documents[i]);
        boost::property_tree::ptree tree;
        boost::property_tree::read_json(stream, tree);
        // The reader must make exactly one point per entry under points. The built-in document has
        // 16 of them; coordinates given inside splines, such as control_points and fit_points,
        // must not add to that number.
        EXPECT_EQ(points, tree.get_child("points").size());
    }
}

}  // namespace
}  // namespace Vemo
