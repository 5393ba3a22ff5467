// The built-in merger of circular dimensions of equal radius: in each view, the circular dimensions of
// circles of one radius become alternatives of one requirement, and likewise those of open arcs.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SameCircularDimFungibilityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit SameCircularDimFungibilityAlgo(Context context);
    SameCircularDimFungibilityAlgo(const SameCircularDimFungibilityAlgo&) = default;
    SameCircularDimFungibilityAlgo(SameCircularDimFungibilityAlgo&&) = default;
    ~SameCircularDimFungibilityAlgo() override;

    // Per view in chain order: the circular dimensions of the view grouped by radius (within the settings'
    // linear tolerance), open arcs apart from closed curves, each group merged into the requirement of its
    // first member. Stamps nothing, changes no zone or priority. True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element, double radiusTolerance);
};

}  // namespace Vemo
