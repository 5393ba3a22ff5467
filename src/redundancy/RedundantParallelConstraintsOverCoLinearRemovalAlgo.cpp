// The lowering of parallel constraints that a collinear constraint implies.
#include "vemo/redundancy/RedundantParallelConstraintsOverCoLinearRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

// Starts from the lines of each view, finds the collinear constraints on each line through the
// recipe's index, and lowers the first parallel constraint sharing all the geometries of such a
// constraint. Because the walk goes by line, what gets lowered depends on the view's edges as well
// as on the recipe.
RedundantParallelConstraintsOverCoLinearRemovalAlgo::RedundantParallelConstraintsOverCoLinearRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantParallelConstraintsOverCoLinearRemovalAlgo::~RedundantParallelConstraintsOverCoLinearRemovalAlgo() = default;

bool RedundantParallelConstraintsOverCoLinearRemovalAlgo::execute()
{
    const std::int64_t priorityValue = removerPriorityValue(*this);
    return RemoverSupport::runRecipePassPerView(mContext, [priorityValue](auto& element, DimensionRecipe& recipe) {
        // An element without a view ends only its own pass.
        if (element.viewData == nullptr || !element.viewData->view()) {
            return;
        }
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& edge : element.viewData->view()->edges()) {
            if (!edge || edge->type() != GeometryType::Line) {
                continue;
            }
            // The collinear constraints are gathered first, so no priority is lowered while the
            // index's list for this line is being walked.
            RemoverSupport::ProposalList collinears;
            for (const auto& proposal : index.getConstraints(edge)) {
                if (proposal->type() == ConstraintType::CollinearConstraint) {
                    collinears.push_back(proposal);
                }
            }
            for (const auto& collinear : collinears) {
                RemoverSupport::lowerFirstParallel(index.getCommonConstraints(collinear->getGeometries()),
                                                   priorityValue, footPrint());
            }
        }
    });
}

}  // namespace Vemo
