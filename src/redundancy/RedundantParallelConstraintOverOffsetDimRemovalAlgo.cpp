// The lowering of parallel constraints that an offset dimension implies.
#include "vemo/redundancy/RedundantParallelConstraintOverOffsetDimRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

// Goes through the offset dimensions of each recipe and lowers the first parallel constraint found
// on the same geometries, leaving its zone alone.
RedundantParallelConstraintOverOffsetDimRemovalAlgo::RedundantParallelConstraintOverOffsetDimRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantParallelConstraintOverOffsetDimRemovalAlgo::~RedundantParallelConstraintOverOffsetDimRemovalAlgo() = default;

bool RedundantParallelConstraintOverOffsetDimRemovalAlgo::execute()
{
    const std::int64_t priorityValue = removerPriorityValue(*this);
    return RemoverSupport::runRecipePassPerView(mContext, [priorityValue](auto&, DimensionRecipe& recipe) {
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& offset : RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::OffsetDimension})) {
            // An offset dimension in the red zone gives no reason to lower a parallel constraint.
            if (offset->isInZone(DimensionZone::Red)) {
                continue;
            }
            // Lowering adds up: two offset dimensions on the same two lines reach the same
            // parallel constraint, so a priorityValue of 10 takes 20 off in one pass.
            RemoverSupport::lowerFirstParallel(index.getCommonConstraints(offset->getGeometries()), priorityValue,
                                               footPrint());
        }
    });
}

}  // namespace Vemo
