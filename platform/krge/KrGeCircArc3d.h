// Circular arc (kind 11): c + r (cos t R + sin t (N x R)) for t in
// [startAng, endAng], counter-clockwise about the unit normal N.
#pragma once

#include "vemo/krge/KrGeCurve3d.h"

class KrGeLinearEnt3d;

class KrGeCircArc3d : public KrGeCurve3d {
public:
    // Full circle, interval [0, 2pi]. The reference is the arbitrary axis of
    // the normal: unit(Y x N) when |N.x| and |N.y| are below 1/64, else
    // unit(Z x N). A zero normal is taken as +Z.
    KrGeCircArc3d(const KrGePoint3d& center, const KrGeVector3d& normal, double radius);
    // The reference vector is projected into the plane and normalised (the
    // arbitrary axis when it is parallel to the normal). An end angle below
    // the start angle gets 2pi added, equal angles give a full turn, a sweep
    // above 2pi is cut to 2pi. The radius is kept as given, also when negative.
    KrGeCircArc3d(const KrGePoint3d& center, const KrGeVector3d& normal, const KrGeVector3d& refVec, double radius,
                  double startAng, double endAng);

    KrGe::EntityId type() const override;
    std::unique_ptr<KrGeEntity3d> copy() const override;

    KrGePoint3d center() const { return mCenter; }
    double radius() const { return mRadius; }
    KrGeVector3d normal() const { return mNormal; }
    KrGeVector3d refVec() const { return mRef; }
    double startAng() const { return mStartAng; }
    double endAng() const { return mEndAng; }
    KrGePoint3d startPoint() const;
    // The start point itself for a full turn.
    KrGePoint3d endPoint() const;

    // The point, projected into the arc's plane, lies at most |r| + equal
    // point from the centre (the rim counts as inside).
    bool isInside(const KrGePoint3d& point, const KrGeTol& tol = KrGeContext::gTol) const;
    // Intersections of the bounded arc with the linear entity (bounded where
    // it is): numInt 0, 1 or 2 points on the arc, ordered by the parameter on
    // the linear entity; a tangent contact within equal point is one point.
    // Unused outputs are left untouched. Returns numInt > 0.
    bool intersectWith(const KrGeLinearEnt3d& line, int& numInt, KrGePoint3d& p1, KrGePoint3d& p2,
                       const KrGeTol& tol = KrGeContext::gTol) const;

protected:
    void doGetInterval(KrGeInterval& interval) const override;
    KrGePoint3d doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const override;
    KrGePoint3d doClosestPoint(const KrGePoint3d& point, double* param) const override;
    double doLength(double a, double b, double tol) const override;
    KrGeBoundBlock3d doBox() const override;
    void doSampleParams(int count, KrGeDoubleArray& params) const override;
    void doBreakParams(KrGeDoubleArray& params) const override;

private:
    bool isFullTurn() const;

    KrGePoint3d mCenter;
    KrGeVector3d mNormal;
    KrGeVector3d mRef;
    KrGeVector3d mSide;  // N x R
    double mRadius = 0.0;
    double mStartAng = 0.0;
    double mEndAng = 0.0;
    bool mFull = true;
};
