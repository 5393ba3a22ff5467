// Tests of the sketch reader's splines, tangent handles and conics: the NURBS data handed to the geometry
// library and its checks, fit points matched by position, control edges and handles linked after the curve
// section, and the records.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Parameter.h"
#include "vemo/krge/KrGeNurbCurve3d.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

// The conic checks use this for points that the end knots and control points give directly. The
// spline test allows 1e-9 for its point evaluated inside the curve.
constexpr double kTol = 1e-12;

// p1 .. p3 lie on the cubic below (at parameters 0, 0.5 and 1); p0 and p4 lie elsewhere.
const std::string kPoints = R"("points": {"p0": {"x": -5}, "p1": {}, "p2": {"x": 20, "y": 15}, "p3": {"x": 40},
                                        "p4": {"x": 40, "y": 40}, "q": {"x": 20, "y": 15}})";
// Four control points and degree 3 need 4 + 3 + 1 = 8 knots. At 0.5 the weights are 1/8, 3/8, 3/8
// and 1/8, so x = (0 + 30 + 90 + 40) / 8 = 20 and y = (0 + 60 + 60 + 0) / 8 = 15, which is p2. A
// change to these numbers has to be carried over to kPoints, kFitPositions and the evaluated point
// in the fixed spline test.
const std::string kCubic = R"("degree": 3, "periodic": false, "rational": false,
    "knots": [0, 0, 0, 0, 1, 1, 1, 1],
    "control_points": [{}, {"x": 10, "y": 20}, {"x": 30, "y": 20}, {"x": 40}])";
// An empty object stands for (0, 0), because omitted coordinates read as zero, so these are the
// positions of p1, p2 and p3. Points are given here by coordinates and not by id, which is why the
// reader has to match them to registered points.
const std::string kFitPositions = R"("fit_points": [{}, {"x": 20, "y": 15}, {"x": 40}])";

// The argument is the inside of the "curves" object: members separated by commas, without outer
// braces. The order in which a test writes them is the order in which the reader meets them, and
// some tests depend on that.
std::string withPoints(const std::string& curves)
{
    return "{" + kPoints + R"(, "curves": {)" + curves + "}}";
}

// The text places a comma before the extra members, so an empty argument would leave a trailing
// comma and break the JSON. The id is fixed to "s", which the tests look up and the handles name
// in "Curves".
std::string fittedSpline(const std::string& extra)
{
    return R"("s": {"type": "SketchFittedSpline", )" + kCubic + ", " + extra + "}";
}

// The cast is unchecked, so the curve must be one whose geometry is a NURBS curve; the tests pass
// splines and conics. The knots are copied into a vector so that they can be compared as a whole,
// length included.
std::vector<double> knotsOf(const IViewCurve& curve)
{
    const auto* nurbs = static_cast<const KrGeNurbCurve3d*>(curve.curve());
    std::vector<double> knots;
    for (int i = 0; i < nurbs->knots().length(); ++i) {
        knots.push_back(nurbs->knots()[i]);
    }
    return knots;
}

