// Entity kind ids of the geometry layer: what KrGeEntity3d::type() returns and
// what KrGeEntity3d::isKindOf() tests.
#pragma once

#include <cstdint>

namespace KrGe {

// Ids of the 2-D members of each pair (10, 18, 20, 22, 33, 34) and of the
// polylines are reserved: no class of this layer carries them.
enum EntityId : int32_t {
    kEntity3d = 1,
    kCurve3d = 2,
    kCircArc2d = 10,
    kCircArc3d = 11,
    kEllipArc3d = 17,
    kLine2d = 18,
    kLine3d = 19,
    kLinearEnt2d = 20,
    kLinearEnt3d = 21,
    kLineSeg2d = 22,
    kLineSeg3d = 23,
    kSplineEnt2d = 33,
    kPolyline2d = 34,
    kSplineEnt3d = 39,
    kPolyline3d = 40,
    kNurbCurve3d = 42,
};

}  // namespace KrGe
