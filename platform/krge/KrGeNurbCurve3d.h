// NURBS curve (kind 42): rational B-spline over the knots u_p .. u_n
// (n control points, degree p); parameters outside are clamped.
#pragma once

#include <vector>

#include "vemo/krge/KrGeKnotVector.h"
#include "vemo/krge/KrGeSplineEnt3d.h"

// Valid when 1 <= degree <= 32, n >= degree + 1, the knots are finite and do not
// decrease, the domain u_p < u_n is not empty, a rational curve has n finite
// positive weights, and the knot count is n + degree + 1. A periodic curve
// whose knot count is n + 2 degree + 1 is evaluated with its first degree
// control points (and weights) repeated at the end. Any other data gives an
// invalid curve: interval [0, 0], every point the first control point (the
// origin without control points), length 0, no sample points, no start or
// end point, not closed, the box of the control points.
class KrGeNurbCurve3d : public KrGeSplineEnt3d {
public:
    KrGeNurbCurve3d(int degree, const KrGeKnotVector& knots, const KrGePoint3dArray& controlPoints,
                    bool isPeriodic = false);
    // Rational: one weight per control point.
    KrGeNurbCurve3d(int degree, const KrGeKnotVector& knots, const KrGePoint3dArray& controlPoints,
                    const KrGeDoubleArray& weights, bool isPeriodic = false);

    KrGe::EntityId type() const override;
    std::unique_ptr<KrGeEntity3d> copy() const override;

    int numControlPoints() const override;
    KrGePoint3d controlPointAt(int index) const override;
    int degree() const override;
    bool isRational() const override;
    bool isPeriodic() const override;

    const KrGeKnotVector& knots() const { return mKnots; }
    // The weight at index; 1.0 for a non-rational curve or an index out of range.
    double weightAt(int index) const;
    int numWeights() const;
    bool isValid() const { return mValid; }

protected:
    void doGetInterval(KrGeInterval& interval) const override;
    KrGePoint3d doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const override;
    KrGePoint3d doClosestPoint(const KrGePoint3d& point, double* param) const override;
    KrGeBoundBlock3d doBox() const override;
    void doBreakParams(KrGeDoubleArray& params) const override;
    bool doIsEvaluable() const override;

private:
    void prepare();
    int findSpan(double u) const;
    KrGePoint3d evalDeBoor(int span, double u, KrGeVector3dArray* firstDerivative) const;

    int mDegree = 0;
    KrGeKnotVector mKnots;
    KrGePoint3dArray mControlPoints;
    KrGeDoubleArray mWeights;
    bool mRational = false;
    bool mPeriodic = false;
    bool mValid = false;

    // Evaluation data (periodic wrap applied), built once by the constructor.
    std::vector<double> mU;                    // knots
    std::vector<double> mHom;                  // homogeneous control points: x w, y w, z w, w
    std::vector<int> mSpans;                   // indices i of the non-empty spans [u_i, u_i+1)
    std::vector<KrGeBoundBlock3d> mSpanBoxes;  // control-point box of each span
};
