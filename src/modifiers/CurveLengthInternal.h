// The length of a line-like curve as the angular dimension modifiers measure the lines of a view and the
// edges of an angular dimension: along its geometry from its start point to its end point.
#pragma once

#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

// The arc length of the curve's geometry between the parameters of its start and end point positions
// (under the global tolerance); 0 when the curve has no geometry or lacks one of its points.
inline double lineLikeCurveLength(const IViewCurve& curve)
{
    const KrGeCurve3d* geometry = curve.curve();
    const auto& start = curve.startPoint();
    const auto& end = curve.endPoint();
    if (geometry == nullptr || !start || !end) {
        return 0.0;
    }
    const double from = geometry->paramOf(start->position(), KrGeContext::gTol);
    const double to = geometry->paramOf(end->position(), KrGeContext::gTol);
    return geometry->length(from, to, KrGeContext::gTol.equalPoint());
}

}  // namespace Vemo
