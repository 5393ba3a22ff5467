// NURBS curves against a test-local Cox-de Boor evaluator and finite
// differences; knot vectors; the validity rules and the answers of an
// invalid curve.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "KrGeTestSupport.h"

using krgetest::pointNear;
using krgetest::referencePoint;
using krgetest::vectorNear;

namespace {

// One row of curve data. The name labels the trace, and in the test of invalid data it also
// decides whether the curve is built as periodic.
struct SplineData {
    const char* name;
    int degree;
    std::vector<double> knots;
    std::vector<KrGePoint3d> cps;
    std::vector<double> weights;  // empty: not rational
};

// Seven points need 7 + 3 + 1 = 11 knots at degree 3 and 10 at degree 2; the knot lists that go
// with them follow this count.
const std::vector<KrGePoint3d> kSevenPoints = {{0, 0, 0},  {1, 2, 0.5},   {2.5, -1, 1}, {4, 3, 0},
                                               {5, 0, -1}, {6.5, 2, 0.3}, {8, 1, 0}};

std::vector<SplineData> evaluationCases()
{
    // The double knot at 3 lowers a cubic to one continuous derivative, so its second derivative
    // may jump there. The shifted domain, -2 to 3, exposes code that takes the first parameter to
    // be 0.
    return {
        {"cubic, interior knots 1, 3, 3.5", 3, {0, 0, 0, 0, 1, 3, 3.5, 5, 5, 5, 5}, kSevenPoints, {}},
        {"rational cubic", 3, {0, 0, 0, 0, 1, 3, 3.5, 5, 5, 5, 5}, kSevenPoints, {1, 0.5, 2, 1, 3, 0.7, 1}},
        {"cubic with a double knot", 3, {0, 0, 0, 0, 1, 3, 3, 5, 5, 5, 5}, kSevenPoints, {}},
        {"quadratic, shifted domain", 2, {-2, -2, -2, -1, 0.5, 1, 2, 3, 3, 3}, kSevenPoints, {}},
    };
}

// Empty weights select the constructor without weights. The data is passed on unchecked, so
// inconsistent rows reach the curve class as they are.
KrGeNurbCurve3d makeCurve(const SplineData& s, bool periodic = false)
{
    if (s.weights.empty()) {
        return KrGeNurbCurve3d(s.degree, krgetest::knots(s.knots), krgetest::points(s.cps), periodic);
    }
    return KrGeNurbCurve3d(s.degree, krgetest::knots(s.knots), krgetest::points(s.cps), krgetest::doubles(s.weights),
                           periodic);
}

bool isKnot(const std::vector<double>& u, double t)
{
    // Exact comparison is enough, because the knots under test are copied from this same vector.
    return std::find(u.begin(), u.end(), t) != u.end();
}

// G9: points match the recursive definition everywhere, knots and ends
// included; derivatives match differences of the reference (right-hand at
// knots, left-hand at the end).
TEST(KrGeNurbCurveTest, EvaluationMatchesCoxDeBoor)
{
    for (const SplineData& s : evaluationCases()) {
        SCOPED_TRACE(s.name);
        const KrGeNurbCurve3d curve = makeCurve(s);
        ASSERT_TRUE(curve.isValid());
        KrGeInterval iv;
        curve.getInterval(iv);
        // The domain runs from knot p to knot n, with n control points. For the first cubic these
        // are knots[3] = 0 and knots[7] = 5.
        const double lo = s.knots[s.degree];
        const double hi = s.knots[s.cps.size()];
        EXPECT_EQ(iv.lowerBound(), lo);
        EXPECT_EQ(iv.upperBound(), hi);
        std::vector<double> params;
        for (int i = 0; i < 200; ++i) {
            params.push_back(lo + (hi - lo) * i / 199.0);
        }
        // The even samples seldom hit an interior knot exactly, so the knots are added by value;
        // the choice of difference formula below relies on an exact match.
        for (double k : s.knots) {
            params.push_back(k);
        }
        params.push_back(hi);
        for (double t : params) {
            SCOPED_TRACE(::testing::Message() << "t = " << t);
            const auto ref = [&](double x) { return referencePoint(s.degree, s.knots, s.cps, s.weights, x); };
            KrGeVector3dArray d;
            const KrGePoint3d p = curve.evalPoint(t, 2, d);
            ASSERT_EQ(d.length(), 2);
            EXPECT_TRUE(pointNear(p, ref(t), 1e-12));
            // The plain evaluation must agree with the one that also returns derivatives to the
            // last bit, hence the tolerance 0.0.
            EXPECT_TRUE(pointNear(curve.evalPoint(t), p, 0.0));
            KrGeVector3d d1;
            KrGeVector3d d2;
            double tol1 = 1e-6;
            double tol2 = 1e-4;
            // The end must be tested before the knot case: it is a knot as well, and a forward
            // difference there would step out of the domain.
            if (t >= hi) {
                const double h = 1e-5;
                // A three-point backward difference with an error of order h squared. For f = x *
                // x at x = 1 the sum is 4h, and divided by 2h it gives the slope 2.
                d1 = (ref(t).asVector() * 3.0 - ref(t - h).asVector() * 4.0 + ref(t - 2 * h).asVector()) / (2 * h);
                // The second difference is divided by the squared step, which magnifies rounding.
                // With 1e-4, an error of 1e-16 grows to about 1e-8; with 1e-5 it would reach about
                // 1e-6.
                const double h2 = 1e-4;
                d2 = (ref(t).asVector() * 2.0 - ref(t - h2).asVector() * 5.0 + ref(t - 2 * h2).asVector() * 4.0 -
                      ref(t - 3 * h2).asVector()) /
                     (h2 * h2);
                // The one-sided formula is less accurate than the central one, so the second
                // derivative gets a wider tolerance.
                tol2 = 1e-3;
            } else if (isKnot(s.knots, t)) {
                // At a knot only points to the right are used. A central difference at the double
                // knot would mix the second derivatives of two spans, while the curve is expected
                // to return the right-hand one.
                const double h = 1e-5;
                d1 = (ref(t).asVector() * -3.0 + ref(t + h).asVector() * 4.0 - ref(t + 2 * h).asVector()) / (2 * h);
                const double h2 = 1e-4;
                d2 = (ref(t).asVector() * 2.0 - ref(t + h2).asVector() * 5.0 + ref(t + 2 * h2).asVector() * 4.0 -
                      ref(t + 3 * h2).asVector()) /
                     (h2 * h2);
                tol2 = 1e-3;
            } else {
                // Away from the knots the curve is smooth on both sides, so central differences
                // apply.
                const double h = 1e-6;
                d1 = (ref(t + h) - ref(t - h)) / (2 * h);
                const double h2 = 1e-4;
                d2 = (ref(t + h2).asVector() - ref(t).asVector() * 2.0 + ref(t - h2).asVector()) / (h2 * h2);
            }
            // The tolerance is absolute up to length 1 and relative beyond: a first derivative of
            // length 5 may be off by 5e-6.
            EXPECT_TRUE(vectorNear(d[0], d1, tol1 * std::max(1.0, d1.length())));
            EXPECT_TRUE(vectorNear(d[1], d2, tol2 * std::max(1.0, d2.length())));
        }
    }
}

TEST(KrGeNurbCurveTest, RationalQuadraticConic)
{
    const std::vector<double> u = {0, 0, 0, 1, 1, 1};
    const KrGePoint3d p0(1, 0, 0);
    const KrGePoint3d p1(1, 1, 0);
    const KrGePoint3d p2(0, 1, 0);
    // With end weights of 1, a middle weight below 1 gives an ellipse, 1 a parabola and above 1 a
    // hyperbola; sqrt(0.5) is the circular case.
    for (double w : {0.5, std::sqrt(0.5), 1.0, 3.0}) {
        const KrGeNurbCurve3d conic(2, krgetest::knots(u), krgetest::points({p0, p1, p2}),
                                    krgetest::doubles({1, w, 1}));
        // At 0.5 the quadratic basis values are 1/4, 1/2 and 1/4. Scaled by 4 they give the
        // numerator p0 + 2w p1 + p2 and the denominator 2 + 2w. For w = 1 the point is (0.75,
        // 0.75).
        const KrGeVector3d mid = (p0.asVector() + p1.asVector() * (2 * w) + p2.asVector()) / (2 + 2 * w);
        EXPECT_TRUE(pointNear(conic.evalPoint(0.5), KrGePoint3d() + mid, 1e-15)) << w;
        EXPECT_TRUE(conic.isRational());
        EXPECT_EQ(conic.numWeights(), 3);
        EXPECT_EQ(conic.weightAt(1), w);
        // An index past the last weight answers 1.0, the neutral weight, instead of reading
        // outside the array.
        EXPECT_EQ(conic.weightAt(7), 1.0);
    }
    // Weight sqrt(2)/2 gives the quarter of the unit circle: every point at
    // radius 1 and every tangent perpendicular to the radius.
    const KrGeNurbCurve3d arc(2, krgetest::knots(u), krgetest::points({p0, p1, p2}),
                              krgetest::doubles({1, std::sqrt(2.0) / 2, 1}));
    for (int i = 0; i <= 100; ++i) {
        KrGeVector3dArray d;
        const KrGePoint3d p = arc.evalPoint(i / 100.0, 1, d);
        EXPECT_NEAR(p.asVector().length(), 1.0, 1e-12);
        EXPECT_NEAR(p.asVector().dotProduct(d[0]), 0.0, 1e-12);
    }
    // The speed varies along this parametrisation, so the length pi/2 cannot come from multiplying
    // one speed by the interval.
    EXPECT_NEAR(arc.length(0.0, 1.0), std::acos(-1.0) / 2, 1e-12);
}

TEST(KrGeNurbCurveTest, DerivativesBeyondTheDegree)
{
    const KrGeNurbCurve3d line(1, krgetest::knots({0, 0, 1, 1}), krgetest::points({{0, 0, 0}, {2, 4, 0}}));
    KrGeVector3dArray d;
    // The stale entry shows whether the array is replaced or appended to: the length must become
    // 4, not 5.
    d.append(KrGeVector3d(7, 7, 7));
    line.evalPoint(0.25, 4, d);
    ASSERT_EQ(d.length(), 4);
    EXPECT_TRUE(vectorNear(d[0], KrGeVector3d(2, 4, 0), 1e-15));
    // Derivatives above the degree are exactly zero, and they are still filled in so that the
    // caller gets the number of entries asked for.
    for (int k = 1; k < 4; ++k) {
        EXPECT_TRUE(vectorNear(d[k], KrGeVector3d(), 0.0));
    }
    // A negative count acts like zero and empties the array.
    line.evalPoint(0.25, -3, d);
    EXPECT_EQ(d.length(), 0);
    // Parameters outside the interval are clamped.
    EXPECT_TRUE(pointNear(line.evalPoint(-5.0), KrGePoint3d(0, 0, 0), 0.0));
    EXPECT_TRUE(pointNear(line.evalPoint(9.0), KrGePoint3d(2, 4, 0), 0.0));
}

// G10: multiplicity with the knot tolerance, editing, and the clamp of a
// periodic knot vector done the way the sketch reader does it.
TEST(KrGeKnotVectorTest, MultiplicityInsertAndClamp)
{
    KrGeKnotVector kv(KrGeKnotVector::globalKnotTolerance);
    EXPECT_EQ(KrGeKnotVector::globalKnotTolerance, 1e-9);
    // On an empty vector even index 0 is out of range, and its multiplicity is 0.
    EXPECT_EQ(kv.multiplicityAt(0), 0);
    EXPECT_TRUE(kv.isEmpty());
    // The first two values differ by 1e-10, less than the tolerance 1e-9, so they count as one
    // knot of multiplicity 2, whichever of the two indices is asked.
    kv.append(0.0).append(1e-10).append(1.0);
    struct Case {
        int index;
        int multiplicity;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 1}, Case{3, 0}, Case{-1, 0}}) {
        EXPECT_EQ(kv.multiplicityAt(c.index), c.multiplicity) << c.index;
    }
    // Positions are clamped: -9 inserts at the front and 99 at the end, while a count of 0 inserts
    // nothing. The values are not sorted, so both copies of 0.5 stay ahead of 1e-10.
    kv.insertAt(1, 0.5, 2).insertAt(-9, -1.0).insertAt(99, 2.0).insertAt(0, 8.0, 0);
    const std::vector<double> expected = {-1.0, 0.0, 0.5, 0.5, 1e-10, 1.0, 2.0};
    ASSERT_EQ(kv.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < kv.length(); ++i) {
        EXPECT_EQ(kv[i], expected[i]);
    }
    // Reading just outside either end yields 0.0.
    EXPECT_EQ(kv[-1], 0.0);
    EXPECT_EQ(kv[kv.length()], 0.0);

    // A periodic cubic with knots 0, 1, 2, 3, 4 clamped to multiplicity 4 at
    // both ends; a front already of multiplicity 4 gets nothing.
    const auto clamp = [](KrGeKnotVector k, int degree) {
        // Without this exit an empty vector would grow: its multiplicity is 0 and k[0] reads as
        // 0.0, so four zeros would be inserted for degree 3.
        if (k.isEmpty()) {
            return k;
        }
        const int m0 = k.multiplicityAt(0);
        if (m0 < degree + 1) {
            // Only the missing copies are added. For front knot 0 of multiplicity 1 and degree 3
            // that is 3, giving 0, 0, 0, 0, 1, 2, 3, 4.
            k.insertAt(0, k[0], degree + 1 - m0);
        }
        // The end is examined after the front has been filled, because that insertion changes the
        // length and so the last index.
        const int m1 = k.multiplicityAt(k.length() - 1);
        if (m1 < degree + 1) {
            // The value is taken out before the loop, since each append moves the end of the
            // vector.
            const double last = k[k.length() - 1];
            for (int i = 0; i < degree + 1 - m1; ++i) {
                k.append(last);
            }
        }
        return k;
    };
    const KrGeKnotVector clamped = clamp(krgetest::knots({0, 1, 2, 3, 4}), 3);
    const std::vector<double> want = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};
    ASSERT_EQ(clamped.length(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(clamped[i], want[i]);
    }
    // The front already has four equal knots and gets nothing; the end knot 2 needs three more, so
    // 6 becomes 9.
    EXPECT_EQ(clamp(krgetest::knots({0, 0, 0, 0, 1, 2}), 3).length(), 9);
    EXPECT_EQ(clamp(KrGeKnotVector(), 3).length(), 0);
}

