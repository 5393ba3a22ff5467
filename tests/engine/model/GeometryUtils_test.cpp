// Tests of the geometric predicates and comparators: tolerant orderings, curve kind tests, tangents,
// tangency at dimension points, extents and their cache, the chain of views and coordinate grouping.
#include "vemo/engine/model/GeometryUtils.h"

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeKnotVector.h"
#include "vemo/krge/KrGeLine3d.h"

#include "support/GeometryExpectations.h"
#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// Tolerance handed to expectPoint and expectVector. It is a thousand times tighter than the 1e-6
// at which the comparators and curve queries work, so a result that is merely close enough for the
// engine still fails here.
constexpr double kTol = 1e-9;
// Computed at start-up, because std::acos is not a constant expression in standard C++.
const double kPi = std::acos(-1.0);

// Overload for a dimension point that stands for several view points, or for none. An empty list
// has to be passed as a typed vector, since a bare {} would fit both overloads.
std::shared_ptr<NonFungibleDimensionPoint> dimensionPoint(const std::vector<std::shared_ptr<IViewPoint>>& points)
{
    return std::make_shared<NonFungibleDimensionPoint>(points);
}

std::shared_ptr<NonFungibleDimensionPoint> dimensionPoint(const std::shared_ptr<IViewPoint>& point)
{
    return std::make_shared<NonFungibleDimensionPoint>(point);
}

// A linked host line from (0, 0) to (1, 0) whose geometry was derived from the source.
std::shared_ptr<HostStubs::StubDerivedLine> derivedHostLine(std::shared_ptr<IViewGeometry> source)
{
    // The line's own geometry differs from that of the sources used in the tests as an object, so
    // a pointer comparison can tell which of the two curves a query returned. The source may be a
    // curve, a point or null.
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0));
    parts.id = 1;
    parts.isLinked = true;
    return std::make_shared<HostStubs::StubDerivedLine>(std::move(parts), std::move(source));
}

// ---------------------------------------------------------------------------------------------
// Comparators

TEST(DoubleComparator, PrecedesOnlyBeyondTheTolerance)
{
    // One comparison: precedes is the expected answer to "does a come before b", which holds only
    // when b exceeds a by more than the tolerance.
    struct Case {
        double tolerance;
        double a;
        double b;
        bool precedes;
    };
    // For example, 0.0 precedes 1.5e-6 because the gap is larger than 1e-6, while swapping the two
    // gives a negative gap and false. In the zero tolerance row 1e-15 is several times the spacing
    // of doubles just above 1 (about 2.2e-16), so the sum really is a different value.
    const std::vector<Case>
        cases{
            {1e-6, 0.0, 1e-6, false},  // the bound itself is equivalent
            {1e-6, 0.0, 1.5e-6, true},     {1e-6, 1.5e-6, 0.0, false}, {1e-6, 3.0, 3.0, false},
            {1e-6, -5.0, 5.0, true},       {0.1, 0.0, 0.05, false},    {0.1, 0.0, 0.2, true},
            {0.0, 1.0, 1.0 + 1e-15, true},  // zero tolerance: the plain order
        };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleComparator(c.tolerance)(c.a, c.b), c.precedes) << c.a << " < " << c.b << " tol " << c.tolerance;
    }
    // The default tolerance is part of the contract: a container built with a default comparator
    // groups at 1e-6.
    EXPECT_DOUBLE_EQ(DoubleComparator().tolerance, 1e-6);
}

// The ordering is lexicographic in x, y, z: a later coordinate is looked at only when all earlier
// ones are within the tolerance, and coordinates after the deciding one have no say.
TEST(KrGePoint3dComparator, FirstCoordinateBeyondTheToleranceDecides)
{
    // Both directions are recorded, because one false alone cannot tell "equivalent" from "comes
    // after".
    struct Case {
        std::string name;
        KrGePoint3d a;
        KrGePoint3d b;
        bool precedes;
        bool follows;
    };
    // In the second row x is 5e-7 larger in a, which an exact order would take as "a follows". The
    // tolerant one passes over it, and y decides with 1 against 2, whatever z holds. In the fourth
    // row each difference lies on the bound of 1e-6, which still counts as equal.
    const std::vector<Case> cases{
        {"x decides", {0, 9, 9}, {1, 0, 0}, true, false},
        {"x within, y decides", {5e-7, 1, 9}, {0, 2, 0}, true, false},
        {"x and y within, z decides", {0, 0, 3}, {5e-7, -5e-7, 2}, false, true},
        {"all within: equivalent", {0, 0, 0}, {1e-6, -1e-6, 1e-6}, false, false},
        {"same point", {1, 2, 3}, {1, 2, 3}, false, false},
    };
    // Both argument orders go through the same comparator, so two false answers together mean that
    // a keyed container would treat the points as one key.
    const KrGePoint3dComparator less(1e-6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(less(c.a, c.b), c.precedes);
        EXPECT_EQ(less(c.b, c.a), c.follows);
    }
}

TEST(Comparators, KeyedContainersGroupWithinTheToleranceUnderTheFirstKey)
{
    // The comparator object carries the tolerance, so it is passed to the map's constructor; the
    // template argument alone would only select the default tolerance.
    std::map<double, int, DoubleComparator> byValue{DoubleComparator(1e-6)};
    byValue[1.0] = 1;
    byValue[1.0000005] += 10;  // joins the entry keyed 1.0
    // This value is 2e-6 from the key 1.0, beyond the tolerance, so it opens a second entry.
    byValue[1.000002] = 100;
    ASSERT_EQ(byValue.size(), 2u);
    // The key stays as first inserted: operator[] finds an equivalent entry and changes only its
    // value, here 1 + 10 = 11.
    EXPECT_DOUBLE_EQ(byValue.begin()->first, 1.0);
    EXPECT_EQ(byValue.begin()->second, 11);
    // Lookup is tolerant from below as well: 0.9999995 lies 5e-7 under the key 1.0.
    EXPECT_NE(byValue.find(0.9999995), byValue.end());

    std::map<KrGePoint3d, int, KrGePoint3dComparator> byPoint{KrGePoint3dComparator(1e-6)};
    byPoint[KrGePoint3d(1, 1, 0)] = 1;
    // Both x and y are off by 5e-7 in opposite directions, and neither decides, so this reaches
    // the existing entry and raises it from 1 to 2 without touching its key.
    byPoint[KrGePoint3d(1 + 5e-7, 1 - 5e-7, 0)] += 1;
    ASSERT_EQ(byPoint.size(), 1u);
    EXPECT_DOUBLE_EQ(byPoint.begin()->first.x, 1.0);
    EXPECT_EQ(byPoint.begin()->second, 2);
}

