// The built-in strategy modifier: applies the recipe's dimensioning strategy by sending the linear
// dimensions that only the chain generators, or only the baseline generators, proposed to the red zone.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DimensionPriorityModifierByStrategyAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit DimensionPriorityModifierByStrategyAlgo(Context context);
    DimensionPriorityModifierByStrategyAlgo(const DimensionPriorityModifierByStrategyAlgo&) = default;
    DimensionPriorityModifierByStrategyAlgo(DimensionPriorityModifierByStrategyAlgo&&) = default;
    ~DimensionPriorityModifierByStrategyAlgo() override;

    // For every linear dimension of the recipe: with strategy 1 the baseline-made ones go red, with 2 the
    // chain-made ones, with any other value both; every linear dimension visited is stamped. Returns true.
    bool execute() override;
};

}  // namespace Vemo