// A periodic curve with n + 2p + 1 knots repeats its first p control points.
TEST(KrGeNurbCurveTest, PeriodicWrapEvaluates)
{
    const std::vector<KrGePoint3d> cps = {{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 0}};
    const std::vector<double> u = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};
    // Four points at degree 3 with 4 + 6 + 1 = 11 knots select the wrapped form.
    const KrGeNurbCurve3d curve(3, krgetest::knots(u), krgetest::points(cps), true);
    ASSERT_TRUE(curve.isValid());
    EXPECT_TRUE(curve.isPeriodic());
    EXPECT_EQ(curve.numControlPoints(), 4);
    EXPECT_TRUE(pointNear(curve.controlPointAt(3), cps[3], 0.0));
    // The repeated points are not visible from outside: the count stays 4, and index 4 answers the
    // origin instead of wrapping to the first point.
    EXPECT_TRUE(pointNear(curve.controlPointAt(4), KrGePoint3d::kOrigin, 0.0));
    std::vector<KrGePoint3d> wrapped = cps;
    // The reference knows nothing of wrapping, so it gets the repeated points spelled out: 7
    // points match 7 + 3 + 1 = 11 knots.
    wrapped.insert(wrapped.end(), cps.begin(), cps.begin() + 3);
    for (int i = 0; i <= 40; ++i) {
        const double t = 4.0 * i / 40;
        EXPECT_TRUE(pointNear(curve.evalPoint(t), referencePoint(3, u, wrapped, {}, t), 1e-12)) << t;
    }
    // With n + p + 1 knots the flag is only reported.
    const KrGeNurbCurve3d plain(3, krgetest::knots({0, 0, 0, 0, 1, 1, 1, 1}), krgetest::points(cps), true);
    EXPECT_TRUE(plain.isValid());
    EXPECT_TRUE(plain.isPeriodic());
    // Without wrapping the clamped curve ends at the fourth point; with three repeated points it
    // would end at cps[2] instead.
    EXPECT_TRUE(pointNear(plain.evalPoint(1.0), cps[3], 1e-15));
}

