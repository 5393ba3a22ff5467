// How the dimension generators read the settings of their run: as their own settings class when the
// object is one, otherwise as that class's enabled defaults carrying the base values that were given.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/framework/AlgoSettings.h"

namespace Vemo {

// The run's settings as Settings. A host may have registered plain settings under the definition's
// name; those keep their four base values and the fields of Settings take its TurnOn defaults. No
// settings at all give the TurnOn defaults alone.
template <class Settings>
std::shared_ptr<const Settings> runSettingsAs(const std::shared_ptr<IAlgoSettings>& settings)
{
    if (auto own = std::dynamic_pointer_cast<const Settings>(settings)) {
        return own;
    }
    auto fallback = std::make_shared<Settings>(TurnOn{});
    if (settings) {
        fallback->IAlgoSettings::operator=(*settings);
    }
    return fallback;
}

// The priority of enabled settings made from TurnOn.
constexpr std::int64_t kTurnOnPriority = 1;

// The priority of the run's settings; without settings the TurnOn priority.
inline std::int64_t runPriority(const std::shared_ptr<IAlgoSettings>& settings)
{
    return settings ? settings->priorityValue() : kTurnOnPriority;
}

}  // namespace Vemo
