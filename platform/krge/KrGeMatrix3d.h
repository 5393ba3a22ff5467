// Affine 4 x 4 matrix of the geometry layer (column vectors: p' = M * p).
#pragma once

#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

class KrGeMatrix3d {
public:
    // The identity.
    constexpr KrGeMatrix3d() = default;

    static const KrGeMatrix3d kIdentity;

    KrGeMatrix3d& setToIdentity();
    // Columns x, y, z and translation origin: maps local coordinates to world.
    KrGeMatrix3d& setCoordSystem(const KrGePoint3d& origin, const KrGeVector3d& xAxis, const KrGeVector3d& yAxis,
                                 const KrGeVector3d& zAxis);
    // The columns as stored.
    void getCoordSystem(KrGePoint3d& origin, KrGeVector3d& xAxis, KrGeVector3d& yAxis, KrGeVector3d& zAxis) const;
    KrGeMatrix3d& setToTranslation(const KrGeVector3d& offset);
    // Rotation by angle (radians, counter-clockwise about axis) around the
    // line through centre; a zero axis gives the identity.
    KrGeMatrix3d& setToRotation(double angle, const KrGeVector3d& axis,
                                const KrGePoint3d& centre = KrGePoint3d::kOrigin);

    // Composition: (A * B) * p = A * (B * p); "B, then A" is A * B.
    KrGeMatrix3d operator*(const KrGeMatrix3d& m) const;
    // Affine inverse; a singular or non-finite matrix gives the identity.
    KrGeMatrix3d inverse() const;
    // Linear entries within equal vector, translation entries within equal point.
    bool isEqualTo(const KrGeMatrix3d& m, const KrGeTol& tol = KrGeContext::gTol) const;

    // Entry at row, column (indices clamped to 0..3).
    double entry(int row, int column) const { return mEntry[clampIndex(row)][clampIndex(column)]; }
    double& entry(int row, int column) { return mEntry[clampIndex(row)][clampIndex(column)]; }

private:
    static constexpr int clampIndex(int i) { return i < 0 ? 0 : i > 3 ? 3 : i; }

    double mEntry[4][4] = {{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}};
};

inline const KrGeMatrix3d KrGeMatrix3d::kIdentity{};

// M * p with translation; M * v without.
KrGePoint3d operator*(const KrGeMatrix3d& m, const KrGePoint3d& p);
KrGeVector3d operator*(const KrGeMatrix3d& m, const KrGeVector3d& v);
