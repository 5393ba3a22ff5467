// Moves the radial dimensions of short or shallow arcs to the yellow zone: arcs shorter than the recipe's
// small arc length or spanning less than its small arc angle.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo(Context context);
    MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo(
        const MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo&) = default;
    MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo(
        MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo&&) = default;
    ~MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo() override;

    // Over every view; diametral dimensions, full circles and arcs exempt from the small-arc rule stay, and
    // priorities stay. Returns true.
    bool execute() override;
};

}  // namespace Vemo
