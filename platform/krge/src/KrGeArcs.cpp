// What the circular and elliptical arcs share: the conic c + a cos t U + b sin t V with its derivatives,
// the angle within a sweep, the box and break parameters of a sweep, and their line intersection answer.
#include <algorithm>
#include <cmath>

#include "KrGeNumerics.h"

namespace KrGeNum {

double relativeAngle(double angle, double start)
{
    double rel = std::fmod(angle - start, kTwoPi);
    if (rel < 0.0) {
        rel += kTwoPi;
    }
    return rel < kTwoPi ? rel : 0.0;
}

KrGePoint3d conicPoint(const KrGePoint3d& c, const KrGeVector3d& u, const KrGeVector3d& v, double a, double b, double t,
                       int numDeriv, KrGeVector3dArray* derivatives)
{
    const double cosT = std::cos(t);
    const double sinT = std::sin(t);
    if (derivatives) {
        for (int k = 1; k <= numDeriv; ++k) {
            // d^k/dt^k (cos t, sin t) = (cos(t + k pi/2), sin(t + k pi/2)).
            double ck = cosT;
            double sk = sinT;
            switch (k % 4) {
            case 1:
                ck = -sinT;
                sk = cosT;
                break;
            case 2:
                ck = -cosT;
                sk = -sinT;
                break;
            case 3:
                ck = sinT;
                sk = -cosT;
                break;
            default:
                break;
            }
            derivatives->append(u * (a * ck) + v * (b * sk));
        }
    }
    return c + u * (a * cosT) + v * (b * sinT);
}

KrGeBoundBlock3d conicSweepBox(const KrGeCurve3d& arc, const KrGeVector3d& u, const KrGeVector3d& v, double start,
                               double end)
{
    KrGeBoundBlock3d box(KrGeCurve3dAccess::eval(arc, start, 0, nullptr),
                         KrGeCurve3dAccess::eval(arc, end, 0, nullptr));
    const double sweep = end - start;
    for (int axis = 0; axis < 3; ++axis) {
        const double ua = axis == 0 ? u.x : axis == 1 ? u.y : u.z;
        const double va = axis == 0 ? v.x : axis == 1 ? v.y : v.z;
        if (ua == 0.0 && va == 0.0) {
            continue;
        }
        // d/dt (ua cos t + va sin t) = 0 at tan t = va / ua.
        const double t0 = std::atan2(va, ua);
        for (double t : {t0, t0 + kPi}) {
            const double rel = relativeAngle(t, start);
            if (rel <= sweep) {
                box.extend(KrGeCurve3dAccess::eval(arc, start + rel, 0, nullptr));
            }
        }
    }
    return box;
}

void quarterTurnBreaks(double start, double end, KrGeDoubleArray& params)
{
    params.removeAll();
    params.append(start);
    for (int k = 1; k < 4 && start + k * kHalfPi < end; ++k) {
        params.append(start + k * kHalfPi);
    }
    params.append(end);
}

bool lineConicPoints(const KrGeCurve3d& line, const KrGeCurve3d& conic, const ConicFrame& frame, double eq, int& numInt,
                     KrGePoint3d& p1, KrGePoint3d& p2)
{
    std::vector<LineConicHit> hits;
    intersectLineConic(line, conic, frame, eq, hits);
    numInt = static_cast<int>(std::min<std::size_t>(hits.size(), 2));
    if (numInt > 0) {
        p1 = hits[0].onConic;
    }
    if (numInt > 1) {
        p2 = hits[1].onConic;
    }
    return numInt > 0;
}

}  // namespace KrGeNum