TEST(SketchJsonSplinesTest, FittedSplinesMatchTheirFitPointsToRegisteredPoints)
{
    // A case is the text added to the spline, the roles expected for its points and the records
    // expected on the way. The start and end are ids, resolved through pointOf, so the test
    // compares object identity and not just position.
    struct Case {
        std::string members;
        const char* start;
        const char* end;
        std::vector<const char*> fitPoints;
        // Links to the spline held by p0 .. p4.
        std::vector<std::size_t> links;
        // In the third case p0 is named as start but lies at (-5, 0), away from the first fit
        // position. The named point wins: p0 takes over fit point 0, p1 loses its link, and a
        // warning is recorded. The fourth case does the same at the other end with p4 in place of
        // p3.
        std::vector<Record> records;
    };
    // A spline without "end_point" ends at p1 although its last fit point is p3 or p2, and this
    // gives no warning. The end check applies to a named end point. In the last case the two
    // distances put the matching tolerance between 5e-7 and 2e-6.
    const Case cases[] = {
        // Without start and end the spline is closed at its first fit point.
        {kFitPositions, "p1", "p1", {"p1", "p2", "p3"}, {0, 1, 1, 1, 0}, {}},
        {kFitPositions + R"(, "end_point": "p3")", "p1", "p3", {"p1", "p2", "p3"}, {0, 1, 1, 1, 0}, {}},
        {kFitPositions + R"(, "start_point": "p0", "end_point": "p3")",
         "p0",
         "p3",
         {"p0", "p2", "p3"},
         {1, 0, 1, 1, 0},
         {{kWarning, "SketchFittedSpline", "s", "First FitPoint != StartPoint"}}},
        {kFitPositions + R"(, "end_point": "p4")",
         "p1",
         "p4",
         {"p1", "p2", "p4"},
         {0, 1, 1, 0, 1},
         {{kWarning, "SketchFittedSpline", "s", "End FitPoint != EndPoint"}}},
        // 5e-7 from p1 matches it; 2e-6 from p3 matches nothing and is skipped.
        {R"("fit_points": [{"x": 5e-7}, {"x": 20, "y": 15}, {"x": 40.000002}])",
         "p1",
         "p1",
         {"p1", "p2"},
         {0, 1, 1, 0, 0},
         {{kWarning, "SketchFittedSpline", "s", "Failed to find FitPoint from coordinate"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        JsonToViewConverter converter;
        converter.execute(withPoints(fittedSpline(test.members)));
        EXPECT_EQ(records(converter), test.records);
        const auto spline = curveAs<ViewSpline>(converter, "s");
        ASSERT_NE(spline, nullptr);
        // A fitted spline also carries degree, knots and control points, so this flag has to
        // follow from the curve's type and not from the data that is present.
        EXPECT_FALSE(spline->isDefinedByControlPoints());
        EXPECT_EQ(spline->startPoint(), pointOf(converter, test.start));
        EXPECT_EQ(spline->endPoint(), pointOf(converter, test.end));
        ASSERT_EQ(spline->fitPoints().size(), test.fitPoints.size());
        for (std::size_t i = 0; i < test.fitPoints.size(); ++i) {
            EXPECT_EQ(spline->fitPoints()[i], pointOf(converter, test.fitPoints[i])) << i;
        }
        // The index doubles as the number in the point's id, so links[1] belongs to p1. In the
        // first case p1 is start, end and first fit point at once and still expects one link: a
        // fitted spline links a point once, however many roles it has.
        for (std::size_t i = 0; i < test.links.size(); ++i) {
            EXPECT_EQ(linksTo(*pointOf(converter, "p" + std::to_string(i)), spline), test.links[i]) << i;
        }
        EXPECT_TRUE(spline->controlEdges().empty());
    }
}

TEST(SketchJsonSplinesTest, FixedSplinesHaveOptionalEndPoints)
{
    // A null id means that the spline should have no such point. Unlike a fitted spline, a fixed
    // one takes no end point from its geometry: in the last case the start stays empty though the
    // curve begins exactly at p1.
    struct Case {
        std::string members;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {kCubic, nullptr, nullptr},
        {kCubic + R"(, "start_point": "p1", "end_point": "p3")", "p1", "p3"},
        {kCubic + R"(, "end_point": "p3")", nullptr, "p3"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        JsonToViewConverter converter;
        converter.execute(withPoints(R"("s": {"type": "SketchFixedSpline", )" + test.members + "}"));
        ASSERT_TRUE(converter.logs().empty());
        const auto spline = curveAs<ViewSpline>(converter, "s");
        ASSERT_NE(spline, nullptr);
        EXPECT_TRUE(spline->isDefinedByControlPoints());
        EXPECT_TRUE(spline->fitPoints().empty());
        // The null case has to be split off first, because pointOf takes a std::string and that
        // can't be built from a null pointer.
        EXPECT_EQ(spline->startPoint(), test.start ? pointOf(converter, test.start) : nullptr);
        EXPECT_EQ(spline->endPoint(), test.end ? pointOf(converter, test.end) : nullptr);
        const auto* nurbs = static_cast<const KrGeNurbCurve3d*>(spline->curve());
        EXPECT_TRUE(nurbs->isValid());
        EXPECT_EQ(nurbs->degree(), 3);
        EXPECT_EQ(nurbs->numControlPoints(), 4);
        EXPECT_FALSE(nurbs->isRational());
        // The curve's shape comes from its data: (0, 0) to (40, 0) through (20, 15).
        EXPECT_NEAR(distance(nurbs->evalPoint(0.5), KrGePoint3d(20, 15, 0)), 0.0, 1e-9);
    }
}

TEST(SketchJsonSplinesTest, PointUsedAsBothEndsOfAFixedSplineGetsTwoLinks)
{
    // A fixed spline adds a link for its start and another for its end, even when both are the
    // same point. Code that removes the links of such a spline has to expect the duplicate,
    // whereas a fitted spline merges its roles into one link.
    JsonToViewConverter converter;
    converter.execute(
        withPoints(R"("s": {"type": "SketchFixedSpline", )" + kCubic + R"(, "start_point": "p1", "end_point": "p1"})"));
    EXPECT_EQ(linksTo(*pointOf(converter, "p1"), curveAs<IViewCurve>(converter, "s")), 2u);
}

TEST(SketchJsonSplinesTest, NurbsDataIsHandedOverWithPeriodicKnotsClamped)
{
    // The expected knots are those held by the finished curve. They differ from the input just for
    // the periodic cases, where the end knots are repeated until their multiplicity reaches degree
    // + 1.
    struct Case {
        std::string members;
        std::vector<double> knots;
        bool isRational;
    };
    // The first case has degree 3 and one knot at either end, so 4 - 1 = 3 copies are added to
    // both: 5 + 3 + 3 = 11 knots. In the second the first knot already has multiplicity 4 and the
    // last has 1, which gives 7 + 0 + 3 = 10. The final case puts a string in "weights" to show
    // that a non-rational curve doesn't trip over it.
    const Case cases[] = {
        // Periodic cubic over four control points: both ends repeated to multiplicity 4.
        {R"("degree": 3, "periodic": true, "rational": false, "knots": [0, 1, 2, 3, 4],
            "control_points": [{}, {"x": 1}, {"x": 1, "y": 1}, {"y": 1}])",
         {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4},
         false},
        // The first knot already stands four times: nothing is inserted there.
        {R"("degree": 3, "periodic": true, "rational": false, "knots": [0, 0, 0, 0, 1, 2, 3],
            "control_points": [{}, {"x": 1}, {"x": 1, "y": 1}, {"y": 1}, {"x": 2}, {"y": 2}])",
         {0, 0, 0, 0, 1, 2, 3, 3, 3, 3},
         false},
        // A rational curve reads its weights; a non-rational one needs none.
        {R"("degree": 2, "periodic": false, "rational": true, "knots": [0, 0, 0, 1, 1, 1],
            "control_points": [{}, {"x": 1, "y": 1}, {"x": 2}], "weights": [1, 0.5, 1])",
         {0, 0, 0, 1, 1, 1},
         true},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": [0, 0, 1, 1],
            "control_points": [{}, {"x": 1}], "weights": "ignored")",
         {0, 0, 1, 1},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        JsonToViewConverter converter;
        converter.execute(withPoints(R"("s": {"type": "SketchFixedSpline", )" + test.members + "}"));
        // The streamed text is evaluated only when the assertion fails. The log then holds at
        // least one entry, so front() is valid.
        ASSERT_TRUE(converter.logs().empty()) << records(converter).front();
        const auto spline = curveAs<ViewSpline>(converter, "s");
        ASSERT_NE(spline, nullptr);
        EXPECT_EQ(knotsOf(*spline), test.knots);
        const auto* nurbs = static_cast<const KrGeNurbCurve3d*>(spline->curve());
        EXPECT_EQ(nurbs->isRational(), test.isRational);
        EXPECT_TRUE(nurbs->isValid());
    }
}

