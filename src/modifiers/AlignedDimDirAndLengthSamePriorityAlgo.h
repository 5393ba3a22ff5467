// The built-in merger of inclined dimensions of a loop that measure the same length in the same
// direction, offset across it: the opposite sides of a parallelogram, for example.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class AlignedDimDirAndLengthSamePriorityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit AlignedDimDirAndLengthSamePriorityAlgo(Context context);
    AlignedDimDirAndLengthSamePriorityAlgo(const AlignedDimDirAndLengthSamePriorityAlgo&) = default;
    AlignedDimDirAndLengthSamePriorityAlgo(AlignedDimDirAndLengthSamePriorityAlgo&&) = default;
    ~AlignedDimDirAndLengthSamePriorityAlgo() override;

    // Per view in chain order and per loop: the inclined dimensions grouped by a key dimension of equal
    // length and direction whose ends lie on the perpendiculars through their ends; every member of a
    // group of two or more carries the algorithm's bit and joins the first member's requirement. True,
    // always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
};

}  // namespace Vemo
