// Kind test of the spline entities.
#include "vemo/krge/KrGeSplineEnt3d.h"

bool KrGeSplineEnt3d::doIsKindOf(KrGe::EntityId id) const
{
    return id == KrGe::kSplineEnt3d || KrGeCurve3d::doIsKindOf(id);
}
