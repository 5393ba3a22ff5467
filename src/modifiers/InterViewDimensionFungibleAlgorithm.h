// The built-in merger of dimensions of different views that measure one distance of the part: a width
// dimensioned in the front and the top view, or a hole's diameter as a circular dimension in one view and
// as a linear dimension across the hole's outline in another.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class InterViewDimensionFungibleAlgorithm : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit InterViewDimensionFungibleAlgorithm(Context context);
    InterViewDimensionFungibleAlgorithm(const InterViewDimensionFungibleAlgorithm&) = default;
    InterViewDimensionFungibleAlgorithm(InterViewDimensionFungibleAlgorithm&&) = default;
    ~InterViewDimensionFungibleAlgorithm() override;

    // Fills the inter-view cache from the recipe as it stands, pairs every horizontal and vertical linear
    // dimension with the dimension of each other view that joins the same two points of the part along the
    // same axis, and every circular dimension with the linear dimension across the circle in each other
    // view, then merges each collected group into its first requirement. Where several dimensions of a
    // view qualify, the one that stands first in the recipe is taken. Stamps nothing, changes no zone or
    // priority. True, always.
    bool execute() override;
};

}  // namespace Vemo
