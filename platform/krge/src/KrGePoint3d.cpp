// Point distance, tolerance equality and transformation.
#include "vemo/krge/KrGePoint3d.h"

#include "vemo/krge/KrGeMatrix3d.h"

#include "KrGeNumerics.h"

double KrGePoint3d::distanceTo(const KrGePoint3d& p) const
{
    return (*this - p).length();
}

bool KrGePoint3d::isEqualTo(const KrGePoint3d& p, const KrGeTol& tol) const
{
    // The bound is inclusive, so a tolerance cleaned to 0 still accepts coinciding points; a NaN
    // coordinate makes the distance NaN and the test false.
    return distanceTo(p) <= KrGeNum::cleanTol(tol.equalPoint());
}

KrGePoint3d& KrGePoint3d::transformBy(const KrGeMatrix3d& m)
{
    *this = m * *this;
    return *this;
}
