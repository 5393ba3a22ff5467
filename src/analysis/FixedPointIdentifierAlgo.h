// The recipe's fixed point: the base view's fixed or linked dimension point nearest to the centroid of all its
// dimension points; with the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class FixedPointIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit FixedPointIdentifierAlgo(Context context);
    FixedPointIdentifierAlgo(const FixedPointIdentifierAlgo&) = default;
    FixedPointIdentifierAlgo(FixedPointIdentifierAlgo&&) = default;
    ~FixedPointIdentifierAlgo() override;

    // Sets the recipe's fixed point from the base view (null when it has no fixed or linked point); other
    // views leave it unchanged. Returns true.
    bool execute() override;
};

// The definition a host registers for the algorithm, under the algorithm number it picks (one the
// built-in table does not use) and the stage it gives; its settings carry no keys of their own and are not
// read.
template <std::uint32_t AlgoNum>
class FixedPointIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<FixedPointIdentifierAlgoDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "FixedPointIdentifierAlgo"; }

    explicit FixedPointIdentifierAlgoDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<FixedPointIdentifierAlgoDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<FixedPointIdentifierAlgo>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