TEST(SketchJsonSplinesTest, NurbsDataThatDoesNotFitTogetherIsReported)
{
    // Each case expects exactly one record, so reading has to stop at the first problem it finds.
    struct Case {
        std::string members;
        std::string message;
    };
    // With degree 1 these two points need 2 + 1 + 1 = 4 knots, so [0, 0, 1, 1] completes a valid
    // line. Most cases start from that and spoil one member, which ties the message to that
    // member.
    const std::string twoPoints = R"("control_points": [{}, {"x": 1}])";
    // The order of the checks matters. Degree 2 over two points comes with 2 + 2 + 1 = 5 knots, so
    // the count fits and only the degree limit can reject it. Degree 2147483647 is the largest
    // 32-bit int, and adding 1 to it would overflow, so the limit has to be tested before any knot
    // count is computed from the degree. A plain number for "knots" is reported as a wrong count,
    // not as a failed conversion.
    const Case cases[] = {
        {R"("periodic": false, "rational": false, "knots": [0, 0, 1, 1], )" + twoPoints, noSuchNode("degree")},
        {R"("degree": 1, "rational": false, "knots": [0, 0, 1, 1], )" + twoPoints, noSuchNode("periodic")},
        {R"("degree": 1, "periodic": false, "rational": false, )" + twoPoints, noSuchNode("knots")},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": [0, 0, 1, 1])", noSuchNode("control_points")},
        {R"("degree": 1, "periodic": false, "rational": true, "knots": [0, 0, 1, 1], )" + twoPoints,
         noSuchNode("weights")},
        {R"("degree": 1.5, "periodic": false, "rational": false, "knots": [0, 0, 1, 1], )" + twoPoints, kNotAnInt},
        {R"("degree": 1e30, "periodic": false, "rational": false, "knots": [0, 0, 1, 1], )" + twoPoints, kNotAnInt},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": [0, "a", 1, 1], )" + twoPoints, kNotADouble},
        {R"("degree": 1, "periodic": false, "rational": true, "knots": [0, 0, 1, 1], "weights": [1, "w"], )" +
             twoPoints,
         kNotADouble},
        // Counts are checked before any of them is used.
        {R"("degree": 0, "periodic": false, "rational": false, "knots": [0, 1], )" + twoPoints,
         "Degree must be at least 1 and less than the number of control points"},
        {R"("degree": 2, "periodic": false, "rational": false, "knots": [0, 0, 0, 1, 1], )" + twoPoints,
         "Degree must be at least 1 and less than the number of control points"},
        {R"("degree": 2147483647, "periodic": true, "rational": false, "knots": [0, 1], )" + twoPoints,
         "Degree must be at least 1 and less than the number of control points"},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": [], "control_points": [])",
         "Degree must be at least 1 and less than the number of control points"},
        {R"("degree": 1, "periodic": false, "rational": true, "knots": [0, 0, 1, 1], "weights": [1], )" + twoPoints,
         "Number of weights differs from the number of control points"},
        {R"("degree": 1, "periodic": false, "rational": true, "knots": [0, 0, 1, 1], "weights": [1, 1, 1], )" +
             twoPoints,
         "Number of weights differs from the number of control points"},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": [0, 0, 1], )" + twoPoints,
         "Number of knots does not fit the degree and the control points"},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": [0, 0, 1, 1, 1, 1], )" + twoPoints,
         "Number of knots does not fit the degree and the control points"},
        // A periodic curve without knots has nothing to clamp.
        {R"("degree": 1, "periodic": true, "rational": false, "knots": [], )" + twoPoints,
         "Number of knots does not fit the degree and the control points"},
        {R"("degree": 1, "periodic": false, "rational": false, "knots": 4, )" + twoPoints,
         "Number of knots does not fit the degree and the control points"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        JsonToViewConverter converter;
        // The spline names p1 as its start so that a link made too early would show up. A rejected
        // spline must leave nothing behind on its points.
        const auto view = converter.execute(
            withPoints(R"("s": {"type": "SketchFixedSpline", "start_point": "p1", )" + test.members + "}"));
        EXPECT_TRUE(view->edges().empty());
        EXPECT_TRUE(pointOf(converter, "p1")->curves().empty());
        const std::vector<Record> expected = {{kError, "SketchFixedSpline", "s", test.message}};
        EXPECT_EQ(records(converter), expected);
    }
}

