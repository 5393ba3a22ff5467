// The merging of duplicate horizontal and vertical constraints.
#include "vemo/redundancy/RedundantHorizontalAndVerticalConstraintRemovalAlgo.h"

#include <cstddef>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

// Compares every pair of horizontal or vertical constraints in a recipe and folds the later one's
// requirement into the earlier one's when both have the same type and geometries. Both constraints
// of a matching pair are stamped, whatever became of the merge.
RedundantHorizontalAndVerticalConstraintRemovalAlgo::RedundantHorizontalAndVerticalConstraintRemovalAlgo(
    Context context)
    : IRedundantDimensionRemovalAlgorithm(std::move(context))
{}

RedundantHorizontalAndVerticalConstraintRemovalAlgo::~RedundantHorizontalAndVerticalConstraintRemovalAlgo() = default;

bool RedundantHorizontalAndVerticalConstraintRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        const auto list = RemoverSupport::alternativesOfTypes(
            recipe, {ConstraintType::HorizontalConstraint, ConstraintType::VerticalConstraint});
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                // The earlier constraint is passed first, and the order matters because the match
                // asks for its geometries among the later one's.
                if (list[i]->type() != list[j]->type() || !areConstraintsBetweenSameGeometries(list[i], list[j])) {
                    continue;
                }
                // Requirements are fetched afresh for each pair because an earlier merge may have
                // changed them. With three duplicates, 0-1 and 0-2 merge first, so 1-2 then finds
                // one shared requirement.
                auto merged = list[j]->nonFungibleConstraint();
                const auto kept = list[i]->nonFungibleConstraint();
                if (kept && merged) {
                    // A refused merge leaves the requirements as they are.
                    recipe.merge(kept, std::move(merged));
                }
                stampFootPrint(*list[j], footPrint());
                stampFootPrint(*list[i], footPrint());
            }
        }
    });
}

}  // namespace Vemo
