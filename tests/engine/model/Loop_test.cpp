// Tests of loops: the curves they gather, the canonical shape of small sketches (and of near misses), the
// guards of the shape tests against missing points and foreign curves, the shape names, the
// single-contour test, and the view point locator the shape tests may ask instead of the view.
#include "vemo/engine/model/Loop.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeTol.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Points = std::vector<std::shared_ptr<ViewPoint>>;
using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// The dimension points (as the point generator makes them for the whole view) of the given view points.
DimensionPoints loopPointsOf(const Points& points, AutoDimensionViewData& data)
{
    // Runs over the whole view before the loop below, which passes only the view point to get and
    // so needs its dimension point to exist already. The result keeps the order of the given
    // points, and the order of a loop's curves follows from it.
    AnalysisFixtures::addDimensionPoints(data);
    DimensionPoints result;
    for (const auto& point : points) {
        result.push_back(NonFungibleDimensionPoint::get(point));
    }
    return result;
}

// Turns the point about the origin, counterclockwise for a positive angle, with z left at 0. For
// example (10, 0) turned by 30 degrees becomes about (8.66, 5), and (0, 5) becomes about (-2.5,
// 4.33).
KrGePoint3d rotated(double x, double y, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return KrGePoint3d(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a), 0);
}

// Corner i lies at the angle 360 * i / corners, so the first is at (cx + radius, cy) and the rest
// follow counterclockwise. Six corners at radius 4 give sides of length 4. The centre is not among
// the vertices; a caller that wants a point there adds it itself.
std::vector<KrGePoint3d> regularPolygon(int corners, double radius, double cx, double cy)
{
    std::vector<KrGePoint3d> vertices;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners;
        vertices.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a), 0);
    }
    return vertices;
}

// An outline of two lines and two arcs, tangent at every joint, the arcs 227 and 133 degrees: circles of
// radius 6 about the origin and 2 about (10, 0) joined by their outer tangents.
Points addCam(const std::shared_ptr<View>& view)
{
    // The direction from each centre to its upper tangent point. Its cosine is the difference of
    // the radii over the distance of the centres, (6 - 2) / 10 = 0.4, so phi is about 66.4
    // degrees. Using the same angle on both circles makes the joining line perpendicular to both
    // radii, hence tangent to both arcs.
    const double phi = std::acos(0.4);
    auto bigCentre = SketchFixtures::addPoint(view, 0, 0);
    auto smallCentre = SketchFixtures::addPoint(view, 10, 0);
    auto upperBig = SketchFixtures::addPoint(view, 6 * std::cos(phi), 6 * std::sin(phi));
    auto lowerBig = SketchFixtures::addPoint(view, 6 * std::cos(phi), -6 * std::sin(phi));
    auto upperSmall = SketchFixtures::addPoint(view, 10 + 2 * std::cos(phi), 2 * std::sin(phi));
    auto lowerSmall = SketchFixtures::addPoint(view, 10 + 2 * std::cos(phi), -2 * std::sin(phi));
    // The order of the end points selects the long way round: from 66.4 to 293.6 degrees is 227
    // degrees. The small arc runs from its lower to its upper point for the same reason, from
    // -66.4 to 66.4 degrees, which is 133.
    SketchFixtures::addArc(view, bigCentre, upperBig, lowerBig);
    SketchFixtures::addLine(view, lowerBig, lowerSmall);
    SketchFixtures::addArc(view, smallCentre, lowerSmall, upperSmall);
    SketchFixtures::addLine(view, upperSmall, upperBig);
    // Only the four joints are returned. The two centres stay in the view but are no points of the
    // loop.
    return {upperBig, lowerBig, lowerSmall, upperSmall};
}