TEST(SketchJsonSplinesTest, FittedSplineWithoutMatchingFitPointsIsReported)
{
    // The records are compared in order. The position (7, 0) lies 7 away from the nearest point,
    // p1, so the reader first warns about the unmatched position and then reports that no fit
    // point is left.
    struct Case {
        std::string members;
        std::vector<Record> records;
    };
    const Case cases[] = {
        {R"("fit_points": [])", {{kError, "SketchFittedSpline", "s", "FitPoints is empty"}}},
        {R"("fit_points": [{"x": 7}])",
         {{kWarning, "SketchFittedSpline", "s", "Failed to find FitPoint from coordinate"},
          {kError, "SketchFittedSpline", "s", "FitPoints is empty"}}},
        {R"("start_point": "p1")", {{kError, "SketchFittedSpline", "s", noSuchNode("fit_points")}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.members);
        JsonToViewConverter converter;
        const auto view = converter.execute(withPoints(fittedSpline(test.members)));
        // A single unmatched position is skipped, but a spline with no fit point at all isn't
        // made, even though its NURBS data is valid.
        EXPECT_TRUE(view->edges().empty());
        EXPECT_EQ(records(converter), test.records);
    }
}

TEST(SketchJsonSplinesTest, ControlEdgesAreAdoptedInTheirOrderAfterTheCurveSection)
{
    // The list mixes two usable lines with an unknown id and a circle. Neither of the wrong ids
    // gives a record, and they leave no gap in the resulting list.
    const std::string spline =
        R"("s": {"type": "SketchControlPointSpline", )" + kCubic +
        R"(, "start_point": "p1", "end_point": "p3", "control_edges": ["e1", "nothing", "c", "e2"]})";
    const std::string e1 = R"("e1": {"type": "ControlEdge", "start_point": "p1", "end_point": "p2"})";
    const std::string e2 = R"("e2": {"type": "SketchLine", "start_point": "p2", "end_point": "p3"})";
    const std::string circle = R"("c": {"type": "SketchCircle", "center_point": "p4", "radius": 1})";
    // In the first text all the edges come after the spline, so their ids can't be resolved while
    // the spline is being read. In the second, e2 comes before the spline and e1 after it. Both
    // must give e1, e2: the order is that of "control_edges", not the order of reading.
    for (const std::string& curves :
         {spline + ", " + e1 + ", " + e2 + ", " + circle, e2 + ", " + circle + ", " + spline + ", " + e1}) {
        SCOPED_TRACE(curves);
        JsonToViewConverter converter;
        converter.execute(withPoints(curves));
        EXPECT_TRUE(converter.logs().empty());
        const auto read = curveAs<ViewSpline>(converter, "s");
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->isDefinedByControlPoints());
        // Ids that name no line are passed over.
        const std::vector<std::shared_ptr<IViewLine>> expected = {curveAs<IViewLine>(converter, "e1"),
                                                                  curveAs<IViewLine>(converter, "e2")};
        EXPECT_EQ(read->controlEdges(), expected);
        // p2 joins the two control edges but has no role in the spline itself, so adopting the
        // edges must not link their points to the spline.
        EXPECT_EQ(linksTo(*pointOf(converter, "p2"), read), 0u);
    }
}

