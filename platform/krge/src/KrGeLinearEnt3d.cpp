// Closed forms of the linear entities: evaluation, closest point, the
// parallel / perpendicular / colinear tests and the intersection of two
// linear entities.
#include "vemo/krge/KrGeLinearEnt3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KrGeNumerics.h"

namespace KrGeNum {

// Reduces a linear curve to q + v * s with s in [lo, hi]. The curve must be linear, since its
// derivative at 0 stands for the whole range.
LinearData linearData(const KrGeCurve3d& linear)
{
    LinearData d;
    KrGeVector3dArray derivs;
    d.q = linear.evalPoint(0.0, 1, derivs);
    d.v = derivs[0];
    KrGeInterval iv;
    linear.getInterval(iv);
    // Open sides become infinities, so the later clamps and range tests need no separate case for
    // them.
    d.lo = iv.isBoundedBelow() ? iv.lowerBound() : -HUGE_VAL;
    d.hi = iv.isBoundedAbove() ? iv.upperBound() : HUGE_VAL;
    return d;
}

// Minimises the squared distance over the rectangle of allowed s and t: first the free solution,
// then the rectangle's edges if that falls outside or the lines are nearly parallel.
void closestLinLin(const LinearData& l1, const LinearData& l2, double& s, double& t)
{
    const auto clampTo = [](double x, double lo, double hi) {
        // min and max would turn NaN into the upper bound; 0 moved into the range is used instead.
        if (std::isnan(x)) {
            return std::max(lo, std::min(hi, 0.0));
        }
        return std::max(lo, std::min(hi, x));
    };
    const double a = l1.v.lengthSqrd();
    const double c = l2.v.lengthSqrd();
    const KrGeVector3d w = l1.q - l2.q;
    // A zero vector makes that entity a point. s must be set before t, because t is the foot of
    // the point at s.
    if (a == 0.0 || c == 0.0) {
        s = a == 0.0 ? clampTo(0.0, l1.lo, l1.hi) : clampTo(-l1.v.dotProduct(w) / a, l1.lo, l1.hi);
        t = c == 0.0 ? clampTo(0.0, l2.lo, l2.hi)
                     : clampTo(l2.v.dotProduct((l1.q + l1.v * s) - l2.q) / c, l2.lo, l2.hi);
        return;
    }
    const double b = l1.v.dotProduct(l2.v);
    const double d = l1.v.dotProduct(w);
    const double e = l2.v.dotProduct(w);
    // This equals a * c times the squared sine of the angle between the lines, so the relative
    // test below treats angles under about 1e-7 radians as parallel.
    const double den = a * c - b * b;
    if (den > 1e-14 * a * c) {
        // For q1 (0,0,0), v1 (1,0,0) and q2 (2,-1,0), v2 (0,1,0): a = c = 1, b = 0, d = -2, e = 1,
        // so ss = 2 and tt = 1, both at (2,0,0).
        const double ss = (b * e - c * d) / den;
        const double tt = (a * e - b * d) / den;
        if (ss >= l1.lo && ss <= l1.hi && tt >= l2.lo && tt <= l2.hi) {
            s = ss;
            t = tt;
            return;
        }
    }
    const auto tFor = [&](double ss) { return clampTo((b * ss + e) / c, l2.lo, l2.hi); };
    const auto sFor = [&](double tt) { return clampTo((b * tt - d) / a, l1.lo, l1.hi); };
    double bestD2 = HUGE_VAL;
    bool found = false;
    const auto consider = [&](double ss, double tt) {
        const double d2 = ((l1.q + l1.v * ss) - (l2.q + l2.v * tt)).lengthSqrd();
        // Equal distances go to the smaller s, so overlapping parallel segments do not depend on
        // the order of the candidates.
        if (!found || d2 < bestD2 || (d2 == bestD2 && ss < s)) {
            found = true;
            bestD2 = d2;
            s = ss;
            t = tt;
        }
    };
    // With no usable free solution the minimum lies on an edge, where one parameter sits at a
    // bound and the other is its clamped best match. Infinite bounds have no edge to try.
    for (double ss : {l1.lo, l1.hi}) {
        if (std::isfinite(ss)) {
            consider(ss, tFor(ss));
        }
    }
    for (double tt : {l2.lo, l2.hi}) {
        if (std::isfinite(tt)) {
            consider(sFor(tt), tt);
        }
    }
    if (!found) {
        // Two parallel unbounded lines: any pair of feet.
        consider(0.0, tFor(0.0));
    }
}

}  // namespace KrGeNum

// The caller must pass matching values: doEval uses the vector between the ends but returns the
// stored end at parameter 1.
KrGeLinearEnt3d::KrGeLinearEnt3d(const KrGePoint3d& start, const KrGePoint3d& end, const KrGeVector3d& vector,
                                 bool bounded)
    : mStart(start),
      mEnd(end),
      mVector(vector),
      mBounded(bounded)
{}

