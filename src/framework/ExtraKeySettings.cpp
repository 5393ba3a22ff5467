// Text keys and constructors of the settings classes with fields of their own.
#include "vemo/framework/ExtraKeySettings.h"

#include "vemo/framework/SettingsText.h"

namespace Vemo {

namespace {

constexpr const char* kOffsetPriorityFactorKey = "PriorityChangeFactorForOffsetDimOverLinearDim";

}  // namespace

AlignedDimGenAlgoDefSettings::AlignedDimGenAlgoDefSettings(TurnOn on) : AlgoSettings(on) {}

AlignedDimGenAlgoDefSettings::AlignedDimGenAlgoDefSettings(TurnOff off) : AlgoSettings(off) {}

AlignedDimGenAlgoDefSettings::AlignedDimGenAlgoDefSettings(std::int64_t priority, std::int64_t offsetPriorityFactor,
                                                           double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      priorityChangeFactorForOffsetDimOverLinearDim(offsetPriorityFactor)
{}

void AlignedDimGenAlgoDefSettings::serializeData(std::string& text)
{
    addKeyValue(kOffsetPriorityFactorKey, SettingsText::fromInt64(priorityChangeFactorForOffsetDimOverLinearDim), text);
}

void AlignedDimGenAlgoDefSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kOffsetPriorityFactorKey) {
        priorityChangeFactorForOffsetDimOverLinearDim = SettingsText::toInt64(value);
    }
}

}  // namespace Vemo
