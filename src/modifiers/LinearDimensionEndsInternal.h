// Tests of a linear dimension's two ends that several modifiers share: whether they lie level across the
// measuring direction, and whether the dimension measures along X or Y or is inclined.
#pragma once

#include <cmath>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {
namespace LinearDimensionEnds {

// Coordinates across the measuring direction that differ by at most this are level.
constexpr double kLevelTolerance = 1e-6;

// The dimension measures along the X axis or along the Y axis.
inline bool isAlongXOrY(const LinearDimension& dimension)
{
    const KrGeVector3d direction = dimension.direction();
    return direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol) ||
           direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol);
}

// The dimension measures along neither the X axis nor the Y axis.
inline bool isInclined(const LinearDimension& dimension)
{
    return !isAlongXOrY(dimension);
}

// The projected positions of the two dimension points are offset across the measuring direction: a
// horizontal dimension between points of different height, a vertical one between points of different x,
// every other dimension, and one without both dimension points.
inline bool hasOffsetEnds(const LinearDimension& dimension)
{
    const auto start = dimension.nonFungStartPoint();
    const auto end = dimension.nonFungEndPoint();
    if (!start || !end) {
        return true;
    }
    const KrGePoint3d s = start->projectedPoint();
    const KrGePoint3d e = end->projectedPoint();
    const KrGeVector3d direction = dimension.direction();
    if (direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
        return !(std::fabs(s.y - e.y) <= kLevelTolerance);
    }
    if (direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
        return !(std::fabs(s.x - e.x) <= kLevelTolerance);
    }
    return true;
}

}  // namespace LinearDimensionEnds
}  // namespace Vemo
