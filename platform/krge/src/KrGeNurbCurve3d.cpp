// NURBS curve: validity, the periodic wrap, evaluation with exact rational
// derivatives, and the span-wise closest point and box.
#include "vemo/krge/KrGeNurbCurve3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "KrGeNumerics.h"

namespace {

// Higher degrees give an invalid curve; this bounds the evaluation buffers.
constexpr int kMaxDegree = 32;
// A span of degree p has p + 1 basis functions, so tables with this many rows and columns hold the
// highest degree that prepare() accepts.
constexpr int kOrderMax = kMaxDegree + 1;

}  // namespace

KrGeNurbCurve3d::KrGeNurbCurve3d(int degree, const KrGeKnotVector& knots, const KrGePoint3dArray& controlPoints,
                                 bool isPeriodic)
    : mDegree(degree),
      mKnots(knots),
      mControlPoints(controlPoints),
      mRational(false),
      mPeriodic(isPeriodic)
{
    prepare();
}

// Passing weights marks the curve rational even when they are all equal; isRational() reports this
// choice, not a comparison of the values.
KrGeNurbCurve3d::KrGeNurbCurve3d(int degree, const KrGeKnotVector& knots, const KrGePoint3dArray& controlPoints,
                                 const KrGeDoubleArray& weights, bool isPeriodic)
    : mDegree(degree),
      mKnots(knots),
      mControlPoints(controlPoints),
      mWeights(weights),
      mRational(true),
      mPeriodic(isPeriodic)
{
    prepare();
}

// Checks the input first and fills the working arrays only once it has passed, so an early return
// leaves mValid false and mU, mHom and mSpans empty. It appends to mSpans and mSpanBoxes without
// clearing them, so it relies on running once per object, from a constructor.
void KrGeNurbCurve3d::prepare()
{
    mValid = false;
    const int p = mDegree;
    const int n = mControlPoints.length();
    const int k = mKnots.length();
    if (p < 1 || p > kMaxDegree || n < p + 1) {
        return;
    }
    if (mRational) {
        if (mWeights.length() != n) {
            return;
        }
        for (double w : mWeights) {
            // Written as a negated comparison so that a NaN weight is rejected too. Positive
            // weights keep the homogeneous denominator above zero and each span inside the box of
            // its control points, which doClosestPoint() relies on.
            if (!(w > 0.0) || !std::isfinite(w)) {
                return;
            }
        }
    }
    // A periodic curve may come with knots for the p repeated control points or with the plain
    // count. With p = 3 and n = 4, 11 knots select the wrap and 8 are taken as an ordinary knot
    // vector; other counts are invalid. The 64-bit sums cannot overflow.
    const bool wrap = mPeriodic && static_cast<long long>(k) == static_cast<long long>(n) + 2LL * p + 1;
    if (!wrap && static_cast<long long>(k) != static_cast<long long>(n) + p + 1) {
        return;
    }
    for (int i = 0; i < k; ++i) {
        // Equal neighbouring knots are allowed, decreasing ones are not, because findSpan() does a
        // binary search on them.
        if (!std::isfinite(mKnots[i]) || (i > 0 && mKnots[i] < mKnots[i - 1])) {
            return;
        }
    }
    const int count = wrap ? n + p : n;
    // The domain runs from knot p to knot count and must have a positive length, which also
    // guarantees at least one non-empty span below.
    if (!(mKnots[p] < mKnots[count])) {
        return;
    }
    mU.resize(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        mU[static_cast<std::size_t>(i)] = mKnots[i];
    }
    mHom.resize(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        // The modulo repeats the first p control points after the last one when wrapping; without
        // the wrap, i stays below n and it changes nothing.
        const KrGePoint3d& c = mControlPoints[i % n];
        const double w = mRational ? mWeights[i % n] : 1.0;
        // Stored as (wx, wy, wz, w), so that a rational curve is evaluated as a plain spline in
        // four dimensions and divided by w at the end.
        mHom[4 * i + 0] = c.x * w;
        mHom[4 * i + 1] = c.y * w;
        mHom[4 * i + 2] = c.z * w;
        mHom[4 * i + 3] = w;
    }
    for (int i = p; i < count; ++i) {
        // Repeated knots give spans of zero length, which carry no part of the curve and are
        // skipped. mSpans and mSpanBoxes grow together and share one index.
        if (mU[static_cast<std::size_t>(i)] < mU[static_cast<std::size_t>(i) + 1]) {
            mSpans.push_back(i);
            KrGeBoundBlock3d box;
            for (int j = i - p; j <= i; ++j) {
                box.extend(mControlPoints[j % n]);
            }
            mSpanBoxes.push_back(box);
        }
    }
    mValid = true;
}