// A quarter ring between radii 8 and 12 about the origin, closed by two half circles of radius 2.
Points addCircularSlot(const std::shared_ptr<View>& view)
{
    auto centre = SketchFixtures::addPoint(view, 0, 0);
    auto innerStart = SketchFixtures::addPoint(view, 8, 0);
    auto outerStart = SketchFixtures::addPoint(view, 12, 0);
    auto innerEnd = SketchFixtures::addPoint(view, 0, 8);
    auto outerEnd = SketchFixtures::addPoint(view, 0, 12);
    auto startCap = SketchFixtures::addPoint(view, 10, 0);
    auto endCap = SketchFixtures::addPoint(view, 0, 10);
    SketchFixtures::addArc(view, centre, outerStart, outerEnd);
    // From (0, 12) round to (0, 8) this cap bulges towards negative x, away from the ring. The
    // other cap runs from (8, 0) to (12, 0) and bulges towards negative y. With swapped end points
    // the caps would cut into the ring instead of closing it.
    SketchFixtures::addArc(view, endCap, outerEnd, innerEnd);
    SketchFixtures::addArc(view, centre, innerStart, innerEnd);
    SketchFixtures::addArc(view, startCap, innerStart, outerStart);
    return {innerStart, outerStart, outerEnd, innerEnd};
}

// One row of a shape table: a label for failure messages, a builder, and the shape expected both
// with and without a locator.
struct ShapeCase {
    std::string name;
    // Builds the sketch and returns the view points whose dimension points make the loop.
    std::function<Points(const std::shared_ptr<View>&)> build;
    VemoCanonicalShapeType shape;
};

// Builds each sketch in a view of its own, since some shapes depend on further points of the view
// and a leftover point from another case could change the answer.
void expectShapes(const std::vector<ShapeCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        const Points points = c.build(view);
        // Made only after the builder has run, so that the dimension points cover the finished
        // sketch.
        AutoDimensionViewData data(view);
        const Loop loop(loopPointsOf(points, data));
        // Comparing the names makes a failure readable. It also means that a value outside the
        // known shapes would pass as Unknown here, because both have that name.
        EXPECT_EQ(getLoopTypeString(loop.getShapeType()), getLoopTypeString(c.shape));
        // The same shape when the view's points are looked up through a locator of the view.
        const ViewPointLocator locator(view);
        // Reuses the dimension points of the first loop, so the locator is the only difference
        // between the two. The locator is handed over by address and is therefore declared before
        // the loop, which makes it outlive it.
        const Loop located(loop.points(), &locator);
        EXPECT_EQ(getLoopTypeString(located.getShapeType()), getLoopTypeString(c.shape));
        EXPECT_EQ(located.curves(), loop.curves());
    }
}