// Inconsistent data gives an invalid curve whose every query answers
// without reading outside the arrays (the sanitizers watch this test).
TEST(KrGeNurbCurveTest, InvalidDataAnswersEveryQuery)
{
    const std::vector<KrGePoint3d> seven = kSevenPoints;
    const std::vector<double> good = {0, 0, 0, 0, 1, 3, 3.5, 5, 5, 5, 5};
    // 41 points at degree 40 need 82 knots, so the counts agree and the degree alone makes this
    // curve invalid.
    std::vector<double> many(82, 0.0);
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i] = i < 41 ? 0.0 : 1.0;
    }
    std::vector<KrGePoint3d> fortyOne(41, KrGePoint3d(1, 1, 1));
    // A first point unlike the rest proves that the fallback answer is control point 0 and not
    // just some control point.
    fortyOne[0] = KrGePoint3d(-1, 0, 0);
    // Where possible a row breaks a single rule and keeps the rest consistent: degree 0 still has
    // 7 + 0 + 1 = 8 knots. The NaN row matters because NaN compares false with every number, so a
    // plain test for decreasing knots would miss it. The periodic row has 12 knots, where 4 points
    // at degree 3 allow 8 or 11.
    const std::vector<SplineData> cases = {
        {"knot count", 3, {0, 0, 0, 0, 1, 5, 5, 5, 5}, seven, {}},
        {"degree 0", 0, {0, 1, 2, 3, 4, 5, 6, 7}, seven, {}},
        {"too few points", 3, {0, 0, 0, 0, 1, 1, 1}, {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}}, {}},
        {"decreasing knots", 3, {0, 0, 0, 0, 3, 1, 3.5, 5, 5, 5, 5}, seven, {}},
        {"zero weight", 3, good, seven, {1, 1, 0, 1, 1, 1, 1}},
        {"weight count", 3, good, seven, {1, 1, 1}},
        {"no control points", 1, {0, 0, 1, 1}, {}, {}},
        {"NaN knot", 3, {0, 0, 0, 0, 1, std::nan(""), 3.5, 5, 5, 5, 5}, seven, {}},
        {"degree above 32", 40, many, fortyOne, {}},
        {"empty domain", 3, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, seven, {}},
        {"periodic, wrong count",
         3,
         {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4},
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
         {}},
        {"periodic, no knots", 3, {}, seven, {}},
        {"negative degree", -2, good, seven, {}},
    };
    const KrGeLineSeg3d probe(KrGePoint3d(-10, -10, -10), KrGePoint3d(10, 10, 10));
    for (const SplineData& s : cases) {
        SCOPED_TRACE(s.name);
        const KrGeNurbCurve3d curve = makeCurve(s, std::string(s.name).find("periodic") != std::string::npos);
        // An invalid curve behaves as a single point: its first control point, or the origin if it
        // has none.
        const KrGePoint3d first = s.cps.empty() ? KrGePoint3d::kOrigin : s.cps[0];
        EXPECT_FALSE(curve.isValid());
        KrGeInterval iv;
        curve.getInterval(iv);
        // The interval must be the bounded, empty-width [0, 0], so callers that loop or sample
        // over it still get finite limits.
        EXPECT_TRUE(iv.isBounded());
        EXPECT_EQ(iv.lowerBound(), 0.0);
        EXPECT_EQ(iv.upperBound(), 0.0);
        KrGeVector3dArray d;
        EXPECT_TRUE(pointNear(curve.evalPoint(0.5, 2, d), first, 0.0));
        // The derivatives asked for are still delivered, as zero vectors, so callers may index the
        // array without checking validity.
        ASSERT_EQ(d.length(), 2);
        EXPECT_TRUE(vectorNear(d[1], KrGeVector3d(), 0.0));
        EXPECT_TRUE(pointNear(curve.evalPoint(-3.0), first, 0.0));
        EXPECT_EQ(curve.length(0.0, 5.0), 0.0);
        KrGePoint3dArray pts;
        // A point left in the array shows whether sampling an invalid curve clears the caller's
        // old contents.
        pts.append(KrGePoint3d(1, 1, 1));
        curve.getSamplePoints(10, pts);
        EXPECT_TRUE(pts.isEmpty());
        EXPECT_FALSE(curve.isClosed());
        KrGePoint3d start(5, 5, 5);
        EXPECT_FALSE(curve.hasStartPoint(start));
        EXPECT_FALSE(curve.hasEndPoint(start));
        // Both failed queries must leave the caller's point as it was.
        EXPECT_EQ(start.x, 5.0);
        EXPECT_TRUE(pointNear(curve.closestPointTo(KrGePoint3d(9, 9, 9)), first, 0.0));
        EXPECT_EQ(curve.paramOf(KrGePoint3d(9, 9, 9)), 0.0);
        KrGeBoundBlock3d expected;
        // Extending by the fallback point first gives the row without control points a box at the
        // origin. For the other rows it is a repeat and changes nothing.
        expected.extend(first);
        for (const KrGePoint3d& c : s.cps) {
            expected.extend(c);
        }
        KrGePoint3d mn;
        KrGePoint3d mx;
        KrGePoint3d emn;
        KrGePoint3d emx;
        curve.boundBlock().getMinMaxPoints(mn, mx);
        expected.getMinMaxPoints(emn, emx);
        EXPECT_TRUE(pointNear(mn, emn, 0.0));
        EXPECT_TRUE(pointNear(mx, emx, 0.0));
        // The value itself is left open, but a NaN would fail, since it compares false.
        EXPECT_GE(curve.distanceTo(probe), 0.0);
        const KrGeCurveCurveInt3d cci(curve, probe);
        // A curve reduced to one point can meet the probe at most once. One hit has to be allowed,
        // because (0,0,0), the first of the seven points, lies on the probe.
        EXPECT_LE(cci.numIntPoints(), 1);
        const std::unique_ptr<KrGeCurve3d> copy = curve.copyCurve();
        ASSERT_TRUE(copy != nullptr);
        // The copy must keep the same fallback, here at parameter 1.0, which lies outside [0, 0].
        EXPECT_TRUE(pointNear(copy->evalPoint(1.0), first, 0.0));
    }
}

}  // namespace
