// The proposals of one view of the recipe being run that are of one kind, as the priority modifiers pick
// the offset dimensions (or any other kind) they work on.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

// Every proposal of the view (in the order getFungibleConstraintsForView lists them) whose type is the given
// one and whose class is T; a proposal of that type but of another class is passed over.
template <class T, class Element>
std::vector<std::shared_ptr<T>> proposalsOfTypeForView(const AutoDimensionViewChainInfoContext<Element>& context,
                                                       const std::shared_ptr<IView>& view, ConstraintType type)
{
    std::vector<std::shared_ptr<T>> result;
    for (const auto& proposal : getFungibleConstraintsForView(context, view)) {
        if (proposal->type() == type) {
            if (auto typed = std::dynamic_pointer_cast<T>(proposal)) {
                result.push_back(std::move(typed));
            }
        }
    }
    return result;
}

}  // namespace Vemo
