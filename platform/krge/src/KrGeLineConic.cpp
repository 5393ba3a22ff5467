// Intersection of a linear entity with a circular or elliptical arc, in the
// conic's frame: a line in the conic's plane by a quadratic whose
// near-tangency is judged against the tolerance, any other line by the point
// where it pierces the plane.
#include <algorithm>
#include <cmath>

#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "KrGeNumerics.h"

namespace KrGeNum {

namespace {

// Distance from a point to the full conic of the frame.
double fullConicDistance(const ConicFrame& f, const KrGePoint3d& p)
{
    if (std::fabs(f.a) == std::fabs(f.b)) {
        const KrGeVector3d v = p - f.c;
        const double h = v.dotProduct(f.n);
        const double rho = std::hypot(v.dotProduct(f.u), v.dotProduct(f.v));
        return std::hypot(rho - std::fabs(f.a), h);
    }
    const KrGeEllipArc3d full(f.c, f.u, f.v, f.a, f.b);
    return full.distanceTo(p);
}

}  // namespace

void intersectLineConic(const KrGeCurve3d& line, const KrGeCurve3d& conic, const ConicFrame& f, double eq,
                        std::vector<LineConicHit>& hits)
{
    hits.clear();
    const LinearData l = linearData(line);

    // A candidate line parameter counts when the (bounded) line point lies
    // within eq of the bounded conic.
    const auto accept = [&](double s) {
        if (std::isnan(s)) {
            return;
        }
        s = std::max(l.lo, std::min(l.hi, s));
        const KrGePoint3d x = line.evalPoint(s);
        const double tc = conic.paramOf(x);
        const KrGePoint3d q = conic.evalPoint(tc);
        const double d2 = dist2(x, q);
        if (std::sqrt(d2) <= eq) {
            hits.push_back(LineConicHit{s, tc, x, q, d2});
        }
    };

    const double vlen = l.v.length();
    if (!(vlen > 0.0) || !std::isfinite(vlen)) {
        accept(std::max(l.lo, std::min(l.hi, 0.0)));
    } else if (!(f.a != 0.0 && f.b != 0.0) || !std::isfinite(f.a) || !std::isfinite(f.b)) {
        // A conic without area is a point or a stretch along one axis.
        const KrGeVector3d axis = f.a != 0.0 ? f.u * std::fabs(f.a) : f.v * std::fabs(f.b);
        const KrGeLineSeg3d stretch(f.c - axis, f.c + axis);
        double s = 0.0;
        double t = 0.0;
        closestLinLin(l, linearData(stretch), s, t);
        accept(s);
    } else {
        const KrGeVector3d d = l.v / vlen;
        // Work from the foot of the centre on the line, which keeps the
        // quadratic free of cancellation.
        const double sigmaC = (f.c - l.q).dotProduct(d);
        const KrGePoint3d foot = l.q + d * sigmaC;
        const double h0 = (foot - f.c).dotProduct(f.n);
        const double hd = d.dotProduct(f.n);
        const double reach = std::max(std::fabs(f.a), std::fabs(f.b)) + eq;
        const bool coplanar = std::fabs(h0) <= eq && std::fabs(hd) * reach <= eq;
        if (!coplanar) {
            if (hd != 0.0) {
                accept((sigmaC - h0 / hd) / vlen);
            }
        } else {
            const double u0 = (foot - f.c).dotProduct(f.u);
            const double w0 = (foot - f.c).dotProduct(f.v);
            const double du = d.dotProduct(f.u);
            const double dw = d.dotProduct(f.v);
            const double ia2 = 1.0 / (f.a * f.a);
            const double ib2 = 1.0 / (f.b * f.b);
            const double a = du * du * ia2 + dw * dw * ib2;
            const double b = 2.0 * (u0 * du * ia2 + w0 * dw * ib2);
            const double c = u0 * u0 * ia2 + w0 * w0 * ib2 - 1.0;
            if (!(a > 0.0)) {
                accept(sigmaC / vlen);
            } else {
                const double disc = b * b - 4.0 * a * c;
                const double sigmaM = -b / (2.0 * a);
                const double guard = 1e-13 * (b * b + 4.0 * a * (u0 * u0 * ia2 + w0 * w0 * ib2 + 1.0));
                if (disc <= guard) {
                    // Touching or passing by: one point when within eq of the conic.
                    if (fullConicDistance(f, foot + d * sigmaM) <= eq) {
                        accept((sigmaC + sigmaM) / vlen);
                    }
                } else {
                    const double sq = std::sqrt(disc);
                    const double qq = -0.5 * (b + std::copysign(sq, b));
                    double s1 = qq / a;
                    double s2 = qq != 0.0 ? c / qq : -s1;
                    if (s1 > s2) {
                        std::swap(s1, s2);
                    }
                    if (s2 - s1 <= eq) {
                        accept((sigmaC + sigmaM) / vlen);
                    } else {
                        accept((sigmaC + s1) / vlen);
                        accept((sigmaC + s2) / vlen);
                    }
                }
            }
        }
    }

    std::stable_sort(hits.begin(), hits.end(),
                     [](const LineConicHit& x, const LineConicHit& y) { return x.lineParam < y.lineParam; });
    std::vector<LineConicHit> merged;
    for (const LineConicHit& h : hits) {
        if (!merged.empty() && std::sqrt(dist2(merged.back().onConic, h.onConic)) <= eq) {
            if (h.d2 < merged.back().d2) {
                merged.back() = h;
            }
            continue;
        }
        merged.push_back(h);
    }
    hits.swap(merged);
}

}  // namespace KrGeNum