// Three values a, a + 0.7e-6 and a + 1.4e-6 on one axis: each neighbour lies within the tolerance of the
// next, the two ends do not, so equivalence under the tolerant orderings does not carry over from one
// neighbour to the next. Grouping then depends on which value arrives first and keys a group.
TEST(Comparators, ChainOfNeighboursWithinTheToleranceIsNotOneClass)
{
    // Near 10 the spacing of doubles is about 2e-15, far below the offsets used, so rounding does
    // not blur the comparisons with 1e-6.
    const double a = 10.0;
    const std::vector<double> chain{a, a + 0.7e-6, a + 1.4e-6};

    const DoubleComparator less(1e-6);
    EXPECT_FALSE(less(chain[0], chain[1]));
    EXPECT_FALSE(less(chain[1], chain[0]));
    EXPECT_FALSE(less(chain[1], chain[2]));
    EXPECT_FALSE(less(chain[2], chain[1]));
    // The ends are 1.4e-6 apart, more than the tolerance, so this is the one pair of the three
    // that is ordered.
    EXPECT_TRUE(less(chain[0], chain[2]));
    EXPECT_FALSE(less(chain[2], chain[0]));

    // The chain along each axis in turn, the other coordinates equal.
    auto pointOnAxis = [](int axis, double value) {
        // The base coordinates are the same for every point, so only the chosen axis can decide.
        // The conditional expression below yields the coordinate itself, not a copy, which is why
        // it can be assigned to.
        KrGePoint3d point(1.0, 2.0, 3.0);
        (axis == 0 ? point.x : axis == 1 ? point.y : point.z) = value;
        return point;
    };
    // For the y and z axes this also shows that the comparator passes on to the later coordinates
    // with the tolerance still applied.
    const KrGePoint3dComparator pointLess(1e-6);
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE("axis " + std::to_string(axis));
        const KrGePoint3d p0 = pointOnAxis(axis, chain[0]);
        const KrGePoint3d p1 = pointOnAxis(axis, chain[1]);
        const KrGePoint3d p2 = pointOnAxis(axis, chain[2]);
        EXPECT_FALSE(pointLess(p0, p1));
        EXPECT_FALSE(pointLess(p1, p0));
        EXPECT_FALSE(pointLess(p1, p2));
        EXPECT_FALSE(pointLess(p2, p1));
        EXPECT_TRUE(pointLess(p0, p2));
        EXPECT_FALSE(pointLess(p2, p0));
    }

    // sortDimensionPoints keys each group with its first member's coordinate, so the input order decides.
    // (The middle value arriving after both ends is equivalent to both keys; which group it joins is the
    // map's search, not a rule, so that order is not pinned.)
    struct Case {
        // One input order with the grouping it leads to. The keys are listed in ascending order,
        // as the map iterates, and groups[g] belongs to keys[g] with its members in input order.
        std::string name;
        std::vector<int> order;  // indices into the chain, in input order
        std::vector<double> keys;
        std::vector<std::vector<int>> groups;
    };
    // Trace of the descending row: index 2 arrives first and keys a group, index 1 is 0.7e-6 away
    // and joins it, and index 0 is 1.4e-6 away and opens its own. Its key is smaller, so that
    // group comes first on iteration although it was made last.
    const std::vector<Case> cases{
        {"ascending: the middle joins the first, the last stands apart",
         {0, 1, 2},
         {chain[0], chain[2]},
         {{0, 1}, {2}}},
        {"middle first: one group of three under the middle's key", {1, 0, 2}, {chain[1]}, {{1, 0, 2}}},
        {"descending: the middle joins the last, the first stands apart",
         {2, 1, 0},
         {chain[0], chain[2]},
         {{0}, {2, 1}}},
    };
    for (int axis = 0; axis < 3; ++axis) {
        // The points are made once for each axis and shared by all input orders, so the
        // comparisons below can rely on pointer identity.
        auto view = SketchFixtures::makeView();
        std::vector<std::shared_ptr<NonFungibleDimensionPoint>> points;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            points.push_back(dimensionPoint(View::makePoint(view, pointOnAxis(axis, chain[i]), i)));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + ", axis " + std::to_string(axis));
            std::vector<std::shared_ptr<NonFungibleDimensionPoint>> input;
            for (int index : c.order) {
                input.push_back(points[index]);
            }
            const auto groups = sortDimensionPoints(axis, input);
            // A fatal check, because the loop below indexes keys and groups by position and would
            // run past their ends if there were more groups than expected.
            ASSERT_EQ(groups.size(), c.keys.size());
            std::size_t g = 0;
            for (const auto& [key, members] : groups) {
                // Exact comparison on purpose: the key is the first member's own coordinate, not a
                // mean or a rounded value.
                EXPECT_EQ(key, c.keys[g]);
                std::vector<std::shared_ptr<NonFungibleDimensionPoint>> expected;
                for (int index : c.groups[g]) {
                    expected.push_back(points[index]);
                }
                // Shared pointers compare by address, so this checks which points are in the group
                // and in what order, not merely where they lie.
                EXPECT_EQ(members, expected);
                ++g;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Curve kind tests

TEST(CurveKinds, KindTestsFollowTheGeometryLibrary)
{
    const KrGeLineSeg3d segment(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0));
    const KrGeLine3d line(KrGePoint3d(0, 0, 0), KrGeVector3d(1, 0, 0));
    const KrGeCircArc3d circle(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, 1.0);
    // This arc covers one radian, while the constructor without angles used for the circle gives
    // the full turn. Both must count as "circle or arc".
    const KrGeCircArc3d arc(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 1.0, 0.0, 1.0);
    const KrGeEllipArc3d ellipse(KrGePoint3d(0, 0, 0), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0);
    // Degree 1 with two control points needs 2 + 1 + 1 = 4 knots. The spline is geometrically the
    // straight piece from (0, 0) to (1, 1), yet it is not a line segment: the tests go by the kind
    // of curve, not by its shape.
    KrGeKnotVector knots;
    for (double k : {0.0, 0.0, 1.0, 1.0}) {
        knots.append(k);
    }
    const KrGeNurbCurve3d spline(1, knots, KrGePoint3dArray{{0, 0, 0}, {1, 1, 0}});

    struct Case {
        std::string name;
        // Points at the local curves above, or is null; the cases own nothing.
        const KrGeCurve3d* curve;
        bool lineSegment;
        bool circleOrArc;
    };
    const std::vector<Case> cases{
        {"segment", &segment, true, false},    {"unbounded line", &line, false, false},
        {"full circle", &circle, false, true}, {"arc", &arc, false, true},
        {"ellipse", &ellipse, false, false},   {"spline", &spline, false, false},
        {"null", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isLineSegment(c.curve), c.lineSegment);
        EXPECT_EQ(isCircleOrArc(c.curve), c.circleOrArc);
        // Dimensioning accepts exactly the union of the two kinds, so the expectation is derived
        // from them. Unbounded lines, ellipses and splines are refused, and so is null.
        EXPECT_EQ(isValidCurveTypeForDimensioning(c.curve), c.lineSegment || c.circleOrArc);
    }
}

