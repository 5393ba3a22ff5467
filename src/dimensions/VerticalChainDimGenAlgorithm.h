// The built-in vertical chain dimension generator: along y, every coordinate of each loop's dimension
// points dimensioned from the one before it.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class VerticalChainDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit VerticalChainDimGenAlgorithm(Context context);
    VerticalChainDimGenAlgorithm(const VerticalChainDimGenAlgorithm&) = default;
    VerticalChainDimGenAlgorithm(VerticalChainDimGenAlgorithm&&) = default;
    ~VerticalChainDimGenAlgorithm() override;

    // Dimensions every loop of each view along y from coordinate to coordinate; returns true.
    bool execute() override;
};

}  // namespace Vemo
