// Kind test of the entity root.
#include "vemo/krge/KrGeEntity3d.h"

KrGeEntity3d::~KrGeEntity3d() = default;

bool KrGeEntity3d::isKindOf(KrGe::EntityId id) const
{
    return id == type() || doIsKindOf(id);
}

bool KrGeEntity3d::doIsKindOf(KrGe::EntityId id) const
{
    return id == KrGe::kEntity3d;
}
