// Generic numeric methods of the geometry layer: adaptive Gauss-Legendre
// lengths, sampling and Newton closest points, derivative-root boxes and
// equal arc-length sampling. They work through a curve's evaluation hook
// only, so host curves get them without further code.
#include "KrGeNumerics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KrGeNum {

namespace {

// Gauss-Legendre, 10 points: nodes +/- kNode[i], weights kWeight[i].
constexpr double kNode[5] = {0.148874338981631210884826001130, 0.433395394129247190799265943166,
                             0.679409568299024406234327365115, 0.865063366688984510732096688423,
                             0.973906528517171720077964012084};
// Each weight serves the two mirrored nodes of the same index. The five sum to 1, so a constant
// speed integrates to speed times width.
constexpr double kWeight[5] = {0.295524224714752870173892994651, 0.269266719309996355091226921569,
                               0.219086362515982043995534934228, 0.149451349150580593145776339658,
                               0.066671344308688137593568809893};

// Forty halvings shrink a panel to about 1e-12 of its piece, which ends refinement at a cusp or
// jump.
constexpr int kMaxDepth = 40;
// Shared by the pieces of one length computation, so a badly behaved curve cannot refine without
// end.
constexpr int kPanelBudget = 1 << 16;

// An accepted panel and its length; sampleParamsGeneric looks up arc lengths in these.
struct Leaf {
    double a;
    double b;
    double len;
};

// The magnitude of the first derivative, whose integral over the parameter is the arc length.
double speedAt(Evaluator& ev, double t)
{
    KrGeVector3d d1;
    ev.point1(t, d1);
    return d1.length();
}

// Adaptive refinement of the speed integral over [a, b]; leaves, when given,
// receive the accepted panels in order.
double adaptive(Evaluator& ev, double a, double b, double whole, double tol, int depth, int& budget,
                std::vector<Leaf>* leaves)
{
    const double m = 0.5 * (a + b);
    const double left = speedIntegral(ev, a, m);
    const double right = speedIntegral(ev, m, b);
    const double both = left + right;
    budget -= 2;
    // Refinement also stops when no double lies between a and b, and when the difference is NaN,
    // which the negated test treats as agreement.
    if (depth >= kMaxDepth || budget <= 0 || !(m > a && m < b) || !(std::fabs(both - whole) > tol)) {
        if (leaves) {
            // The halves are stored, not the whole panel, so the leaf lengths add up to the value
            // returned.
            leaves->push_back(Leaf{a, m, left});
            leaves->push_back(Leaf{m, b, right});
        }
        return both;
    }
    // Each half gets half the tolerance, so the permitted errors still add up to tol.
    return adaptive(ev, a, m, left, 0.5 * tol, depth + 1, budget, leaves) +
           adaptive(ev, m, b, right, 0.5 * tol, depth + 1, budget, leaves);
}

// Length of [a, b] over the curve's pieces, to max(tol, relFloor * length);
// leaves collected when asked.
double piecewiseLength(const KrGeCurve3d& curve, double a, double b, double tol, double relFloor,
                       std::vector<Leaf>* leaves)
{
    Evaluator ev(curve);
    const std::vector<double> pieces = piecesBetween(curve, a, b);
    // piecesBetween returns at least a and b, so there is at least one piece.
    std::vector<double> coarse(pieces.size() - 1);
    double estimate = 0.0;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        // A coarse pass comes first because the target depends on the total length; its values
        // then serve as the first estimates for adaptive.
        coarse[i] = speedIntegral(ev, pieces[i], pieces[i + 1]);
        estimate += coarse[i];
    }
    // Leaves stay empty here, which sampleParamsGeneric takes as a signal to space uniformly.
    if (!std::isfinite(estimate)) {
        return estimate;
    }
    // Two levels of the 10-point rule that agree to the target leave an
    // error far below it (the rule's error falls as the 20th power of the width).
    const double target = std::max({cleanTol(tol), relFloor * estimate, std::numeric_limits<double>::min()});
    const double width = b - a;
    int budget = kPanelBudget;
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        // Tolerance is shared out by parameter width: a piece of width 1 in a range of width 4
        // gets a quarter.
        const double share = width > 0.0 ? (pieces[i + 1] - pieces[i]) / width : 1.0;
        total += adaptive(ev, pieces[i], pieces[i + 1], coarse[i], target * share, 0, budget, leaves);
    }
    return total;
}