// A fitted spline through p1, p2, p3 (closed at p1 unless the extra members say otherwise) and handles.
std::string splineWithHandles(const std::string& handles, const std::string& splineExtra = "")
{
    // The extra members follow the fit points directly, so text passed for them has to begin with
    // its own comma. The handles get their comma here. They come after the spline in the text,
    // which the tests that look at edge positions rely on.
    return withPoints(fittedSpline(kFitPositions + splineExtra) + ", " + handles);
}

TEST(SketchJsonSplinesTest, TangentHandlesAreLinkedToTheirFitPoint)
{
    // The tangent has to be parallel to the line from start to end, but its length and sign are
    // free. For h1 the line is (20, 25) and the tangent (1, 1.25), with cross product 20 * 1.25 -
    // 25 * 1 = 0. For h2 the line is (-25, -15) against (25, 15), and for h3 it is (0, 40) against
    // (0, -1): both are opposed and accepted without a record.
    JsonToViewConverter converter;
    converter.execute(splineWithHandles(
        R"("h1": {"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 1, "y": 1.25},
                  "Curves": ["s"], "FitPoint": "p2"},
           "h2": {"type": "TangentHandle", "start_point": "p2", "end_point": "p0", "Tangent": {"x": 25, "y": 15},
                  "Curves": ["s"], "FitPoint": "p2"},
           "h3": {"type": "TangentHandle", "start_point": "p3", "end_point": "p4", "Tangent": {"y": -1},
                  "Curves": ["s"], "FitPoint": "p3", "construction_geom": true})"));
    ASSERT_TRUE(converter.logs().empty()) << records(converter).front();
    const auto spline = curveAs<ViewSpline>(converter, "s");
    const auto h1 = curveAs<ViewLine>(converter, "h1");
    const auto h2 = curveAs<ViewLine>(converter, "h2");
    const auto h3 = curveAs<ViewLine>(converter, "h3");
    ASSERT_NE(h3, nullptr);
    // The later handle of one fit point replaces the earlier one; both lines name the spline.
    EXPECT_EQ(spline->tangentHandle(0), nullptr);
    // The argument is the index in fitPoints, so 1 is p2 and 2 is p3. An index past the last fit
    // point gives null, as the query for 3 shows.
    EXPECT_EQ(spline->tangentHandle(1), h2);
    EXPECT_EQ(spline->tangentHandle(2), h3);
    EXPECT_EQ(spline->tangentHandle(3), nullptr);
    // h1 is included although h2 has taken its place on the spline. A replaced handle keeps its
    // own reference, so the two directions of the link don't always agree.
    for (const auto& handle : {h1, h2, h3}) {
        EXPECT_TRUE(handle->isTangentHandle());
        EXPECT_EQ(handle->associatedGeometry(), spline);
    }
    EXPECT_TRUE(h3->isConstruction());
    // The handles are lines of their own points, not fit points.
    EXPECT_EQ(linksTo(*pointOf(converter, "p4"), h1), 1u);
    // The one link is for p2's role as fit point. Two handles start there as well, but those links
    // lead to the handle lines.
    EXPECT_EQ(linksTo(*pointOf(converter, "p2"), spline), 1u);
}

