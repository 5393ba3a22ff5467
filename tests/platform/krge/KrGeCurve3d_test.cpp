// The common curve queries over every curve class: lengths, intervals,
// sampling at equal arc length, bounding blocks, kinds and copies, a host
// curve that implements only the required hooks, and degenerate input.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::kPi;
using krgetest::pointNear;
using krgetest::vectorNear;

namespace {

// The end speeds of a clamped cubic on [0, 1] are three times the first and last control legs: 3 *
// 0.5 = 1.5 at the start and 3 * 9 = 27 at the end. The control x values never decrease, so the
// curve does not double back and its exact length is 10.
KrGeNurbCurve3d unevenStraightSpline()
{
    // Control points along X at uneven spacing: speed ratio 18 end to end.
    return KrGeNurbCurve3d(3, krgetest::knots({0, 0, 0, 0, 1, 1, 1, 1}),
                           krgetest::points({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {10, 0, 0}}));
}

// Nine knots fit five control points of degree 3 (5 + 3 + 1). The inner knot at 0.4 makes two
// spans of different width, and the single z of 0.1 takes the curve out of the XY plane, so length
// and sampling have to work in all three coordinates.
KrGeNurbCurve3d unevenCurvedSpline()
{
    return KrGeNurbCurve3d(3, krgetest::knots({0, 0, 0, 0, 0.4, 1, 1, 1, 1}),
                           krgetest::points({{0, 0, 0}, {0.2, 0.4, 0}, {0.6, 0.6, 0.1}, {4, 1, 0}, {10, 2, 0}}));
}

// A host curve: the parabola (t, t^2, 0) on [-1, 2], implementing only the
// interval, the evaluation (point and two derivatives), its type and copy.
class HostParabola : public KrGeCurve3d {
public:
    // The class overrides no kind test, so isKindOf has to recognise this id through type() while
    // still answering for the base classes.
    static constexpr KrGe::EntityId kId = static_cast<KrGe::EntityId>(100);
    KrGe::EntityId type() const override { return kId; }
    // Building from *this keeps the dynamic type. copyCurve is not overridden here, and the host
    // test expects it to return a curve that still reports kId.
    std::unique_ptr<KrGeEntity3d> copy() const override { return std::make_unique<HostParabola>(*this); }

protected:
    // The range is deliberately lopsided around the vertex at t = 0: the y extreme lies inside it,
    // and the speed sqrt(1 + 4t^2) differs at the two ends, sqrt(5) against sqrt(17).
    void doGetInterval(KrGeInterval& interval) const override { interval.set(-1.0, 2.0); }
    // Derivatives are appended, first then second, so d must arrive empty for d[0] to be the first
    // one. A null d means that the point alone is wanted. A request for three still yields two
    // vectors here; the caller in the base class has to supply the rest.
    KrGePoint3d doEval(double t, int numDeriv, KrGeVector3dArray* d) const override
    {
        if (d && numDeriv >= 1) {
            d->append(KrGeVector3d(1.0, 2.0 * t, 0.0));
        }
        if (d && numDeriv >= 2) {
            d->append(KrGeVector3d(0.0, 2.0, 0.0));
        }
        return KrGePoint3d(t, t * t, 0.0);
    }
};

// Antiderivative of the speed sqrt(1 + 4t^2), zero at t = 0 and odd in t. A length is therefore a
// difference of two values: from -1 to 2 it is 4.6468 - (-1.4789), about 6.1257.
double parabolaArcLength(double t)
{
    return 0.5 * t * std::sqrt(1 + 4 * t * t) + 0.25 * std::asinh(2 * t);
}

// G11: exact lengths for lines and arcs, tight numeric ones otherwise,
// independent of the order of the parameters.
TEST(KrGeCurveLengthTest, LengthTable)
{
    const KrGeLineSeg3d seg(KrGePoint3d(1, 2, 3), KrGePoint3d(4, 6, 3));
    // The direction has length 5 and is not normalised by the parameter: one unit of t covers 5
    // units of length, so the row from -2 to 3 expects 25.
    const KrGeLine3d line(KrGePoint3d(0, 0, 0), KrGeVector3d(0, 3, 4));
    const KrGeCircArc3d arc(KrGePoint3d(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 3.0, 0.2, 2.0);
    // The reference axis is Y and the centre is off the origin, yet the length depends on radius
    // and sweep alone: 10 * (1.6 - 1.0) = 6.
    const KrGeCircArc3d part(KrGePoint3d(5, 5, 0), KrGeVector3d::kZAxis, KrGeVector3d::kYAxis, 10.0, 1.0, 1.6);
    const KrGeEllipArc3d ellipse(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 2.0, 1.0);
    const KrGeNurbCurve3d straight = unevenStraightSpline();
    // With a middle weight of sqrt(0.5) this rational quadratic is exactly a quarter of the unit
    // circle. Its speed is not constant in the parameter, so pi / 2 tests the numeric length on a
    // curve whose true value is known.
    const KrGeNurbCurve3d quarter(2, krgetest::knots({0, 0, 0, 1, 1, 1}),
                                  krgetest::points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                                  krgetest::doubles({1, std::sqrt(0.5), 1}));
    const HostParabola host;
    struct Case {
        const char* name;
        const KrGeCurve3d* curve;
        double a;
        double b;
        double expected;
        // Zero demands the exact double, which the segment and line rows can meet because their
        // expected values are exactly representable.
        double tol;
    };
    const Case cases[] = {
        {"segment", &seg, 0.0, 1.0, 5.0, 0.0},
        {"segment part", &seg, 0.25, 0.75, 2.5, 0.0},
        {"line", &line, -2.0, 3.0, 25.0, 0.0},
        {"arc", &arc, 0.2, 2.0, 5.4, 1e-15},
        {"arc part", &arc, 0.5, 1.0, 1.5, 1e-15},
        {"arc of radius 10", &part, 1.0, 1.6, 6.0, 1e-14},
        {"full ellipse", &ellipse, 0.0, 2 * kPi, 9.6884482205476, 1e-9},
        {"straight spline", &straight, 0.0, 1.0, 10.0, 1e-9},
        {"quarter circle spline", &quarter, 0.0, 1.0, kPi / 2, 1e-10},
        {"host parabola", &host, -1.0, 2.0, parabolaArcLength(2.0) - parabolaArcLength(-1.0), 1e-10},
        {"host parabola part", &host, 0.5, 1.5, parabolaArcLength(1.5) - parabolaArcLength(0.5), 1e-10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve->length(c.a, c.b), c.expected, c.tol);
        // Exact equality means that a numeric length must put its parameters in one order before
        // it integrates; summing the same pieces backwards could round differently.
        EXPECT_EQ(c.curve->length(c.b, c.a), c.curve->length(c.a, c.b));
        EXPECT_EQ(c.curve->length(c.a, c.a), 0.0);
        // A NaN parameter has to give a plain 0. A NaN result would fail here, since NaN compares
        // unequal to everything.
        EXPECT_EQ(c.curve->length(std::nan(""), c.b), 0.0);
    }
}

// getInterval writes the bounds into the caller's interval and must leave the tolerance that the
// caller chose, for bounded and unbounded curves alike.
TEST(KrGeCurveLengthTest, IntervalsKeepTheirTolerance)
{
    const KrGeCircArc3d arc(KrGePoint3d(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 3.0, 0.2, 2.0);
    KrGeInterval iv(0.25);
    arc.getInterval(iv);
    EXPECT_EQ(iv.tolerance(), 0.25);
    EXPECT_EQ(iv.lowerBound(), 0.2);
    EXPECT_EQ(iv.upperBound(), 2.0);
    const KrGeLine3d line(KrGePoint3d(4, 5, 6), KrGeVector3d(1, 0, 0));
    KrGeInterval li(1e-12);
    // Finite bounds are set first, so the checks below show that the line really clears them and
    // does not merely leave a fresh interval alone.
    li.set(1.0, 2.0);
    line.getInterval(li);
    EXPECT_FALSE(li.isBoundedBelow());
    EXPECT_FALSE(li.isBoundedAbove());
    EXPECT_EQ(li.tolerance(), 1e-12);
    // The middle of an unbounded line is its base point.
    EXPECT_TRUE(pointNear(line.evalPoint(li.element()), KrGePoint3d(4, 5, 6), 0.0));
    // The value 9 is a marker: when a curve has no end point the query returns false and the
    // output argument keeps what it held.
    KrGePoint3d p(9, 9, 9);
    EXPECT_FALSE(line.hasStartPoint(p));
    EXPECT_FALSE(line.hasEndPoint(p));
    EXPECT_FALSE(line.isClosed());
    EXPECT_EQ(p.x, 9.0);
}

// Sampling: count points from start to end at equal arc length, the array
// replaced; parameter-uniform sampling would leave gaps on uneven splines.
TEST(KrGeCurveSamplingTest, EqualArcLengthSamplesTable)
{
    const KrGeLineSeg3d seg(KrGePoint3d(1, 2, 3), KrGePoint3d(4, 6, 3));
    const KrGeCircArc3d arc(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.3, 5.0);
    // The samples include both ends, so 64 points on a full circle make 63 chords and the first
    // and last points coincide. The large radius checks that evenness holds in relative terms.
    const KrGeCircArc3d circle(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, 1e7);
    const KrGeEllipArc3d ellipse(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 4.0, 1.0, 0.2, 6.0);
    const KrGeNurbCurve3d straight = unevenStraightSpline();
    const KrGeNurbCurve3d curved = unevenCurvedSpline();
    const HostParabola host;
    struct Case {
        const char* name;
        const KrGeCurve3d* curve;
        int count;
        // Computed as (hi - lo) / hi. Equal arcs do not give equal chords where curvature varies:
        // a chord falls short of its arc by about (curvature * step)^2 / 24. On the ellipse the
        // greatest curvature is 4 / 1^2 = 4 and 1200 points give steps below 0.0144, so the effect
        // stays near 1.4e-4, under the 1e-3 allowed. Lowering the count would need a wider limit.
        double chordSpread;  // allowed relative spread of consecutive chords
    };
    // The row with two points has a single chord, so its spread is 0 whatever the curve; it serves
    // to check the count and the two ends.
    const Case cases[] = {
        {"segment", &seg, 7, 1e-12},
        {"arc", &arc, 9, 1e-12},
        {"circle", &circle, 64, 1e-9},
        {"ellipse", &ellipse, 1200, 1e-3},
        {"straight spline", &straight, 50, 1e-9},
        {"curved spline", &curved, 400, 1e-3},
        {"host parabola", &host, 300, 1e-3},
        {"two points", &curved, 2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KrGePoint3dArray pts;
        // Five far-off points are put in first. If the samples were appended to them, both the
        // length and the first point would be wrong.
        for (int i = 0; i < 5; ++i) {
            pts.append(KrGePoint3d(-99, -99, -99));
        }
        c.curve->getSamplePoints(c.count, pts);
        ASSERT_EQ(pts.length(), c.count);
        KrGePoint3d s;
        KrGePoint3d e;
        ASSERT_TRUE(c.curve->hasStartPoint(s));
        ASSERT_TRUE(c.curve->hasEndPoint(e));
        // Zero tolerance at both ends: the first and last samples must be the curve's own end
        // points, not the result of a length inversion that stops slightly short.
        EXPECT_TRUE(pointNear(pts[0], s, 0.0));
        EXPECT_TRUE(pointNear(pts[c.count - 1], e, 0.0));
        double lo = HUGE_VAL;
        double hi = 0.0;
        for (int i = 0; i + 1 < pts.length(); ++i) {
            const double chord = pts[i].distanceTo(pts[i + 1]);
            lo = std::min(lo, chord);
            hi = std::max(hi, chord);
        }
        // The division needs hi > 0, which holds because every curve in the table has a nonzero
        // length.
        EXPECT_LE((hi - lo) / hi, c.chordSpread);
    }
    // The test is meaningful: parameter-uniform points on the curved spline are far from even.
    double lo = HUGE_VAL;
    double hi = 0.0;
    // 399 steps match the 400 points of the curved spline row, and the divisor 399.0 keeps the
    // parameter from being truncated by integer division.
    for (int i = 0; i < 399; ++i) {
        const double chord = curved.evalPoint(i / 399.0).distanceTo(curved.evalPoint((i + 1) / 399.0));
        lo = std::min(lo, chord);
        hi = std::max(hi, chord);
    }
    EXPECT_GT(hi / lo, 10.0);
}

// Checks absolute positions, where the table above compares neighbouring chords. On this curve x
// equals the parameter, so the arc length up to a sample can be read back from its x; sample 20 of
// 0 to 40 must lie at half the total, about 3.063.
TEST(KrGeCurveSamplingTest, HostSamplesAtEqualArcLength)
{
    const HostParabola host;
    KrGePoint3dArray pts;
    host.getSamplePoints(41, pts);
    ASSERT_EQ(pts.length(), 41);
    const double total = parabolaArcLength(2.0) - parabolaArcLength(-1.0);
    for (int i = 0; i < 41; ++i) {
        const double along = parabolaArcLength(pts[i].x) - parabolaArcLength(-1.0);
        // The allowance scales with the total length, so it bounds the relative error of the
        // inversion from length to parameter.
        EXPECT_NEAR(along, total * i / 40.0, 1e-9 * total) << i;
        EXPECT_NEAR(pts[i].y, pts[i].x * pts[i].x, 1e-15);
    }
}

// Zero and negative counts empty the array, a count of one gives the start point, and an unbounded
// line gives nothing for any count tried, since it has no ends to divide between.
TEST(KrGeCurveSamplingTest, CountsAndUnboundedCurves)
{
    const KrGeCircArc3d arc(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.3, 5.0);
    const KrGeLine3d line(KrGePoint3d(), KrGeVector3d(1, 0, 0));
    struct Case {
        const KrGeCurve3d* curve;
        int count;
        int expected;
    };
    const Case cases[] = {{&arc, 0, 0}, {&arc, -3, 0}, {&arc, 1, 1}, {&line, 5, 0}, {&line, 1, 0}};
    for (const Case& c : cases) {
        KrGePoint3dArray pts;
        // This point must disappear even when no sample is produced, so an expected length of 0
        // also proves that the array was cleared.
        pts.append(KrGePoint3d(7, 7, 7));
        c.curve->getSamplePoints(c.count, pts);
        EXPECT_EQ(pts.length(), c.expected) << c.count;
        if (c.expected == 1) {
            // The one row that expects a single point uses the arc, which is why its start point
            // can be named directly.
            EXPECT_TRUE(pointNear(pts[0], arc.startPoint(), 0.0));
        }
    }
    // Points at equal angles on an arc.
    KrGePoint3dArray pts;
    arc.getSamplePoints(5, pts);
    for (int i = 0; i < 5; ++i) {
        // Five points make four steps of 4.7 / 4 = 1.175, running from 0.3 to exactly the end
        // angle 5.0. On a circle equal lengths and equal angles are the same thing.
        const double t = 0.3 + 4.7 * i / 4;
        EXPECT_TRUE(pointNear(pts[i], KrGePoint3d(1 + 2 * std::cos(t), 1 + 2 * std::sin(t), 0), 1e-14));
    }
}

// G12: tight boxes, with arc extremes inside the sweep and spline extremes
// rather than the control hull.
TEST(KrGeBoundBlockTest, CurveBoxesTable)
{
    // The 45 degree offset on a circle of radius 2. The top arc ends at 1 - r2 and 1 + r2 in x,
    // but its highest point, y = 3 at pi / 2, lies between the ends and must be found separately.
    const double r2 = std::sqrt(2.0);
    // A circle reaches radius * sqrt(1 - n^2) along an axis, where n is that component of its unit
    // normal. The tilted normal has components h, 0, h, giving extents h, 1, h.
    const double h = std::sqrt(0.5);
    const KrGeCircArc3d quarter(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, 0.0, kPi / 2);
    const KrGeCircArc3d top(KrGePoint3d(1, 1, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 2.0, kPi / 4,
                            3 * kPi / 4);
    const KrGeCircArc3d tilted(KrGePoint3d(), KrGeVector3d(1, 0, 1), 1.0);
    // The axes are given with length sqrt(2) and count as directions. Along x the semi-axes
    // contribute 2 / sqrt(2) and 1 / sqrt(2), so the extent is sqrt(2 + 0.5) = sqrt(2.5), and the
    // same holds along y.
    const KrGeEllipArc3d ellipse(KrGePoint3d(), KrGeVector3d(1, 1, 0), KrGeVector3d(-1, 1, 0), 2.0, 1.0);
    // Neither end is the smaller in every coordinate: x falls from 3 to 1 while y rises from -1 to
    // 4, so the box corners mix values of both ends.
    const KrGeLineSeg3d seg(KrGePoint3d(3, -1, 2), KrGePoint3d(1, 4, 2));
    // An unbounded line has no finite box; its row expects a block shrunk to the base point.
    const KrGeLine3d line(KrGePoint3d(3, -1, 2), KrGeVector3d(1, 1, 1));
    // The lowest y is 0 at the vertex, while the ends have y = 1 and y = 4. A box built from the
    // ends alone would miss it.
    const HostParabola host;
    struct Case {
        const char* name;
        const KrGeCurve3d* curve;
        KrGePoint3d min;
        KrGePoint3d max;
        double tol;
    };
    const Case cases[] = {
        {"quarter arc", &quarter, {1, 1, 0}, {3, 3, 0}, 1e-15},
        {"top arc", &top, {1 - r2, 1 + r2, 0}, {1 + r2, 3, 0}, 1e-15},
        {"tilted circle", &tilted, {-h, -1, -h}, {h, 1, h}, 1e-15},
        {"rotated ellipse",
         &ellipse,
         {-std::sqrt(2.5), -std::sqrt(2.5), 0},
         {std::sqrt(2.5), std::sqrt(2.5), 0},
         1e-15},
        {"segment", &seg, {1, -1, 2}, {3, 4, 2}, 0.0},
        {"line", &line, {3, -1, 2}, {3, -1, 2}, 0.0},
        {"host parabola", &host, {-1, 0, 0}, {2, 4, 0}, 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KrGePoint3d mn;
        KrGePoint3d mx;
        c.curve->orthoBoundBlock().getMinMaxPoints(mn, mx);
        EXPECT_TRUE(pointNear(mn, c.min, c.tol));
        EXPECT_TRUE(pointNear(mx, c.max, c.tol));
        KrGePoint3d bmn;
        KrGePoint3d bmx;
        // For each of these curves the general block must give the same corners as the
        // axis-aligned one, bit for bit.
        c.curve->boundBlock().getMinMaxPoints(bmn, bmx);
        EXPECT_TRUE(pointNear(bmn, mn, 0.0));
        EXPECT_TRUE(pointNear(bmx, mx, 0.0));
    }
}

TEST(KrGeBoundBlockTest, SplineBoxHoldsTheCurveNotTheHull)
{
    // Uneven knots and weights from 0.5 to 3 make the curve rational with spans of different
    // character, so its extremes are not at convenient parameters.
    const KrGeNurbCurve3d curve(
        3, krgetest::knots({0, 0, 0, 0, 1, 2, 2.5, 4, 4, 4, 4}),
        krgetest::points({{0, 0, 0}, {1, 5, 1}, {3, -4, 2}, {4, 6, -3}, {6, -5, 0}, {7, 3, 1}, {9, 0, 0}}),
        krgetest::doubles({1, 2, 0.5, 1, 3, 1, 1}));
    KrGePoint3d mn;
    KrGePoint3d mx;
    curve.orthoBoundBlock().getMinMaxPoints(mn, mx);
    // Starts empty, so the first extend sets both corners and no origin point slips into the
    // reference box.
    KrGeBoundBlock3d samples;
    for (int i = 0; i <= 10000; ++i) {
        samples.extend(curve.evalPoint(4.0 * i / 10000));
    }
    KrGePoint3d smn;
    KrGePoint3d smx;
    samples.getMinMaxPoints(smn, smx);
    // The box is held from both sides: it must contain every sample, and may exceed them by no
    // more than 1e-6. Samples are 4e-4 apart, so they miss a smooth extreme by at most about 2e-8
    // times the second derivative, well within that limit.
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE(mn[k], smn[k] + 1e-12) << k;
        EXPECT_GE(mx[k], smx[k] - 1e-12) << k;
        EXPECT_LE(smn[k] - mn[k], 1e-6) << k;
        EXPECT_LE(mx[k] - smx[k], 1e-6) << k;
    }
    // The control hull reaches y = 6 and y = -5; the curve stays well inside.
    EXPECT_LT(mx.y, 5.0);
    EXPECT_GT(mn.y, -4.0);
}

TEST(KrGeBoundBlockTest, SwellDisjointAndContains)
{
    // The larger corner is passed first, so the block has to sort its corners; every later check
    // relies on it being the unit cube from 0 to 1.
    KrGeBoundBlock3d a(KrGePoint3d(1, 1, 1), KrGePoint3d(0, 0, 0));
    // Swelling a copy keeps a itself at exactly 0 to 1 for the disjoint rows, where an added
    // margin of 0.001 would close the 1e-4 gaps.
    KrGeBoundBlock3d grown = a;
    grown.swell(0.001);
    KrGePoint3d mn;
    KrGePoint3d mx;
    grown.getMinMaxPoints(mn, mx);
    EXPECT_TRUE(pointNear(mn, KrGePoint3d(-0.001, -0.001, -0.001), 1e-16));
    EXPECT_TRUE(pointNear(mx, KrGePoint3d(1.001, 1.001, 1.001), 1e-16));
    struct Case {
        KrGeBoundBlock3d b;
        bool disjoint;
    };
    // Touching counts as meeting, whether along a face or at a corner, while a gap of 1e-4 in one
    // axis is enough to separate. A block lying wholly inside is not disjoint, and an empty block
    // is disjoint from everything.
    const Case cases[] = {
        {KrGeBoundBlock3d(KrGePoint3d(1 + 1e-4, 0, 0), KrGePoint3d(2, 1, 1)), true},
        {KrGeBoundBlock3d(KrGePoint3d(1, 0, 0), KrGePoint3d(2, 1, 1)), false},  // a shared face
        {KrGeBoundBlock3d(KrGePoint3d(1, 1, 1), KrGePoint3d(2, 2, 2)), false},  // a shared corner
        {KrGeBoundBlock3d(KrGePoint3d(0.2, 0.2, 0.2), KrGePoint3d(0.3, 0.3, 0.3)), false},
        {KrGeBoundBlock3d(KrGePoint3d(0, 0, -3), KrGePoint3d(1, 1, -1e-4)), true},
        {KrGeBoundBlock3d(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a.isDisjoint(c.b), c.disjoint);
        // The answer must not depend on which block is asked, including when one is empty.
        EXPECT_EQ(c.b.isDisjoint(a), c.disjoint);
    }
    // This point lies on the faces x = 1 and z = 0, so the boundary counts as inside.
    EXPECT_TRUE(a.contains(KrGePoint3d(1, 0.5, 0)));
    EXPECT_FALSE(a.contains(KrGePoint3d(1.1, 0.5, 0)));
    EXPECT_TRUE(a.isBox());
    const KrGeBoundBlock3d empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.contains(KrGePoint3d()));
}

// G14: the kind test answers for the class and all its bases.
TEST(KrGeEntityKindTest, KindMatrixAndCopies)
{
    // The order of these five curves fixes the rows of truth and the entries of types; a curve
    // inserted here needs a matching entry at the same place in both.
    std::vector<std::unique_ptr<KrGeCurve3d>> curves;
    curves.push_back(std::make_unique<KrGeLineSeg3d>(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 2, 3)));
    curves.push_back(std::make_unique<KrGeLine3d>(KrGePoint3d(0, 0, 0), KrGeVector3d(1, 2, 3)));
    curves.push_back(std::make_unique<KrGeCircArc3d>(KrGePoint3d(1, 0, 0), KrGeVector3d(0, 1, 1), KrGeVector3d(1, 0, 0),
                                                     2.0, 0.5, 2.5));
    curves.push_back(std::make_unique<KrGeEllipArc3d>(KrGePoint3d(1, 0, 0), KrGeVector3d(1, 0, 0),
                                                      KrGeVector3d(0, 1, 0), 3.0, 1.0, 0.5, 2.5));
    curves.push_back(std::make_unique<KrGeNurbCurve3d>(
        3, krgetest::knots({0, 0, 0, 0, 1, 1, 1, 1}), krgetest::points({{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 1}})));
    // kCurve3d and kEntity3d hold for all five curves. The last seven ids, the 2-D ones and the
    // polylines, hold for none, so a 3-D curve must not answer for its 2-D counterpart.
    const KrGe::EntityId ids[] = {KrGe::kCircArc3d, KrGe::kEllipArc3d,  KrGe::kLine3d,      KrGe::kLinearEnt3d,
                                  KrGe::kLineSeg3d, KrGe::kSplineEnt3d, KrGe::kNurbCurve3d, KrGe::kCurve3d,
                                  KrGe::kEntity3d,  KrGe::kCircArc2d,   KrGe::kLine2d,      KrGe::kLinearEnt2d,
                                  KrGe::kLineSeg2d, KrGe::kSplineEnt2d, KrGe::kPolyline2d,  KrGe::kPolyline3d};
    // Rows: segment, line, arc, ellipse, spline; columns as ids above.
    const bool truth[5][16] = {
        {0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    const KrGe::EntityId types[5] = {KrGe::kLineSeg3d, KrGe::kLine3d, KrGe::kCircArc3d, KrGe::kEllipArc3d,
                                     KrGe::kNurbCurve3d};
    // The numeric values themselves are pinned from here on, so reordering or inserting
    // enumerators fails even when the kind logic still agrees with itself.
    EXPECT_EQ(static_cast<int>(KrGe::kCircArc3d), 11);
    EXPECT_EQ(static_cast<int>(KrGe::kEllipArc3d), 17);
    EXPECT_EQ(static_cast<int>(KrGe::kLine3d), 19);
    EXPECT_EQ(static_cast<int>(KrGe::kLinearEnt3d), 21);
    EXPECT_EQ(static_cast<int>(KrGe::kLineSeg3d), 23);
    EXPECT_EQ(static_cast<int>(KrGe::kSplineEnt3d), 39);
    EXPECT_EQ(static_cast<int>(KrGe::kNurbCurve3d), 42);
    for (std::size_t row = 0; row < curves.size(); ++row) {
        SCOPED_TRACE(::testing::Message() << "row " << row);
        EXPECT_EQ(curves[row]->type(), types[row]);
        for (std::size_t col = 0; col < 16; ++col) {
            EXPECT_EQ(curves[row]->isKindOf(ids[col]), truth[row][col]) << "id " << ids[col];
        }
        // A deep copy of the same class survives its source.
        std::unique_ptr<KrGeCurve3d> source = curves[row]->copyCurve();
        // The copy is taken from source, which is itself a copy, and source is then destroyed. The
        // curve in the vector remains for comparison, and a copy that shared data with source
        // would show up in the evaluations below.
        std::unique_ptr<KrGeEntity3d> entityCopy = source->copy();
        source.reset();
        ASSERT_EQ(entityCopy->type(), types[row]);
        // copy() returns the entity base, so the cast is needed to evaluate. The raw pointer stays
        // valid while entityCopy owns the object.
        const auto* copy = dynamic_cast<const KrGeCurve3d*>(entityCopy.get());
        ASSERT_NE(copy, nullptr);
        KrGeInterval iv;
        curves[row]->getInterval(iv);
        // The line has no finite bounds to spread parameters over, so -2 to 2 stands in and gives
        // t = -2, -1, 0, 1, 2.
        const double lo = iv.isBounded() ? iv.lowerBound() : -2.0;
        const double hi = iv.isBounded() ? iv.upperBound() : 2.0;
        for (int i = 0; i < 5; ++i) {
            const double t = lo + (hi - lo) * i / 4;
            EXPECT_TRUE(pointNear(copy->evalPoint(t), curves[row]->evalPoint(t), 0.0));
        }
    }
}

// A host curve with only the required hooks gets every query.
TEST(KrGeHostCurveTest, GenericDefaultsServeEveryQuery)
{
    const HostParabola host;
    EXPECT_TRUE(host.isKindOf(HostParabola::kId));
    EXPECT_TRUE(host.isKindOf(KrGe::kCurve3d));
    EXPECT_TRUE(host.isKindOf(KrGe::kEntity3d));
    EXPECT_FALSE(host.isKindOf(KrGe::kLinearEnt3d));
    KrGeVector3dArray d;
    // Asks for one derivative more than the host supplies. The array must still hold three
    // entries, the third a zero vector, so callers can index up to the order they asked for.
    host.evalPoint(0.5, 3, d);
    ASSERT_EQ(d.length(), 3);
    EXPECT_TRUE(vectorNear(d[0], KrGeVector3d(1, 1, 0), 0.0));
    EXPECT_TRUE(vectorNear(d[2], KrGeVector3d(), 0.0));  // padded
    KrGePoint3d s;
    ASSERT_TRUE(host.hasStartPoint(s));
    EXPECT_TRUE(pointNear(s, KrGePoint3d(-1, 1, 0), 0.0));
    EXPECT_FALSE(host.isClosed());
    // The probes cover different situations: (-2, 3, 0) is nearest to the end (-1, 1, 0), at
    // sqrt(5), where the derivative of the distance is not zero, and the last two lie out of the
    // plane of the curve.
    const KrGePoint3d probes[] = {{0, -1, 0}, {1, 0, 0}, {-2, 3, 0}, {3, 2, 1}, {0.3, 0.5, -2}};
    for (const KrGePoint3d& p : probes) {
        double best = HUGE_VAL;
        // Brute-force reference with a step of 1e-5 that includes both ends. Distance is flat
        // around an inner minimum, so the error goes with the square of the step and stays under
        // the 1e-9 allowed.
        for (int i = 0; i <= 300000; ++i) {
            const double t = -1.0 + 3.0 * i / 300000;
            best = std::min(best, p.distanceTo(KrGePoint3d(t, t * t, 0)));
        }
        EXPECT_NEAR(host.distanceTo(p), best, 1e-9) << p.x << "," << p.y;
        const double t = host.paramOf(p);
        // Zero tolerance ties the two queries together: the closest point must be exactly the
        // curve evaluated at the parameter that paramOf returns.
        EXPECT_TRUE(pointNear(host.closestPointTo(p), KrGePoint3d(t, t * t, 0), 0.0));
    }
    EXPECT_TRUE(host.isOn(KrGePoint3d(1.5, 2.25, 0)));
    // The line y = 0.25 meets y = x^2 at x = -0.5 and x = 0.5, listed in the order of the host's
    // parameter.
    const KrGeLineSeg3d chord(KrGePoint3d(-3, 0.25, 0), KrGePoint3d(3, 0.25, 0));
    const KrGeCurveCurveInt3d cci(host, chord);
    ASSERT_EQ(cci.numIntPoints(), 2);
    EXPECT_TRUE(pointNear(cci.intPoint(0), KrGePoint3d(-0.5, 0.25, 0), 1e-12));
    EXPECT_TRUE(pointNear(cci.intPoint(1), KrGePoint3d(0.5, 0.25, 0), 1e-12));
    const KrGeLine3d below(KrGePoint3d(0, -1, 0), KrGeVector3d(1, 0, 0));
    EXPECT_NEAR(host.distanceTo(below), 1.0, 1e-12);
    const std::unique_ptr<KrGeCurve3d> copy = host.copyCurve();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), HostParabola::kId);
}

// Degenerate input answers without exceptions.
TEST(KrGeDegenerateInputTest, PointLikeCurvesTable)
{
    const KrGePoint3d p(2, 3, 0);
    const KrGeLineSeg3d zeroSeg(p, p);
    const KrGeLine3d zeroLine(p, KrGeVector3d());
    const KrGeCircArc3d zeroArc(p, KrGeVector3d::kZAxis, 0.0);
    const KrGeEllipArc3d zeroEllipse(p, KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 0.0, 0.0);
    const KrGeCurve3d* curves[] = {&zeroSeg, &zeroLine, &zeroArc, &zeroEllipse};
    for (const KrGeCurve3d* c : curves) {
        SCOPED_TRACE(::testing::Message() << "type " << c->type());
        EXPECT_TRUE(pointNear(c->closestPointTo(KrGePoint3d(9, -4, 1)), p, 0.0));
        EXPECT_TRUE(c->isOn(p));
        // The query point is straight above p, so the distance is exactly 4 and no rounding is
        // allowed for.
        EXPECT_NEAR(c->distanceTo(KrGePoint3d(2, 3, 4)), 4.0, 0.0);
        KrGePoint3d mn;
        KrGePoint3d mx;
        c->boundBlock().getMinMaxPoints(mn, mx);
        EXPECT_TRUE(pointNear(mn, p, 0.0));
        EXPECT_TRUE(pointNear(mx, p, 0.0));
        KrGeVector3dArray d;
        c->evalPoint(0.3, 1, d);
        // With both tolerances at 0 the derivative has to be truly zero, not just short.
        EXPECT_TRUE(d[0].isZeroLength(KrGeTol(0.0, 0.0)));
        KrGePoint3dArray pts;
        c->getSamplePoints(4, pts);
        // The loop also passes on an empty array, so this checks where the samples lie and not how
        // many there are.
        for (const KrGePoint3d& q : pts) {
            EXPECT_TRUE(pointNear(q, p, 0.0));
        }
        KrGeInterval iv;
        c->getInterval(iv);
        EXPECT_EQ(c->length(iv.lowerBound(), iv.upperBound()), 0.0);
        // A curve that shrinks to a point starts where it ends and so counts as closed; the line
        // keeps its answer of not closed even with a zero direction.
        EXPECT_EQ(c->isClosed(), c != &zeroLine);
    }
    // Without a direction there is nothing to compare, so both direction tests answer false, even
    // for a segment against itself.
    EXPECT_FALSE(zeroSeg.isParallelTo(zeroSeg));
    EXPECT_FALSE(zeroLine.isPerpendicularTo(KrGeLineSeg3d(p, KrGePoint3d(0, 0, 0))));
    EXPECT_TRUE(zeroLine.direction().isZeroLength(KrGeTol(0.0, 0.0)));
}

TEST(KrGeDegenerateInputTest, NanAndNegativeTolerances)
{
    const KrGeLineSeg3d seg(KrGePoint3d(0, 0, 0), KrGePoint3d(1, 0, 0));
    // The distance here is 0, and 0 <= -1 is false, so a negative tolerance cannot be compared as
    // it stands; an exact hit must still count.
    EXPECT_TRUE(seg.isOn(KrGePoint3d(0.5, 0, 0), KrGeTol(-1.0, -1.0)));
    // A NaN tolerance must not let a point off the curve through. The square of 1e-300 underflows
    // to 0 in a double, so a distance built from plain squares would lose this offset.
    EXPECT_FALSE(seg.isOn(KrGePoint3d(0.5, 1e-300, 0), KrGeTol(std::nan(""), std::nan(""))));
    EXPECT_FALSE(KrGeVector3d(1, 0, 0).isParallelTo(KrGeVector3d(1, 1e-10, 0), KrGeTol(-1.0, -1.0)));
    // Exactly opposite directions are parallel even without slack, whereas the 1e-10 slope above
    // is refused.
    EXPECT_TRUE(KrGeVector3d(1, 0, 0).isParallelTo(KrGeVector3d(-2, 0, 0), KrGeTol(-1.0, -1.0)));
    // NaN geometry gives NaN answers, never a hang or a crash.
    const double nan = std::nan("");
    // With both angles NaN the arc is still constructed, and it is expected to report itself
    // closed.
    const KrGeCircArc3d arc(KrGePoint3d(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 1.0, nan, nan);
    EXPECT_TRUE(arc.isClosed());
    const KrGeNurbCurve3d spline = unevenCurvedSpline();
    const KrGeEllipArc3d ellipse(KrGePoint3d(), KrGeVector3d(nan, 0, 0), KrGeVector3d::kYAxis, 2.0, 1.0);
    const KrGeCurve3d* curves[] = {&seg, &arc, &spline, &ellipse};
    // The results are dropped because returning at all is what matters. The infinite upper
    // parameter given to length and the NaN coordinates are inputs on which an iterative search or
    // subdivision might never meet its stopping test.
    for (const KrGeCurve3d* c : curves) {
        c->closestPointTo(KrGePoint3d(nan, 0, 0));
        c->evalPoint(nan);
        c->length(0.0, HUGE_VAL);
        KrGePoint3dArray pts;
        c->getSamplePoints(3, pts);
        c->boundBlock();
    }
    SUCCEED();
}

}  // namespace
