// Helpers shared by the modifiers, the region filter and the redundancy removers.
#include "vemo/engine/utils/ModifierUtils.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

namespace Vemo {
namespace detail {

std::vector<std::shared_ptr<FungibleConstraint>> fungibleConstraintsOfView(const DimensionRecipe* recipe,
                                                                           const std::shared_ptr<IView>& view)
{
    std::vector<std::shared_ptr<FungibleConstraint>> result;
    if (recipe == nullptr || !view) {
        return result;
    }
    for (const auto& requirement : recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal && proposal->view() == view) {
                // The result shares ownership, so the proposals stay usable even if the recipe
                // drops them later.
                result.push_back(proposal);
            }
        }
    }
    return result;
}

}  // namespace detail

void addMergePair(MergeGroupList& groups, const std::shared_ptr<NonFungibleConstraint>& a,
                  const std::shared_ptr<NonFungibleConstraint>& b)
{
    addMergeGroup(groups, MergeGroup{a, b});
}

// One pass is enough because listed groups are disjoint: absorbing one cannot make another overlap
// that did not already share a given member. Adding groups to the list by other means could break
// that rule.
void addMergeGroup(MergeGroupList& groups, const MergeGroup& group)
{
    // The members of the given group, so that each listed member is tested once: one pass over the list.
    std::unordered_set<const NonFungibleConstraint*> members;
    members.reserve(group.size());
    for (const auto& member : group) {
        members.insert(member.get());
    }
    const auto sharesAMember = [&members](const MergeGroup& listed) {
        return std::any_of(listed.begin(), listed.end(),
                           [&members](const auto& member) { return members.count(member.get()) != 0; });
    };

    MergeGroup merged = group;
    MergeGroupList kept;
    kept.reserve(groups.size() + 1);
    for (auto& listed : groups) {
        // With [A,B], [C,D], [E,F] listed, adding [B,C] leaves [E,F] followed by [B,C,A,B,C,D]. B
        // is now the merge target, in place of A and C.
        if (sharesAMember(listed)) {
            merged.insert(merged.end(), listed.begin(), listed.end());
        } else {
            // Moving the group out is fine because the old list is replaced as a whole at the end.
            kept.push_back(std::move(listed));
        }
    }
    kept.push_back(std::move(merged));
    groups = std::move(kept);
}

void mergeGroups(MergeGroupList& groups, AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.recipe != nullptr) {
        for (const auto& group : groups) {
            // Starting at 1 skips empty and single-member groups without reading front(). Repeats
            // are passed on as they stand: [B,C,A,B] calls merge for (B,C), (B,A) and (B,B).
            for (std::size_t i = 1; i < group.size(); ++i) {
                element.recipe->merge(group.front(), group[i]);
            }
        }
    }
    groups.clear();
}

}  // namespace Vemo
