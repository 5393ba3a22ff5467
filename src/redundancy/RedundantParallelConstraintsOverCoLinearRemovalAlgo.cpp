// The lowering of parallel constraints that a collinear constraint implies.
#include "vemo/redundancy/RedundantParallelConstraintsOverCoLinearRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

RedundantParallelConstraintsOverCoLinearRemovalAlgo::RedundantParallelConstraintsOverCoLinearRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantParallelConstraintsOverCoLinearRemovalAlgo::~RedundantParallelConstraintsOverCoLinearRemovalAlgo() = default;

bool RedundantParallelConstraintsOverCoLinearRemovalAlgo::execute()
{
    const std::int64_t priorityValue = removerPriorityValue(*this);
    return RemoverSupport::runRecipePassPerView(mContext, [priorityValue](auto& element, DimensionRecipe& recipe) {
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        RemoverSupport::forEachLineEdgeWithConstraintsOfType(
            element, index, ConstraintType::CollinearConstraint,
            [&index, priorityValue](const auto&, const RemoverSupport::ProposalList& collinears) {
                for (const auto& collinear : collinears) {
                    RemoverSupport::lowerFirstParallel(index.getCommonConstraints(collinear->getGeometries()),
                                                       priorityValue, footPrint());
                }
            });
    });
}

}  // namespace Vemo
