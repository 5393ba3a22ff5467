// The public curve queries (argument cleaning, array filling) and the
// generic defaults of the protected hooks.
#include "vemo/krge/KrGeCurve3d.h"

#include <algorithm>
#include <cmath>

#include "KrGeNumerics.h"

namespace {
// Equal pieces of the default break parameters; 16 pieces make 17 parameters.
constexpr int kGenericPieces = 16;
// Sample count handed to the generic closest point and the generic box.
constexpr int kGenericSamples = 16;
}  // namespace

bool KrGeCurve3d::doIsKindOf(KrGe::EntityId id) const
{
    return id == KrGe::kCurve3d || KrGeEntity3d::doIsKindOf(id);
}

void KrGeCurve3d::getInterval(KrGeInterval& interval) const
{
    const double tol = interval.tolerance();
    KrGeInterval raw(tol);
    doGetInterval(raw);
    // The result is rebuilt from the bounds alone, so it keeps the caller's tolerance even if the
    // hook replaced the whole interval, and no bound the caller had before survives.
    KrGeInterval out(tol);
    if (raw.isBoundedBelow()) {
        out.setLower(raw.lowerBound());
    }
    if (raw.isBoundedAbove()) {
        out.setUpper(raw.upperBound());
    }
    interval = out;
}

KrGePoint3d KrGeCurve3d::evalPoint(double param) const
{
    return doEval(param, 0, nullptr);
}

KrGePoint3d KrGeCurve3d::evalPoint(double param, int numDeriv, KrGeVector3dArray& derivatives) const
{
    // Hooks may rely on an order between 0 and kMaxDerivatives.
    const int n = std::min(std::max(numDeriv, 0), kMaxDerivatives);
    // Must come before the evaluation, because hooks may append to the array, as the conic
    // evaluation does.
    derivatives.removeAll();
    const KrGePoint3d p = doEval(param, n, &derivatives);
    // Gives the caller exactly n entries, however many the hook delivered.
    derivatives.setLogicalLength(n);
    return p;
}

double KrGeCurve3d::paramOf(const KrGePoint3d& point, const KrGeTol&) const
{
    double t = 0.0;
    doClosestPoint(point, &t);
    return t;
}

bool KrGeCurve3d::isOn(const KrGePoint3d& point, const KrGeTol& tol) const
{
    // A NaN distance fails the comparison, so such a point is not on the curve.
    return distanceTo(point, tol) <= KrGeNum::cleanTol(tol.equalPoint());
}

KrGePoint3d KrGeCurve3d::closestPointTo(const KrGePoint3d& point, const KrGeTol&) const
{
    double t = 0.0;
    return doClosestPoint(point, &t);
}

double KrGeCurve3d::distanceTo(const KrGePoint3d& point, const KrGeTol& tol) const
{
    return point.distanceTo(closestPointTo(point, tol));
}

double KrGeCurve3d::distanceTo(const KrGeCurve3d& curve, const KrGeTol& tol) const
{
    return KrGeNum::curveDistance(*this, curve, KrGeNum::cleanTol(tol.equalPoint()));
}

double KrGeCurve3d::length(double fromParam, double toParam, double tol) const
{
    // A curve that cannot be evaluated has length 0, and NaN is stopped here because min and max
    // would not order it.
    if (!doIsEvaluable() || std::isnan(fromParam) || std::isnan(toParam)) {
        return 0.0;
    }
    // Length does not depend on direction: from 3 to 1 measures the same as from 1 to 3, and
    // doLength gets a < b.
    const double lo = std::min(fromParam, toParam);
    const double hi = std::max(fromParam, toParam);
    if (lo == hi) {
        return 0.0;
    }
    const double len = doLength(lo, hi, KrGeNum::cleanTol(tol));
    // Turns a negative or NaN result into 0.
    return len >= 0.0 ? len : 0.0;
}

