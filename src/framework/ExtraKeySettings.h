// Settings classes with fields and text keys of their own, for the algorithms
// that need more than the four base settings and are not built yet; each moves
// into its algorithm's header when the algorithm is built.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Settings of the tangency point priority modifier: whether the dimensions
// it picks go to the yellow zone rather than the red one (key
// "MoveToYelloZone").
struct TangencyPointPriorityAlgoSettings : AlgoSettings<TangencyPointPriorityAlgoDef> {
    explicit TangencyPointPriorityAlgoSettings(TurnOn on);
    explicit TangencyPointPriorityAlgoSettings(TurnOff off);
    TangencyPointPriorityAlgoSettings(std::int64_t priority = 1, bool moveToYellowZoneValue = false,
                                      double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    // 1 when the flag is set, 0 otherwise.
    std::int64_t moveToYellowZone() const { return moveToYellowZoneFlag ? 1 : 0; }

    void serializeData(std::string& text) override;
    // Any number other than 0 sets the flag.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    bool moveToYellowZoneFlag = false;
};

}  // namespace Vemo
