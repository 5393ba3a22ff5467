// Datums from fixed points: for each fixed point of the base view, the nearest dimension point that may serve
// as a datum; with the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class SketchDatumsIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit SketchDatumsIdentifierAlgo(Context context);
    SketchDatumsIdentifierAlgo(const SketchDatumsIdentifierAlgo&) = default;
    SketchDatumsIdentifierAlgo(SketchDatumsIdentifierAlgo&&) = default;
    ~SketchDatumsIdentifierAlgo() override;

    // Appends to the base view's datums from fixed points one (datum, fixed point) pair per fixed point that
    // has an eligible dimension point near it, in the order of the fixed points; returns true.
    bool execute() override;
};

// The definition a host registers for the algorithm, under the algorithm number it picks (one the
// built-in table does not use) and the stage it gives; its settings carry no keys of their own and are not
// read.
template <std::uint32_t AlgoNum>
class SketchDatumsIdentifierAlgoDef : public AutoDimensionAlgorithmDefBase<SketchDatumsIdentifierAlgoDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "SketchDatumsIdentifierAlgo"; }

    explicit SketchDatumsIdentifierAlgoDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<SketchDatumsIdentifierAlgoDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<SketchDatumsIdentifierAlgo>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
