// The fixed-point identifier of the base view: appends the view's fixed or linked dimension points to the
// view data's fixed points; with the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class FixedPointsIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit FixedPointsIdentifierAlgo(Context context);
    FixedPointsIdentifierAlgo(const FixedPointsIdentifierAlgo&) = default;
    FixedPointsIdentifierAlgo(FixedPointsIdentifierAlgo&&) = default;
    ~FixedPointsIdentifierAlgo() override;

    // Appends, for the base view only, each of its fixed or linked dimension points once, in list order, to
    // the view data's fixed points; returns true.
    bool execute() override;
};

// The definition a host registers for the algorithm, under the algorithm number it picks (one the
// built-in table does not use) and the stage it gives; its settings carry no keys of their own and are not
// read.
template <std::uint32_t AlgoNum>
class FixedPointsIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<FixedPointsIdentifierAlgoDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "FixedPointsIdentifierAlgo"; }

    explicit FixedPointsIdentifierAlgoDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<FixedPointsIdentifierAlgoDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<FixedPointsIdentifierAlgo>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