TEST(CurveKinds, HorizontalAndVerticalSegments)
{
    // Horizontal and vertical exclude each other; both are false for a slanted segment and for one
    // without a direction.
    struct Case {
        std::string name;
        KrGePoint3d start;
        KrGePoint3d end;
        bool horizontal;
        bool vertical;
    };
    // The sense of travel does not matter, so each axis appears in both directions. A segment of
    // zero length has no direction and is neither, although both of its coordinate differences are
    // zero.
    const std::vector<Case> cases{
        {"along +x", {0, 0, 0}, {5, 0, 0}, true, false},
        {"along -x", {5, 1, 0}, {0, 1, 0}, true, false},
        {"along +y", {2, 0, 0}, {2, 3, 0}, false, true},
        {"along -y", {2, 3, 0}, {2, -3, 0}, false, true},
        {"diagonal", {0, 0, 0}, {1, 1, 0}, false, false},
        {"slope 1e-9 is within 1e-8", {0, 0, 0}, {1, 1e-9, 0}, true, false},
        {"slope 1e-7 is beyond 1e-8", {0, 0, 0}, {1, 1e-7, 0}, false, false},
        {"zero length", {1, 1, 0}, {1, 1, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // First the bare geometry, then the same end points as a view curve, so the two levels are
        // held to the same answers.
        const KrGeLineSeg3d segment(c.start, c.end);
        EXPECT_EQ(isHorizontalLineSeg(&segment), c.horizontal);
        EXPECT_EQ(isVerticalLineSeg(&segment), c.vertical);

        // A fresh view for each case keeps the curves of one case out of the next and lets the
        // numbers 100 and 101 be used again.
        auto view = SketchFixtures::makeView();
        auto line =
            SketchFixtures::addLine(view, View::makePoint(view, c.start, 100), View::makePoint(view, c.end, 101));
        EXPECT_EQ(isHorizontalCurve(line), c.horizontal);
        EXPECT_EQ(isVerticalCurve(line), c.vertical);
    }
    EXPECT_FALSE(isHorizontalLineSeg(nullptr));
    EXPECT_FALSE(isVerticalLineSeg(nullptr));
}

TEST(CurveKinds, OnlyLineSegmentsAreHorizontalOrVerticalCurves)
{
    // Three view curves that must be refused for different reasons: the wrong kind, no geometry at
    // all, and a null pointer.
    auto view = SketchFixtures::makeView();
    auto centre = SketchFixtures::addPoint(view, 0, 0);
    // An arc whose chord is horizontal.
    auto arc = SketchFixtures::addArc(view, centre, SketchFixtures::addPoint(view, 1, 0),
                                      SketchFixtures::addPoint(view, -1, 0));
    // The view curve exists but carries no geometry, so the check has to cope with a missing curve
    // as well as with a missing view curve.
    auto withoutGeometry = View::makeLine(view, nullptr, 50);
    for (const std::shared_ptr<IViewCurve>& curve :
         std::vector<std::shared_ptr<IViewCurve>>{arc, withoutGeometry, nullptr}) {
        EXPECT_FALSE(isHorizontalCurve(curve));
        EXPECT_FALSE(isVerticalCurve(curve));
    }
}

TEST(CurveKinds, LinesIntersect)
{
    // The reference segment covers x from 0 to 2 on y = 0. The second segment crosses it at (1,
    // 0); the ones at x = 3 would meet only its extension, one unit past its end.
    const KrGeLineSeg3d horizontal(KrGePoint3d(0, 0, 0), KrGePoint3d(2, 0, 0));
    const KrGeLineSeg3d crossing(KrGePoint3d(1, -1, 0), KrGePoint3d(1, 1, 0));
    const KrGeLineSeg3d shortOf(KrGePoint3d(3, -1, 0), KrGePoint3d(3, 1, 0));
    // Unbounded in y, so only the limits of the horizontal segment can prevent an intersection
    // here.
    const KrGeLine3d carrier(KrGePoint3d(3, -1, 0), KrGeVector3d(0, 1, 0));
    const KrGeLineSeg3d parallel(KrGePoint3d(0, 1, 0), KrGePoint3d(2, 1, 0));
    const KrGeTol tol(1e-6, 1e-6);

    EXPECT_TRUE(doLinesIntersect(&horizontal, &crossing, tol));
    EXPECT_FALSE(doLinesIntersect(&horizontal, &shortOf, tol));  // the segments stop short
    EXPECT_FALSE(doLinesIntersect(&horizontal, &carrier, tol));  // the segment stops short of the line
    EXPECT_FALSE(doLinesIntersect(&horizontal, &parallel, tol));
    EXPECT_FALSE(doLinesIntersect(nullptr, &crossing, tol));
    EXPECT_FALSE(doLinesIntersect(&horizontal, nullptr, tol));
}

// ---------------------------------------------------------------------------------------------
// Curve queries

TEST(CurveQueries, TangentIsTheFirstDerivative)
{
    // The segment's derivative is the whole vector (4 - 1, 5 - 1, 0) = (3, 4, 0) of length 5, so
    // callers that need a direction of unit length must normalise it. The query point (2.5, 3) is
    // the segment's middle.
    const KrGeLineSeg3d segment(KrGePoint3d(1, 1, 0), KrGePoint3d(4, 5, 0));
    // The reference axis and both angles are given, so angle 0 is known to lie at (2, 0).
    const KrGeCircArc3d circle(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.0, 2 * kPi);

    KrGeVector3d tangent;
    ASSERT_TRUE(getTangent(&segment, KrGePoint3d(2.5, 3, 0), tangent));
    expectVector(tangent, 3, 4, 0, kTol);  // end minus start, not normalised

    // At angle a of a counter-clockwise circle of radius r: r (-sin a, cos a, 0).
    ASSERT_TRUE(getTangent(&circle, KrGePoint3d(2, 0, 0), tangent));
    expectVector(tangent, 0, 2, 0, kTol);
    // A quarter turn on, at 90 degrees: 2 (-1, 0, 0). The length of the tangent is the radius.
    ASSERT_TRUE(getTangent(&circle, KrGePoint3d(0, 2, 0), tangent));
    expectVector(tangent, -2, 0, 0, kTol);
}

TEST(CurveQueries, TangentFailsOffTheCurveUnlessTheToleranceAllows)
{
    const KrGeLineSeg3d segment(KrGePoint3d(0, 0, 0), KrGePoint3d(2, 0, 0));
    // A marker value. The check after the four failing calls shows that a failure leaves the
    // output argument as it was, so callers must look at the return value before they use it.
    KrGeVector3d tangent(7, 7, 7);
    EXPECT_FALSE(getTangent(&segment, KrGePoint3d(1, 0.05, 0), tangent));
    EXPECT_FALSE(getTangent(&segment, KrGePoint3d(1, 2e-6, 0), tangent));  // beyond the default 1e-6
    EXPECT_FALSE(getTangent(&segment, KrGePoint3d(3, 0, 0), tangent));     // beyond the segment's end
    EXPECT_FALSE(getTangent(nullptr, KrGePoint3d(1, 0, 0), tangent));
    expectVector(tangent, 7, 7, 7, kTol);

    // Only the first of the two values is raised. It is the one that governs how far the point may
    // lie from the curve: 0.05 fails with the default and passes with 0.1.
    const KrGeTol loose(0.1, 1e-6);
    ASSERT_TRUE(getTangent(&segment, KrGePoint3d(1, 0.05, 0), tangent, &loose));
    // The tangent is that of the segment itself; the point's sideways offset adds no y component.
    expectVector(tangent, 2, 0, 0, kTol);
    EXPECT_TRUE(getTangent(&segment, KrGePoint3d(1, 5e-7, 0), tangent));  // within the default
}

TEST(CurveQueries, CurvatureIsTheSecondDerivative)
{
    const KrGeLineSeg3d segment(KrGePoint3d(0, 0, 0), KrGePoint3d(2, 0, 0));
    // Radius 2 about (1, 1), so angle 0 is at (3, 1). The second derivative there has length 2 and
    // points at the centre. It is not the reciprocal of the radius, which would be 0.5.
    const KrGeCircArc3d circle(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.0, 2 * kPi);
    KrGeVector3d curvature;
    // A straight segment succeeds with a zero vector, so a zero result does not mean failure.
    ASSERT_TRUE(getCurvature(&segment, KrGePoint3d(1, 0, 0), curvature));
    expectVector(curvature, 0, 0, 0, kTol);
    // -r (cos a, sin a, 0) at angle 0.
    ASSERT_TRUE(getCurvature(&circle, KrGePoint3d(3, 1, 0), curvature));
    expectVector(curvature, -2, 0, 0, kTol);
    // The centre lies one radius, 2 units, away from the curve, so there is no parameter to
    // evaluate at.
    EXPECT_FALSE(getCurvature(&circle, KrGePoint3d(0, 0, 0), curvature));
    EXPECT_FALSE(getCurvature(nullptr, KrGePoint3d(0, 0, 0), curvature));
}

TEST(CurveQueries, MidPointOfTheParameterInterval)
{
    const KrGeLineSeg3d segment(KrGePoint3d(0, 0, 0), KrGePoint3d(4, 2, 0));
    // The interval runs from 0 to a quarter turn, so its middle is 45 degrees, where both
    // coordinates are the square root of one half.
    const KrGeCircArc3d quarter(KrGePoint3d(0, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 1.0, 0.0, kPi / 2);
    const KrGeLine3d unbounded(KrGePoint3d(3, 4, 0), KrGeVector3d(1, 0, 0));

    expectPoint(getMidPointOnCurve(&segment), 2, 1, 0, kTol);
    expectPoint(getMidPointOnCurve(&quarter), std::sqrt(0.5), std::sqrt(0.5), 0, kTol);
    // The interval of an unbounded line gives the element 0: its base point.
    expectPoint(getMidPointOnCurve(&unbounded), 3, 4, 0, kTol);
    // Null gives the origin, which is also a possible midpoint; callers that must tell the two
    // apart have to check the pointer themselves.
    expectPoint(getMidPointOnCurve(nullptr), 0, 0, 0, kTol);
}

TEST(CurveQueries, UnboundedCurveOfEachKind)
{
    // The centres lie off the origin and the radii differ from 1, so a result that fell back to
    // default values would not pass.
    const KrGeCircArc3d circle(KrGePoint3d(1, 2, 0), KrGeVector3d::kZAxis, 3.0);
    const KrGeCircArc3d arc(KrGePoint3d(1, 2, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 3.0, 0.0, 1.0);
    const KrGeEllipArc3d ellipticalArc(KrGePoint3d(0, 0, 0), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 4.0, 2.0, 0.0,
                                       1.0);
    const KrGeLineSeg3d segment(KrGePoint3d(1, 1, 0), KrGePoint3d(3, 1, 0));

    auto fromCircle = getUnboundedCurve(&circle);
    ASSERT_NE(fromCircle, nullptr);
    // Even a circle that is already complete comes back as a separate object, never as the
    // argument itself. The cast only gives both pointers the same type.
    EXPECT_NE(fromCircle.get(), static_cast<const KrGeCurve3d*>(&circle));
    // The type has to be asserted before the static_cast below, which does no check of its own; a
    // mismatch must end the test first.
    ASSERT_EQ(fromCircle->type(), KrGe::kCircArc3d);
    EXPECT_TRUE(fromCircle->isClosed());
    expectPoint(static_cast<const KrGeCircArc3d&>(*fromCircle).center(), 1, 2, 0, kTol);

    // The arc spans one radian. Its unbounded form is the full circle, which keeps the centre, the
    // radius and the normal.
    auto fromArc = getUnboundedCurve(&arc);
    ASSERT_NE(fromArc, nullptr);
    ASSERT_EQ(fromArc->type(), KrGe::kCircArc3d);
    EXPECT_TRUE(fromArc->isClosed());
    const auto& fullCircle = static_cast<const KrGeCircArc3d&>(*fromArc);
    expectPoint(fullCircle.center(), 1, 2, 0, kTol);
    EXPECT_DOUBLE_EQ(fullCircle.radius(), 3.0);
    expectVector(fullCircle.normal(), 0, 0, 1, kTol);

    // The same for an ellipse: both radii and the direction of the major axis survive, and only
    // the angular limits go.
    auto fromEllipse = getUnboundedCurve(&ellipticalArc);
    ASSERT_NE(fromEllipse, nullptr);
    ASSERT_EQ(fromEllipse->type(), KrGe::kEllipArc3d);
    EXPECT_TRUE(fromEllipse->isClosed());
    const auto& fullEllipse = static_cast<const KrGeEllipArc3d&>(*fromEllipse);
    EXPECT_DOUBLE_EQ(fullEllipse.majorRadius(), 4.0);
    EXPECT_DOUBLE_EQ(fullEllipse.minorRadius(), 2.0);
    expectVector(fullEllipse.majorAxis(), 1, 0, 0, kTol);

    auto fromSegment = getUnboundedCurve(&segment);
    ASSERT_NE(fromSegment, nullptr);
    ASSERT_EQ(fromSegment->type(), KrGe::kLine3d);
    EXPECT_TRUE(fromSegment->isOn(KrGePoint3d(100, 1, 0)));  // beyond the segment
    // The line's base point is the segment's start.
    expectPoint(static_cast<const KrGeLinearEnt3d&>(*fromSegment).pointOnLine(), 1, 1, 0, kTol);

    KrGeKnotVector knots;
    for (double k : {0.0, 0.0, 1.0, 1.0}) {
        knots.append(k);
    }
    // An open spline has no unbounded form here, so the answer is null, as it is for null input.
    // Callers must test the result before using it.
    const KrGeNurbCurve3d openSpline(1, knots, KrGePoint3dArray{{0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(getUnboundedCurve(&openSpline), nullptr);
    EXPECT_EQ(getUnboundedCurve(nullptr), nullptr);
}

TEST(CurveQueries, SourceCurveOfDerivedGeometry)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto source = SketchFixtures::addLine(view, a, SketchFixtures::addPoint(view, 1, 0));

    EXPECT_EQ(sourceGeCurve(nullptr), nullptr);
    EXPECT_EQ(sourceGeCurve(source), nullptr);  // sketch geometry has no source
    // Pointer identity: the result is the source's own curve, not a copy and not the derived
    // line's. The stub is a temporary, but the test still holds the source, so the pointer stays
    // valid.
    EXPECT_EQ(sourceGeCurve(derivedHostLine(source)), source->curve());
    // A source that is view geometry but not a curve is treated like no source at all.
    EXPECT_EQ(sourceGeCurve(derivedHostLine(a)), nullptr);  // the source is a point
    EXPECT_EQ(sourceGeCurve(derivedHostLine(nullptr)), nullptr);
}

TEST(CurveQueries, EdgeDirectionPointsFromEndToStart)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto b = SketchFixtures::addPoint(view, 2, 0);
    auto line = SketchFixtures::addLine(view, a, b);
    // Start minus end: (0, 0) - (2, 0). This is the opposite sense to getTangent, which gives end
    // minus start for a segment, so the two must not be mixed without a change of sign.
    expectVector(edgeDirection(*line), -2, 0, 0, kTol);

    auto slanted =
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 1, 1), SketchFixtures::addPoint(view, 4, 5));
    expectVector(edgeDirection(*slanted), -3, -4, 0, kTol);

    // With one end point missing there is no difference to take, and the result falls back to the
    // unit x vector. The line's real direction was (-2, 0, 0), so the fallback cannot be confused
    // with a leftover result.
    SketchFixtures::setEndPoints(*line, a, nullptr);
    expectVector(edgeDirection(*line), 1, 0, 0, kTol);
    // A full circle takes the same fallback.
    auto circle = SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 5, 5), 1);
    expectVector(edgeDirection(*circle), 1, 0, 0, kTol);
}

// ---------------------------------------------------------------------------------------------
// Tangency points

TEST(TangencyPoint, LineMeetingAnArcTangentially)
{
    // The line runs along y = 0 into (2, 0), where an arc about (2, 1) starts heading along +x.
    auto view = SketchFixtures::makeView();
    auto start = SketchFixtures::addPoint(view, 0, 0);
    // Both curves are given this same view point. The tangency test receives only the point, so
    // the curves that meet there are found through it.
    auto joint = SketchFixtures::addPoint(view, 2, 0);
    SketchFixtures::addLine(view, start, joint);
    SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 2, 1), joint, SketchFixtures::addPoint(view, 3, 1));

    KrGeVector3d tangent;
    // Asserted, because the tangent is meaningful only after success.
    ASSERT_TRUE(isTangencyPoint(dimensionPoint(joint), tangent));
    expectVector(tangent, 2, 0, 0, kTol);  // the line's first derivative: end minus start
}

