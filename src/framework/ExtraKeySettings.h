// Settings classes with fields and text keys of their own, for the algorithms
// that need more than the four base settings and are not built yet; each moves
// into its algorithm's header when the algorithm is built.
#pragma once

#include <cstdint>
#include <string>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Settings of the aligned dimension generator: what it adds to the priority
// of the offset dimension it proposes for an aligned one (key
// "PriorityChangeFactorForOffsetDimOverLinearDim").
struct AlignedDimGenAlgoDefSettings : AlgoSettings<AlignedDimGenAlgoDef> {
    explicit AlignedDimGenAlgoDefSettings(TurnOn on);
    explicit AlignedDimGenAlgoDefSettings(TurnOff off);
    AlignedDimGenAlgoDefSettings(std::int64_t priority = 1, std::int64_t offsetPriorityFactor = 100,
                                 double linearTolerance = 1e-6, double angularTolerance = 1e-4);

    void serializeData(std::string& text) override;
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    std::int64_t priorityChangeFactorForOffsetDimOverLinearDim = 100;
};

}  // namespace Vemo
