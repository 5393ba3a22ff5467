// Curve-curve intersections (tangency and overlap rules, order along the
// first curve, the projected-point use with a Z line) and least distances
// between curves.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::kPi;
using krgetest::pointNear;

namespace {

using CurvePtr = std::shared_ptr<KrGeCurve3d>;

// Shared ownership lets one curve serve several table rows, and lets rows be copied out of an
// initializer list, which a unique_ptr member would prevent.
CurvePtr seg(KrGePoint3d a, KrGePoint3d b)
{
    return std::make_shared<KrGeLineSeg3d>(a, b);
}
CurvePtr line(KrGePoint3d p, KrGeVector3d v)
{
    return std::make_shared<KrGeLine3d>(p, v);
}
// The radius comes before the normal here, unlike in the KrGeCircArc3d constructor, so that the
// common circle in the XY plane needs two arguments.
CurvePtr circle(KrGePoint3d c, double r, KrGeVector3d n = KrGeVector3d::kZAxis)
{
    return std::make_shared<KrGeCircArc3d>(c, n, r);
}
// Angles are measured from +X and run counter-clockwise seen from +Z, so s = 0 and e = pi / 2 give
// the quarter from (1, 0) to (0, 1) at radius 1.
CurvePtr arc(KrGePoint3d c, double r, double s, double e)
{
    return std::make_shared<KrGeCircArc3d>(c, KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, r, s, e);
}
// The Bezier form gives x = 2u - 1 and y = (2u - 1)^2 for u in [0, 1]. The parameter is thus (x +
// 1) / 2 and rises with x, which fixes the order of the expected points.
CurvePtr parabola()
{
    // y = x^2 for x in [-1, 1].
    return std::make_shared<KrGeNurbCurve3d>(2, krgetest::knots({0, 0, 0, 1, 1, 1}),
                                             krgetest::points({{-1, 1, 0}, {0, -1, 0}, {1, 1, 0}}));
}
// Starts at (a, 0) and runs counter-clockwise, reaching (a cos t, b sin t) at parameter t.
CurvePtr ellipse(double a, double b)
{
    return std::make_shared<KrGeEllipArc3d>(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, a, b);
}

// The table brackets the point tolerance of 0.001: a gap of 0.0005 counts as contact and one of
// 0.002 does not.
const KrGeTol kTouch(0.001, 0.01);
const KrGeTol kProjected(1e-3, 1e-3);

// G13: tangency within the tolerance is one point, a slight overlap two,
// points on curve 1 in the order of its parameter.
TEST(KrGeCurveCurveIntTest, IntersectionTable)
{
    // The x where the line y = 0.5 cuts the unit circle: x^2 = 1 - 0.25.
    const double s75 = std::sqrt(0.75);
    // Half the chord that y = 0.9995 cuts from the unit circle, about 0.0316. An overlap of 0.0005
    // lies within the tolerance, yet the two crossings are some 0.063 apart and must not be merged
    // into one tangency.
    const double g = std::sqrt(1 - 0.9995 * 0.9995);
    // Subtracting x^2 / 4 + y^2 = 1 from x^2 + y^2 = 2.25 leaves 0.75 x^2 = 1.25, so x^2 = 5/3 and
    // y^2 = 2.25 - 5/3.
    const double ex = std::sqrt(5.0 / 3.0);
    const double ey = std::sqrt(2.25 - 5.0 / 3.0);
    const CurvePtr unit = circle(KrGePoint3d(), 1.0);
    const CurvePtr spline = parabola();
    struct Case {
        const char* name;
        CurvePtr c1;
        CurvePtr c2;
        KrGeVector3d normal;
        KrGeTol tol;
        // Listed in the order of c1's parameter, so swapping the curves can reverse the list, as
        // the first two rows show.
        std::vector<KrGePoint3d> points;
        double accuracy;
    };
    // A zero-length normal asks for a true 3-D intersection; any other normal compares the curves
    // as projected along it.
    const KrGeVector3d none = KrGeVector3d::kIdentity;
    const KrGeTol g0 = KrGeContext::gTol;
    // Points are taken on the first curve: with a gap of 0.0005 the line gives (0, 1.0005) and the
    // circle (0, 1). Where curves coincide, the ends of the shared stretch are reported, so 0 to 2
    // against 3 to 1 gives x = 1 and x = 2, and a line lying on itself gives none. The spline
    // tangency allows 1e-6 because y = x^2 is flat there: an error of 1e-12 in y corresponds to
    // 1e-6 in x.
    const std::vector<Case> cases = {
        {"segment through a circle",
         seg({-10, 0.5, 0}, {10, 0.5, 0}),
         unit,
         none,
         g0,
         {{-s75, 0.5, 0}, {s75, 0.5, 0}},
         1e-12},
        {"circle through a segment",
         unit,
         seg({-10, 0.5, 0}, {10, 0.5, 0}),
         none,
         g0,
         {{s75, 0.5, 0}, {-s75, 0.5, 0}},
         1e-12},
        {"tangent line", seg({-3, 1, 0}, {3, 1, 0}), unit, none, g0, {{0, 1, 0}}, 1e-12},
        {"tangent line, circle first", unit, seg({-3, 1, 0}, {3, 1, 0}), none, g0, {{0, 1, 0}}, 1e-12},
        {"gap 0.0005 under X", seg({-3, 1.0005, 0}, {3, 1.0005, 0}), unit, none, kTouch, {{0, 1.0005, 0}}, 1e-12},
        {"gap 0.0005, circle first", unit, seg({-3, 1.0005, 0}, {3, 1.0005, 0}), none, kTouch, {{0, 1, 0}}, 1e-12},
        {"gap 0.002 under X", seg({-3, 1.002, 0}, {3, 1.002, 0}), unit, none, kTouch, {}, 0.0},
        {"slight overlap",
         line({0, 0.9995, 0}, {1, 0, 0}),
         unit,
         none,
         kTouch,
         {{-g, 0.9995, 0}, {g, 0.9995, 0}},
         1e-12},
        {"external tangency", unit, circle({3, 0, 0}, 2.0), none, g0, {{1, 0, 0}}, 1e-12},
        {"internal tangency", circle({0, 0, 0}, 3.0), circle({2, 0, 0}, 1.0), none, g0, {{3, 0, 0}}, 1e-12},
        {"crossing circles", unit, circle({1, 0, 0}, 1.0), none, g0, {{0.5, s75, 0}, {0.5, -s75, 0}}, 1e-12},
        {"outside the sweep",
         arc({0, 0, 0}, 1.0, 0.0, kPi / 2),
         seg({-10, 0.5, 0}, {10, 0.5, 0}),
         none,
         g0,
         {{s75, 0.5, 0}},
         1e-12},
        {"Z line, segment first",
         seg({0, 0, 0}, {0.6, 0.8, 0}),
         line({0.3, 0.4, 7}, KrGeVector3d::kZAxis),
         none,
         kProjected,
         {{0.3, 0.4, 0}},
         1e-12},
        {"Z line first",
         line({0.3, 0.4, 7}, KrGeVector3d::kZAxis),
         seg({0, 0, 0}, {0.6, 0.8, 0}),
         none,
         kProjected,
         {{0.3, 0.4, 0}},
         1e-12},
        {"Z line tangent to an XZ circle",
         circle({0, 0, 0}, 1.0, KrGeVector3d::kYAxis),
         line({1, 0, 7}, KrGeVector3d::kZAxis),
         none,
         kProjected,
         {{1, 0, 0}},
         1e-12},
        {"Z line missing a segment by 0.002",
         seg({0, 0, 0}, {1, 0, 0}),
         line({0.5, 0.002, 7}, KrGeVector3d::kZAxis),
         none,
         kProjected,
         {},
         0.0},
        {"colinear overlap",
         seg({0, 0, 0}, {2, 0, 0}),
         seg({3, 0, 0}, {1, 0, 0}),
         none,
         g0,
         {{1, 0, 0}, {2, 0, 0}},
         0.0},
        {"colinear, end to end", seg({0, 0, 0}, {2, 0, 0}), seg({2, 0, 0}, {3, 0, 0}), none, g0, {{2, 0, 0}}, 0.0},
        {"overlapping arcs",
         arc({0, 0, 0}, 1.0, 0.0, kPi),
         arc({0, 0, 0}, 1.0, kPi / 2, 3 * kPi / 2),
         none,
         g0,
         {{0, 1, 0}, {-1, 0, 0}},
         1e-12},
        {"spline tangent to a line", spline, seg({-2, 0, 0}, {2, 0, 0}), none, g0, {{0, 0, 0}}, 1e-6},
        {"spline through a line",
         spline,
         seg({-2, 0.25, 0}, {2, 0.25, 0}),
         none,
         g0,
         {{-0.5, 0.25, 0}, {0.5, 0.25, 0}},
         1e-12},
        {"spline with its copy", spline, parabola(), none, g0, {{-1, 1, 0}, {1, 1, 0}}, 1e-12},
        {"ellipse and circle",
         ellipse(2, 1),
         circle({0, 0, 0}, 1.5),
         none,
         g0,
         {{ex, ey, 0}, {-ex, ey, 0}, {-ex, -ey, 0}, {ex, -ey, 0}},
         1e-10},
        {"elliptical arc with its copy",
         std::make_shared<KrGeEllipArc3d>(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0, 0.5,
                                          2.0),
         std::make_shared<KrGeEllipArc3d>(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0, 0.5,
                                          2.0),
         none,
         g0,
         {{2 * std::cos(0.5), std::sin(0.5), 0}, {2 * std::cos(2.0), std::sin(2.0), 0}},
         1e-12},
        {"projected along Z",
         seg({0, 0, 0}, {2, 2, 0}),
         seg({0, 2, 5}, {2, 0, 5}),
         KrGeVector3d::kZAxis,
         g0,
         {{1, 1, 0}},
         1e-12},
        {"the same pair in 3-D", seg({0, 0, 0}, {2, 2, 0}), seg({0, 2, 5}, {2, 0, 5}), none, g0, {}, 0.0},
        {"zero-length segment on a circle", seg({0, 1, 0}, {0, 1, 0}), unit, none, g0, {{0, 1, 0}}, 0.0},
        {"segment with itself",
         seg({0, 0, 0}, {2, 1, 0}),
         seg({0, 0, 0}, {2, 1, 0}),
         none,
         g0,
         {{0, 0, 0}, {2, 1, 0}},
         0.0},
        // A closed stretch has one end point: start and end coincide.
        {"full circle with itself", unit, unit, none, g0, {{1, 0, 0}}, 1e-12},
        {"unbounded line with itself", line({0, 0, 0}, {1, 1, 0}), line({0, 0, 0}, {1, 1, 0}), none, g0, {}, 0.0},
        {"Z line through a spline point",
         spline,
         line({0.3, 0.09, 7}, KrGeVector3d::kZAxis),
         none,
         kProjected,
         {{0.3, 0.09, 0}},
         1e-9},
        {"Z line through an ellipse point",
         ellipse(2, 1),
         line({2 * std::cos(1.0), std::sin(1.0), -3}, {0, 0, 2}),
         none,
         kProjected,
         {{2 * std::cos(1.0), std::sin(1.0), 0}},
         1e-9},
        {"tangent in general position",
         circle({1.3, -2.7, 0}, 5.0),
         line(KrGePoint3d(1.3, -2.7, 0) + KrGeVector3d(std::cos(1.0), std::sin(1.0), 0) * 5.0,
              {-std::sin(1.0), std::cos(1.0), 0}),
         none,
         g0,
         {KrGePoint3d(1.3, -2.7, 0) + KrGeVector3d(std::cos(1.0), std::sin(1.0), 0) * 5.0},
         1e-9},
        {"circles tangent in general position",
         circle({0.1, 0.2, 0}, 1.7),
         circle(KrGePoint3d(0.1, 0.2, 0) + KrGeVector3d(std::cos(2.0), std::sin(2.0), 0) * 2.6, 0.9),
         none,
         g0,
         {KrGePoint3d(0.1, 0.2, 0) + KrGeVector3d(std::cos(2.0), std::sin(2.0), 0) * 1.7},
         1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KrGeCurveCurveInt3d cci(*c.c1, *c.c2, c.normal, c.tol);
        // A wrong count must stop here, because the loop below indexes c.points with the count
        // from cci. ASSERT leaves the whole test, so the rows after a failing one are not run.
        ASSERT_EQ(cci.numIntPoints(), static_cast<int>(c.points.size()));
        // Minus infinity lets the first parameter pass whatever its sign; after that the
        // parameters may repeat but not fall.
        double previous = -HUGE_VAL;
        for (int i = 0; i < cci.numIntPoints(); ++i) {
            EXPECT_TRUE(pointNear(cci.intPoint(i), c.points[i], c.accuracy)) << "point " << i;
            double p1 = 0.0;
            double p2 = 0.0;
            cci.getIntParams(i, p1, p2);
            EXPECT_GE(p1, previous);
            previous = p1;
            // The reported point has to lie on curve 1 almost exactly, while curve 2 may be away
            // from it by the caller's tolerance. That is the asymmetry behind the gap rows.
            EXPECT_TRUE(pointNear(c.c1->evalPoint(p1), cci.intPoint(i), 1e-12));
            if (c.normal.isZeroLength()) {
                EXPECT_LE(c.c2->evalPoint(p2).distanceTo(cci.intPoint(i)), c.tol.equalPoint() + 1e-12);
            } else {
                // The two points agree once projected along the normal.
                const KrGeVector3d gap = c.c2->evalPoint(p2) - cci.intPoint(i);
                // The cross product with the unit normal drops the part of the gap along it. For
                // the row projected along Z the points are (1, 1, 0) and (1, 1, 5), the gap is (0,
                // 0, 5) and the product is zero.
                EXPECT_LE(gap.crossProduct(c.normal.normal()).length(), c.tol.equalPoint() + 1e-12);
            }
        }
        // An index equal to the count is out of range and yields the origin. This also covers the
        // rows without any point, where index 0 is already too far.
        EXPECT_TRUE(pointNear(cci.intPoint(cci.numIntPoints()), KrGePoint3d::kOrigin, 0.0));
        double untouched = 42.0;
        // An index of -1 must leave both outputs alone; passing one variable for both lets a
        // single check cover them.
        cci.getIntParams(-1, untouched, untouched);
        EXPECT_EQ(untouched, 42.0);
    }
}

// Tests the spline against an independent evaluation: the crossing is first found on
// krgetest::referencePoint, then expected from the intersection code.
TEST(KrGeCurveCurveIntTest, LineCrossesSplineAtTheReferencePoint)
{
    const std::vector<double> u = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    const std::vector<KrGePoint3d> cps = {{0, 0, 0}, {1, 2, 0.5}, {2, -1, 0}, {3, 3, 0}, {4, 1, 0}};
    const KrGeNurbCurve3d spline(3, krgetest::knots(u), krgetest::points(cps));
    // The parameter where the reference curve reaches x = 2.2, by bisection.
    double lo = 0.0;
    // The loop keeps x(lo) < 2.2 <= x(hi). The control points have x = 0, 1, 2, 3, 4, so x rises
    // along the curve and there is exactly one crossing to close in on. 200 halvings go past the
    // resolution of a double, after which lo and hi no longer move apart or matter.
    double hi = 1.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (krgetest::referencePoint(3, u, cps, {}, mid).x < 2.2 ? lo : hi) = mid;
    }
    const KrGePoint3d expected = krgetest::referencePoint(3, u, cps, {}, lo);
    // The cut is placed at the z of the expected point; at any other height the two curves would
    // miss each other in 3-D. Its y range of -5 to 5 spans all the control points.
    const KrGeLineSeg3d cut(KrGePoint3d(2.2, -5, expected.z), KrGePoint3d(2.2, 5, expected.z));
    const KrGeCurveCurveInt3d cci(spline, cut);
    ASSERT_EQ(cci.numIntPoints(), 1);
    EXPECT_TRUE(pointNear(cci.intPoint(0), expected, 1e-10));
    EXPECT_TRUE(spline.isOn(cci.intPoint(0)));
    EXPECT_TRUE(cut.isOn(cci.intPoint(0)));
}

TEST(KrGeCurveCurveIntTest, ArcIntersectWithLinearCounts)
{
    const KrGeCircArc3d full(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, 2.0);
    // Covers the part of the circle with y >= 1, so the line y = 0 misses it and the line x = 1
    // meets it at (1, 3) but not at (1, -1).
    const KrGeCircArc3d half(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.0, kPi);
    struct Case {
        const KrGeCircArc3d* arc;
        CurvePtr line;
        int count;
        std::vector<KrGePoint3d> points;
    };
    // The points follow the direction of the line, not the angle on the arc: reversing the line in
    // the second row swaps them. A line along Z through (2, 1) passes through the disc without
    // touching the rim and counts as a miss.
    const std::vector<Case> cases = {
        {&full, line({-5, 1, 0}, {1, 0, 0}), 2, {{-1, 1, 0}, {3, 1, 0}}},
        {&full, line({5, 1, 0}, {-1, 0, 0}), 2, {{3, 1, 0}, {-1, 1, 0}}},
        {&full, seg({-5, 1, 0}, {1, 1, 0}), 1, {{-1, 1, 0}}},
        {&full, line({-5, 3, 0}, {1, 0, 0}), 1, {{1, 3, 0}}},
        {&full, line({-5, 3.5, 0}, {1, 0, 0}), 0, {}},
        {&half, line({-5, 0, 0}, {1, 0, 0}), 0, {}},
        {&half, line({1, -5, 0}, {0, 1, 0}), 1, {{1, 3, 0}}},
        {&full, line({3, 1, -4}, {0, 0, 1}), 1, {{3, 1, 0}}},
        {&full, line({2, 1, -4}, {0, 0, 1}), 0, {}},
    };
    for (const Case& c : cases) {
        // The marker -1 shows that the count is written on a miss too, where it must become 0.
        int num = -1;
        // The value 7 marks an output as unwritten: with one hit p2 must keep it, and with none
        // both points must.
        KrGePoint3d p1(7, 7, 7);
        KrGePoint3d p2(7, 7, 7);
        // The helpers return the curve base, while intersectWith takes a linear entity. The
        // reference cast throws on a row whose curve is neither a line nor a segment.
        const auto& linear = dynamic_cast<const KrGeLinearEnt3d&>(*c.line);
        EXPECT_EQ(c.arc->intersectWith(linear, num, p1, p2), c.count > 0);
        ASSERT_EQ(num, c.count);
        if (num > 0) {
            EXPECT_TRUE(pointNear(p1, c.points[0], 1e-12));
        } else {
            EXPECT_EQ(p1.x, 7.0);
        }
        if (num > 1) {
            EXPECT_TRUE(pointNear(p2, c.points[1], 1e-12));
        } else {
            EXPECT_EQ(p2.x, 7.0);
        }
    }
}

// Least distance between bounded curves; exact for line pairs, 0 when they meet.
TEST(KrGeCurveDistanceTest, DistanceTable)
{
    struct Case {
        const char* name;
        CurvePtr a;
        CurvePtr b;
        // A negative value is no distance but a mark that the loop works out the expected value
        // itself.
        double distance;
        double accuracy;
    };
    // The rows vary where the nearest points fall: inside both curves, at one end, or at two ends.
    // For the parallel segments the nearest ends are (1, 0) and (3, 4), giving sqrt(4 + 16). For
    // the last row the free minimum would need x^2 = 1.5, outside the parabola's range, so its
    // ends at sqrt(2) decide.
    const std::vector<Case> cases = {
        {"parallel lines", line({0, 0, 0}, {1, 0, 0}), line({5, 3, 0}, {-2, 0, 0}), 3.0, 0.0},
        {"skew lines", line({0, 0, 0}, {1, 0, 0}), line({4, 4, 2}, {0, 1, 0}), 2.0, 0.0},
        {"segment crossing a line", seg({0, -1, 0}, {0.5, 1, 0}), line({0, 0, 0}, {1, 0, 0}), 0.0, 0.0},
        {"segment short of a line", seg({0, 0, 0}, {1, 0, 0}), line({3, -1, 0}, {0, 1, 0}), 2.0, 0.0},
        {"skew segments", seg({0, 0, 0}, {1, 0, 0}), seg({0.5, -1, 1}, {0.5, 1, 1}), 1.0, 0.0},
        {"parallel segments apart", seg({0, 0, 0}, {1, 0, 0}), seg({3, 4, 0}, {5, 4, 0}), std::sqrt(20.0), 1e-15},
        {"circle and line with a gap", circle({0, 0, 0}, 1.0), line({-7, 1.25, 0}, {1, 0, 0}), 0.25, 1e-10},
        {"line and circle with a gap", line({-7, 1.25, 0}, {1, 0, 0}), circle({0, 0, 0}, 1.0), 0.25, 1e-10},
        {"two circles", circle({0, 0, 0}, 1.0), circle({3, 0, 0}, 1.0), 1.0, 1e-10},
        {"arc end to a segment", arc({0, 0, 0}, 1.0, 0.0, kPi / 2), seg({-3, -1, 0}, {-3, 1, 0}), 3.0, 1e-10},
        {"arc start to a segment end", arc({0, 0, 0}, 1.0, 0.0, kPi / 2), seg({2, -1, 0}, {4, -3, 0}), std::sqrt(2.0),
         1e-10},
        {"spline and a segment below", parabola(), seg({-2, -0.5, 0}, {2, -0.5, 0}), 0.5, 1e-10},
        {"spline crossing a segment", parabola(), seg({-2, 0.5, 0}, {2, 0.5, 0}), 0.0, 0.0},
        {"spline and a point-like segment", parabola(), seg({0, 1.2, 0}, {0, 1.2, 0}), -1.0, 1e-9},
        {"spline end and a point-like segment", parabola(), seg({0, 2, 0}, {0, 2, 0}), std::sqrt(2.0), 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double expected = c.distance;
        // Works out to sqrt(0.7 + 0.25), about 0.975, which is less than the 1.2 from the point to
        // the vertex. A search that settled at the vertex by symmetry would fail.
        if (expected < 0.0) {
            // The nearest point of y = x^2 to (0, 1.2): x^2 = 0.7, inside [-1, 1].
            expected = std::hypot(std::sqrt(0.7), 0.7 - 1.2);
        }
        EXPECT_NEAR(c.a->distanceTo(*c.b), expected, c.accuracy);
        // Asked from the other side as well, since each curve class may take its own route to the
        // answer; both must meet the same accuracy.
        EXPECT_NEAR(c.b->distanceTo(*c.a), expected, c.accuracy);
    }
}

}  // namespace
