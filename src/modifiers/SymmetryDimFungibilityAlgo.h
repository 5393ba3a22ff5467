// The built-in merger of dimensions repeated or mirrored in a symmetric loop: in a loop with mirror
// symmetry, the dimensions of the one half that measure the same span, and each dimension with its mirror
// image across the loop's centre, become alternatives of one requirement.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SymmetryDimFungibilityAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit SymmetryDimFungibilityAlgo(Context context);
    SymmetryDimFungibilityAlgo(const SymmetryDimFungibilityAlgo&) = default;
    SymmetryDimFungibilityAlgo(SymmetryDimFungibilityAlgo&&) = default;
    ~SymmetryDimFungibilityAlgo() override;

    // Per view in chain order, every loop with its own symmetry byte: value 1 merges the vertical
    // dimensions about the loop's horizontal centre line, value 2 the horizontal ones about its vertical
    // centre line. Both dimensions of every merged pair carry the algorithm's bit. A view whose symmetry
    // bytes do not match its loops is left alone. True, always.
    bool execute() override;

private:
    void executeForView(AutoDimensionViewDataDimPriorityModifierContext& element);
};

}  // namespace Vemo