TEST(TangencyPoint, JointOfTwoViewPointsAtOnePlace)
{
    // The line's end and the arc's start are different view points at the same place.
    auto view = SketchFixtures::makeView();
    // Two separate objects with equal coordinates. Neither view point alone joins both curves;
    // only a dimension point holding the two brings them together.
    auto lineEnd = SketchFixtures::addPoint(view, 2, 0);
    auto arcStart = SketchFixtures::addPoint(view, 2, 0);
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), lineEnd);
    SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 2, -1), arcStart,
                           SketchFixtures::addPoint(view, 1, -1));
    // The line's derivative is (2, 0, 0) and the arc's is (-1, 0, 0). Tangency asks for parallel
    // directions and not for the same sense, so curves that double back on each other qualify too.
    KrGeVector3d tangent;
    // The arc about (2, -1) from angle 90 degrees heads along -x: parallel to the line.
    EXPECT_TRUE(isTangencyPoint(dimensionPoint({lineEnd, arcStart}), tangent));
}

TEST(TangencyPoint, CasesThatAreNotTangencies)
{
    auto view = SketchFixtures::makeView();
    // Two sides meet at right angles in each corner, so the derivatives there are perpendicular.
    const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 4, 2);

    // A line that meets an arc at a kink: the line arrives at (6, 0) going along +y, the arc about (6, 1)
    // leaves it heading along +x.
    auto kink = SketchFixtures::addPoint(view, 6, 0);
    // The line's derivative is (0, 3, 0) and the arc's is (1, 0, 0) at the joint: the curves share
    // a point but not a direction.
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 6, -3), kink);
    SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 6, 1), kink, SketchFixtures::addPoint(view, 7, 1));

    // A centre point belongs to its curve but does not lie on it; it is one radius away, so there
    // is no tangent to take there. The same holds for the circle and the ellipse that follow.
    auto arcCentre = SketchFixtures::addPoint(view, 10, 0);
    SketchFixtures::addArc(view, arcCentre, SketchFixtures::addPoint(view, 11, 0),
                           SketchFixtures::addPoint(view, 10, 1));
    auto circleCentre = SketchFixtures::addPoint(view, 20, 0);
    SketchFixtures::addCircle(view, circleCentre, 2);
    auto ellipseCentre = SketchFixtures::addPoint(view, 30, 0);
    SketchFixtures::addEllipse(view, ellipseCentre, 3, 1);

    // The only curve here is a line. That is not enough for a tangency, in contrast to the end of
    // a single arc, which the next test accepts.
    auto lineEnd = SketchFixtures::addPoint(view, 40, 1);
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 40, 0), lineEnd);
    auto alone = SketchFixtures::addPoint(view, 50, 0);

    // A point that must be refused; the null entry at the end of the list checks that the pointer
    // itself is tested.
    struct Case {
        std::string name;
        std::shared_ptr<NonFungibleDimensionPoint> point;
    };
    const std::vector<Case> cases{
        {"rectangle corner", dimensionPoint(rectangle.corners[0])},
        {"line meeting an arc at a kink", dimensionPoint(kink)},
        {"centre of an arc", dimensionPoint(arcCentre)},
        {"centre of a full circle", dimensionPoint(circleCentre)},
        {"centre of an ellipse", dimensionPoint(ellipseCentre)},
        {"end of a single line", dimensionPoint(lineEnd)},
        {"point without curves", dimensionPoint(alone)},
        {"dimension point without view points", dimensionPoint(std::vector<std::shared_ptr<IViewPoint>>{})},
        {"null dimension point", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared anew in each round and not examined afterwards, since only the refusal is
        // checked here.
        KrGeVector3d tangent;
        EXPECT_FALSE(isTangencyPoint(c.point, tangent));
    }
}