// Root of g on [a, b] with g(a), g(b) of opposite signs (Illinois method).
template <typename G>
double findRoot(G g, double a, double b, double ga, double gb)
{
    // The added smallest normal number keeps the limit above zero when both ends are at or near 0.
    const double eps = 1e-15 * (std::fabs(a) + std::fabs(b)) + std::numeric_limits<double>::min();
    int side = 0;
    double c = a;
    for (int it = 0; it < 100 && std::fabs(b - a) > eps; ++it) {
        c = (a * gb - b * ga) / (gb - ga);
        // A secant step outside the bracket, or NaN, is replaced by the midpoint.
        if (!(c > std::min(a, b) && c < std::max(a, b))) {
            c = 0.5 * (a + b);
        }
        const double gc = g(c);
        if (gc == 0.0) {
            return c;
        }
        if ((gc > 0.0) == (gb > 0.0)) {
            b = c;
            gb = gc;
            // When the same end moves twice running, the value at the idle end is halved, which
            // pulls the next secant step towards it. Without this the idle end could stay put and
            // convergence would be slow.
            if (side == -1) {
                ga *= 0.5;
            }
            side = -1;
        } else {
            a = c;
            ga = gc;
            if (side == 1) {
                gb *= 0.5;
            }
            side = 1;
        }
    }
    return c;
}

// Safeguarded Newton on f(t) = C'(t) . (C(t) - p) inside [lo, hi].
Closest refineClosest(Evaluator& ev, const KrGePoint3d& p, double t, double lo, double hi)
{
    const double eps = 1e-15 * (std::fabs(lo) + std::fabs(hi) + (hi - lo)) + std::numeric_limits<double>::min();
    for (int it = 0; it < 60; ++it) {
        KrGeVector3d d1;
        KrGeVector3d d2;
        const KrGePoint3d c = ev.point2(t, d1, d2);
        const KrGeVector3d r = c - p;
        const double f = d1.dotProduct(r);
        // The derivative of f by the product rule: C'' . r + |C'|^2.
        const double fp = d2.dotProduct(r) + d1.lengthSqrd();
        // A positive f means the distance grows with t, so the minimum lies to the left and t
        // becomes the upper limit. Zero or NaN ends the search.
        if (f > 0.0) {
            hi = t;
        } else if (f < 0.0) {
            lo = t;
        } else {
            break;
        }
        if (!(hi - lo > eps)) {
            break;
        }
        // Where fp is not positive, a Newton step could head for a maximum. NaN fails the bracket
        // test below and so forces a bisection.
        double tn = fp > 0.0 ? t - f / fp : std::numeric_limits<double>::quiet_NaN();
        if (!(tn > lo && tn < hi)) {
            tn = 0.5 * (lo + hi);
        }
        const bool done = std::fabs(tn - t) <= eps;
        t = tn;
        if (done) {
            break;
        }
    }
    Closest out;
    out.param = t;
    out.point = ev.point(t);
    out.d2 = dist2(out.point, p);
    return out;
}

}  // namespace

// Returns a unit vector perpendicular to n, the same one for the same n. n should be of unit
// length, since its components are compared with a fixed limit.
KrGeVector3d arbitraryAxis(const KrGeVector3d& n)
{
    const double limit = 1.0 / 64.0;
    // Near the z axis, z x n would almost vanish, so y is used: n = (0,0,1) gives (1,0,0), while n
    // = (1,0,0) gives (0,1,0).
    const KrGeVector3d a = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? KrGeVector3d::kYAxis.crossProduct(n)
                                                                              : KrGeVector3d::kZAxis.crossProduct(n);
    const KrGeVector3d u = unitOrZero(a);
    return u.lengthSqrd() > 0.0 ? u : KrGeVector3d::kXAxis;
}

