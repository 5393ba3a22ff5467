// The recipe's datum of the base view: the fixed dimension point nearest to the origin, or before any fixed
// point is met the nearest point with curves; with the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class DatumIdentifierAlgo : public ISettingsAlgorithm {
public:
    explicit DatumIdentifierAlgo(Context context);
    DatumIdentifierAlgo(const DatumIdentifierAlgo&) = default;
    DatumIdentifierAlgo(DatumIdentifierAlgo&&) = default;
    ~DatumIdentifierAlgo() override;

    // Sets the base view's datum and the recipe's datum setting to the datum point when a point qualifies;
    // returns true.
    bool execute() override;
};

// The definition a host registers for the algorithm, under the algorithm number it picks (one the
// built-in table does not use) and the stage it gives; its settings carry no keys of their own and are not
// read.
template <std::uint32_t AlgoNum>
class DatumIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<DatumIdentifierAlgoDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "DatumIdentifierAlgo"; }

    explicit DatumIdentifierAlgoDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<DatumIdentifierAlgoDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<DatumIdentifierAlgo>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
