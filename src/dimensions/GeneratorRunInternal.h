// What the host-registered dimension generators read of their settings when a run starts: the priority and
// the tolerance pair, with the values a run without a settings object uses, and the footprint of an
// algorithm number.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {
namespace GeneratorRun {

// The linear and angular tolerance of a run without settings.
constexpr double kDefaultLinearTolerance = 1e-6;
constexpr double kDefaultAngularTolerance = 1e-4;

// The settings' priority, or the fallback when the algorithm has no settings object.
inline std::int64_t priorityOf(const IAutoDimensionAlgorithm& algorithm, std::int64_t fallback)
{
    const std::shared_ptr<IAlgoSettings>& settings = algorithm.algoSettings();
    return settings ? settings->priorityValue() : fallback;
}

// The settings' tolerance pair: equal point the linear tolerance, equal vector the angular one.
inline KrGeTol toleranceOf(const IAutoDimensionAlgorithm& algorithm)
{
    const std::shared_ptr<IAlgoSettings>& settings = algorithm.algoSettings();
    if (!settings) {
        return KrGeTol(kDefaultLinearTolerance, kDefaultAngularTolerance);
    }
    return KrGeTol(settings->linearTolerance(), settings->angularTolerance());
}

// The settings as the algorithm's own settings class; empty for settings of another class or none.
template <class Settings>
std::shared_ptr<Settings> ownSettingsOf(const IAutoDimensionAlgorithm& algorithm)
{
    return std::dynamic_pointer_cast<Settings>(algorithm.algoSettings());
}

}  // namespace GeneratorRun
}  // namespace Vemo
