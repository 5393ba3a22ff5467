// Speed of the geometry layer's curve queries: closest point, length,
// sampling and intersection on NURBS curves, with a segment and an arc for
// comparison.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "vemo/krge/KrGe.h"

namespace {

// A clamped cubic wave through x = 0 .. spans with uneven knot spacing.
KrGeNurbCurve3d waveSpline(int spans, bool rational)
{
    const int degree = 3;
    // A spline of this degree has degree more control points than spans: 8 spans take 11 points,
    // at x = 0 to 10.
    const int n = spans + degree;
    KrGePoint3dArray cps;
    KrGeDoubleArray weights;
    for (int i = 0; i < n; ++i) {
        // The sign flips at each step and the factor stays between 0.7 and 1.3, so the control
        // polygon crosses y = 0 between any two neighbours.
        cps.append(KrGePoint3d(i, (i % 2 == 0 ? 1.0 : -1.0) * (1.0 + 0.3 * std::sin(i)), 0.1 * std::cos(i)));
        weights.append(1.0 + 0.5 * (i % 3));
    }
    // The knot count must equal n + degree + 1. Four equal knots at each end and spans - 1 between
    // them give 15 for 8 spans; the repeated end knots make the curve start and end on its outer
    // control points.
    KrGeKnotVector knots;
    for (int i = 0; i <= degree; ++i) {
        knots.append(0.0);
    }
    double u = 0.0;
    for (int i = 1; i < spans; ++i) {
        // The steps cycle through 1.5, 2, 2.5 and 1, so with the closing step of 1 the parameter
        // range for 8 spans is 0 to 14.
        u += 1.0 + 0.5 * (i % 4);
        knots.append(u);
    }
    u += 1.0;
    for (int i = 0; i <= degree; ++i) {
        knots.append(u);
    }
    return rational ? KrGeNurbCurve3d(degree, knots, cps, weights) : KrGeNurbCurve3d(degree, knots, cps);
}

// Spreads the points over the middles of count equal slices of 0 to xMax, while y and z swing at
// different rates, so that they fall on both sides of a curve near the x axis. The 0.5 also keeps
// the division in floating point.
std::vector<KrGePoint3d> probes(double xMax, int count)
{
    std::vector<KrGePoint3d> out;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(xMax * (i + 0.5) / count, 2.5 * std::sin(0.7 * i), 0.3 * std::cos(1.3 * i));
    }
    return out;
}

// Cycles through the 64 probes, one query per iteration, so the reported time is a mix of near and
// far points. The probes are built before the loop and stay out of the timing.
void closestPoint(benchmark::State& state, const KrGeCurve3d& curve, double xMax)
{
    const std::vector<KrGePoint3d> ps = probes(xMax, 64);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.closestPointTo(ps[k++ % ps.size()]));
    }
}

// The arguments are the span count and a flag for weights. Probes reach slightly past the curve's
// end: with 8 spans it ends at x = 10, and the last six probes lie beyond that.
void BM_NurbsClosestPoint(benchmark::State& state)
{
    const KrGeNurbCurve3d curve = waveSpline(static_cast<int>(state.range(0)), state.range(1) != 0);
    closestPoint(state, curve, static_cast<double>(curve.numControlPoints()));
}
BENCHMARK(BM_NurbsClosestPoint)->Args({8, 0})->Args({64, 0})->Args({64, 1});

void BM_SegmentClosestPoint(benchmark::State& state)
{
    const KrGeLineSeg3d seg(KrGePoint3d(0, 0, 0), KrGePoint3d(10, 3, 1));
    closestPoint(state, seg, 10.0);
}
BENCHMARK(BM_SegmentClosestPoint);

void BM_ArcClosestPoint(benchmark::State& state)
{
    const KrGeCircArc3d arc(KrGePoint3d(5, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 4.0, 0.2, 4.0);
    closestPoint(state, arc, 10.0);
}
BENCHMARK(BM_ArcClosestPoint);

void BM_EllipseClosestPoint(benchmark::State& state)
{
    const KrGeEllipArc3d ellipse(KrGePoint3d(5, 0, 0), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 5.0, 2.0);
    closestPoint(state, ellipse, 10.0);
}
BENCHMARK(BM_EllipseClosestPoint);

void BM_NurbsLength(benchmark::State& state)
{
    // The spline's range depends on its knots, so it is read from the curve, once, before the
    // timed loop.
    const KrGeNurbCurve3d curve = waveSpline(static_cast<int>(state.range(0)), state.range(1) != 0);
    KrGeInterval iv;
    curve.getInterval(iv);
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.length(iv.lowerBound(), iv.upperBound()));
    }
}
BENCHMARK(BM_NurbsLength)->Args({8, 0})->Args({64, 0})->Args({64, 1});

