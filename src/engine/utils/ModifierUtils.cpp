// Helpers shared by the modifiers, the region filter and the redundancy removers.
#include "vemo/engine/utils/ModifierUtils.h"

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
                result.push_back(proposal);
            }
        }
    }
    return result;
}

}  // namespace detail
}  // namespace Vemo
