// The recipe's datum of a sketch: the dimension point nearest to the user datum in every view, or else the
// base view's best datum candidate around the recipe's fixed point; with the definition a host registers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class SketchDatumIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit SketchDatumIdentifierAlgo(Context context);
    SketchDatumIdentifierAlgo(const SketchDatumIdentifierAlgo&) = default;
    SketchDatumIdentifierAlgo(SketchDatumIdentifierAlgo&&) = default;
    ~SketchDatumIdentifierAlgo() override;

    // Sets the view datums and the recipe's datum setting (and, for a user datum, the flag that a sketch datum
    // was identified); returns true.
    bool execute() override;
};

// The definition a host registers for the algorithm, under the algorithm number it picks (one the
// built-in table does not use) and the stage it gives; its settings carry no keys of their own and are not
// read.
template <std::uint32_t AlgoNum>
class SketchDatumIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<SketchDatumIdentifierAlgoDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "SketchDatumIdentifierAlgo"; }

    explicit SketchDatumIdentifierAlgoDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<SketchDatumIdentifierAlgoDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<SketchDatumIdentifierAlgo>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
