// The three-edge priority reducer: a dimension ending at a corner where three or more straight edges meet,
// most of them along one axis, loses its settings' priority value when it measures along that axis.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class ThreeEdgesIntersectionDimPriorityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit ThreeEdgesIntersectionDimPriorityAlgo(Context context);
    ThreeEdgesIntersectionDimPriorityAlgo(const ThreeEdgesIntersectionDimPriorityAlgo&) = default;
    ThreeEdgesIntersectionDimPriorityAlgo(ThreeEdgesIntersectionDimPriorityAlgo&&) = default;
    ~ThreeEdgesIntersectionDimPriorityAlgo() override;

    // View by view in chain order: the view's corners, then the linear dimensions ending there. Zones
    // stay. Returns true.
    bool execute() override;
};

}  // namespace Vemo
