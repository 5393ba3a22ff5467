// The base of the modifiers that judge a linear or offset dimension by the points it ends on: it visits
// those dimensions view by view and hands each one to the check of its subclass.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class FungibleConstraint;

class PointCheckingPriorityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit PointCheckingPriorityAlgo(Context context);
    PointCheckingPriorityAlgo(const PointCheckingPriorityAlgo&) = default;
    PointCheckingPriorityAlgo(PointCheckingPriorityAlgo&&) = default;
    ~PointCheckingPriorityAlgo() override;

    // For each view in chain order: prepareForView, then checkDimension for every linear and offset
    // dimension of that view (requirements in recipe order, proposals in their order), then finishView.
    // Elements without view data, view or recipe are passed over. Returns true.
    bool execute() override;

protected:
    // Called before the dimensions of the view are checked; does nothing by default.
    virtual void prepareForView(AutoDimensionViewDataDimPriorityModifierContext& element);
    // Called after the dimensions of the view are checked; does nothing by default.
    virtual void finishView(AutoDimensionViewDataDimPriorityModifierContext& element);
    // Judges one linear or offset dimension of the view being examined.
    virtual void checkDimension(const std::shared_ptr<FungibleConstraint>& proposal) = 0;
};

}  // namespace Vemo