TEST(TangencyPoint, EndOfASingleArcGivesTheArcsTangent)
{
    auto view = SketchFixtures::makeView();
    // The arc starts at angle 0 with radius 3. One arc alone is enough for a tangency, and its own
    // derivative is the result.
    auto start = SketchFixtures::addPoint(view, 3, 0);
    SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 0, 0), start, SketchFixtures::addPoint(view, 0, 3));
    KrGeVector3d tangent;
    ASSERT_TRUE(isTangencyPoint(dimensionPoint(start), tangent));
    expectVector(tangent, 0, 3, 0, kTol);  // r (-sin 0, cos 0, 0)
}

TEST(TangencyPoint, StraightContinuationOfTwoLines)
{
    auto view = SketchFixtures::makeView();
    // The lines have lengths 1 and 2, so their derivatives (1, 0, 0) and (2, 0, 0) are parallel
    // but differ in length. The length of the result shows which of them supplied it: the line
    // added first.
    auto middle = SketchFixtures::addPoint(view, 1, 0);
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), middle);
    SketchFixtures::addLine(view, middle, SketchFixtures::addPoint(view, 3, 0));
    KrGeVector3d tangent;
    ASSERT_TRUE(isTangencyPoint(dimensionPoint(middle), tangent));
    expectVector(tangent, 1, 0, 0, kTol);
}

