// Helpers that the priority modifiers, the region filter and the redundancy removers share: the
// proposals of one view of the recipe being run, and merge groups, which collect the requirements that are
// to become one while an algorithm walks the recipe and merge them afterwards in one step.
#pragma once

#include <memory>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class IView;
struct NonFungibleConstraint;

// Requirements to become one requirement: the first member is the target every further member is merged
// into. A group may list a requirement more than once.
using MergeGroup = std::vector<std::shared_ptr<NonFungibleConstraint>>;
// Merge groups of which no two share a requirement, in the order they were made.
using MergeGroupList = std::vector<MergeGroup>;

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

// addMergeGroup of the group [a, b]: a becomes the target of everything grouped with it.
void addMergePair(MergeGroupList& groups, const std::shared_ptr<NonFungibleConstraint>& a,
                  const std::shared_ptr<NonFungibleConstraint>& b);

// Adds the group to the list, absorbing every listed group that shares a requirement (by identity) with
// it: the new group holds the given members in their order, then the members of each absorbed group in
// list order, and goes to the end of the list; the groups that share nothing keep their order. Repeated
// requirements stay repeated.
void addMergeGroup(MergeGroupList& groups, const MergeGroup& group);

// Merges every further member of each group of two or more into the group's first member
// (DimensionRecipe::merge on the element's recipe, whose refusals are ignored), groups in list order, and
// empties the list. Without a recipe nothing is merged; the list is emptied all the same.
void mergeGroups(MergeGroupList& groups, AutoDimensionViewDataDimPriorityModifierContext& element);

}  // namespace Vemo