TEST(Loop, CanonicalShapesOfSmallSketches)
{
    using S = VemoCanonicalShapeType;
    expectShapes({
        {"circle with its centre",
         [](const auto& v) {
             // The centre alone makes the loop, so the circle has to be gathered through its
             // centre point.
             auto centre = SketchFixtures::addPoint(v, 3, 4);
             SketchFixtures::addCircle(v, centre, 2);
             return Points{centre};
         },
         S::Circle},
        {"ellipse with its centre",
         [](const auto& v) {
             auto centre = SketchFixtures::addPoint(v, 3, 4);
             SketchFixtures::addEllipse(v, centre, 5, 2);
             return Points{centre};
         },
         S::Ellipse},
        {"axis-aligned rectangle", [](const auto& v) { return SketchFixtures::addRectangle(v, 0, 0, 10, 5).corners; },
         S::TwoPointRectangle},
        {"rectangle turned by 30 degrees",
         [](const auto& v) {
             // The same 10 by 5 rectangle as in the case before, but its first side now runs from
             // (0, 0) to about (8.66, 5). Only the direction of the sides turns the two-point
             // shape into the three-point one.
             return AnalysisFixtures::addPolyline(
                 v, {rotated(0, 0, 30), rotated(10, 0, 30), rotated(10, 5, 30), rotated(0, 5, 30)});
         },
         S::ThreePointRectangle},
        {"rectangle with both diagonals",
         [](const auto& v) {
             auto rectangle = SketchFixtures::addRectangle(v, 0, 0, 10, 5);
             // The diagonals end at the corners, so the loop gathers them along with the four
             // sides, six curves in all.
             SketchFixtures::addLine(v, rectangle.corners[0], rectangle.corners[2]);
             SketchFixtures::addLine(v, rectangle.corners[1], rectangle.corners[3]);
             return rectangle.corners;
         },
         S::CenterRectangle},
        {"linear slot outline",
         [](const auto& v) {
             // The first four entries are the joints of the outline. Entries 4 and 5, the arc
             // centres, are left out here, and the next case shows that including them does not
             // change the shape.
             auto slot = AnalysisFixtures::addLinearSlot(v, 0, 10, 0, 3);
             return Points(slot.begin(), slot.begin() + 4);
         },
         S::OverallLinearSlot},
        {"linear slot with its arc centres",
         [](const auto& v) { return AnalysisFixtures::addLinearSlot(v, 0, 10, 0, 3); }, S::OverallLinearSlot},
        {"linear slot with a centre line and a point at its middle",
         [](const auto& v) {
             auto slot = AnalysisFixtures::addLinearSlot(v, 0, 10, 0, 3);
             SketchFixtures::addLine(v, slot[4], slot[5]);
             // The point is halfway between the arc centres at x = 0 and x = 10. It is not among
             // the returned points, so the shape test can find it only by looking through the view
             // or by asking the locator.
             SketchFixtures::addPoint(v, 5, 0);
             return slot;
         },
         S::MidpointLinearSlot},
        {"linear slot with a centre line only",
         [](const auto& v) {
             // Differs from the case above only in the missing point at (5, 0), which is what
             // separates the two slot shapes.
             auto slot = AnalysisFixtures::addLinearSlot(v, 0, 10, 0, 3);
             SketchFixtures::addLine(v, slot[4], slot[5]);
             return slot;
         },
         S::CenterCenterLinearSlot},
        {"circular slot", addCircularSlot, S::CircularSlot},
        {"regular hexagon with its centre point",
         [](const auto& v) {
             // Coincides with the centre of the hexagon but is not returned with the corners, so
             // it has to be found in the view. The same hexagon without this point is Unknown in
             // the near misses.
             SketchFixtures::addPoint(v, 2, 1);
             return AnalysisFixtures::addPolyline(v, regularPolygon(6, 4, 2, 1));
         },
         S::Polygon},
        {"equilateral triangle with its centre point",
         [](const auto& v) {
             SketchFixtures::addPoint(v, -1, -1);
             return AnalysisFixtures::addPolyline(v, regularPolygon(3, 4, -1, -1));
         },
         S::Polygon},
    });
}

TEST(Loop, NearMissesAreUnknown)
{
    using S = VemoCanonicalShapeType;
    expectShapes({
        {"one point with one line",
         [](const auto& v) {
             // The far end of the line stays out of the returned points, which leaves a loop of
             // one point and one curve, as for a circle, but with a curve of the wrong kind.
             auto a = SketchFixtures::addPoint(v, 0, 0);
             SketchFixtures::addLine(v, a, SketchFixtures::addPoint(v, 4, 0));
             return Points{a};
         },
         S::Unknown},
        {"one point with a half circle",
         [](const auto& v) {
             // The loop's point is the start of the arc, not its centre, so the arc is gathered
             // through an end point here.
             auto a = SketchFixtures::addPoint(v, 4, 0);
             SketchFixtures::addArc(v, SketchFixtures::addPoint(v, 0, 0), a, SketchFixtures::addPoint(v, -4, 0));
             return Points{a};
         },
         S::Circle},  // one point and one circular arc count as a circle
        {"a point alone", [](const auto& v) { return Points{SketchFixtures::addPoint(v, 1, 1)}; }, S::Unknown},
        {"trapezoid with two right angles",
         [](const auto& v) {
             // The right angles are at (0, 0) and (0, 5). The slanted side from (10, 0) to (6, 5)
             // makes about 51 and 129 degrees at the other two corners, so a test that stopped
             // after two right angles would take this for a rectangle.
             return AnalysisFixtures::addPolyline(v, {{0, 0, 0}, {10, 0, 0}, {6, 5, 0}, {0, 5, 0}});
         },
         S::Unknown},
        {"two lines and two arcs that are no half circles", addCam, S::Unknown},
        {"regular hexagon without a centre point",
         [](const auto& v) { return AnalysisFixtures::addPolyline(v, regularPolygon(6, 4, 2, 1)); }, S::Unknown},
        {"hexagon with one side longer",
         [](const auto& v) {
             SketchFixtures::addPoint(v, 0, 0);
             auto vertices = regularPolygon(6, 4, 0, 0);
             // Moves the first corner from (4, 0) to (4.01, 0), which stretches the first and the
             // last side from 4 to about 4.005. That is far above a tolerance of 1e-6, and the
             // centre point is present, so the unequal sides alone rule out the polygon.
             vertices[0].x += 0.01;
             return AnalysisFixtures::addPolyline(v, vertices);
         },
         S::Unknown},
        {"no points", [](const auto&) { return Points{}; }, S::Unknown},
    });
}

