// Moves horizontal and vertical dimensions between two points that share no edge and were projected from
// different depths of the model to the yellow zone.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone(Context context);
    MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone(const MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone&) =
        default;
    MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone(MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone&&) = default;
    ~MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone() override;

    // Over every view; overall and inter-loop dimensions stay, and priorities stay. Returns true.
    bool execute() override;
};

}  // namespace Vemo
