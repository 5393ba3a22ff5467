// Helpers that the priority modifiers, the region filter and the redundancy removers share: the
// proposals of one view of the recipe being run.
#pragma once

#include <memory>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class IView;

namespace detail {
// Every proposal of the recipe whose view is the given one; empty for a null recipe or a null view.
std::vector<std::shared_ptr<FungibleConstraint>> fungibleConstraintsOfView(const DimensionRecipe* recipe,
                                                                           const std::shared_ptr<IView>& view);
}  // namespace detail

// Every proposal of the context's recipe whose view() is the given view (the same object), walking the
// requirements in the recipe's order and the proposals of each in their order. Nothing is filtered by
// type, zone, footprint or validity; null requirements and null proposals are passed over. A context
// without a recipe, a null view, or a view that no proposal refers to gives an empty list.
template <class Element>
std::vector<std::shared_ptr<FungibleConstraint>>
getFungibleConstraintsForView(const AutoDimensionViewChainInfoContext<Element>& context,
                              const std::shared_ptr<IView>& view)
{
    return detail::fungibleConstraintsOfView(context.recipe, view);
}

}  // namespace Vemo
