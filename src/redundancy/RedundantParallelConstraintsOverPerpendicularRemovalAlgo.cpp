// The lowering of parallel constraints that two perpendicular constraints from one line imply.
#include "vemo/redundancy/RedundantParallelConstraintsOverPerpendicularRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

// Finds redundant parallels through the constraint graph rather than by measuring directions:
// execute takes each line edge, follows its perpendicular proposals to the lines at their far
// ends, and asks the recipe's geometry index what those two lines have in common. Nothing is
// carried from one edge to the next. In a rectangle with a perpendicular at each corner, opposite
// sides share the same two partners, so the same parallel is reached from both of them.
RedundantParallelConstraintsOverPerpendicularRemovalAlgo::RedundantParallelConstraintsOverPerpendicularRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantParallelConstraintsOverPerpendicularRemovalAlgo::~RedundantParallelConstraintsOverPerpendicularRemovalAlgo() =
    default;

bool RedundantParallelConstraintsOverPerpendicularRemovalAlgo::execute()
{
    const std::int64_t priorityValue = removerPriorityValue(*this);
    return RemoverSupport::runRecipePassPerView(mContext, [priorityValue](auto& element, DimensionRecipe& recipe) {
        if (element.viewData == nullptr || !element.viewData->view()) {
            return;
        }
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& edge : element.viewData->view()->edges()) {
            if (!edge || edge->type() != GeometryType::Line) {
                continue;
            }
            RemoverSupport::ProposalList perpendiculars;
            for (const auto& proposal : index.getConstraints(edge)) {
                if (proposal->type() == ConstraintType::PerpendicularConstraint) {
                    perpendiculars.push_back(proposal);
                }
            }
            // The count is of proposals, not of distinct partner lines, so a line with three
            // perpendiculars is passed over whole.
            if (perpendiculars.size() != 2) {
                continue;
            }
            std::vector<std::shared_ptr<IViewGeometry>> partners;
            for (const auto& perpendicular : perpendiculars) {
                const auto* twoCurves = dynamic_cast<const TwoCurveConstraint*>(perpendicular.get());
                // Leaving the loop early keeps partners shorter than two, which the size check
                // below turns into a skip of this edge.
                if (twoCurves == nullptr) {
                    break;
                }
                // The edge may stand on either side of the constraint, so the partner is whichever
                // side is not the edge.
                partners.push_back(twoCurves->edge1() == edge ? twoCurves->edge2() : twoCurves->edge1());
            }
            if (partners.size() != 2 || !partners[0] || !partners[1]) {
                continue;
            }
            RemoverSupport::lowerFirstParallel(index.getCommonConstraints(partners), priorityValue, footPrint());
        }
    });
}

}  // namespace Vemo
