// The colinear line analysis: files the line edges of every view into groups of mutually colinear lines and
// stores them in the view data; with the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

class ColinearLinesGeneratorAlgorithm : public IColinearLinesGeneratorAlgorithm {
public:
    explicit ColinearLinesGeneratorAlgorithm(Context context);
    ColinearLinesGeneratorAlgorithm(const ColinearLinesGeneratorAlgorithm&) = default;
    ColinearLinesGeneratorAlgorithm(ColinearLinesGeneratorAlgorithm&&) = default;
    ~ColinearLinesGeneratorAlgorithm() override;

    // Gives every view data a new group object holding its line-segment edges, tested with the settings'
    // linear and angular tolerances ({1e-6, 1e-4} without settings); false for a context without views.
    bool execute() override;
};

// The definition a host registers for the colinear line analysis, under the algorithm number it picks (one
// the built-in table does not use) and the stage it gives; its settings carry no keys of their own.
template <std::uint32_t AlgoNum>
class ColinearLinesGeneratorAlgorithmDef
    : public AutoDimensionAlgorithmDefBase<ColinearLinesGeneratorAlgorithmDef<AlgoNum>> {
public:
    static constexpr std::uint32_t kAlgoNum = AlgoNum;
    static std::string description() { return "ColinearLinesGeneratorAlgorithm"; }

    explicit ColinearLinesGeneratorAlgorithmDef(AlgorithmType algorithmType)
        : AutoDimensionAlgorithmDefBase<ColinearLinesGeneratorAlgorithmDef<AlgoNum>>(algorithmType)
    {
    }

    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo& chainInfo,
                                                             DimensionRecipe& recipe,
                                                             std::shared_ptr<IAlgoSettings> settings) override
    {
        return buildAlgorithm<ColinearLinesGeneratorAlgorithm>(chainInfo, recipe, std::move(settings));
    }
};

}  // namespace Vemo
