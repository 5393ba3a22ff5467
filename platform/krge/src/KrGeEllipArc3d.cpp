// Elliptical arc: closed-form evaluation and box, numeric closest point and
// length, plus its intersection with a linear entity.
#include "krge/KrGeEllipArc3d.h"

#include <algorithm>
#include <cmath>

#include "KrGeNumerics.h"
#include "krge/KrGeLinearEnt3d.h"

using KrGeNum::kHalfPi;
using KrGeNum::kPi;
using KrGeNum::kTwoPi;

namespace {

constexpr int kSamplesPerQuarter = 16;

KrGeVector3d unitMajor(const KrGeVector3d& major) {
    const KrGeVector3d u = KrGeNum::unitOrZero(major);
    return u.lengthSqrd() > 0.0 ? u : KrGeVector3d::kXAxis;
}

// Gram-Schmidt of the minor axis against the unit major axis.
KrGeVector3d unitMinor(const KrGeVector3d& minor, const KrGeVector3d& u) {
    const KrGeVector3d v = minor - u * minor.dotProduct(u);
    const double l = v.length();
    if (!(l > 1e-12 * minor.length()) || !std::isfinite(l)) {
        return KrGeNum::arbitraryAxis(u);
    }
    return v / l;
}

double relativeAngle(double angle, double start) {
    double rel = std::fmod(angle - start, kTwoPi);
    if (rel < 0.0) {
        rel += kTwoPi;
    }
    return rel < kTwoPi ? rel : 0.0;
}

}  // namespace

KrGeEllipArc3d::KrGeEllipArc3d(const KrGePoint3d& center, const KrGeVector3d& majorAxis,
                               const KrGeVector3d& minorAxis, double majorRadius, double minorRadius)
    : KrGeEllipArc3d(center, majorAxis, minorAxis, majorRadius, minorRadius, 0.0, kTwoPi) {}

KrGeEllipArc3d::KrGeEllipArc3d(const KrGePoint3d& center, const KrGeVector3d& majorAxis,
                               const KrGeVector3d& minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng)
    : mCenter(center),
      mMajor(unitMajor(majorAxis)),
      mMajorRadius(majorRadius),
      mMinorRadius(minorRadius),
      mStartAng(startAng),
      mEndAng(endAng) {
    mMinor = unitMinor(minorAxis, mMajor);
    mNormal = KrGeNum::unitOrZero(mMajor.crossProduct(mMinor));
    mFull = KrGeNum::wrapAngles(mStartAng, mEndAng);
}

KrGe::EntityId KrGeEllipArc3d::type() const { return KrGe::kEllipArc3d; }

std::unique_ptr<KrGeEntity3d> KrGeEllipArc3d::copy() const { return std::make_unique<KrGeEllipArc3d>(*this); }

bool KrGeEllipArc3d::isFullTurn() const { return mFull; }

KrGePoint3d KrGeEllipArc3d::startPoint() const { return doEval(mStartAng, 0, nullptr); }

KrGePoint3d KrGeEllipArc3d::endPoint() const { return doEval(mEndAng, 0, nullptr); }

bool KrGeEllipArc3d::isInside(const KrGePoint3d& point, const KrGeTol& tol) const {
    const KrGeVector3d v = point - mCenter;
    const double u = v.dotProduct(mMajor);
    const double w = v.dotProduct(mMinor);
    if (mMajorRadius != 0.0 && mMinorRadius != 0.0) {
        const double q = (u / mMajorRadius) * (u / mMajorRadius) + (w / mMinorRadius) * (w / mMinorRadius);
        if (q <= 1.0) {
            return true;
        }
    }
    const KrGeEllipArc3d full(mCenter, mMajor, mMinor, mMajorRadius, mMinorRadius);
    const KrGePoint3d inPlane = mCenter + mMajor * u + mMinor * w;
    return full.distanceTo(inPlane) <= KrGeNum::cleanTol(tol.equalPoint());
}

bool KrGeEllipArc3d::intersectWith(const KrGeLinearEnt3d& line, int& numInt, KrGePoint3d& p1, KrGePoint3d& p2,
                                   const KrGeTol& tol) const {
    KrGeNum::ConicFrame frame{mCenter, mMajor, mMinor, mNormal, mMajorRadius, mMinorRadius};
    std::vector<KrGeNum::LineConicHit> hits;
    KrGeNum::intersectLineConic(line, *this, frame, KrGeNum::cleanTol(tol.equalPoint()), hits);
    numInt = static_cast<int>(std::min<std::size_t>(hits.size(), 2));
    if (numInt > 0) {
        p1 = hits[0].onConic;
    }
    if (numInt > 1) {
        p2 = hits[1].onConic;
    }
    return numInt > 0;
}

void KrGeEllipArc3d::doGetInterval(KrGeInterval& interval) const { interval.set(mStartAng, mEndAng); }

KrGePoint3d KrGeEllipArc3d::doEval(double param, int numDeriv, KrGeVector3dArray* derivatives) const {
    const double t = (mFull && param == mEndAng) ? mStartAng : param;
    const double c = std::cos(t);
    const double s = std::sin(t);
    if (derivatives) {
        for (int k = 1; k <= numDeriv; ++k) {
            double ck = c;
            double sk = s;
            switch (k % 4) {
                case 1: ck = -s; sk = c; break;
                case 2: ck = -c; sk = -s; break;
                case 3: ck = s; sk = -c; break;
                default: break;
            }
            derivatives->append(mMajor * (mMajorRadius * ck) + mMinor * (mMinorRadius * sk));
        }
    }
    return mCenter + mMajor * (mMajorRadius * c) + mMinor * (mMinorRadius * s);
}

KrGePoint3d KrGeEllipArc3d::doClosestPoint(const KrGePoint3d& point, double* param) const {
    const KrGeNum::Closest c = KrGeNum::closestGeneric(*this, point, kSamplesPerQuarter);
    if (param) {
        *param = c.param;
    }
    return c.point;
}

KrGeBoundBlock3d KrGeEllipArc3d::doBox() const {
    KrGeBoundBlock3d box(startPoint(), endPoint());
    const double sweep = mEndAng - mStartAng;
    for (int axis = 0; axis < 3; ++axis) {
        const double u = (axis == 0 ? mMajor.x : axis == 1 ? mMajor.y : mMajor.z) * mMajorRadius;
        const double v = (axis == 0 ? mMinor.x : axis == 1 ? mMinor.y : mMinor.z) * mMinorRadius;
        if (u == 0.0 && v == 0.0) {
            continue;
        }
        // d/dt (u cos t + v sin t) = 0 at tan t = v / u.
        const double t0 = std::atan2(v, u);
        for (double t : {t0, t0 + kPi}) {
            const double rel = relativeAngle(t, mStartAng);
            if (rel <= sweep) {
                box.extend(doEval(mStartAng + rel, 0, nullptr));
            }
        }
    }
    return box;
}

void KrGeEllipArc3d::doBreakParams(KrGeDoubleArray& params) const {
    params.removeAll();
    params.append(mStartAng);
    for (int k = 1; k < 4 && mStartAng + k * kHalfPi < mEndAng; ++k) {
        params.append(mStartAng + k * kHalfPi);
    }
    params.append(mEndAng);
}
