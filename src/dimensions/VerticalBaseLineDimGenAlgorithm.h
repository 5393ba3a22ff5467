// The built-in vertical baseline dimension generator: along y, every coordinate of each loop's dimension
// points dimensioned from one start, the first coordinate from the datum corner or the view's datum point.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class VerticalBaseLineDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit VerticalBaseLineDimGenAlgorithm(Context context);
    VerticalBaseLineDimGenAlgorithm(const VerticalBaseLineDimGenAlgorithm&) = default;
    VerticalBaseLineDimGenAlgorithm(VerticalBaseLineDimGenAlgorithm&&) = default;
    ~VerticalBaseLineDimGenAlgorithm() override;

    // Dimensions every loop of each view along y from one start; returns true.
    bool execute() override;
};

}  // namespace Vemo
