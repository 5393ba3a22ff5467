// Internal numerics of the geometry layer: tolerance cleaning, frames,
// quadrature, the generic closest-point, length, box and sampling methods
// that serve every curve without a closed form, and the closed forms the
// circular and elliptical arcs share.
#pragma once

#include <cmath>
#include <vector>

#include "vemo/krge/KrGeCurve3d.h"

// Reaches the protected hooks of any curve from the layer's own algorithms.
struct KrGeCurve3dAccess {
    static void breakParams(const KrGeCurve3d& curve, KrGeDoubleArray& params) { curve.doBreakParams(params); }
    static bool isEvaluable(const KrGeCurve3d& curve) { return curve.doIsEvaluable(); }
    static KrGePoint3d eval(const KrGeCurve3d& curve, double t, int numDeriv, KrGeVector3dArray* d)
    {
        return curve.doEval(t, numDeriv, d);
    }
    static KrGePoint3d genericClosest(const KrGeCurve3d& curve, const KrGePoint3d& p, double* param)
    {
        return curve.KrGeCurve3d::doClosestPoint(p, param);
    }
};

namespace KrGeNum {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kHalfPi = 1.57079632679489661923;

// A negative or NaN tolerance acts as 0.
inline double cleanTol(double value)
{
    return value >= 0.0 ? value : 0.0;
}

inline double dist2(const KrGePoint3d& a, const KrGePoint3d& b)
{
    return (a - b).lengthSqrd();
}

// Unit vector perpendicular to the unit vector n: unit(Y x n) when |n.x| and
// |n.y| are below 1/64, else unit(Z x n).
KrGeVector3d arbitraryAxis(const KrGeVector3d& n);
// Unit vector of v, or zero when v has no finite non-zero length.
KrGeVector3d unitOrZero(const KrGeVector3d& v);

// Angle wrap of arcs: a start that is not finite becomes 0; an end below the
// start gets 2pi added, equal angles or a sweep above 2pi give a full turn.
// Returns true for a full turn.
bool wrapAngles(double& start, double& end);

// Offset of angle from start mapped into [0, 2pi).
double relativeAngle(double angle, double start);
// Break parameters of an arc over [start, end]: both ends and each quarter turn from the start between them.
void quarterTurnBreaks(double start, double end, KrGeDoubleArray& params);

// Evaluates a curve repeatedly through its hook, reusing one derivative array.
class Evaluator {
public:
    explicit Evaluator(const KrGeCurve3d& curve) : mCurve(curve) {}
    KrGePoint3d point(double t) const { return KrGeCurve3dAccess::eval(mCurve, t, 0, nullptr); }
    KrGePoint3d point1(double t, KrGeVector3d& d1);
    KrGePoint3d point2(double t, KrGeVector3d& d1, KrGeVector3d& d2);
    const KrGeCurve3d& curve() const { return mCurve; }

private:
    const KrGeCurve3d& mCurve;
    KrGeVector3dArray mDerivs;
};

// The finite parameter range the generic methods work on: the interval's
// bounds, an unbounded side replaced by the other bound -/+ 1 ([-1, 1] when
// both sides are open).
void workingRange(const KrGeCurve3d& curve, double& lo, double& hi);
// The curve's break parameters inside [a, b], with a and b themselves.
std::vector<double> piecesBetween(const KrGeCurve3d& curve, double a, double b);

// 10-point Gauss-Legendre of the speed over [a, b].
double speedIntegral(Evaluator& ev, double a, double b);
// Arc length over [a, b] (a <= b), adaptive, absolute error about tol.
double lengthGeneric(const KrGeCurve3d& curve, double a, double b, double tol);

struct Closest {
    double param = 0.0;
    KrGePoint3d point;
    double d2 = HUGE_VAL;
};
// Keeps the nearer candidate; of equal ones the lower parameter.
inline void keepBetter(Closest& best, const Closest& c)
{
    if (c.d2 < best.d2 || (c.d2 == best.d2 && c.param < best.param)) {
        best = c;
    }
}
// Nearest point on one smooth piece [a, b]: samples, then safeguarded Newton
// at each local minimum of the samples.
Closest closestOnPiece(Evaluator& ev, const KrGePoint3d& p, double a, double b, int samples);
// Nearest point over the whole bounded curve, piece by piece.
Closest closestGeneric(const KrGeCurve3d& curve, const KrGePoint3d& p, int samplesPerPiece);

// Tight box by the roots of each coordinate's derivative, piece by piece.
KrGeBoundBlock3d boxGeneric(const KrGeCurve3d& curve, int samplesPerPiece);

// Parameters of count >= 2 points at equal arc length over [lo, hi].
void sampleParamsGeneric(const KrGeCurve3d& curve, int count, KrGeDoubleArray& params);

// Least distance between two curves (KrGeCurve3d::distanceTo), in KrGeCurveCurveInt3d.cpp.
double curveDistance(const KrGeCurve3d& c1, const KrGeCurve3d& c2, double eqPoint);

// A linear entity as q + s v over [lo, hi] (infinite bounds when unbounded).
struct LinearData {
    KrGePoint3d q;
    KrGeVector3d v;
    double lo = 0.0;
    double hi = 1.0;
};
LinearData linearData(const KrGeCurve3d& linear);
// Parameters of the nearest points of two linear entities within their
// ranges; of equally near pairs the one with the lower s.
void closestLinLin(const LinearData& a, const LinearData& b, double& s, double& t);

// The conic of a circular or elliptical arc: c + a cos t U + b sin t V.
struct ConicFrame {
    KrGePoint3d c;
    KrGeVector3d u;
    KrGeVector3d v;
    KrGeVector3d n;
    double a = 0.0;
    double b = 0.0;
};
struct LineConicHit {
    double lineParam = 0.0;
    double conicParam = 0.0;
    KrGePoint3d onLine;
    KrGePoint3d onConic;
    double d2 = 0.0;
};
// Intersections of a linear entity (bounded where it is) with the bounded
// conic curve, ordered by the line parameter and merged within eq.
void intersectLineConic(const KrGeCurve3d& line, const KrGeCurve3d& conic, const ConicFrame& frame, double eq,
                        std::vector<LineConicHit>& hits);
// The same as the arcs' intersectWith answers it: numInt (0, 1 or 2) and the
// first points on the conic; unused outputs are left untouched. Returns
// numInt > 0.
bool lineConicPoints(const KrGeCurve3d& line, const KrGeCurve3d& conic, const ConicFrame& frame, double eq, int& numInt,
                     KrGePoint3d& p1, KrGePoint3d& p2);

// The point c + a cos t U + b sin t V; with derivatives given, its first
// numDeriv derivatives by t are appended.
KrGePoint3d conicPoint(const KrGePoint3d& c, const KrGeVector3d& u, const KrGeVector3d& v, double a, double b, double t,
                       int numDeriv, KrGeVector3dArray* derivatives);
// Tight box of an arc over [start, end] (end - start at most 2pi) whose
// point, less its centre, is u cos t + v sin t: the end points and each
// coordinate's extremes inside the sweep, evaluated through the arc's hook.
KrGeBoundBlock3d conicSweepBox(const KrGeCurve3d& arc, const KrGeVector3d& u, const KrGeVector3d& v, double start,
                               double end);

}  // namespace KrGeNum