TEST(SketchJsonSplinesTest, HandleAndSplineAreFreedWithTheirView)
{
    // The handle names its spline and the spline keeps its handle: one of the two links must not own, or
    // neither object is ever freed.
    std::vector<std::weak_ptr<IViewGeometry>> everything;
    {
        // The converter must go out of scope together with the view, since its id maps share
        // ownership of the same objects and would keep them alive.
        JsonToViewConverter converter;
        const auto view = converter.execute(splineWithHandles(
            R"("h": {"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
                     "Curves": ["s"], "FitPoint": "p2"})"));
        ASSERT_TRUE(converter.logs().empty());
        // This proves that the link from handle to spline really exists. Without it the check
        // below would pass even if the two had never been joined.
        ASSERT_EQ(curveAs<ViewLine>(converter, "h")->associatedGeometry(), curveAs<IViewGeometry>(converter, "s"));
        // Weak pointers observe the objects without owning them. The points are included because
        // they hold links to their curves, which could form a cycle of their own.
        everything.assign(view->edges().begin(), view->edges().end());
        everything.insert(everything.end(), view->points().begin(), view->points().end());
    }
    for (const auto& object : everything) {
        // The message is built only when the object is still alive, so lock() has something to
        // return there.
        EXPECT_TRUE(object.expired()) << "geometry " << object.lock()->id() << " outlives its view";
    }
}

TEST(SketchJsonSplinesTest, TangentHandleProblemsAreReported)
{
    struct Case {
        const char* handle;
        // Whether the handle's line is registered, and whether it ends up linked to the spline.
        bool registered;
        // This covers both directions: the spline's handle at fit point 1 and the line's
        // associated geometry.
        bool linked;
        std::vector<Record> records;
    };
    // A missing tangent is a warning and the handle is still linked; the other cases are errors
    // that prevent the link. "Curves" must hold exactly one entry, so naming the same spline twice
    // fails like an empty list. Missing "Curves" or "FitPoint" members also keep the handle out of
    // the id map, while ids that resolve to nothing usable don't. In the last case p4 is a real
    // point, but it is no fit point and coincides with none.
    const Case cases[] = {
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Curves": ["s"], "FitPoint": "p2"})",
         true,
         true,
         {{kWarning, "TangentHandle", "h", "TangentVector and Start-To-End vectors are not parallel"}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "Curves": [], "FitPoint": "p2"})",
         true,
         false,
         {{kError, "TangentHandle", "h", "Failed to find FitPointSpline"}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "Curves": ["s", "s"], "FitPoint": "p2"})",
         true,
         false,
         {{kError, "TangentHandle", "h", "Failed to find FitPointSpline"}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "FitPoint": "p2"})",
         false,
         false,
         {{kError, "TangentHandle", "h", noSuchNode("Curves")}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "Curves": ["s"]})",
         false,
         false,
         {{kError, "TangentHandle", "h", noSuchNode("FitPoint")}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "Curves": ["p2"], "FitPoint": "p2"})",
         true,
         false,
         {{kError, "TangentHandle", "h", "Failed to find Fit-Point-Spline or Fit-Point"}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "Curves": ["h"], "FitPoint": "p2"})",
         true,
         false,
         {{kError, "TangentHandle", "h", "Failed to find Fit-Point-Spline or Fit-Point"}}},
        {R"({"type": "TangentHandle", "start_point": "p2", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
             "Curves": ["s"], "FitPoint": "nowhere"})",
         true,
         false,
         {{kError, "TangentHandle", "h", "Failed to find Fit-Point-Spline or Fit-Point"}}},
        {R"({"type": "TangentHandle", "start_point": "p4", "end_point": "p3", "Tangent": {"y": 1},
             "Curves": ["s"], "FitPoint": "p4"})",
         true,
         false,
         {{kError, "TangentHandle", "h", "Failed to find Fit-Point"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.handle);
        JsonToViewConverter converter;
        // The explicit std::string is needed because two character pointers can't be joined with
        // +.
        const auto view = converter.execute(splineWithHandles(std::string(R"("h": )") + test.handle));
        EXPECT_EQ(records(converter), test.records);
        const auto spline = curveAs<ViewSpline>(converter, "s");
        ASSERT_NE(spline, nullptr);
        // The handle's line is made in every case and stays in the view.
        ASSERT_EQ(view->edges().size(), 2u);
        // The handle is taken by position, second after the spline, because in the unregistered
        // cases it can't be found by id. The size check before it guards this index.
        const auto line = std::dynamic_pointer_cast<ViewLine>(view->edges()[1]);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isTangentHandle());
        EXPECT_EQ(curveAs<ViewLine>(converter, "h") != nullptr, test.registered);
        EXPECT_EQ(spline->tangentHandle(1) == line, test.linked);
        EXPECT_EQ(line->associatedGeometry() == spline, test.linked);
    }
}

