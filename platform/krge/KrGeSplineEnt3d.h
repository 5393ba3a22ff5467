// Abstract spline entity (kind 39): control points, degree and the flags.
#pragma once

#include "vemo/krge/KrGeCurve3d.h"

class KrGeSplineEnt3d : public KrGeCurve3d {
public:
    virtual int numControlPoints() const = 0;
    // The control point at index as given; the origin for an index out of range.
    virtual KrGePoint3d controlPointAt(int index) const = 0;
    virtual int degree() const = 0;
    virtual bool isRational() const = 0;
    virtual bool isPeriodic() const = 0;

protected:
    KrGeSplineEnt3d() = default;
    KrGeSplineEnt3d(const KrGeSplineEnt3d&) = default;
    KrGeSplineEnt3d& operator=(const KrGeSplineEnt3d&) = default;

    bool doIsKindOf(KrGe::EntityId id) const override;
};