TEST(Loop, MissingViewPointsMeanNotThisShape)
{
    using S = VemoCanonicalShapeType;
    expectShapes({
        {"slot whose left arc lost its end point",
         [](const auto& v) {
             auto slot = AnalysisFixtures::addLinearSlot(v, 0, 10, 0, 3);
             for (const auto& curve : v->edges()) {
                 // Selects the arc by its start point, because the view holds two arcs and only
                 // one starts at joint 3. If none matched, the outline would stay whole and the
                 // case would fail with OverallLinearSlot instead of passing unnoticed.
                 if (auto arc = std::dynamic_pointer_cast<ViewCircArc>(curve); arc && arc->startPoint() == slot[3]) {
                     SketchFixtures::setEndPoints(*arc, arc->startPoint(), nullptr);
                 }
             }
             return Points(slot.begin(), slot.begin() + 4);
         },
         S::Unknown},
        {"hexagon whose first side lost its start point",
         [](const auto& v) {
             // With the centre point in place the hexagon would be a Polygon, so the lost start
             // point is the only reason for Unknown.
             SketchFixtures::addPoint(v, 0, 0);
             auto corners = AnalysisFixtures::addPolyline(v, regularPolygon(6, 4, 0, 0));
             // The polyline brings the first curves into this view, so the front edge is its first
             // side and the cast to a line succeeds.
             auto first = std::dynamic_pointer_cast<ViewLine>(v->edges().front());
             SketchFixtures::setEndPoints(*first, nullptr, first->endPoint());
             return corners;
         },
         S::Unknown},
    });

    // A dimension point without view points among the loop's points: the centre test cannot place it.
    auto view = SketchFixtures::makeView();
    // This point and the six corners would make a Polygon on their own. The two entries appended
    // below are what has to turn the answer to Unknown.
    SketchFixtures::addPoint(view, 0, 0);
    const auto corners = AnalysisFixtures::addPolyline(view, regularPolygon(6, 4, 0, 0));
    AutoDimensionViewData data(view);
    DimensionPoints points = loopPointsOf(corners, data);
    points.push_back(std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{}));
    // A null entry has to be passed over while the curves are gathered as well as in the shape
    // tests.
    points.push_back(nullptr);
    const Loop loop(points);
    EXPECT_EQ(loop.getShapeType(), VemoCanonicalShapeType::Unknown);
    // The six sides are still gathered through the real corners; neither of the appended entries
    // adds or hides a curve.
    EXPECT_EQ(loop.curves().size(), 6u);
}

TEST(Loop, RectangleWhoseFirstCurveIsNoLineIsThreePoint)
{
    // Three corners of a rectangle pass the rectangle test; the fourth point is the centre of an arc, so
    // the loop's first curve is that arc, which must not be read as a line.
    auto view = SketchFixtures::makeView();
    auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    auto centre = SketchFixtures::addPoint(view, 20, 0);
    SketchFixtures::addArc(view, centre, SketchFixtures::addPoint(view, 22, 0), SketchFixtures::addPoint(view, 18, 0));
    AutoDimensionViewData data(view);
    // The centre is listed first because curves are gathered in the order of the points. That puts
    // the arc ahead of the sides the three corners bring.
    const Loop loop(loopPointsOf({centre, rectangle.corners[0], rectangle.corners[1], rectangle.corners[2]}, data));
    // Stops the test here if nothing was gathered, since front() on an empty vector is undefined.
    ASSERT_FALSE(loop.curves().empty());
    EXPECT_EQ(loop.curves().front()->type(), GeometryType::CircArc);
    // The sides lie along the axes, and the four corners alone would give TwoPointRectangle. With
    // an arc in front there is no first line whose direction could show that.
    EXPECT_EQ(loop.getShapeType(), VemoCanonicalShapeType::ThreePointRectangle);
}

