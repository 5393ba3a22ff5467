// The built-in tangency point dimension generator: along x, then along y, the places of each loop that
// lie beyond stretches of tangent-continuous curves, dimensioned from the loop's first plain place.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class TangencyPointDimGenAlgorithm : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit TangencyPointDimGenAlgorithm(Context context);
    TangencyPointDimGenAlgorithm(const TangencyPointDimGenAlgorithm&) = default;
    TangencyPointDimGenAlgorithm(TangencyPointDimGenAlgorithm&&) = default;
    ~TangencyPointDimGenAlgorithm() override;

    // Dimensions every loop of each view to its tangency extremes, along x then along y; returns true.
    bool execute() override;
};

}  // namespace Vemo