TEST(SketchJsonSplinesTest, HandleAtACoincidentPointTakesOverTheFitPoint)
{
    // p2 and q are both at (20, 15), and the reader has matched the fit position to p2. The handle
    // names q, which shows which of the two points was meant.
    JsonToViewConverter converter;
    converter.execute(splineWithHandles(
        R"("h": {"type": "TangentHandle", "start_point": "q", "end_point": "p4", "Tangent": {"x": 20, "y": 25},
                 "Curves": ["s"], "FitPoint": "q"})"));
    // The record carries the spline's type and id, not the handle's, because it is the spline's
    // mapping that gets corrected.
    const std::vector<Record> expected = {
        {kWarning, "SketchFittedSpline", "s", "Fit point mapped to wrong Sketch Point"}};
    EXPECT_EQ(records(converter), expected);
    const auto spline = curveAs<ViewSpline>(converter, "s");
    const auto q = pointOf(converter, "q");
    const auto p2 = pointOf(converter, "p2");
    ASSERT_EQ(spline->fitPoints().size(), 3u);
    EXPECT_EQ(spline->fitPoints()[1], q);
    EXPECT_EQ(linksTo(*q, spline), 1u);
    // p2 had no role other than fit point, so its link goes away with the replacement. The next
    // test covers a point that must keep its link.
    EXPECT_EQ(linksTo(*p2, spline), 0u);
    EXPECT_EQ(spline->tangentHandle(1), curveAs<IViewLine>(converter, "h"));
}

TEST(SketchJsonSplinesTest, ReplacedFitPointKeepsTheLinksOfItsOtherRoles)
{
    // The spline runs from p1 through p2 and back to p1; "q" lies on p2 and "p1b" on p1.
    JsonToViewConverter converter;
    // The std::string is spelled out because a bare literal converts to a std::filesystem::path
    // just as well, and this argument is JSON text. The three control points and degree 1 need 3 +
    // 1 + 1 = 5 knots.
    converter.execute(std::string(R"({"points": {"p1": {}, "p2": {"x": 20, "y": 15}, "p1b": {}, "p4": {"y": 9}},
        "curves": {"s": {"type": "SketchFittedSpline", "degree": 1, "periodic": false, "rational": false,
                         "knots": [0, 0, 1, 2, 2], "control_points": [{}, {"x": 20, "y": 15}, {}],
                         "fit_points": [{}, {"x": 20, "y": 15}, {}]},
                   "h": {"type": "TangentHandle", "start_point": "p1b", "end_point": "p4", "Tangent": {"y": 1},
                         "Curves": ["s"], "FitPoint": "p1b"}}})"));
    const auto spline = curveAs<ViewSpline>(converter, "s");
    ASSERT_NE(spline, nullptr);
    const auto p1 = pointOf(converter, "p1");
    const auto p1b = pointOf(converter, "p1b");
    // The first fit point p1 is replaced, but p1 is still the spline's start and end.
    ASSERT_EQ(spline->fitPoints().size(), 3u);
    EXPECT_EQ(spline->fitPoints()[0], p1b);
    EXPECT_EQ(spline->startPoint(), p1);
    // Removing p1's link along with fit point 0 would leave the spline's start and end without a
    // link back to the curve. The link may go only when no role is left.
    EXPECT_EQ(linksTo(*p1, spline), 1u);
    EXPECT_EQ(linksTo(*p1b, spline), 1u);
    EXPECT_EQ(spline->tangentHandle(0), curveAs<IViewLine>(converter, "h"));
}