KrGeVector3d unitOrZero(const KrGeVector3d& v)
{
    const double l = v.length();
    // Zero, infinite and NaN lengths all yield the zero vector, which callers test for by its
    // squared length.
    if (l > 0.0 && std::isfinite(l)) {
        return KrGeVector3d(v.x / l, v.y / l, v.z / l);
    }
    return KrGeVector3d();
}

// Keeps the start, unless it is not finite, and moves the end so that the sweep is above 0 and at
// most a full turn. Start 0 with end -pi/2 becomes 0 to 3pi/2; equal angles mean a full turn,
// which the return value reports.
bool wrapAngles(double& start, double& end)
{
    if (!std::isfinite(start)) {
        start = 0.0;
    }
    double d = end - start;
    if (!std::isfinite(d)) {
        d = kTwoPi;
    } else if (d < 0.0) {
        // fmod keeps the sign of d, so a turn is added to a negative remainder. A sweep of exactly
        // -2pi leaves -0, which equals 0 and counts as full.
        d = std::fmod(d, kTwoPi);
        if (d < 0.0) {
            d += kTwoPi;
        }
    }
    const bool full = d == 0.0 || d >= kTwoPi;
    if (full) {
        d = kTwoPi;
    }
    end = start + d;
    return full;
}

KrGePoint3d Evaluator::point1(double t, KrGeVector3d& d1)
{
    // Evaluation hooks may append, as the linear entity's does, so values from the previous call
    // must go first.
    mDerivs.removeAll();
    const KrGePoint3d p = KrGeCurve3dAccess::eval(mCurve, t, 1, &mDerivs);
    // A curve that supplies no derivative is given a zero one, which reads as zero speed.
    d1 = mDerivs.length() > 0 ? mDerivs[0] : KrGeVector3d();
    return p;
}

KrGePoint3d Evaluator::point2(double t, KrGeVector3d& d1, KrGeVector3d& d2)
{
    mDerivs.removeAll();
    const KrGePoint3d p = KrGeCurve3dAccess::eval(mCurve, t, 2, &mDerivs);
    d1 = mDerivs.length() > 0 ? mDerivs[0] : KrGeVector3d();
    d2 = mDerivs.length() > 1 ? mDerivs[1] : KrGeVector3d();
    return p;
}

// Gives the numeric methods a finite stretch to work on: a range open above from 5 becomes 5 to 6,
// and one open on both sides becomes -1 to 1. Infinite bounds count as open.
void workingRange(const KrGeCurve3d& curve, double& lo, double& hi)
{
    KrGeInterval iv;
    curve.getInterval(iv);
    const bool below = iv.isBoundedBelow() && std::isfinite(iv.lowerBound());
    const bool above = iv.isBoundedAbove() && std::isfinite(iv.upperBound());
    if (below && above) {
        lo = iv.lowerBound();
        hi = iv.upperBound();
    } else if (below) {
        lo = iv.lowerBound();
        hi = lo + 1.0;
    } else if (above) {
        hi = iv.upperBound();
        lo = hi - 1.0;
    } else {
        lo = -1.0;
        hi = 1.0;
    }
}

// Returns a, the breaks strictly between, and b, in ascending order without duplicates: 0 to 4
// with breaks 3, 1, 1, 5 gives 0, 1, 3, 4. Callers rely on at least two entries, even when b is
// not above a.
std::vector<double> piecesBetween(const KrGeCurve3d& curve, double a, double b)
{
    std::vector<double> out;
    out.push_back(a);
    if (b > a) {
        KrGeDoubleArray breaks;
        KrGeCurve3dAccess::breakParams(curve, breaks);
        std::vector<double> inside;
        for (double t : breaks) {
            if (t > a && t < b) {
                inside.push_back(t);
            }
        }
        std::sort(inside.begin(), inside.end());
        for (double t : inside) {
            if (t > out.back()) {
                out.push_back(t);
            }
        }
    }
    out.push_back(b);
    return out;
}

// One application of the 10-point rule, with its nodes mapped from [-1, 1] to [a, b]; there is no
// error control here.
double speedIntegral(Evaluator& ev, double a, double b)
{
    const double mid = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    if (half == 0.0) {
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        sum += kWeight[i] * (speedAt(ev, mid - half * kNode[i]) + speedAt(ev, mid + half * kNode[i]));
    }
    return sum * half;
}

