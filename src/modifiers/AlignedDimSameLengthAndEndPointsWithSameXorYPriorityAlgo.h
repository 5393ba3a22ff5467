// The built-in merger of inclined dimensions of a loop that measure the same length and are shifted
// purely horizontally or vertically against another dimension of the loop.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo(Context context);
    AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo(
        const AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo&) = default;
    AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo(
        AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo&&) = default;
    ~AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo() override;

    // Per view in chain order and per loop: each inclined dimension is paired with the first other
    // dimension of the loop of the same length whose ends are shifted along X or along Y (or share an
    // end); both of every pair carry the algorithm's bit and the second joins the first's requirement.
    // True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
};

}  // namespace Vemo
