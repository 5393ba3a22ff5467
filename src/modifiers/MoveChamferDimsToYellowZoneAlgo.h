// Moves everything the chamfer dimension generator proposed to the yellow zone.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class MoveChamferDimsToYellowZoneAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit MoveChamferDimsToYellowZoneAlgo(Context context);
    MoveChamferDimsToYellowZoneAlgo(const MoveChamferDimsToYellowZoneAlgo&) = default;
    MoveChamferDimsToYellowZoneAlgo(MoveChamferDimsToYellowZoneAlgo&&) = default;
    ~MoveChamferDimsToYellowZoneAlgo() override;

    // Every proposal of any type carrying the chamfer generator's bit, over all views. Priorities stay.
    // Returns true.
    bool execute() override;
};

}  // namespace Vemo