KrGeVector3d KrGeLinearEnt3d::direction() const
{
    return KrGeNum::unitOrZero(mVector);
}

KrGePoint3d KrGeLinearEnt3d::pointOnLine() const
{
    return mStart;
}

bool KrGeLinearEnt3d::isParallelTo(const KrGeLinearEnt3d& line, const KrGeTol& tol) const
{
    return direction().isParallelTo(line.direction(), tol);
}

bool KrGeLinearEnt3d::isPerpendicularTo(const KrGeLinearEnt3d& line, const KrGeTol& tol) const
{
    return direction().isPerpendicularTo(line.direction(), tol);
}

bool KrGeLinearEnt3d::isColinearTo(const KrGeLinearEnt3d& line, const KrGeTol& tol) const
{
    if (!isParallelTo(line, tol)) {
        return false;
    }
    const KrGeVector3d d = direction();
    // The cross product with a unit direction is the perpendicular distance: an offset of (3,4,0)
    // from a line along x gives 4.
    const double offset = (line.pointOnLine() - mStart).crossProduct(d).length();
    return offset <= KrGeNum::cleanTol(tol.equalPoint());
}

// Parallel entities report no intersection even when they overlap, and out is written only on
// success.
bool KrGeLinearEnt3d::intersectWith(const KrGeLinearEnt3d& line, KrGePoint3d& out, const KrGeTol& tol) const
{
    const KrGeNum::LinearData a = KrGeNum::linearData(*this);
    const KrGeNum::LinearData b = KrGeNum::linearData(line);
    // A zero-length entity has no direction to compare, so it skips the parallel test and is
    // treated as a point that may lie on the other.
    const bool degenerate = a.v.lengthSqrd() == 0.0 || b.v.lengthSqrd() == 0.0;
    if (!degenerate && isParallelTo(line, tol)) {
        return false;
    }
    double s = 0.0;
    double t = 0.0;
    KrGeNum::closestLinLin(a, b, s, t);
    const KrGePoint3d p = evalPoint(s);
    if (p.distanceTo(line.evalPoint(t)) <= KrGeNum::cleanTol(tol.equalPoint())) {
        out = p;
        return true;
    }
    return false;
}

bool KrGeLinearEnt3d::doIsKindOf(KrGe::EntityId id) const
{
    return id == KrGe::kLinearEnt3d || KrGeCurve3d::doIsKindOf(id);
}

void KrGeLinearEnt3d::doGetInterval(KrGeInterval& interval) const
{
    // An unbounded line leaves the interval as passed in, so linearData hands over a fresh one.
    if (mBounded) {
        interval.set(0.0, 1.0);
    }
}

KrGePoint3d KrGeLinearEnt3d::doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const
{
    if (derivatives) {
        // Derivatives are appended without clearing the array; those past the first are zero.
        for (int i = 0; i < numDeriv; ++i) {
            derivatives->append(i == 0 ? mVector : KrGeVector3d());
        }
    }
    // Both ends return the stored points, since start plus vector can miss the end by a rounding
    // error.
    if (param == 0.0) {
        return mStart;
    }
    if (mBounded && param == 1.0) {
        return mEnd;
    }
    return mStart + mVector * param;
}

KrGePoint3d KrGeLinearEnt3d::doClosestPoint(const KrGePoint3d& point, double* param) const
{
    const double a = mVector.lengthSqrd();
    // The parameter counts whole vectors: from the origin with vector (4,0,0), point (2,3,0) gives
    // 8 / 16 = 0.5.
    double t = a > 0.0 ? (point - mStart).dotProduct(mVector) / a : 0.0;
    if (std::isnan(t)) {
        t = 0.0;
    }
    if (mBounded) {
        t = std::max(0.0, std::min(1.0, t));
    }
    if (param) {
        *param = t;
    }
    return doEval(t, 0, nullptr);
}

double KrGeLinearEnt3d::doLength(double a, double b, double) const
{
    // Signed: b below a gives a negative length.
    return mVector.length() * (b - a);
}

KrGeBoundBlock3d KrGeLinearEnt3d::doBox() const
{
    return mBounded ? KrGeBoundBlock3d(mStart, mEnd) : KrGeBoundBlock3d(mStart, mStart);
}

void KrGeLinearEnt3d::doSampleParams(int count, KrGeDoubleArray& params) const
{
    params.setLogicalLength(count);
    for (int i = 0; i < count; ++i) {
        // The last value is set to exactly 1, which also spares a count of 1 the division by zero.
        // A count of 5 gives 0, 0.25, 0.5, 0.75, 1.
        params[i] = i + 1 == count ? 1.0 : static_cast<double>(i) / (count - 1);
    }
}

void KrGeLinearEnt3d::doBreakParams(KrGeDoubleArray& params) const
{
    params.removeAll();
    if (mBounded) {
        params.append(0.0).append(1.0);
    }
}
