// Text keys and constructors of the settings classes with fields of their own.
#include "vemo/framework/ExtraKeySettings.h"

#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

constexpr const char* kMoveToYellowZoneKey = "MoveToYelloZone";

}  // namespace

TangencyPointPriorityAlgoSettings::TangencyPointPriorityAlgoSettings(TurnOn on) : AlgoSettings(on) {}

TangencyPointPriorityAlgoSettings::TangencyPointPriorityAlgoSettings(TurnOff off) : AlgoSettings(off) {}

TangencyPointPriorityAlgoSettings::TangencyPointPriorityAlgoSettings(std::int64_t priority, bool moveToYellowZoneValue,
                                                                     double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      moveToYellowZoneFlag(moveToYellowZoneValue)
{}

void TangencyPointPriorityAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kMoveToYellowZoneKey, moveToYellowZoneFlag ? "1" : "0", text);
}

void TangencyPointPriorityAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kMoveToYellowZoneKey) {
        moveToYellowZoneFlag = SettingsText::toUInt64(value) != 0;
    }
}

}  // namespace Vemo