TEST(Loop, GathersEachConnectedCurveOnceInDiscoveryOrder)
{
    auto view = SketchFixtures::makeView();
    auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    AutoDimensionViewData data(view);
    const DimensionPoints points = loopPointsOf(rectangle.corners, data);
    const Loop loop(points);
    // Corner 0 brings side 0 and side 3, corner 1 side 1, corner 2 side 2.
    const std::vector<std::shared_ptr<IViewCurve>> expected{rectangle.sides[0], rectangle.sides[3], rectangle.sides[1],
                                                            rectangle.sides[2]};
    // Compares the pointers including their order. Each side touches two corners, so a loop that
    // did not drop repeats would hold eight curves instead of four.
    EXPECT_EQ(loop.curves(), expected);
    EXPECT_EQ(loop.points(), points);
    EXPECT_FALSE(loop.isStandalonePointLoop());
    // Gathering sets neither a datum nor contours; both are given to a loop afterwards through its
    // setters.
    EXPECT_EQ(loop.datum(), nullptr);
    EXPECT_TRUE(loop.contours().empty());

    // Given curves and points are kept as they are, without a shape.
    const Loop given(loop.curves(), points);
    EXPECT_EQ(given.curves(), expected);
    EXPECT_EQ(given.getShapeType(), VemoCanonicalShapeType::Unknown);

    // Copies share the objects.
    Loop copy = loop;
    // The datum pointer belongs to each loop, so setting it on the copy leaves the original
    // without one, although both refer to the same curves and points.
    copy.set_datum(points[1]);
    EXPECT_EQ(copy.datum(), points[1]);
    EXPECT_EQ(loop.datum(), nullptr);
    EXPECT_EQ(copy.curves(), loop.curves());
    EXPECT_EQ(copy.getShapeType(), VemoCanonicalShapeType::TwoPointRectangle);
}

TEST(Loop, StandalonePointLoop)
{
    auto view = SketchFixtures::makeView();
    auto point = SketchFixtures::addPoint(view, 1, 2);
    AutoDimensionViewData data(view);
    const Loop loop(loopPointsOf({point}, data));
    EXPECT_TRUE(loop.isStandalonePointLoop());
    // A lone point is reported by isStandalonePointLoop and not through the shape, even though the
    // shape names include SinglePoint.
    EXPECT_EQ(loop.getShapeType(), VemoCanonicalShapeType::Unknown);
}

