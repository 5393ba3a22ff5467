// The walk over every proposal of a recipe that the algorithms which re-zone, re-stamp or re-prioritise
// proposals in place share: requirements in the recipe's order, the proposals of each in their order.
#pragma once

#include <memory>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

namespace Vemo {

// Calls visit(proposal) for every proposal of every requirement of the recipe; null requirements and null
// proposals are passed over, and a null recipe gives no call. The walk runs over the recipe's own lists: visit
// may change a proposal, but must not add, remove or merge requirements.
template <class Visit>
void forEachProposal(const DimensionRecipe* recipe, Visit&& visit)
{
    if (recipe == nullptr) {
        return;
    }
    for (const auto& requirement : recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal) {
                visit(proposal);
            }
        }
    }
}

// The same walk over the proposals whose type is the given one and whose class is T: visit(proposal, typed),
// typed being the proposal as a T; a proposal of that type but of another class is passed over.
template <class T, class Visit>
void forEachProposalOfType(const DimensionRecipe* recipe, ConstraintType type, Visit&& visit)
{
    forEachProposal(recipe, [type, &visit](const std::shared_ptr<FungibleConstraint>& proposal) {
        if (proposal->type() != type) {
            return;
        }
        if (const auto* typed = dynamic_cast<const T*>(proposal.get())) {
            visit(proposal, *typed);
        }
    });
}

}  // namespace Vemo