KrGe::EntityId KrGeNurbCurve3d::type() const
{
    return KrGe::kNurbCurve3d;
}

std::unique_ptr<KrGeEntity3d> KrGeNurbCurve3d::copy() const
{
    return std::make_unique<KrGeNurbCurve3d>(*this);
}

int KrGeNurbCurve3d::numControlPoints() const
{
    return mControlPoints.length();
}

// An index out of range yields the origin. Invalid curves evaluate through index 0, so one without
// control points sits at the origin.
KrGePoint3d KrGeNurbCurve3d::controlPointAt(int index) const
{
    if (index < 0 || index >= mControlPoints.length()) {
        return KrGePoint3d::kOrigin;
    }
    return mControlPoints[index];
}

int KrGeNurbCurve3d::degree() const
{
    return mDegree;
}

bool KrGeNurbCurve3d::isRational() const
{
    return mRational;
}

// Reports the flag as given, which stays true even when the knot count made prepare() take the
// unwrapped form.
bool KrGeNurbCurve3d::isPeriodic() const
{
    return mPeriodic;
}

double KrGeNurbCurve3d::weightAt(int index) const
{
    if (!mRational || index < 0 || index >= mWeights.length()) {
        return 1.0;
    }
    return mWeights[index];
}

int KrGeNurbCurve3d::numWeights() const
{
    return mRational ? mWeights.length() : 0;
}

void KrGeNurbCurve3d::doGetInterval(KrGeInterval& interval) const
{
    if (!mValid) {
        interval.set(0.0, 0.0);
        return;
    }
    const int count = static_cast<int>(mHom.size() / 4);
    interval.set(mU[static_cast<std::size_t>(mDegree)], mU[static_cast<std::size_t>(count)]);
}

// Returns the index i of a non-empty span that holds u, which must already lie in the domain. For
// degree 2 with knots 0 0 0 1 2 2 2, u = 1 gives span 3, and the end u = 2 gives span 3 as well.
int KrGeNurbCurve3d::findSpan(double u) const
{
    const int count = static_cast<int>(mHom.size() / 4);
    const auto first = mU.begin() + mDegree;
    const auto last = mU.begin() + count + 1;
    const double hi = mU[static_cast<std::size_t>(count)];
    // The right-hand span at an inner knot; the last non-empty span at the end.
    const auto it = u >= hi ? std::lower_bound(first, last, hi) : std::upper_bound(first, last, u);
    int span = static_cast<int>(it - mU.begin()) - 1;
    // The clamp keeps span - p at 0 or above and span below count, so the p + 1 points that
    // evaluation reads exist in mHom.
    return std::max(mDegree, std::min(span, count - 1));
}

