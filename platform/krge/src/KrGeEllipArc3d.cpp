// Elliptical arc: closed-form evaluation and box, numeric closest point and
// length, plus its intersection with a linear entity.
#include "vemo/krge/KrGeEllipArc3d.h"

#include <cmath>

#include "vemo/krge/KrGeLinearEnt3d.h"

#include "KrGeNumerics.h"

using KrGeNum::kTwoPi;

namespace {

// closestGeneric applies this count to each piece between the parameters from doBreakParams, so it
// sets the sampling step within a piece and not the total for the arc.
constexpr int kSamplesPerQuarter = 16;

// A zero or non-finite major axis falls back to the x axis, because the rest of the frame is built
// on a unit vector here.
KrGeVector3d unitMajor(const KrGeVector3d& major)
{
    const KrGeVector3d u = KrGeNum::unitOrZero(major);
    return u.lengthSqrd() > 0.0 ? u : KrGeVector3d::kXAxis;
}

// Gram-Schmidt of the minor axis against the unit major axis.
KrGeVector3d unitMinor(const KrGeVector3d& minor, const KrGeVector3d& u)
{
    // With minor (1,1,0) and u (1,0,0) the dot product is 1, which leaves (0,1,0).
    const KrGeVector3d v = minor - u * minor.dotProduct(u);
    const double l = v.length();
    // What remains of a minor axis parallel to u is only rounding noise, so the limit scales with
    // the input length. The negated comparison also catches a zero axis and NaN.
    if (!(l > 1e-12 * minor.length()) || !std::isfinite(l)) {
        return KrGeNum::arbitraryAxis(u);
    }
    return v / l;
}

}  // namespace

KrGeEllipArc3d::KrGeEllipArc3d(const KrGePoint3d& center, const KrGeVector3d& majorAxis, const KrGeVector3d& minorAxis,
                               double majorRadius, double minorRadius)
    : KrGeEllipArc3d(center, majorAxis, minorAxis, majorRadius, minorRadius, 0.0, kTwoPi)
{}

KrGeEllipArc3d::KrGeEllipArc3d(const KrGePoint3d& center, const KrGeVector3d& majorAxis, const KrGeVector3d& minorAxis,
                               double majorRadius, double minorRadius, double startAng, double endAng)
    : mCenter(center),
      mMajor(unitMajor(majorAxis)),
      mMajorRadius(majorRadius),
      mMinorRadius(minorRadius),
      mStartAng(startAng),
      mEndAng(endAng)
{
    // The order matters: the minor axis needs the finished mMajor, the normal needs both, and
    // wrapAngles rewrites the two stored angles in place.
    mMinor = unitMinor(minorAxis, mMajor);
    mNormal = KrGeNum::unitOrZero(mMajor.crossProduct(mMinor));
    mFull = KrGeNum::wrapAngles(mStartAng, mEndAng);
}

KrGe::EntityId KrGeEllipArc3d::type() const
{
    return KrGe::kEllipArc3d;
}

std::unique_ptr<KrGeEntity3d> KrGeEllipArc3d::copy() const
{
    return std::make_unique<KrGeEllipArc3d>(*this);
}

bool KrGeEllipArc3d::isFullTurn() const
{
    return mFull;
}

KrGePoint3d KrGeEllipArc3d::startPoint() const
{
    return doEval(mStartAng, 0, nullptr);
}

KrGePoint3d KrGeEllipArc3d::endPoint() const
{
    return doEval(mEndAng, 0, nullptr);
}

// Tests the point's projection onto the plane against the whole ellipse; neither the height above
// the plane nor the arc's sweep counts.
bool KrGeEllipArc3d::isInside(const KrGePoint3d& point, const KrGeTol& tol) const
{
    const KrGeVector3d v = point - mCenter;
    const double u = v.dotProduct(mMajor);
    const double w = v.dotProduct(mMinor);
    // A zero radius would divide by zero below, so such an ellipse is judged by the distance test
    // alone.
    if (mMajorRadius != 0.0 && mMinorRadius != 0.0) {
        // With radii 4 and 2, the point u = 2, w = 1 gives 0.25 + 0.25 = 0.5 and lies inside.
        const double q = (u / mMajorRadius) * (u / mMajorRadius) + (w / mMinorRadius) * (w / mMinorRadius);
        if (q <= 1.0) {
            return true;
        }
    }
    // Points just outside still pass when within tolerance of the outline. It is measured on a
    // full turn, as this arc may lack the stretch nearest the point.
    const KrGeEllipArc3d full(mCenter, mMajor, mMinor, mMajorRadius, mMinorRadius);
    const KrGePoint3d inPlane = mCenter + mMajor * u + mMinor * w;
    return full.distanceTo(inPlane) <= KrGeNum::cleanTol(tol.equalPoint());
}

bool KrGeEllipArc3d::intersectWith(const KrGeLinearEnt3d& line, int& numInt, KrGePoint3d& p1, KrGePoint3d& p2,
                                   const KrGeTol& tol) const
{
    const KrGeNum::ConicFrame frame{mCenter, mMajor, mMinor, mNormal, mMajorRadius, mMinorRadius};
    return KrGeNum::lineConicPoints(line, *this, frame, KrGeNum::cleanTol(tol.equalPoint()), numInt, p1, p2);
}

void KrGeEllipArc3d::doGetInterval(KrGeInterval& interval) const
{
    interval.set(mStartAng, mEndAng);
}

KrGePoint3d KrGeEllipArc3d::doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const
{
    // On a full turn the end is evaluated at the start angle, so both ends give the identical
    // point without rounding differences between the two angles.
    const double t = (mFull && param == mEndAng) ? mStartAng : param;
    return KrGeNum::conicPoint(mCenter, mMajor, mMinor, mMajorRadius, mMinorRadius, t, numDeriv, derivatives);
}

KrGePoint3d KrGeEllipArc3d::doClosestPoint(const KrGePoint3d& point, double* param) const
{
    const KrGeNum::Closest c = KrGeNum::closestGeneric(*this, point, kSamplesPerQuarter);
    if (param) {
        *param = c.param;
    }
    return c.point;
}

KrGeBoundBlock3d KrGeEllipArc3d::doBox() const
{
    return KrGeNum::conicSweepBox(*this, mMajor * mMajorRadius, mMinor * mMinorRadius, mStartAng, mEndAng);
}

void KrGeEllipArc3d::doBreakParams(KrGeDoubleArray& params) const
{
    KrGeNum::quarterTurnBreaks(mStartAng, mEndAng, params);
}
