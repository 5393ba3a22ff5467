// A priority modifier a host registers: lowers the linear dimensions that end at a free point at the
// world origin, the usual datum point of a sketch.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<OriginToDatumPriorityAlgo, AlgoSettings<OriginToDatumPriorityAlgoDef>>
// (a priority modifier under the number 54); the settings' priority value is the amount of the decrease.
class OriginToDatumPriorityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 54;

    // The footprint of the algorithm's number, made on the first call.
    static const BitSet<2>& footPrint();

    explicit OriginToDatumPriorityAlgo(Context context);
    OriginToDatumPriorityAlgo(const OriginToDatumPriorityAlgo&) = default;
    OriginToDatumPriorityAlgo(OriginToDatumPriorityAlgo&&) = default;
    ~OriginToDatumPriorityAlgo() override;

    // Every valid linear dimension of the recipe (all views) with an end whose dimension point has no
    // curves and lies at the origin (within 1e-6) gets the algorithm's bit and loses the settings'
    // priority value (1 without settings). True, always.
    bool execute() override;
};

}  // namespace Vemo
