// The built-in horizontal chain dimension generator: along x, every coordinate of each loop's dimension
// points dimensioned from the one before it.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class HorizontalChainDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit HorizontalChainDimGenAlgorithm(Context context);
    HorizontalChainDimGenAlgorithm(const HorizontalChainDimGenAlgorithm&) = default;
    HorizontalChainDimGenAlgorithm(HorizontalChainDimGenAlgorithm&&) = default;
    ~HorizontalChainDimGenAlgorithm() override;

    // Dimensions every loop of each view along x from coordinate to coordinate; returns true.
    bool execute() override;
};

}  // namespace Vemo
