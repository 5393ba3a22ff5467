// What the two spline generators share: the index from each curve of a view's loops to the loop that holds
// it.
#pragma once

#include <memory>
#include <unordered_map>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace SplineDimGen {

// Keyed by the curve object; a curve of several loops is recorded with the last of them.
using CurveToLoopIndex = std::unordered_map<const IViewGeometry*, std::shared_ptr<Loop>>;

inline CurveToLoopIndex curveToLoopIndex(const AutoDimensionViewData& viewData)
{
    CurveToLoopIndex index;
    for (const auto& loop : viewData.loops()) {
        if (!loop) {
            continue;
        }
        for (const auto& curve : loop->curves()) {
            if (curve) {
                index[curve.get()] = loop;
            }
        }
    }
    return index;
}

// The loop recorded for the geometry, empty when none.
inline std::shared_ptr<Loop> loopOf(const CurveToLoopIndex& index, const IViewGeometry* geometry)
{
    const auto found = index.find(geometry);
    return found != index.end() ? found->second : nullptr;
}

}  // namespace SplineDimGen
}  // namespace Vemo
