// The built-in merger of the angular dimensions of a loop that measure equal angles: the repeated corner
// angles of a regular polygon or a symmetric dovetail become alternatives of one requirement.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class AngularDimensionsWithSameMeasuringAngleMergingAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit AngularDimensionsWithSameMeasuringAngleMergingAlgo(Context context);
    AngularDimensionsWithSameMeasuringAngleMergingAlgo(const AngularDimensionsWithSameMeasuringAngleMergingAlgo&) =
        default;
    AngularDimensionsWithSameMeasuringAngleMergingAlgo(AngularDimensionsWithSameMeasuringAngleMergingAlgo&&) = default;
    ~AngularDimensionsWithSameMeasuringAngleMergingAlgo() override;

    // Per view in chain order and per loop: the angular dimensions whose two lines are lines of the loop
    // (each dimension in the first such loop), grouped by measuring angle within the settings' angular
    // tolerance; the requirements of each group merge into the one that stands first in the recipe.
    // Stamps nothing, changes no zone or priority. True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element, double angleTolerance);
};

}  // namespace Vemo
