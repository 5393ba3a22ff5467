// Text keys and constructors of the settings classes with fields of their own.
#include "vemo/framework/ExtraKeySettings.h"

#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

constexpr const char* kDiametricPriorityKey = "PriorityValueForDiametricDim";
constexpr const char* kActualOverallPriorityKey = "PriorityValueForActualOverallPriority";
constexpr const char* kStrategyKey = "Strategy";
constexpr const char* kMoveToYellowZoneKey = "MoveToYelloZone";

constexpr const char* kEndToEndName = "-End-To-End";
constexpr const char* kEndToCenterName = "-End-To-Center";
constexpr const char* kCenterToEndName = "-Center-To-End";
constexpr const char* kCenterToEndWithSymmetryConstraintName = "-Center-To-End-With-Symmetry-Constraint";

}  // namespace

CircularDimAlgoSettings::CircularDimAlgoSettings(TurnOn on) : AlgoSettings(on) {}

CircularDimAlgoSettings::CircularDimAlgoSettings(TurnOff off) : AlgoSettings(off) {}

CircularDimAlgoSettings::CircularDimAlgoSettings(std::int64_t priority, std::int64_t diametricPriority,
                                                 double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      priorityValueForDiametricDim(diametricPriority)
{}

void CircularDimAlgoSettings::serializeData(std::string& text)
{
    addKeyValue(kDiametricPriorityKey, SettingsText::fromInt64(priorityValueForDiametricDim), text);
}

void CircularDimAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kDiametricPriorityKey) {
        priorityValueForDiametricDim = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    }
}

template <class Def>
void OverallDimsSettings<Def>::serializeData(std::string& text)
{
    IAlgoSettings::addKeyValue(kActualOverallPriorityKey,
                               SettingsText::fromInt64(priorityValueForActualOverallPriority), text);
}

template <class Def>
void OverallDimsSettings<Def>::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kActualOverallPriorityKey) {
        priorityValueForActualOverallPriority = SettingsText::toInt64(value);
    }
}

template struct OverallDimsSettings<OverallDimsGeneratorAlgoDef>;
template struct OverallDimsSettings<OverallDimsGeneratorPerLoopAlgoDef>;

SymmetricDimsGeneratorAlgoSetting::SymmetricDimsGeneratorAlgoSetting(TurnOn on) : AlgoSettings(on) {}

SymmetricDimsGeneratorAlgoSetting::SymmetricDimsGeneratorAlgoSetting(TurnOff off) : AlgoSettings(off) {}

SymmetricDimsGeneratorAlgoSetting::SymmetricDimsGeneratorAlgoSetting(std::int64_t priority, Strategy strategyValue,
                                                                     double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      strategy(strategyValue)
{}

std::string SymmetricDimsGeneratorAlgoSetting::getStrategyName(Strategy strategyValue)
{
    switch (strategyValue) {
    case EndToEnd:
        return kEndToEndName;
    case EndToCenter:
        return kEndToCenterName;
    case CenterToEnd:
        return kCenterToEndName;
    default:
        return kCenterToEndWithSymmetryConstraintName;
    }
}

void SymmetricDimsGeneratorAlgoSetting::serializeData(std::string& text)
{
    addKeyValue(kStrategyKey, SettingsText::fromInt64(static_cast<std::int32_t>(strategy)), text);
}

void SymmetricDimsGeneratorAlgoSetting::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kStrategyKey) {
        strategy = static_cast<Strategy>(SettingsText::toInt(value));
    }
}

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
