// The small dimension modifier: linear dimensions shorter than the recipe's distance threshold, and the
// baseline and symmetric dimensions whose step from their neighbour is shorter, go to the yellow zone.
#pragma once

#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class LinearDimension;
class Loop;

class SmallDimPriorityModifierAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit SmallDimPriorityModifierAlgo(Context context);
    SmallDimPriorityModifierAlgo(const SmallDimPriorityModifierAlgo&) = default;
    SmallDimPriorityModifierAlgo(SmallDimPriorityModifierAlgo&&) = default;
    ~SmallDimPriorityModifierAlgo() override;

    // The plain pass over every linear dimension, then the baseline pass of every view, then the symmetric
    // pass of every view, each in chain order. Priorities stay. Returns true.
    bool execute() override;

private:
    // Every linear dimension of the recipe (not one the chamfer generator made) shorter than the threshold.
    void movePlainSmallDimensions(double threshold);
    // Per loop of the view, the baseline dimensions whose far end lies closer than the threshold to the
    // previous examined step.
    void moveSmallBaselineSteps(const AutoDimensionViewDataDimPriorityModifierContext& element, double threshold);
    void moveSmallBaselineSteps(const std::vector<LinearDimension*>& dimensions, bool alongX, double threshold);
    // Per symmetric loop of the view, the mirrored symmetric dimensions of the lower half whose step from
    // the previous one is shorter than the threshold.
    void moveSmallSymmetricSteps(const AutoDimensionViewDataDimPriorityModifierContext& element, double threshold);
    void moveSmallSymmetricSteps(const Loop& loop, const std::vector<LinearDimension*>& dimensions, bool alongX,
                                 double threshold);
};

}  // namespace Vemo