KrGePoint3d KrGeNurbCurve3d::doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const
{
    const int nd = derivatives ? std::max(0, std::min(numDeriv, KrGeCurve3d::kMaxDerivatives)) : 0;
    if (!mValid) {
        for (int i = 0; i < nd; ++i) {
            derivatives->append(KrGeVector3d());
        }
        return controlPointAt(0);
    }
    const int p = mDegree;
    const int count = static_cast<int>(mHom.size() / 4);
    const double lo = mU[static_cast<std::size_t>(p)];
    const double hi = mU[static_cast<std::size_t>(count)];
    // Parameters outside the domain evaluate at the nearer end, also on periodic curves, and NaN
    // goes to the start.
    double u = std::isnan(param) ? lo : std::max(lo, std::min(hi, param));
    const int span = findSpan(u);
    if (nd <= 1) {
        return evalDeBoor(span, u, derivatives != nullptr && nd == 1 ? derivatives : nullptr);
    }
    // Homogeneous derivatives above the degree are zero, so the basis needs no more than p orders.
    // A rational curve can still have higher ones, which the quotient rule below derives from the
    // lower orders.
    const int nb = std::min(nd, p);

    // Basis functions and their derivatives (triangular table, then the
    // derivative recurrence).
    // Only the entries the recurrences write are read, so the tables are
    // left uninitialised (they are large for the highest degrees).
    std::array<std::array<double, kOrderMax>, kOrderMax> ndu;
    std::array<double, kOrderMax> left;
    std::array<double, kOrderMax> right;
    // ndu holds two tables in one: on and above the diagonal, ndu[r][j] is basis function r of
    // degree j; below it, ndu[j][r] is the knot difference that the derivative recurrence divides
    // by.
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - mU[static_cast<std::size_t>(span + 1 - j)];
        right[j] = mU[static_cast<std::size_t>(span + j)] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    std::array<std::array<double, kOrderMax>, kOrderMax> ders;
    for (int j = 0; j <= p; ++j) {
        ders[0][j] = ndu[j][p];
    }
    std::array<std::array<double, kOrderMax>, 2> a;
    // The two rows of a hold the coefficients of the previous and the current derivative order,
    // and s1 and s2 swap their roles after each order.
    for (int j = 0; j <= p; ++j) {
        a[0][j] = 0.0;
        a[1][j] = 0.0;
    }
    for (int r = 0; r <= p; ++r) {
        int s1 = 0;
        int s2 = 1;
        a[0][0] = 1.0;
        for (int k = 1; k <= nb; ++k) {
            double d = 0.0;
            const int rk = r - k;
            const int pk = p - k;
            if (r >= k) {
                a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
                d = a[s2][0] * ndu[rk][pk];
            }
            // j1 and j2 keep the indices inside the triangle. With p = 3, r = 0 and k = 2, they
            // are 2 and 1, so the loop is skipped and only the last term, with a[s2][2],
            // contributes.
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
                d += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
                d += a[s2][k] * ndu[r][pk];
            }
            ders[k][r] = d;
            std::swap(s1, s2);
        }
    }
    // The recurrence leaves out the factor p(p - 1)...(p - k + 1); for degree 3 the orders 1, 2
    // and 3 are scaled by 3, 6 and 6.
    double factor = p;
    for (int k = 1; k <= nb; ++k) {
        for (int j = 0; j <= p; ++j) {
            ders[k][j] *= factor;
        }
        factor *= (p - k);
    }

    // Homogeneous derivatives A^(k), w^(k), then the quotient rule.
    std::array<std::array<double, 4>, KrGeCurve3d::kMaxDerivatives + 1> hom;
    // Orders above nb are not summed below and must read as zero in the quotient rule.
    for (int k = 0; k <= nd; ++k) {
        hom[k] = {0.0, 0.0, 0.0, 0.0};
    }
    for (int k = 0; k <= nb; ++k) {
        for (int j = 0; j <= p; ++j) {
            const std::size_t idx = static_cast<std::size_t>(span - p + j) * 4;
            for (int c = 0; c < 4; ++c) {
                hom[k][c] += ders[k][j] * mHom[idx + c];
            }
        }
    }
    const double w0 = hom[0][3];
    std::array<std::array<double, 3>, KrGeCurve3d::kMaxDerivatives + 1> ck;
    // Orders must rise, since each one uses the finished lower ones in ck. For k = 2 the binomials
    // are 2 and 1, giving (A'' - 2 w' C' - w'' C) / w.
    for (int k = 0; k <= nd; ++k) {
        double v[3] = {hom[k][0], hom[k][1], hom[k][2]};
        double binom = 1.0;
        for (int i = 1; i <= k; ++i) {
            binom = binom * (k - i + 1) / i;
            for (int c = 0; c < 3; ++c) {
                v[c] -= ck[k - i][c] * (binom * hom[i][3]);
            }
        }
        for (int c = 0; c < 3; ++c) {
            ck[k][c] = v[c] / w0;
        }
    }
    for (int k = 1; k <= nd; ++k) {
        derivatives->append(KrGeVector3d(ck[k][0], ck[k][1], ck[k][2]));
    }
    // The point itself as every other evaluation gives it.
    return evalDeBoor(span, u, nullptr);
}