TEST(TangencyPoint, DestroyedCurvesTakeNoPart)
{
    auto view = SketchFixtures::makeView();
    // The living arc alone makes this a tangency point, as in the test of a single arc.
    auto start = SketchFixtures::addPoint(view, 3, 0);
    SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 0, 0), start, SketchFixtures::addPoint(view, 0, 3));
    // A crossing line that no longer exists.
    auto gone = View::makeLine(nullptr, std::make_unique<KrGeLineSeg3d>(KrGePoint3d(3, 0, 0), KrGePoint3d(3, 5, 0)), 0);
    // The line was made with a null view, and gone is the only reference to it that the test
    // holds. After the reset, start has been linked to a curve that the test no longer keeps.
    SketchFixtures::linkCurve(start, gone);
    gone.reset();
    KrGeVector3d tangent;
    EXPECT_TRUE(isTangencyPoint(dimensionPoint(start), tangent));
}

// ---------------------------------------------------------------------------------------------
// Engine helpers

TEST(TolCompare, OneOnlyStrictlyInsideTheTolerance)
{
    // Unlike a three-way comparison, the result is a flag: 1 when the magnitude of the value is
    // below the tolerance, 0 otherwise.
    struct Case {
        double value;
        double tolerance;
        int expected;
    };
    // A magnitude equal to the tolerance gives 0, so a zero tolerance accepts nothing, not even
    // 0.0. Every comparison with NaN is false, which is why it falls on the 0 side as well.
    const std::vector<Case> cases{
        {0.5e-6, 1e-6, 1}, {1e-6, 1e-6, 0}, {-0.5e-6, 1e-6, 1}, {-1e-6, 1e-6, 0},
        {0.0, 0.0, 0},     {0.0, 1e-6, 1},  {-2.0, 1.0, 0},     {std::numeric_limits<double>::quiet_NaN(), 1.0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tolCompare(c.value, c.tolerance), c.expected) << c.value << " tol " << c.tolerance;
    }
}

// Runs viewChain and returns plain pointers, which compare by identity and print well in a
// failure. They stay valid because the calling test holds the views. The list is taken by value,
// so viewChain extends a copy and the caller's list is left alone.
std::vector<const IView*> chainOf(const std::shared_ptr<IView>& start, std::list<std::shared_ptr<IView>> chain = {})
{
    viewChain(start, chain);
    std::vector<const IView*> result;
    for (const auto& view : chain) {
        result.push_back(view.get());
    }
    return result;
}

