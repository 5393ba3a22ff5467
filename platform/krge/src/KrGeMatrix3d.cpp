// Affine matrix construction, composition, inversion and application.
#include "vemo/krge/KrGeMatrix3d.h"

#include <cmath>

#include "KrGeNumerics.h"

// Holds a 4x4 matrix for column vectors, with the axes in columns 0 to 2 and the origin in column
// 3. The translation and rotation builders start from the identity, which leaves the bottom row at
// 0 0 0 1, while setCoordSystem writes that row itself. Composition multiplies all four rows, but
// inversion and application read only the upper three and so take the matrix as affine.
KrGeMatrix3d& KrGeMatrix3d::setToIdentity()
{
    *this = KrGeMatrix3d();
    return *this;
}

KrGeMatrix3d& KrGeMatrix3d::setCoordSystem(const KrGePoint3d& origin, const KrGeVector3d& xAxis,
                                           const KrGeVector3d& yAxis, const KrGeVector3d& zAxis)
{
    // The axes go in as given, neither normalised nor made orthogonal, so scale and shear are kept
    // and getCoordSystem returns the same vectors.
    const KrGeVector3d cols[3] = {xAxis, yAxis, zAxis};
    for (int c = 0; c < 3; ++c) {
        mEntry[0][c] = cols[c].x;
        mEntry[1][c] = cols[c].y;
        mEntry[2][c] = cols[c].z;
        mEntry[3][c] = 0.0;
    }
    mEntry[0][3] = origin.x;
    mEntry[1][3] = origin.y;
    mEntry[2][3] = origin.z;
    mEntry[3][3] = 1.0;
    return *this;
}

void KrGeMatrix3d::getCoordSystem(KrGePoint3d& origin, KrGeVector3d& xAxis, KrGeVector3d& yAxis,
                                  KrGeVector3d& zAxis) const
{
    origin = KrGePoint3d(mEntry[0][3], mEntry[1][3], mEntry[2][3]);
    xAxis = KrGeVector3d(mEntry[0][0], mEntry[1][0], mEntry[2][0]);
    yAxis = KrGeVector3d(mEntry[0][1], mEntry[1][1], mEntry[2][1]);
    zAxis = KrGeVector3d(mEntry[0][2], mEntry[1][2], mEntry[2][2]);
}

KrGeMatrix3d& KrGeMatrix3d::setToTranslation(const KrGeVector3d& offset)
{
    setToIdentity();
    mEntry[0][3] = offset.x;
    mEntry[1][3] = offset.y;
    mEntry[2][3] = offset.z;
    return *this;
}

// Rotates by the right-hand rule about an axis through centre. The axis may have any nonzero
// length; a zero axis leaves the identity.
KrGeMatrix3d& KrGeMatrix3d::setToRotation(double angle, const KrGeVector3d& axis, const KrGePoint3d& centre)
{
    setToIdentity();
    const KrGeVector3d k = KrGeNum::unitOrZero(axis);
    if (k.lengthSqrd() == 0.0) {
        return *this;
    }
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // A quarter turn about z has c = 0, s = 1, t = 1 and gives rows (0,-1,0), (1,0,0), (0,0,1),
    // which take x to y.
    const double r[3][3] = {{t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
                            {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x},
                            {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c}};
    const double p[3] = {centre.x, centre.y, centre.z};
    for (int i = 0; i < 3; ++i) {
        double rp = 0.0;
        for (int j = 0; j < 3; ++j) {
            mEntry[i][j] = r[i][j];
            rp += r[i][j] * p[j];
        }
        // The offset p - R * p keeps the centre fixed: a quarter turn about z at (1,0,0) has R * p
        // = (0,1,0) and offset (1,-1,0), which brings the centre back to (1,0,0).
        mEntry[i][3] = p[i] - rp;
    }
    return *this;
}

// The product applies m first and this matrix second, so swapping the operands changes the result.
KrGeMatrix3d KrGeMatrix3d::operator*(const KrGeMatrix3d& m) const
{
    KrGeMatrix3d out;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) {
                s += mEntry[i][k] * m.mEntry[k][j];
            }
            out.mEntry[i][j] = s;
        }
    }
    return out;
}

// Inverts the 3x3 part by cofactors and then derives the translation. A singular or non-finite
// matrix yields the identity, so a caller who must tell the cases apart has to check beforehand.
KrGeMatrix3d KrGeMatrix3d::inverse() const
{
    const double(&a)[4][4] = mEntry;
    const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // Only an exact zero counts as singular; a small determinant may just mean a small scale.
    if (det == 0.0 || !std::isfinite(det)) {
        return KrGeMatrix3d();
    }
    double inv[3][3];
    // The cofactors are stored transposed: c00, c01 and c02 belong to row 0 of the input but fill
    // column 0 here.
    inv[0][0] = c00 / det;
    inv[1][0] = c01 / det;
    inv[2][0] = c02 / det;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    KrGeMatrix3d out;
    for (int i = 0; i < 3; ++i) {
        double t = 0.0;
        for (int j = 0; j < 3; ++j) {
            out.mEntry[i][j] = inv[i][j];
            // Undoing x' = A * x + t needs the offset -inv(A) * t: scale 2 with shift 6 inverts to
            // scale 0.5 with shift -3.
            t += inv[i][j] * a[j][3];
        }
        out.mEntry[i][3] = -t;
    }
    return out;
}

bool KrGeMatrix3d::isEqualTo(const KrGeMatrix3d& m, const KrGeTol& tol) const
{
    const double ev = KrGeNum::cleanTol(tol.equalVector());
    const double ep = KrGeNum::cleanTol(tol.equalPoint());
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The translation entries are lengths and use the point tolerance; the axes and the
            // bottom row use the vector tolerance.
            const double limit = (j == 3 && i < 3) ? ep : ev;
            // Written negated so that a NaN entry makes the matrices unequal.
            if (!(std::fabs(mEntry[i][j] - m.mEntry[i][j]) <= limit)) {
                return false;
            }
        }
    }
    return true;
}

KrGePoint3d operator*(const KrGeMatrix3d& m, const KrGePoint3d& p)
{
    return KrGePoint3d(m.entry(0, 0) * p.x + m.entry(0, 1) * p.y + m.entry(0, 2) * p.z + m.entry(0, 3),
                       m.entry(1, 0) * p.x + m.entry(1, 1) * p.y + m.entry(1, 2) * p.z + m.entry(1, 3),
                       m.entry(2, 0) * p.x + m.entry(2, 1) * p.y + m.entry(2, 2) * p.z + m.entry(2, 3));
}

// Vectors skip column 3, so a translation moves points but leaves directions unchanged.
KrGeVector3d operator*(const KrGeMatrix3d& m, const KrGeVector3d& v)
{
    return KrGeVector3d(m.entry(0, 0) * v.x + m.entry(0, 1) * v.y + m.entry(0, 2) * v.z,
                        m.entry(1, 0) * v.x + m.entry(1, 1) * v.y + m.entry(1, 2) * v.z,
                        m.entry(2, 0) * v.x + m.entry(2, 1) * v.y + m.entry(2, 2) * v.z);
}
