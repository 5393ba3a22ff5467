// The origin-to-datum priority modifier.
#include "vemo/modifiers/OriginToDatumPriorityAlgo.h"

#include <memory>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// The priority of settings made from TurnOn, the decrease when the algorithm has no settings.
constexpr std::int64_t kTurnOnPriority = 1;

// A free point (its dimension point has no curves) at the origin.
bool isFreeOriginPoint(const std::shared_ptr<IViewPoint>& point)
{
    // A view point is judged through its dimension point; one that has none cannot qualify.
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    // One attached curve is enough to refuse the point, so a line end that happens to lie on the
    // origin does not count as the datum.
    if (!dimensionPoint || !dimensionPoint->edges().empty()) {
        return false;
    }
    // The projected point is compared, within the tolerance: (5e-7, 0, 0) still counts as the
    // origin, (1e-5, 0, 0) does not.
    return dimensionPoint->projectedPoint().isEqualTo(KrGePoint3d::kOrigin, KrGeTol(1e-6, 1e-6));
}

}  // namespace

const BitSet<2>& OriginToDatumPriorityAlgo::footPrint()
{
    // Initialised once, on first use, and kept until the program ends, so callers may hold the
    // reference.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

OriginToDatumPriorityAlgo::OriginToDatumPriorityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

OriginToDatumPriorityAlgo::~OriginToDatumPriorityAlgo() = default;

bool OriginToDatumPriorityAlgo::execute()
{
    // Having no recipe is not a failure, so the run still reports success.
    if (mContext.recipe == nullptr) {
        return true;
    }
    // Read once before the walk, so every dimension of a run loses the same amount.
    const std::int64_t decrease = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    forEachProposalOfType<LinearDimension>(
        mContext.recipe, ConstraintType::LinearDimension,
        [decrease](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
            // The two ends are joined by "or", so a dimension with both ends at the origin is
            // still lowered once: with a decrease of 5 it loses 5, not 10.
            if (proposal->isValid() &&
                (isFreeOriginPoint(dimension.startPoint()) || isFreeOriginPoint(dimension.endPoint()))) {
                proposal->setFootPrint(footPrint());
                proposal->decreasePriority(decrease);
            }
        });
    return true;
}

}  // namespace Vemo