TEST(ViewChain, BreadthFirstFromTheRoot)
{
    // The tree is root with children a and b, and a with child c. Level by level that gives root,
    // a, b, c; a depth-first walk would list c before b.
    auto root = SketchFixtures::makeView();
    auto a = SketchFixtures::makeView();
    auto b = SketchFixtures::makeView();
    auto c = SketchFixtures::makeView();
    SketchFixtures::addChildView(root, a);
    SketchFixtures::addChildView(root, b);
    SketchFixtures::addChildView(a, c);

    const std::vector<const IView*> expected{root.get(), a.get(), b.get(), c.get()};
    // The starting view does not shape the result: the walk first climbs to the root and then
    // lists the whole tree, siblings included.
    EXPECT_EQ(chainOf(root), expected);
    EXPECT_EQ(chainOf(c), expected);  // from the grandchild: the root first
    EXPECT_EQ(chainOf(b), expected);
}

TEST(ViewChain, SingleViewAndNullView)
{
    auto single = SketchFixtures::makeView();
    EXPECT_EQ(chainOf(single), std::vector<const IView*>{single.get()});
    // Null adds nothing to the list and is not itself listed.
    EXPECT_TRUE(chainOf(nullptr).empty());
}

TEST(ViewChain, AppendsToWhatTheChainHolds)
{
    // This view has no link to the others, so it can appear in the result only because it was in
    // the list beforehand.
    auto earlier = SketchFixtures::makeView();
    auto root = SketchFixtures::makeView();
    auto child = SketchFixtures::makeView();
    SketchFixtures::addChildView(root, child);
    const std::vector<const IView*> expected{earlier.get(), root.get(), child.get()};
    // The start is the child, yet the root still comes before it; what was already in the list
    // stays in front.
    EXPECT_EQ(chainOf(child, {earlier}), expected);
}

TEST(ViewChain, ViewReachedTwiceIsListedOnce)
{
    // A diamond: c is a child of both a and b.
    auto root = SketchFixtures::makeView();
    auto a = SketchFixtures::makeView();
    auto b = SketchFixtures::makeView();
    auto c = SketchFixtures::makeView();
    SketchFixtures::addChildView(root, a);
    SketchFixtures::addChildView(root, b);
    SketchFixtures::addChildView(a, c);
    // The second link makes c reachable along two paths. Without a check for views already listed
    // it would appear twice, once under a and once under b.
    SketchFixtures::addChildView(b, c);
    const std::vector<const IView*> expected{root.get(), a.get(), b.get(), c.get()};
    EXPECT_EQ(chainOf(root), expected);
    EXPECT_EQ(chainOf(c), expected);
}

TEST(ViewChain, CyclicLinksEnd)
{
    // Child links root -> a -> b -> a; the parent links of a and b point at each other.
    auto root = SketchFixtures::makeView();
    auto a = SketchFixtures::makeView();
    auto b = SketchFixtures::makeView();
    SketchFixtures::addChildView(root, a);
    SketchFixtures::addChildView(a, b);
    // This closes the cycle and also replaces root as a's parent by b, so a climb that starts at a
    // no longer reaches root. Clearing b's children at the end is enough to undo the cycle, as a
    // then keeps b but b no longer keeps a.
    SketchFixtures::addChildView(b, a);

    // From root the walk lists a, then b, and stops there because b's only child, a, is already
    // listed.
    const std::vector<const IView*> fromRoot{root.get(), a.get(), b.get()};
    EXPECT_EQ(chainOf(root), fromRoot);
    // Climbing from a: a's parent is b, b's parent is a; the climb stops at b.
    const std::vector<const IView*> fromA{b.get(), a.get()};
    EXPECT_EQ(chainOf(a), fromA);

    // A view that is its own child and parent.
    auto self = SketchFixtures::makeView();
    // The shortest cycle, in both directions: the climb must end at once and the walk must not
    // list the view again.
    SketchFixtures::addChildView(self, self);
    EXPECT_EQ(chainOf(self), std::vector<const IView*>{self.get()});

    // Break the strong cycles the test built.
    SketchFixtures::clearChildViews(b);
    SketchFixtures::clearChildViews(self);
}

TEST(SortDimensionPoints, GroupsByOneCoordinateUnderTheFirstMembersKey)
{
    auto view = SketchFixtures::makeView();
    // The second value is 5e-7 from the first and joins it. The third is only 7e-7 from the second
    // but 1.2e-6 from the key 0.0, so it stands apart: distance is measured to the key, not to the
    // latest member.
    const std::vector<double> xs{0.0, 0.0000005, 0.0000012, 5.0};
    std::vector<std::shared_ptr<IViewPoint>> viewPoints;
    std::vector<std::shared_ptr<NonFungibleDimensionPoint>> points;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The other coordinates vary so that only the chosen axis groups.
        viewPoints.push_back(View::makePoint(view, KrGePoint3d(xs[i], 10.0 * i, -3.0 * i), i));
        points.push_back(dimensionPoint(viewPoints.back()));
    }

    // The axis index is 0 for x, 1 for y and 2 for z.
    const auto groups = sortDimensionPoints(0, points);
    ASSERT_EQ(groups.size(), 3u);
    auto it = groups.begin();
    EXPECT_EQ(it->first, 0.0);
    EXPECT_EQ(it->second, (std::vector<std::shared_ptr<NonFungibleDimensionPoint>>{points[0], points[1]}));
    ++it;
    EXPECT_EQ(it->first, 0.0000012);
    EXPECT_EQ(it->second, (std::vector<std::shared_ptr<NonFungibleDimensionPoint>>{points[2]}));
    ++it;
    EXPECT_EQ(it->first, 5.0);
    EXPECT_EQ(it->second, (std::vector<std::shared_ptr<NonFungibleDimensionPoint>>{points[3]}));

    // The overload for bare view points has to group in the same way as the one for dimension
    // points.
    const auto viewGroups = sortDimensionPoints(0, viewPoints);
    ASSERT_EQ(viewGroups.size(), 3u);
    EXPECT_EQ(viewGroups.begin()->second, (std::vector<std::shared_ptr<IViewPoint>>{viewPoints[0], viewPoints[1]}));

    // Along y every point is apart; along z too, in ascending order.
    const auto byY = sortDimensionPoints(1, points);
    ASSERT_EQ(byY.size(), 4u);
    EXPECT_EQ(byY.begin()->second.front(), points[0]);
    // The z values are 0, -3, -6 and -9, so the ascending keys reverse the input order and the
    // last point comes first.
    const auto byZ = sortDimensionPoints(2, points);
    ASSERT_EQ(byZ.size(), 4u);
    EXPECT_EQ(byZ.begin()->second.front(), points[3]);
    EXPECT_EQ(byZ.rbegin()->second.front(), points[0]);
}

