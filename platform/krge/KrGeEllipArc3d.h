// Elliptical arc (kind 17): c + a cos t U + b sin t V for the ellipse's own
// (eccentric) angle t in [startAng, endAng]; normal U x V.
#pragma once

#include "vemo/krge/KrGeCurve3d.h"

class KrGeLinearEnt3d;

class KrGeEllipArc3d : public KrGeCurve3d {
public:
    // Full ellipse, interval [0, 2pi]. The major axis is normalised (a zero
    // one is taken as X); the minor axis is made orthogonal to it and
    // normalised (a parallel or zero one is replaced by the arbitrary axis of
    // the major one). Radii are kept as given.
    KrGeEllipArc3d(const KrGePoint3d& center, const KrGeVector3d& majorAxis, const KrGeVector3d& minorAxis,
                   double majorRadius, double minorRadius);
    // The angles are the ellipse's own parameters, not converted; the wrap
    // rules of KrGeCircArc3d apply.
    KrGeEllipArc3d(const KrGePoint3d& center, const KrGeVector3d& majorAxis, const KrGeVector3d& minorAxis,
                   double majorRadius, double minorRadius, double startAng, double endAng);

    KrGe::EntityId type() const override;
    std::unique_ptr<KrGeEntity3d> copy() const override;

    KrGePoint3d center() const { return mCenter; }
    KrGeVector3d majorAxis() const { return mMajor; }
    KrGeVector3d minorAxis() const { return mMinor; }
    double majorRadius() const { return mMajorRadius; }
    double minorRadius() const { return mMinorRadius; }
    KrGeVector3d normal() const { return mNormal; }
    double startAng() const { return mStartAng; }
    double endAng() const { return mEndAng; }
    KrGePoint3d startPoint() const;
    // The start point itself for a full turn.
    KrGePoint3d endPoint() const;

    // The point, projected into the plane, satisfies (u/a)^2 + (v/b)^2 <= 1
    // or lies within equal point of the full ellipse.
    bool isInside(const KrGePoint3d& point, const KrGeTol& tol = KrGeContext::gTol) const;
    // As KrGeCircArc3d::intersectWith.
    bool intersectWith(const KrGeLinearEnt3d& line, int& numInt, KrGePoint3d& p1, KrGePoint3d& p2,
                       const KrGeTol& tol = KrGeContext::gTol) const;

protected:
    void doGetInterval(KrGeInterval& interval) const override;
    KrGePoint3d doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const override;
    KrGePoint3d doClosestPoint(const KrGePoint3d& point, double* param) const override;
    KrGeBoundBlock3d doBox() const override;
    void doBreakParams(KrGeDoubleArray& params) const override;

private:
    bool isFullTurn() const;

    KrGePoint3d mCenter;
    KrGeVector3d mMajor;
    KrGeVector3d mMinor;
    KrGeVector3d mNormal;
    double mMajorRadius = 0.0;
    double mMinorRadius = 0.0;
    double mStartAng = 0.0;
    double mEndAng = 0.0;
    bool mFull = true;
};