KrGePoint3d KrGeNurbCurve3d::evalDeBoor(int span, double u, KrGeVector3dArray* firstDerivative) const
{
    // De Boor's triangle on the homogeneous points; the two points left one
    // level before the end give the first derivative.
    const int p = mDegree;
    std::array<std::array<double, 4>, kOrderMax> d;
    d[0] = {0.0, 0.0, 0.0, 1.0};
    for (int j = 0; j <= p; ++j) {
        const std::size_t idx = static_cast<std::size_t>(span - p + j) * 4;
        for (int c = 0; c < 4; ++c) {
            d[j][c] = mHom[idx + c];
        }
    }
    std::array<double, 4> deriv = {0.0, 0.0, 0.0, 0.0};
    // Width of the span itself, non-zero because findSpan() picks a non-empty one.
    const double h = mU[static_cast<std::size_t>(span) + 1] - mU[static_cast<std::size_t>(span)];
    for (int r = 0; r <= p; ++r) {
        if (r > 0) {
            // Runs downwards because d is overwritten in place: d[j - 1] must still hold the
            // previous level when d[j] is blended.
            for (int j = p; j >= r; --j) {
                const std::size_t i = static_cast<std::size_t>(span - p + j);
                const double den = mU[i + static_cast<std::size_t>(p - r) + 1] - mU[i];
                const double alpha = den != 0.0 ? (u - mU[i]) / den : 0.0;
                for (int c = 0; c < 4; ++c) {
                    d[j][c] = (1.0 - alpha) * d[j - 1][c] + alpha * d[j][c];
                }
            }
        }
        // For degree 1 this is level 0, before any blending, which is why the outer loop starts at
        // 0. With knots 0 0 2 2 and x going from 0 to 6, the derivative is 1 * (6 - 0) / 2 = 3.
        if (firstDerivative && r == p - 1) {
            const std::array<double, 4>& q0 = d[p - 1];
            const std::array<double, 4>& q1 = d[p];
            for (int c = 0; c < 4; ++c) {
                deriv[c] = p * (q1[c] - q0[c]) / h;
            }
        }
    }
    const double w = d[p][3];
    const KrGePoint3d point(d[p][0] / w, d[p][1] / w, d[p][2] / w);
    if (firstDerivative) {
        // (A' - w' C) / w
        firstDerivative->append(KrGeVector3d((deriv[0] - deriv[3] * point.x) / w, (deriv[1] - deriv[3] * point.y) / w,
                                             (deriv[2] - deriv[3] * point.z) / w));
    }
    return point;
}

KrGePoint3d KrGeNurbCurve3d::doClosestPoint(const KrGePoint3d& point, double* param) const
{
    if (!mValid) {
        if (param) {
            *param = 0.0;
        }
        return controlPointAt(0);
    }
    // Spans in order of their control-point box distance; a span whose box
    // is farther than the best point found cannot hold a nearer one.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(mSpans.size());
    for (std::size_t i = 0; i < mSpans.size(); ++i) {
        KrGePoint3d mn;
        KrGePoint3d mx;
        mSpanBoxes[i].getMinMaxPoints(mn, mx);
        // Zero between the box's sides, else the gap to the nearer side: a box from 2 to 5 and a
        // probe at 7 give max(-5, 0, 2) = 2.
        const double dx = std::max({mn.x - point.x, 0.0, point.x - mx.x});
        const double dy = std::max({mn.y - point.y, 0.0, point.y - mx.y});
        const double dz = std::max({mn.z - point.z, 0.0, point.z - mx.z});
        const double d2 = dx * dx + dy * dy + dz * dz;
        // A NaN probe must not break the ordering of the sort.
        order.emplace_back(std::isnan(d2) ? 0.0 : d2, i);
    }
    std::sort(order.begin(), order.end());
    KrGeNum::Evaluator ev(*this);
    KrGeNum::Closest best;
    const int samples = 4 * (mDegree + 1);
    for (const auto& entry : order) {
        // The strict comparison still searches a span whose box is exactly as far as the best
        // point, so that keepBetter() can choose the lower parameter among equals.
        if (entry.first > best.d2) {
            break;
        }
        const int i = mSpans[entry.second];
        KrGeNum::keepBetter(best, KrGeNum::closestOnPiece(ev, point, mU[static_cast<std::size_t>(i)],
                                                          mU[static_cast<std::size_t>(i) + 1], samples));
    }
    // No candidate had a finite distance, as with a NaN probe. The helper calls the base class
    // method by its qualified name, so this does not recurse.
    if (!(best.d2 < HUGE_VAL)) {
        return KrGeCurve3dAccess::genericClosest(*this, point, param);
    }
    if (param) {
        *param = best.param;
    }
    return best.point;
}

KrGeBoundBlock3d KrGeNurbCurve3d::doBox() const
{
    if (!mValid) {
        KrGeBoundBlock3d box;
        // Gives the box a point even when there are no control points.
        box.extend(controlPointAt(0));
        for (const KrGePoint3d& c : mControlPoints) {
            box.extend(c);
        }
        return box;
    }
    return KrGeNum::boxGeneric(*this, 4 * (mDegree + 1));
}

void KrGeNurbCurve3d::doBreakParams(KrGeDoubleArray& params) const
{
    params.removeAll();
    if (!mValid) {
        params.append(0.0).append(0.0);
        return;
    }
    // Repeated knots appear once: degree 2 with knots 0 0 0 1 1 2 2 2 gives 0, 1, 2.
    for (int i : mSpans) {
        params.append(mU[static_cast<std::size_t>(i)]);
    }
    params.append(mU[mHom.size() / 4]);
}

bool KrGeNurbCurve3d::doIsEvaluable() const
{
    return mValid;
}
