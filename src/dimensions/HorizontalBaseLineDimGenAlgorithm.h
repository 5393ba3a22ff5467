// The built-in horizontal baseline dimension generator: along x, every coordinate of each loop's dimension
// points dimensioned from one start, the first coordinate from the datum corner or the view's datum point.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class HorizontalBaseLineDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit HorizontalBaseLineDimGenAlgorithm(Context context);
    HorizontalBaseLineDimGenAlgorithm(const HorizontalBaseLineDimGenAlgorithm&) = default;
    HorizontalBaseLineDimGenAlgorithm(HorizontalBaseLineDimGenAlgorithm&&) = default;
    ~HorizontalBaseLineDimGenAlgorithm() override;

    // Dimensions every loop of each view along x from one start; returns true.
    bool execute() override;
};

}  // namespace Vemo