void KrGeCurve3d::getSamplePoints(int numSample, KrGePoint3dArray& points) const
{
    points.removeAll();
    if (numSample <= 0 || !doIsEvaluable()) {
        return;
    }
    KrGeInterval iv;
    getInterval(iv);
    // An endless curve has no ends to spread samples between, so the array stays empty.
    if (!iv.isBounded()) {
        return;
    }
    const int n = std::min(numSample, kMaxSamplePoints);
    // One sample is the start point. It is handled apart because first and last would share index
    // 0 below, and the end would overwrite the start.
    if (n == 1) {
        points.append(evalPoint(iv.lowerBound()));
        return;
    }
    KrGeDoubleArray params;
    doSampleParams(n, params);
    if (params.length() != n) {
        // A hook that gave the wrong count: fall back to the generic rule.
        KrGeNum::sampleParamsGeneric(*this, n, params);
    }
    // Pins both ends to the interval, whatever rounding the hook left, so the first and last
    // points match hasStartPoint() and hasEndPoint().
    params[0] = iv.lowerBound();
    params[n - 1] = iv.upperBound();
    points.setLogicalLength(n);
    for (int i = 0; i < n; ++i) {
        points[i] = evalPoint(params[i]);
    }
}

bool KrGeCurve3d::hasStartPoint(KrGePoint3d& start) const
{
    KrGeInterval iv;
    getInterval(iv);
    // On false, start is left untouched.
    if (!doIsEvaluable() || !iv.isBoundedBelow()) {
        return false;
    }
    start = evalPoint(iv.lowerBound());
    return true;
}

bool KrGeCurve3d::hasEndPoint(KrGePoint3d& end) const
{
    KrGeInterval iv;
    getInterval(iv);
    if (!doIsEvaluable() || !iv.isBoundedAbove()) {
        return false;
    }
    end = evalPoint(iv.upperBound());
    return true;
}

bool KrGeCurve3d::isClosed(const KrGeTol& tol) const
{
    KrGePoint3d s;
    KrGePoint3d e;
    // A curve without a start or an end, such as an unbounded line, is never closed.
    return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

KrGeBoundBlock3d KrGeCurve3d::boundBlock() const
{
    return doBox();
}

KrGeBoundBlock3d KrGeCurve3d::orthoBoundBlock() const
{
    return doBox();
}

std::unique_ptr<KrGeCurve3d> KrGeCurve3d::copyCurve() const
{
    std::unique_ptr<KrGeEntity3d> entity = copy();
    // Ownership moves only once the cast has succeeded. If it fails, entity still owns the copy
    // and destroys it, and the caller gets null.
    if (auto* curve = dynamic_cast<KrGeCurve3d*>(entity.get())) {
        entity.release();
        return std::unique_ptr<KrGeCurve3d>(curve);
    }
    return nullptr;
}

KrGePoint3d KrGeCurve3d::doClosestPoint(const KrGePoint3d& point, double* param) const
{
    // Default for curves without a closed form; classes with a direct solution, such as the
    // circular arc, override it.
    const KrGeNum::Closest c = KrGeNum::closestGeneric(*this, point, kGenericSamples);
    if (param) {
        *param = c.param;
    }
    return c.point;
}

double KrGeCurve3d::doLength(double a, double b, double tol) const
{
    return KrGeNum::lengthGeneric(*this, a, b, tol);
}

KrGeBoundBlock3d KrGeCurve3d::doBox() const
{
    return KrGeNum::boxGeneric(*this, kGenericSamples);
}

void KrGeCurve3d::doSampleParams(int count, KrGeDoubleArray& params) const
{
    KrGeNum::sampleParamsGeneric(*this, count, params);
}

void KrGeCurve3d::doBreakParams(KrGeDoubleArray& params) const
{
    double lo = 0.0;
    double hi = 0.0;
    KrGeNum::workingRange(*this, lo, hi);
    params.removeAll();
    for (int i = 0; i <= kGenericPieces; ++i) {
        // The last break is hi itself, so rounding cannot leave it short of the range or past it.
        // A range of 0..8 gives 0, 0.5, 1 and so on up to 8.
        params.append(i == kGenericPieces ? hi : lo + (hi - lo) * (static_cast<double>(i) / kGenericPieces));
    }
}

bool KrGeCurve3d::doIsEvaluable() const
{
    // An override that returns false makes length() 0, getSamplePoints() empty and both end
    // queries false; evalPoint() does not ask.
    return true;
}