TEST(SortDimensionPoints, KeepsInputOrderWithinAGroupAndSkipsNulls)
{
    auto view = SketchFixtures::makeView();
    auto first = dimensionPoint(SketchFixtures::addPoint(view, 2.0, 0));
    auto second = dimensionPoint(SketchFixtures::addPoint(view, 1.0, 0));
    // 4e-7 above the first point's x, hence in its group, although a point of another group stands
    // between them in the input.
    auto third = dimensionPoint(SketchFixtures::addPoint(view, 2.0000004, 0));
    // The null entry is dropped without ending the run or opening a group. The groups are ordered
    // by key, so 1.0 comes before 2.0 although 2.0 arrived first.
    const auto groups = sortDimensionPoints(0, {first, nullptr, second, third});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.begin()->first, 1.0);
    EXPECT_EQ(groups.rbegin()->first, 2.0);
    EXPECT_EQ(groups.rbegin()->second, (std::vector<std::shared_ptr<NonFungibleDimensionPoint>>{first, third}));
    // The empty vector is typed because the function is overloaded on the element type.
    EXPECT_TRUE(sortDimensionPoints(0, std::vector<std::shared_ptr<NonFungibleDimensionPoint>>{}).empty());
}

// ---------------------------------------------------------------------------------------------
// Extents

TEST(Extents, FreshBoxIsInverted)
{
    const Extents extents;
    // The largest finite double. The minimum starts at the top of the range and the maximum at the
    // bottom, so the first point added replaces both. Neighbouring doubles are so far apart at
    // this size that kTol amounts to a demand for equality.
    const double big = 1.7976931348623157e308;
    expectPoint(extents.minPoint(), big, big, big, kTol);
    expectPoint(extents.maxPoint(), -big, -big, -big, kTol);
}

TEST(Extents, AddPointAndAddExtGrowTheBox)
{
    // Each axis is treated on its own: after the two points the minimum (1, -1, -2) mixes
    // coordinates of both, and it is not one of the points that were added.
    Extents first;
    first.addPoint(KrGePoint3d(1, 5, -2));
    first.addPoint(KrGePoint3d(3, -1, 0));
    expectPoint(first.minPoint(), 1, -1, -2, kTol);
    expectPoint(first.maxPoint(), 3, 5, 0, kTol);

    Extents second;
    second.addPoint(KrGePoint3d(-4, 2, 7));
    // Merging with (-4, 2, 7) moves only the x minimum and the z maximum; y stays between -1 and
    // 5.
    first.addExt(second);
    expectPoint(first.minPoint(), -4, -1, -2, kTol);
    expectPoint(first.maxPoint(), 3, 5, 7, kTol);

    // A fresh box has its limits at the wrong extremes, so it loses every minimum and maximum
    // comparison, and merging it changes nothing.
    Extents unchanged = second;
    unchanged.addExt(Extents());
    expectPoint(unchanged.minPoint(), -4, 2, 7, kTol);
    expectPoint(unchanged.maxPoint(), -4, 2, 7, kTol);
}

TEST(Extents, ViewExtentsAreTheBoxOfTheCurves)
{
    auto view = SketchFixtures::makeView();
    const Extents empty = getViewExtents(view);
    // Minimum above maximum is the sign of an empty box. Callers have to check for it before they
    // take a width or a centre.
    EXPECT_GT(empty.minPoint().x, empty.maxPoint().x);

    // Points without curves take no part; a circle contributes its whole box.
    SketchFixtures::addPoint(view, 100, 100);
    // The circle covers x from -7 to -3 and y from -1 to 3, the line x from -10 to -8 and y from
    // -3 to 4. Together that is (-10, -3) to (-3, 4), with the circle supplying the right edge.
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, -5, 1), 2);
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, -10, 4), SketchFixtures::addPoint(view, -8, -3));
    View::makeLine(view, nullptr, 99);  // a curve without geometry is skipped

    const Extents extents = getViewExtents(view);
    expectPoint(extents.minPoint(), -10, -3, 0, kTol);
    // A maximum that started from zero instead of from the inverted box would stay at 0 in x.
    expectPoint(extents.maxPoint(), -3, 4, 0, kTol);  // all curves lie at negative x
    // The overload for a list of curves must agree with the one that takes the view.
    const Extents ofList = getViewExtents(view->edges());
    expectPoint(ofList.minPoint(), -10, -3, 0, kTol);
    expectPoint(ofList.maxPoint(), -3, 4, 0, kTol);
    // A null view gives the inverted box, whose minimum is a huge positive number. The null is
    // typed so that the overload for a view is chosen.
    EXPECT_GT(getViewExtents(std::shared_ptr<IView>()).minPoint().x, 0.0);
}

TEST(Extents, ExtentsOfDimensionPoints)
{
    auto view = SketchFixtures::makeView();
    const auto points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>{
        dimensionPoint(SketchFixtures::addPoint(view, 1, 2)), nullptr,
        dimensionPoint(SketchFixtures::addPoint(view, -3, 7)),
        dimensionPoint(std::vector<std::shared_ptr<IViewPoint>>{})};
    // The null entry and the dimension point without view points are passed over. If either
    // counted as the origin, the y minimum would be 0 instead of 2.
    const Extents extents = getExtents(points);
    expectPoint(extents.minPoint(), -3, 2, 0, kTol);
    expectPoint(extents.maxPoint(), 1, 7, 0, kTol);
}

TEST(Extents, CachedExtentsAreComputedOnceAndKept)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 2, 1));

    // The result is a reference, not a copy, so the address can be compared with that of the
    // second call.
    const Extents& first = getCachedViewExtents(view);
    expectPoint(first.maxPoint(), 2, 1, 0, kTol);
    // The cache lives in the view's implementation object and is filled by the first request.
    EXPECT_TRUE(view->impl()->cachedExtents.has_value());

    // The geometry changes; the cache does not.
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 9, 9));
    // The second request returns the stored box although the view now reaches (9, 9). Code that
    // needs the present extents after a change must call getViewExtents, which computes them anew.
    const Extents& second = getCachedViewExtents(view);
    EXPECT_EQ(&first, &second);
    expectPoint(second.maxPoint(), 2, 1, 0, kTol);
    expectPoint(getViewExtents(view).maxPoint(), 9, 9, 0, kTol);

    // A null view has no place for a cache, yet the function still returns a reference, here to an
    // inverted box.
    const Extents& none = getCachedViewExtents(nullptr);
    EXPECT_GT(none.minPoint().x, none.maxPoint().x);
}

}  // namespace
}  // namespace Vemo