TEST(SketchJsonSplinesTest, ConicsAreRationalQuadraticsWeightedByRho)
{
    // The rho member is given as text with its leading comma, so that an empty string leaves it
    // out altogether.
    struct Case {
        const char* rho;
        double expected;
        bool hasParameter;
        std::vector<Record> records;
    };
    // Only an object that describes a parameter counts as rho. An empty object and the bare number
    // 0.3 are treated like a missing member: 0.75 is used, one warning is recorded and the curve
    // is still made.
    const Case cases[] = {
        {R"(, "rho": {"name": "r1", "role": "rho", "value": 0.5, "type": "ModelParameter"})", 0.5, true, {}},
        {"", 0.75, false, {{kWarning, "SketchConicCurve", "k", "Rho parameter is missing. Using 0.75 as default"}}},
        {R"(, "rho": {})",
         0.75,
         false,
         {{kWarning, "SketchConicCurve", "k", "Rho parameter is missing. Using 0.75 as default"}}},
        {R"(, "rho": 0.3)",
         0.75,
         false,
         {{kWarning, "SketchConicCurve", "k", "Rho parameter is missing. Using 0.75 as default"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rho);
        JsonToViewConverter converter;
        const auto view = converter.execute(
            withPoints(std::string(R"("k": {"type": "SketchConicCurve", "start_point": "p1", "end_point": "p3",
                                             "apex_point": "p4")") +
                       test.rho + "}"));
        EXPECT_EQ(records(converter), test.records);
        const auto conic = curveAs<ViewConicCurve>(converter, "k");
        ASSERT_NE(conic, nullptr);
        EXPECT_EQ(conic->startPoint(), pointOf(converter, "p1"));
        EXPECT_EQ(conic->endPoint(), pointOf(converter, "p3"));
        EXPECT_EQ(conic->apexPoint(), pointOf(converter, "p4"));
        for (const char* id : {"p1", "p3", "p4"}) {
            EXPECT_EQ(linksTo(*pointOf(converter, id), conic), 1u);
        }
        EXPECT_DOUBLE_EQ(conic->rho(), test.expected);
        EXPECT_EQ(conic->rhoParameter() != nullptr, test.hasParameter);
        // The default value stays a plain number on the conic. Just the first case adds an entry
        // to the view's parameter table.
        EXPECT_EQ(SketchFixtures::parameterTable(*view)->parameters().size(), test.hasParameter ? 1u : 0u);
        const auto* nurbs = static_cast<const KrGeNurbCurve3d*>(conic->curve());
        ASSERT_TRUE(nurbs->isValid());
        EXPECT_EQ(nurbs->degree(), 2);
        // Three control points and degree 2 need 3 + 2 + 1 = 6 knots. Repeating both end knots
        // three times makes the curve start at p1 and end at p3 whatever the middle weight is.
        EXPECT_EQ(knotsOf(*conic), (std::vector<double>{0, 0, 0, 1, 1, 1}));
        EXPECT_DOUBLE_EQ(nurbs->weightAt(0), 1.0);
        // The apex weight is rho itself, so 0.5 in the first case and 0.75 in those that fall back
        // to the default.
        EXPECT_DOUBLE_EQ(nurbs->weightAt(1), test.expected);
        EXPECT_DOUBLE_EQ(nurbs->weightAt(2), 1.0);
        EXPECT_NEAR(distance(nurbs->controlPointAt(1), pointOf(converter, "p4")->position()), 0.0, kTol);
        EXPECT_NEAR(distance(nurbs->evalPoint(0.0), pointOf(converter, "p1")->position()), 0.0, kTol);
        EXPECT_NEAR(distance(nurbs->evalPoint(1.0), pointOf(converter, "p3")->position()), 0.0, kTol);
    }
}

TEST(SketchJsonSplinesTest, ConicWithoutItsPointsIsNotMade)
{
    // The rho member is complete here, so the parameter table would gain an entry if rho were read
    // before the points are checked. The table must stay empty when the conic is given up.
    JsonToViewConverter converter;
    const auto view = converter.execute(withPoints(R"("k": {"type": "SketchConicCurve", "start_point": "p1",
        "end_point": "p3", "apex_point": "nowhere", "rho": {"name": "r", "role": "rho", "value": 0.5, "type": "x"}})"));
    EXPECT_TRUE(view->edges().empty());
    EXPECT_TRUE(SketchFixtures::parameterTable(*view)->parameters().empty());
    const std::vector<Record> expected = {{kError, "SketchConicCurve", "k", "Start/End/ApexPoint is missing"}};
    EXPECT_EQ(records(converter), expected);
}

}  // namespace
}  // namespace Vemo