void BM_EllipseLength(benchmark::State& state)
{
    const KrGeEllipArc3d ellipse(KrGePoint3d(), KrGeVector3d::kXAxis, KrGeVector3d::kYAxis, 5.0, 2.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ellipse.length(0.0, 6.0));
    }
}
BENCHMARK(BM_EllipseLength);

void BM_NurbsSamplePoints(benchmark::State& state)
{
    const KrGeNurbCurve3d curve = waveSpline(64, false);
    KrGePoint3dArray pts;
    for (auto _ : state) {
        curve.getSamplePoints(static_cast<int>(state.range(0)), pts);
        benchmark::DoNotOptimize(pts.length());
    }
}
BENCHMARK(BM_NurbsSamplePoints)->Arg(64)->Arg(1024);

void BM_ArcSamplePoints(benchmark::State& state)
{
    const KrGeCircArc3d arc(KrGePoint3d(5, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 4.0, 0.2, 4.0);
    KrGePoint3dArray pts;
    for (auto _ : state) {
        arc.getSamplePoints(static_cast<int>(state.range(0)), pts);
        benchmark::DoNotOptimize(pts.length());
    }
}
BENCHMARK(BM_ArcSamplePoints)->Arg(64)->Arg(1024);

void BM_NurbsLineIntersection(benchmark::State& state)
{
    const KrGeNurbCurve3d curve = waveSpline(static_cast<int>(state.range(0)), false);
    // The cut overhangs the curve at both ends and tilts through y = 0 halfway: for 8 spans it
    // runs from x = -1 to 12.
    const KrGeLineSeg3d cut(KrGePoint3d(-1, 0.05, 0), KrGePoint3d(curve.numControlPoints() + 1.0, -0.05, 0.0));
    const KrGeTol tol(0.001, 0.01);
    for (auto _ : state) {
        // Built anew in each iteration so that the intersection work itself is timed, not just a
        // repeated read of the count.
        const KrGeCurveCurveInt3d cci(curve, cut, KrGeVector3d::kIdentity, tol);
        benchmark::DoNotOptimize(cci.numIntPoints());
    }
}
BENCHMARK(BM_NurbsLineIntersection)->Arg(8)->Arg(64);

void BM_NurbsNurbsIntersection(benchmark::State& state)
{
    const KrGeNurbCurve3d a = waveSpline(static_cast<int>(state.range(0)), false);
    KrGePoint3dArray cps;
    for (int i = 0; i < a.numControlPoints(); ++i) {
        const KrGePoint3d p = a.controlPointAt(i);
        // Mirrors the wave in y and shifts it by half a step, so the two curves weave across each
        // other. Keeping the number of points lets b reuse the knots of a.
        cps.append(KrGePoint3d(p.x + 0.5, -p.y, p.z));
    }
    const KrGeNurbCurve3d b(3, a.knots(), cps);
    const KrGeTol tol(0.001, 0.01);
    for (auto _ : state) {
        const KrGeCurveCurveInt3d cci(a, b, KrGeVector3d::kIdentity, tol);
        benchmark::DoNotOptimize(cci.numIntPoints());
    }
}
BENCHMARK(BM_NurbsNurbsIntersection)->Arg(8)->Arg(64);

void BM_ArcLineIntersection(benchmark::State& state)
{
    const KrGeCircArc3d arc(KrGePoint3d(5, 0, 0), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis, 4.0, 0.2, 4.0);
    // Both ends lie outside the circle of radius 4, and the line meets it at angles of about 0.34
    // and 2.97, both within the arc's 0.2 to 4.0.
    const KrGeLineSeg3d cut(KrGePoint3d(-1, 0.5, 0), KrGePoint3d(11, 1.5, 0));
    const KrGeTol tol(0.001, 0.01);
    for (auto _ : state) {
        const KrGeCurveCurveInt3d cci(arc, cut, KrGeVector3d::kIdentity, tol);
        benchmark::DoNotOptimize(cci.numIntPoints());
    }
}
BENCHMARK(BM_ArcLineIntersection);

void BM_NurbsSegmentDistance(benchmark::State& state)
{
    const KrGeNurbCurve3d curve = waveSpline(64, false);
    // The segment stays at y = 4 or above while the control points stay below 1.3, so the distance
    // is always more than 2.7 and the curves never touch.
    const KrGeLineSeg3d seg(KrGePoint3d(0, 4, 0), KrGePoint3d(60, 5, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.distanceTo(seg));
    }
}
BENCHMARK(BM_NurbsSegmentDistance);

}  // namespace