double lengthGeneric(const KrGeCurve3d& curve, double a, double b, double tol)
{
    // Empty, reversed and NaN ranges all have length 0.
    if (!(b > a)) {
        return 0.0;
    }
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return HUGE_VAL;
    }
    return piecewiseLength(curve, a, b, tol, 1e-12, nullptr);
}

Closest closestOnPiece(Evaluator& ev, const KrGePoint3d& p, double a, double b, int samples)
{
    Closest best;
    if (!(b > a)) {
        best.param = a;
        best.point = ev.point(a);
        best.d2 = dist2(best.point, p);
        return best;
    }
    // At least two intervals, so that there is a sample inside the piece as well as at its ends.
    const int n = std::max(samples, 2);
    std::vector<double> ts(static_cast<std::size_t>(n) + 1);
    std::vector<double> ds(ts.size());
    std::vector<KrGePoint3d> ps(ts.size());
    for (int i = 0; i <= n; ++i) {
        // The last sample is b itself, since the formula could round to a value slightly past the
        // piece.
        ts[i] = i == n ? b : a + (b - a) * (static_cast<double>(i) / n);
        ps[i] = ev.point(ts[i]);
        ds[i] = dist2(ps[i], p);
        keepBetter(best, Closest{ts[i], ps[i], ds[i]});
    }
    for (int i = 0; i <= n; ++i) {
        // Each local low is refined, not only the lowest sample, because the true nearest point
        // may lie beside a sample that is not the best. For distances 9, 4, 5, 1, 6 the samples at
        // 4 and 1 are both refined.
        const bool lowLeft = i == 0 || ds[i] <= ds[i - 1];
        const bool lowRight = i == n || ds[i] <= ds[i + 1];
        if (lowLeft && lowRight) {
            // The neighbouring samples form the bracket, clamped at the ends so that the search
            // stays within the piece.
            keepBetter(best, refineClosest(ev, p, ts[i], ts[std::max(i - 1, 0)], ts[std::min(i + 1, n)]));
        }
    }
    return best;
}

Closest closestGeneric(const KrGeCurve3d& curve, const KrGePoint3d& p, int samplesPerPiece)
{
    double lo = 0.0;
    double hi = 0.0;
    workingRange(curve, lo, hi);
    Evaluator ev(curve);
    const std::vector<double> pieces = piecesBetween(curve, lo, hi);
    Closest best;
    // Going piece by piece keeps each Newton search from crossing a break, where derivatives may
    // jump.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        keepBetter(best, closestOnPiece(ev, p, pieces[i], pieces[i + 1], samplesPerPiece));
    }
    if (!(best.d2 < HUGE_VAL)) {
        // NaN geometry: answer the start.
        best.param = lo;
        best.point = ev.point(lo);
        best.d2 = dist2(best.point, p);
    }
    return best;
}

// A coordinate reaches its extreme at an end of a piece or where its derivative is zero. The
// samples cover the ends, and a sign change between two of them brackets a zero for findRoot.
KrGeBoundBlock3d boxGeneric(const KrGeCurve3d& curve, int samplesPerPiece)
{
    double lo = 0.0;
    double hi = 0.0;
    workingRange(curve, lo, hi);
    Evaluator ev(curve);
    KrGeBoundBlock3d box;
    box.extend(ev.point(lo));
    box.extend(ev.point(hi));
    const std::vector<double> pieces = piecesBetween(curve, lo, hi);
    const int n = std::max(samplesPerPiece, 2);
    std::vector<double> ts(static_cast<std::size_t>(n) + 1);
    std::vector<KrGeVector3d> ds(ts.size());
    for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
        const double a = pieces[k];
        const double b = pieces[k + 1];
        if (!(b > a)) {
            continue;
        }
        for (int i = 0; i <= n; ++i) {
            ts[i] = i == n ? b : a + (b - a) * (static_cast<double>(i) / n);
            box.extend(ev.point1(ts[i], ds[i]));
        }
        for (int axis = 0; axis < 3; ++axis) {
            auto coord = [&](double t) {
                KrGeVector3d d1;
                ev.point1(t, d1);
                return axis == 0 ? d1.x : axis == 1 ? d1.y : d1.z;
            };
            for (int i = 0; i < n; ++i) {
                const double g0 = axis == 0 ? ds[i].x : axis == 1 ? ds[i].y : ds[i].z;
                const double g1 = axis == 0 ? ds[i + 1].x : axis == 1 ? ds[i + 1].y : ds[i + 1].z;
                // A derivative of exactly zero at a sample needs no search, since that sample's
                // point is already in the box.
                if ((g0 < 0.0 && g1 > 0.0) || (g0 > 0.0 && g1 < 0.0)) {
                    box.extend(ev.point(findRoot(coord, ts[i], ts[i + 1], g0, g1)));
                }
            }
        }
    }
    return box;
}

