// Plain 3-D point value of the geometry layer.
#pragma once

#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

class KrGeMatrix3d;

class KrGePoint3d {
public:
    constexpr KrGePoint3d() = default;
    constexpr KrGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const KrGePoint3d kOrigin;

    // Euclidean distance in 3-D.
    double distanceTo(const KrGePoint3d& p) const;
    // |this - p| <= equal point, the bound included.
    bool isEqualTo(const KrGePoint3d& p, const KrGeTol& tol = KrGeContext::gTol) const;

    // p <- M * p, translation applied.
    KrGePoint3d& transformBy(const KrGeMatrix3d& m);

    // Coordinate by axis index: 0 x, 1 y, 2 z; any other index gives 0.0.
    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : 0.0; }
    constexpr KrGeVector3d asVector() const { return KrGeVector3d(x, y, z); }

    constexpr KrGeVector3d operator-(const KrGePoint3d& p) const { return KrGeVector3d(x - p.x, y - p.y, z - p.z); }
    constexpr KrGePoint3d operator+(const KrGeVector3d& v) const { return KrGePoint3d(x + v.x, y + v.y, z + v.z); }
    constexpr KrGePoint3d operator-(const KrGeVector3d& v) const { return KrGePoint3d(x - v.x, y - v.y, z - v.z); }
    KrGePoint3d& operator+=(const KrGeVector3d& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    KrGePoint3d& operator-=(const KrGeVector3d& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }

    // Equality under KrGeContext::gTol.
    bool operator==(const KrGePoint3d& p) const { return isEqualTo(p, KrGeContext::gTol); }
    bool operator!=(const KrGePoint3d& p) const { return !isEqualTo(p, KrGeContext::gTol); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline const KrGePoint3d KrGePoint3d::kOrigin{0.0, 0.0, 0.0};
