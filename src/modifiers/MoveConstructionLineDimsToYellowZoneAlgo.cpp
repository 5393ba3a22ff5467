// The modifier of dimensions to dangling construction-line points.
#include "vemo/modifiers/MoveConstructionLineDimsToYellowZoneAlgo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Moves dimensions to the yellow zone when they end on a point that belongs to a construction line
// and to nothing else. One walk over the recipe's proposals gathers the view points each linear or
// offset dimension ends on, and a helper judges each point by its curves, by the other points at
// its place and by the coincident constraints on it.
const BitSet<2>& MoveConstructionLineDimsToYellowZoneAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

MoveConstructionLineDimsToYellowZoneAlgo::MoveConstructionLineDimsToYellowZoneAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MoveConstructionLineDimsToYellowZoneAlgo::~MoveConstructionLineDimsToYellowZoneAlgo() = default;

bool MoveConstructionLineDimsToYellowZoneAlgo::isDanglingConstructionLinePoint(
    const std::shared_ptr<IViewPoint>& point) const
{
    if (!point) {
        return false;
    }
    const auto curves = point->curves();
    // A point without curves fails here too, since none_of is true for an empty range.
    if (std::none_of(curves.begin(), curves.end(),
                     [](const auto& curve) { return curve && curve->isConstruction(); })) {
        return false;
    }
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    const std::vector<std::shared_ptr<IViewPoint>> atPlace =
        dimensionPoint ? dimensionPoint->fungiblePoints() : std::vector<std::shared_ptr<IViewPoint>>{point};
    for (const auto& other : atPlace) {
        if (!other) {
            continue;
        }
        // The point itself may have just its one construction curve, while any other point at the
        // place must have none. Two construction lines meeting in the point give a size of 2, so
        // it is not dangling.
        if (other == point ? curves.size() > 1 : !other->curves().empty()) {
            return false;
        }
    }
    for (const auto& proposal : mContext.recipe->geomToConstraintsMap().getConstraints(point)) {
        if (!proposal || proposal->type() != ConstraintType::CoincidentConstraint) {
            continue;
        }
        const auto* coincident = dynamic_cast<const CoincidentConstraint*>(proposal.get());
        // Only a tie to a curve counts as an anchor; a coincident constraint with another point
        // leaves the point dangling.
        if (coincident != nullptr && std::dynamic_pointer_cast<IViewCurve>(coincident->geometry())) {
            return false;
        }
    }
    return true;
}

bool MoveConstructionLineDimsToYellowZoneAlgo::execute()
{
    forEachProposal(mContext.recipe, [this](const std::shared_ptr<FungibleConstraint>& proposal) {
        // Stays empty for other proposal types and for an offset dimension to a line, and any_of
        // over no ends is false, so those proposals keep their zone.
        std::vector<std::shared_ptr<IViewPoint>> ends;
        if (proposal->type() == ConstraintType::LinearDimension) {
            if (const auto* linear = dynamic_cast<const LinearDimension*>(proposal.get())) {
                ends = {linear->startPoint(), linear->endPoint()};
            }
        } else if (proposal->type() == ConstraintType::OffsetDimension) {
            const auto* offset = dynamic_cast<const OffsetDimension*>(proposal.get());
            if (offset != nullptr) {
                if (auto point = IViewPoint::cast(offset->geometry())) {
                    ends = {std::move(point)};
                }
            }
        }
        // One dangling end is enough, even if the other is on the part. A null end counts as not
        // dangling.
        const bool dangling = std::any_of(ends.begin(), ends.end(),
                                          [this](const auto& end) { return isDanglingConstructionLinePoint(end); });
        if (dangling) {
            proposal->setZone(DimensionZone::Yellow);
            proposal->setFootPrint(footPrint());
        }
    });
    return true;
}

}  // namespace Vemo