TEST(Loop, SingleContourLoop)
{
    auto view = SketchFixtures::makeView();
    auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    AutoDimensionViewData data(view);
    const DimensionPoints p = loopPointsOf(rectangle.corners, data);
    const auto& s = rectangle.sides;
    // Each edge ends at the point where the next one starts, and the last returns to p[0].
    const std::vector<ContourEdge> closed{
        {s[0], p[0], p[1]}, {s[1], p[1], p[2]}, {s[2], p[2], p[3]}, {s[3], p[3], p[0]}};
    // Stops at p[3] and leaves out s[3], so it covers three of the four curves of the loop made
    // from p.
    const std::vector<ContourEdge> open{{s[0], p[0], p[1]}, {s[1], p[1], p[2]}, {s[2], p[2], p[3]}};

    struct Case {
        std::string name;
        std::vector<std::shared_ptr<Contour>> contours;
        bool single;
    };
    const std::vector<Case> cases{
        {"no contour", {}, false},
        {"closed contour over every curve", {std::make_shared<Contour>(closed)}, true},
        {"open contour missing a curve", {std::make_shared<Contour>(open)}, false},
        {"two contours", {std::make_shared<Contour>(closed), std::make_shared<Contour>(open)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop(p);
        // The cases are const, so the list is copied first to have something that can be moved
        // into the loop.
        auto contours = c.contours;
        loop.setContours(std::move(contours));
        EXPECT_EQ(loop.isSingleContourLoop(), c.single);
    }

    // An open chain of three curves over four points is a single contour of a three-curve loop.
    const Loop three({s[0], s[1], s[2]}, p);
    Loop withOpen = three;
    withOpen.addContour(std::make_shared<Contour>(open));
    // The same open contour was refused above for a loop of four curves. What counts is that the
    // one contour covers the curves of the loop, not that it is closed.
    EXPECT_TRUE(withOpen.isSingleContourLoop());
}

TEST(Loop, ShapeNames)
{
    struct Case {
        int32_t value;
        const char* text;
    };
    // Pins the number of each shape as well as its name, so inserting or reordering enumerators
    // fails here. The values 12 and -1 lie just outside the range and have to fall back to
    // Unknown.
    const std::vector<Case> cases{
        {0, "Unknown"},
        {1, "SinglePoint"},
        {2, "Circle"},
        {3, "TwoPointRectangle"},
        {4, "ThreePointRectangle"},
        {5, "CenterRectangle"},
        {6, "CenterCenterLinearSlot"},
        {7, "OverallLinearSlot"},
        {8, "MidpointLinearSlot"},
        {9, "CircularSlot"},
        {10, "Ellipse"},
        {11, "Polygon"},
        {12, "Unknown"},
        {-1, "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getLoopTypeString(static_cast<VemoCanonicalShapeType>(c.value)), c.text) << c.value;
    }
}

TEST(ViewPointLocator, FindsAPointWithinTheShapeTolerance)
{
    // Points placed on both sides of the locator's buckets (two tolerances wide), far from the origin,
    // and where coordinates give no bucket.
    auto view = SketchFixtures::makeView();
    const double inf = std::numeric_limits<double>::infinity();
    // With buckets 2e-6 wide, (2e-6, 4e-6) sits on a bucket corner, so points close to it fall
    // into different buckets. At 1e18 the bucket number would be about 5e23, beyond a 64-bit
    // integer, and infinity has no number at all.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {0, 0}, {2e-6, 4e-6}, {-1e-6, 3.999e-6}, {1e6 + 0.25, -7e5}, {1e18, 1e18}, {inf, 0}}) {
        SketchFixtures::addPoint(view, x, y);
    }
    const ViewPointLocator locator(view);
    EXPECT_EQ(locator.view(), view.get());
    struct Case {
        double x, y;
        bool found;
    };
    // For example, (2.6e-6, 3.4e-6) lies one bucket below the point at (2e-6, 4e-6), yet only
    // about 0.85e-6 from it, so looking into the query's own bucket is not enough. The case at
    // 1e18 must still be found although its coordinates give no bucket.
    const Case cases[] = {
        {0, 0, true},
        {0.9e-6, 0, true},
        {0, -0.99e-6, true},
        {1.1e-6, 0, false},
        {2e-6 + 0.6e-6, 4e-6 - 0.6e-6, true},   // within 0.85e-6 across a bucket corner
        {2e-6 + 0.8e-6, 4e-6 + 0.8e-6, false},  // 1.13e-6 away
        {-1.5e-6, 3.5e-6, true},
        {1e6 + 0.25 + 5e-7, -7e5, true},
        {1e6 + 0.25 + 5e-6, -7e5, false},
        {1e18, 1e18, true},
        {inf, 0, false},  // no distance to infinity is within the tolerance
        {std::nan(""), 0, false},
        {5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // As the walk over every view point answers.
        bool walked = false;
        for (const auto& point : view->points()) {
            walked |= point->position().isEqualTo(KrGePoint3d(c.x, c.y, 0), KrGeTol(1e-6, 1e-6));
        }
        // Checks the table against the plain walk first, so that a wrong expectation can be told
        // from a wrong answer of the locator.
        EXPECT_EQ(walked, c.found);
        EXPECT_EQ(locator.hasPointAt(KrGePoint3d(c.x, c.y, 0)), c.found);
    }
    // A locator without a view can be made and asked; it has no points and answers false.
    const ViewPointLocator none(nullptr);
    EXPECT_FALSE(none.hasPointAt(KrGePoint3d(0, 0, 0)));
}

}  // namespace
}  // namespace Vemo
