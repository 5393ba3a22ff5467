// Vector lengths, normalisation and the tolerance tests of KrGeVector3d.
#include "vemo/krge/KrGeVector3d.h"

#include <cmath>

#include "vemo/krge/KrGeMatrix3d.h"

#include "KrGeNumerics.h"

using KrGeNum::cleanTol;

namespace {

// Angle between two non-zero vectors in [0, pi], computed on unit vectors
// so that neither length nor overflow matters.
double rawAngle(const KrGeVector3d& a, const KrGeVector3d& b)
{
    const KrGeVector3d ua = KrGeNum::unitOrZero(a);
    const KrGeVector3d ub = KrGeNum::unitOrZero(b);
    // Taking both sine and cosine keeps the angle accurate near 0 and pi, where an arc cosine
    // loses digits.
    return std::atan2(ua.crossProduct(ub).length(), ua.dotProduct(ub));
}

}  // namespace

double KrGeVector3d::length() const
{
    const double l = std::sqrt(lengthSqrd());
    // The squares can overflow or underflow although the length is representable: x = 1e200
    // squares to infinity, while hypot returns 1e200.
    if (std::isinf(l) || (l == 0.0 && (x != 0.0 || y != 0.0 || z != 0.0))) {
        return std::hypot(x, y, z);
    }
    return l;
}

bool KrGeVector3d::isZeroLength(const KrGeTol& tol) const
{
    return length() <= cleanTol(tol.equalVector());
}

KrGeVector3d& KrGeVector3d::normalize(const KrGeTol& tol)
{
    const double l = length();
    // A vector that is too short or not finite is left as it is, so callers cannot assume a unit
    // result.
    if (l <= cleanTol(tol.equalVector()) || !std::isfinite(l)) {
        return *this;
    }
    x /= l;
    y /= l;
    z /= l;
    return *this;
}

KrGeVector3d KrGeVector3d::normal(const KrGeTol& tol) const
{
    KrGeVector3d v(*this);
    v.normalize(tol);
    return v;
}

bool KrGeVector3d::isParallelTo(const KrGeVector3d& v, const KrGeTol& tol) const
{
    if (isZeroLength(tol) || v.isZeroLength(tol)) {
        return false;
    }
    const KrGeVector3d ua = KrGeNum::unitOrZero(*this);
    const KrGeVector3d ub = KrGeNum::unitOrZero(v);
    // The absolute value folds opposite directions together, so v and -v count as parallel.
    const double angle = std::atan2(ua.crossProduct(ub).length(), std::fabs(ua.dotProduct(ub)));
    return angle <= cleanTol(tol.equalVector());
}

bool KrGeVector3d::isPerpendicularTo(const KrGeVector3d& v, const KrGeTol& tol) const
{
    if (isZeroLength(tol) || v.isZeroLength(tol)) {
        return false;
    }
    return std::fabs(rawAngle(*this, v) - KrGeNum::kHalfPi) <= cleanTol(tol.equalVector());
}

bool KrGeVector3d::isEqualTo(const KrGeVector3d& v, const KrGeTol& tol) const
{
    return (*this - v).length() <= cleanTol(tol.equalVector());
}

double KrGeVector3d::angleTo(const KrGeVector3d& v, bool flag) const
{
    if (isZeroLength() || v.isZeroLength()) {
        return 0.0;
    }
    const double a = rawAngle(*this, v);
    // With flag set, the angle is that between undirected lines: 3pi/4 becomes pi/4.
    return flag ? std::fmin(a, KrGeNum::kPi - a) : a;
}

double KrGeVector3d::angleTo(const KrGeVector3d& v, const KrGeVector3d& ref, bool flag) const
{
    const double a = angleTo(v, false);
    if (flag) {
        return std::fmin(a, KrGeNum::kPi - a);
    }
    // Angles are counted counterclockwise about ref: from X to -Y about Z gives 3pi/2. A zero
    // product keeps the plain angle.
    if (ref.dotProduct(crossProduct(v)) >= 0.0) {
        return a;
    }
    const double r = KrGeNum::kTwoPi - a;
    // For a tiny a the subtraction rounds to 2pi itself; returning 0 keeps the result below a full
    // turn.
    return r < KrGeNum::kTwoPi ? r : 0.0;
}

KrGeVector3d KrGeVector3d::perpVector() const
{
    const double l = length();
    // The usual result keeps the length of the XY projection. A vector almost along Z gets a unit
    // one instead, (0, 0, 5) giving (0, -1, 0), and a zero vector stays zero.
    if (std::hypot(x, y) > 1e-12 * l) {
        return KrGeVector3d(-y, x, 0.0);
    }
    return KrGeNum::unitOrZero(kXAxis.crossProduct(*this));
}

KrGeVector3d& KrGeVector3d::transformBy(const KrGeMatrix3d& m)
{
    *this = m * *this;
    return *this;
}
