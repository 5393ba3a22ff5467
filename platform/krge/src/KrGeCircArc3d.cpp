// Circular arc: closed-form evaluation, closest point, length, box and
// sampling, plus its intersection with a linear entity.
#include "vemo/krge/KrGeCircArc3d.h"

#include <cmath>

#include "vemo/krge/KrGeLinearEnt3d.h"

#include "KrGeNumerics.h"

using KrGeNum::kPi;
using KrGeNum::kTwoPi;

namespace {

KrGeVector3d unitNormal(const KrGeVector3d& n)
{
    const KrGeVector3d u = KrGeNum::unitOrZero(n);
    // Without a usable direction the arc lies in a plane square to Z, so the frame built from this
    // normal is never degenerate.
    return u.lengthSqrd() > 0.0 ? u : KrGeVector3d::kZAxis;
}

// The reference projected into the plane of the unit normal, or the
// arbitrary axis when nothing of it is left.
KrGeVector3d projectReference(const KrGeVector3d& ref, const KrGeVector3d& n)
{
    const KrGeVector3d r = ref - n * ref.dotProduct(n);
    const double l = r.length();
    // The limit scales with the reference, so its length does not matter, only how nearly it runs
    // along n. A zero reference compares 0 > 0 and fails, and the negated form also sends NaN to
    // the arbitrary axis.
    if (!(l > 1e-12 * ref.length()) || !std::isfinite(l)) {
        return KrGeNum::arbitraryAxis(n);
    }
    return r / l;
}

}  // namespace

// The whole circle. The angles are already one turn apart, so mFull is set directly and no
// wrapping is needed.
KrGeCircArc3d::KrGeCircArc3d(const KrGePoint3d& center, const KrGeVector3d& normal, double radius)
    : mCenter(center),
      mNormal(unitNormal(normal)),
      mRadius(radius),
      mStartAng(0.0),
      mEndAng(kTwoPi),
      mFull(true)
{
    mRef = KrGeNum::arbitraryAxis(mNormal);
    // Completes a right-handed frame, so angles grow counter-clockwise about the normal. Both
    // inputs must be final by now.
    mSide = mNormal.crossProduct(mRef);
}

KrGeCircArc3d::KrGeCircArc3d(const KrGePoint3d& center, const KrGeVector3d& normal, const KrGeVector3d& refVec,
                             double radius, double startAng, double endAng)
    : mCenter(center),
      mNormal(unitNormal(normal)),
      mRadius(radius),
      mStartAng(startAng),
      mEndAng(endAng)
{
    mRef = projectReference(refVec, mNormal);
    mSide = mNormal.crossProduct(mRef);
    // mFull comes from the wrapped angles; doEval and doClosestPoint both depend on it.
    mFull = KrGeNum::wrapAngles(mStartAng, mEndAng);
}

KrGe::EntityId KrGeCircArc3d::type() const
{
    return KrGe::kCircArc3d;
}

std::unique_ptr<KrGeEntity3d> KrGeCircArc3d::copy() const
{
    return std::make_unique<KrGeCircArc3d>(*this);
}

bool KrGeCircArc3d::isFullTurn() const
{
    return mFull;
}

KrGePoint3d KrGeCircArc3d::startPoint() const
{
    return doEval(mStartAng, 0, nullptr);
}

KrGePoint3d KrGeCircArc3d::endPoint() const
{
    return doEval(mEndAng, 0, nullptr);
}

bool KrGeCircArc3d::isInside(const KrGePoint3d& point, const KrGeTol& tol) const
{
    const KrGeVector3d v = point - mCenter;
    // Drops the height above the plane, so the test is against an endless cylinder that ignores
    // the sweep: with radius 1, a point 5 above the centre is inside.
    const KrGeVector3d inPlane = v - mNormal * v.dotProduct(mNormal);
    return inPlane.length() <= std::fabs(mRadius) + KrGeNum::cleanTol(tol.equalPoint());
}

