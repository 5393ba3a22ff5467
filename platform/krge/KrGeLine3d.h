// Unbounded 3-D line (kind 19): point + t * vector.
#pragma once

#include "vemo/krge/KrGeLinearEnt3d.h"

class KrGeLine3d : public KrGeLinearEnt3d {
public:
    // Through point along vector (not normalised); a zero vector gives a
    // degenerate line that answers every query as its point.
    KrGeLine3d(const KrGePoint3d& point, const KrGeVector3d& vector);
    // Through two points: vector = p2 - p1.
    KrGeLine3d(const KrGePoint3d& p1, const KrGePoint3d& p2);

    KrGe::EntityId type() const override;
    std::unique_ptr<KrGeEntity3d> copy() const override;
};
