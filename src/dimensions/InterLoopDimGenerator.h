// The built-in inter-loop dimension generator: places the loops of each view relative to each other with
// horizontal and vertical dimensions between their datum points, as a chain between the closest points of
// neighbouring loops or, with the recipe's inter-loop strategy 2, as baselines over the loops' datum points.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class InterLoopDimGenerator : public IAutoDimensionGeneratorAlgorithm {
public:
    explicit InterLoopDimGenerator(Context context);
    InterLoopDimGenerator(const InterLoopDimGenerator&) = default;
    InterLoopDimGenerator(InterLoopDimGenerator&&) = default;
    ~InterLoopDimGenerator() override;

    // Per view, the horizontal pass, then the vertical pass, until the recipe passes its limit; returns true.
    bool execute() override;
};

}  // namespace Vemo
