// The unbounded line.
#include "vemo/krge/KrGeLine3d.h"

// Both constructors pass on an unnormalised vector, so parameter 0 is the first point and
// parameter 1 lies one whole vector further.
KrGeLine3d::KrGeLine3d(const KrGePoint3d& point, const KrGeVector3d& vector)
    : KrGeLinearEnt3d(point, point + vector, vector, false)
{}

KrGeLine3d::KrGeLine3d(const KrGePoint3d& p1, const KrGePoint3d& p2) : KrGeLinearEnt3d(p1, p2, p2 - p1, false) {}

KrGe::EntityId KrGeLine3d::type() const
{
    return KrGe::kLine3d;
}

std::unique_ptr<KrGeEntity3d> KrGeLine3d::copy() const
{
    return std::make_unique<KrGeLine3d>(*this);
}
