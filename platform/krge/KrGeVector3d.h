// Plain 3-D vector value of the geometry layer with its tolerance tests.
#pragma once

#include "vemo/krge/KrGeTol.h"

class KrGeMatrix3d;

class KrGeVector3d {
public:
    constexpr KrGeVector3d() = default;
    constexpr KrGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const KrGeVector3d kXAxis;
    static const KrGeVector3d kYAxis;
    static const KrGeVector3d kZAxis;
    // The zero vector.
    static const KrGeVector3d kIdentity;

    double length() const;
    constexpr double lengthSqrd() const { return x * x + y * y + z * z; }
    // |v| <= equal vector.
    bool isZeroLength(const KrGeTol& tol = KrGeContext::gTol) const;

    // Unit vector in place; a zero-length vector (under tol) is left as it is.
    KrGeVector3d& normalize(const KrGeTol& tol = KrGeContext::gTol);
    // Unit copy, the same rule.
    KrGeVector3d normal(const KrGeTol& tol = KrGeContext::gTol) const;

    constexpr double dotProduct(const KrGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr KrGeVector3d crossProduct(const KrGeVector3d& v) const
    {
        return KrGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }

    // Both of non-zero length and the angle between their lines (sense
    // ignored) at most equal vector; lengths do not matter.
    bool isParallelTo(const KrGeVector3d& v, const KrGeTol& tol = KrGeContext::gTol) const;
    // Both of non-zero length and the angle within equal vector of pi/2.
    bool isPerpendicularTo(const KrGeVector3d& v, const KrGeTol& tol = KrGeContext::gTol) const;
    // |this - v| <= equal vector.
    bool isEqualTo(const KrGeVector3d& v, const KrGeTol& tol = KrGeContext::gTol) const;

    // Angle in [0, pi]; 0 when either vector is of zero length. With flag
    // true the angle between the undirected lines, in [0, pi/2].
    double angleTo(const KrGeVector3d& v, bool flag = false) const;
    // Angle measured counter-clockwise about ref, in [0, 2pi) (never 2pi).
    // With flag true the same folding as above.
    double angleTo(const KrGeVector3d& v, const KrGeVector3d& ref, bool flag = false) const;

    // A perpendicular vector: the quarter turn (-y, x, 0) in the XY plane, or
    // unit(X x v) for a vector along Z.
    KrGeVector3d perpVector() const;

    // Linear part of the matrix only (no translation).
    KrGeVector3d& transformBy(const KrGeMatrix3d& m);

    constexpr KrGeVector3d operator+(const KrGeVector3d& v) const { return KrGeVector3d(x + v.x, y + v.y, z + v.z); }
    constexpr KrGeVector3d operator-(const KrGeVector3d& v) const { return KrGeVector3d(x - v.x, y - v.y, z - v.z); }
    constexpr KrGeVector3d operator-() const { return KrGeVector3d(-x, -y, -z); }
    constexpr KrGeVector3d operator*(double s) const { return KrGeVector3d(x * s, y * s, z * s); }
    constexpr KrGeVector3d operator/(double s) const { return KrGeVector3d(x / s, y / s, z / s); }
    KrGeVector3d& operator+=(const KrGeVector3d& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    KrGeVector3d& operator-=(const KrGeVector3d& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    KrGeVector3d& operator*=(double s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }

    // Equality under KrGeContext::gTol.
    bool operator==(const KrGeVector3d& v) const { return isEqualTo(v, KrGeContext::gTol); }
    bool operator!=(const KrGeVector3d& v) const { return !isEqualTo(v, KrGeContext::gTol); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

constexpr KrGeVector3d operator*(double s, const KrGeVector3d& v)
{
    return KrGeVector3d(s * v.x, s * v.y, s * v.z);
}

inline const KrGeVector3d KrGeVector3d::kXAxis{1.0, 0.0, 0.0};
inline const KrGeVector3d KrGeVector3d::kYAxis{0.0, 1.0, 0.0};
inline const KrGeVector3d KrGeVector3d::kZAxis{0.0, 0.0, 1.0};
inline const KrGeVector3d KrGeVector3d::kIdentity{0.0, 0.0, 0.0};