// Picks parameters at equal arc length: measures the curve into leaves, finds the leaf that holds
// each target length and solves for the parameter inside it. Curves without a usable length get
// equal parameter steps.
void sampleParamsGeneric(const KrGeCurve3d& curve, int count, KrGeDoubleArray& params)
{
    params.setLogicalLength(count);
    // With fewer than two samples there are no two ends to set, so only the array length is
    // adjusted.
    if (count < 2) {
        return;
    }
    double lo = 0.0;
    double hi = 0.0;
    workingRange(curve, lo, hi);
    params[0] = lo;
    params[count - 1] = hi;
    const auto uniform = [&]() {
        for (int j = 1; j + 1 < count; ++j) {
            params[j] = lo + (hi - lo) * (static_cast<double>(j) / (count - 1));
        }
    };
    if (!(hi > lo)) {
        uniform();
        return;
    }
    std::vector<Leaf> leaves;
    // Spacing within 1e-9 of the length needs leaves a hundred times finer.
    const double total0 = piecewiseLength(curve, lo, hi, 0.0, 1e-11, &leaves);
    if (!(total0 > 0.0) || !std::isfinite(total0) || leaves.empty()) {
        uniform();
        return;
    }
    // cum[i] is the length before leaf i, and the total is taken from this table so that targets
    // and lookup share the same rounding.
    std::vector<double> cum(leaves.size() + 1, 0.0);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        cum[i + 1] = cum[i] + leaves[i].len;
    }
    const double total = cum.back();
    Evaluator ev(curve);
    const double lenEps = 1e-12 * total;
    for (int j = 1; j + 1 < count; ++j) {
        const double target = total * (static_cast<double>(j) / (count - 1));
        // upper_bound finds the first entry above the target, and the leaf before it holds the
        // target. With cum 0, 3, 5, 8 and target 4 this gives leaf 1 with 1 left to cover.
        std::size_t k = static_cast<std::size_t>(std::upper_bound(cum.begin(), cum.end(), target) - cum.begin());
        k = k == 0 ? 0 : k - 1;
        if (k >= leaves.size()) {
            k = leaves.size() - 1;
        }
        const Leaf& leaf = leaves[k];
        const double local = target - cum[k];
        double a = leaf.a;
        double b = leaf.b;
        // The first guess assumes constant speed within the leaf; a leaf of zero length answers
        // with its start.
        double t = leaf.len > 0.0 ? a + (b - a) * std::min(1.0, std::max(0.0, local / leaf.len)) : a;
        for (int it = 0; it < 30; ++it) {
            // Measured from the start of the leaf and not of the curve, so a single application of
            // the rule is enough.
            const double g = speedIntegral(ev, leaf.a, t) - local;
            if (std::fabs(g) <= lenEps) {
                break;
            }
            if (g > 0.0) {
                b = t;
            } else {
                a = t;
            }
            const double s = speedAt(ev, t);
            // Length grows at the rate of the speed, so this is a Newton step; at zero speed, or
            // when it leaves the bracket, bisection takes over.
            double tn = s > 0.0 ? t - g / s : 0.5 * (a + b);
            if (!(tn > a && tn < b)) {
                tn = 0.5 * (a + b);
            }
            // An unchanged t means double precision is exhausted, and further rounds would repeat
            // the same step.
            if (tn == t) {
                break;
            }
            t = tn;
        }
        params[j] = t;
    }
}

}  // namespace KrGeNum
