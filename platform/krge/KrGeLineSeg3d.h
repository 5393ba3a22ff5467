// Bounded 3-D line segment (kind 23), parameters 0 (start) to 1 (end).
#pragma once

#include "vemo/krge/KrGeLinearEnt3d.h"

class KrGeLineSeg3d : public KrGeLinearEnt3d {
public:
    // The zero-length segment at the origin.
    KrGeLineSeg3d();
    KrGeLineSeg3d(const KrGePoint3d& start, const KrGePoint3d& end);

    KrGe::EntityId type() const override;
    std::unique_ptr<KrGeEntity3d> copy() const override;

    KrGePoint3d startPoint() const;
    KrGePoint3d endPoint() const;
    // (start + end) / 2.
    KrGePoint3d midPoint() const;
    // |end - start|.
    double length() const;
    using KrGeCurve3d::length;
};
