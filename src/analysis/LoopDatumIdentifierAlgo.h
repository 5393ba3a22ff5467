// Loop datums: for every loop of every view that has a recipe datum, the point of the loop that datum-based
// dimensions of the loop start from, chosen by the loop's shape; with the definition a host registers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class LoopDatumIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit LoopDatumIdentifierAlgo(Context context);
    LoopDatumIdentifierAlgo(const LoopDatumIdentifierAlgo&) = default;
    LoopDatumIdentifierAlgo(LoopDatumIdentifierAlgo&&) = default;
    ~LoopDatumIdentifierAlgo() override;

    // Sets the datum of the loops of each view with a recipe datum, by loop shape; returns true.
    bool execute() override;
};

// The definition a host registers for the algorithm, under the algorithm number it picks (one the
// built-in table does not use) and the stage it gives; its settings carry no keys of their own and are not
// read.
template <std::uint32_t AlgoNum>
class LoopDatumIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<LoopDatumIdentifierAlgoDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "LoopDatumIdentifierAlgo"; }

    explicit LoopDatumIdentifierAlgoDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<LoopDatumIdentifierAlgoDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<LoopDatumIdentifierAlgo>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