bool KrGeCircArc3d::intersectWith(const KrGeLinearEnt3d& line, int& numInt, KrGePoint3d& p1, KrGePoint3d& p2,
                                  const KrGeTol& tol) const
{
    // A circle is passed as a conic with two equal half-axes. At most two points come back, and p1
    // and p2 keep their values where there is no hit.
    const KrGeNum::ConicFrame frame{mCenter, mRef, mSide, mNormal, mRadius, mRadius};
    return KrGeNum::lineConicPoints(line, *this, frame, KrGeNum::cleanTol(tol.equalPoint()), numInt, p1, p2);
}

void KrGeCircArc3d::doGetInterval(KrGeInterval& interval) const
{
    interval.set(mStartAng, mEndAng);
}

// The test for the end is an exact comparison, so callers that want a closed circle must pass
// mEndAng itself, as endPoint() and the interval's upper bound do.
KrGePoint3d KrGeCircArc3d::doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const
{
    // A full turn closes exactly: its end is its start.
    const double t = (mFull && param == mEndAng) ? mStartAng : param;
    return KrGeNum::conicPoint(mCenter, mRef, mSide, mRadius, mRadius, t, numDeriv, derivatives);
}

KrGePoint3d KrGeCircArc3d::doClosestPoint(const KrGePoint3d& point, double* param) const
{
    const KrGeVector3d v = point - mCenter;
    // The two dot products are the point's coordinates in the arc's plane; its height along the
    // normal falls away.
    const double u = v.dotProduct(mRef);
    const double w = v.dotProduct(mSide);
    double t = mStartAng;
    // Every point of the arc is equally near to a point on its axis: the start.
    if (mRadius != 0.0 && (u != 0.0 || w != 0.0) && std::isfinite(u) && std::isfinite(w)) {
        double angle = std::atan2(w, u);
        // With a negative radius the point at angle t lies opposite to direction t, hence the half
        // turn. For radius -2 and a point along +mRef, the angle 0 becomes pi, and -2 * cos(pi) =
        // +2 is on the right side.
        if (mRadius < 0.0) {
            angle += kPi;
        }
        const double rel = KrGeNum::relativeAngle(angle, mStartAng);
        if (mFull || rel <= mEndAng - mStartAng) {
            t = mStartAng + rel;
        } else {
            const KrGePoint3d s = startPoint();
            const KrGePoint3d e = endPoint();
            // Outside the sweep the nearer end wins, and a tie goes to the start. For a unit arc
            // from 0 to pi/2 and the point (-2, 0) in the plane, the squared distances are 9 to
            // the start and 5 to the end, so t is pi/2.
            t = KrGeNum::dist2(e, point) < KrGeNum::dist2(s, point) ? mEndAng : mStartAng;
        }
    }
    if (param) {
        *param = t;
    }
    return doEval(t, 0, nullptr);
}

double KrGeCircArc3d::doLength(double a, double b, double) const
{
    // Expects a <= b, which length() ensures by ordering its parameters. Radius 2 over a quarter
    // turn gives pi.
    return std::fabs(mRadius) * (b - a);
}

KrGeBoundBlock3d KrGeCircArc3d::doBox() const
{
    // The extremes of each coordinate lie where they lie for the unit circle, whatever the radius's sign.
    return KrGeNum::conicSweepBox(*this, mRef, mSide, mStartAng, mEndAng);
}

void KrGeCircArc3d::doSampleParams(int count, KrGeDoubleArray& params) const
{
    params.setLogicalLength(count);
    const double sweep = mEndAng - mStartAng;
    for (int i = 0; i < count; ++i) {
        // The last parameter is mEndAng itself, not a rounded sum, so that doEval recognises the
        // end of a full turn. Testing for it first also avoids dividing by zero when count is 1.
        params[i] = i + 1 == count ? mEndAng : mStartAng + sweep * (static_cast<double>(i) / (count - 1));
    }
}

void KrGeCircArc3d::doBreakParams(KrGeDoubleArray& params) const
{
    // The breaks are the start, every further quarter turn before the end, and the end: 0..3 gives
    // 0, pi/2, 3.
    KrGeNum::quarterTurnBreaks(mStartAng, mEndAng, params);
}
