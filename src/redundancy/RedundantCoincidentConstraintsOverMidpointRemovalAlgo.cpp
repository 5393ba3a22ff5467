// The removal of coincident constraints that a midpoint constraint implies.
#include "vemo/redundancy/RedundantCoincidentConstraintsOverMidpointRemovalAlgo.h"

#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

// The proposals listed under the point and then under every other view point of its dimension point, each
// once, in that order.
RemoverSupport::ProposalList proposalsAt(const GeomToConstraintsMap& index, const std::shared_ptr<IViewPoint>& point)
{
    RemoverSupport::ProposalList result;
    // The point's own proposals come first. If the point lists c1 and c2 and a sibling view point
    // lists c2 and c3, the result is c1, c2, c3, so the caller does not handle c2 twice.
    for (const auto& proposal : index.getConstraints(point)) {
        RemoverSupport::appendOnce(result, proposal);
    }
    // A point without a dimension point has no siblings to look up, and the result is then just
    // its own proposals.
    if (const auto dimensionPoint = NonFungibleDimensionPoint::get(point)) {
        for (const auto& other : dimensionPoint->fungiblePoints()) {
            // The sibling list can hold the starting point itself, whose proposals have already
            // been read, as well as empty entries.
            if (other && other != point) {
                for (const auto& proposal : index.getConstraints(other)) {
                    RemoverSupport::appendOnce(result, proposal);
                }
            }
        }
    }
    return result;
}

}  // namespace

RedundantCoincidentConstraintsOverMidpointRemovalAlgo::RedundantCoincidentConstraintsOverMidpointRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantCoincidentConstraintsOverMidpointRemovalAlgo::~RedundantCoincidentConstraintsOverMidpointRemovalAlgo() =
    default;

bool RedundantCoincidentConstraintsOverMidpointRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& midpoint : RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::MidPointConstraint})) {
            // A midpoint constraint already sent to the red zone must not push out a coincident
            // one, or the recipe could lose both relations. This also covers later passes, where a
            // midpoint constraint that gave way to a Dominant coincident one is met again.
            if (midpoint->isInZone(DimensionZone::Red)) {
                continue;
            }
            const auto geometries = midpoint->getGeometries();
            // The emptiness test guards front(), which has no defined result on an empty list.
            // Only the first geometry is tried as the point, so a midpoint constraint that lists
            // another kind of geometry first is passed over.
            const auto point = geometries.empty() ? nullptr : IViewPoint::cast(geometries.front());
            if (!point) {
                continue;
            }
            for (const auto& coincident : proposalsAt(index, point)) {
                // The lookup returns proposals of every type listed under the points, including
                // the midpoint constraint itself when it is indexed there, so the type is checked
                // before anything else.
                if (coincident->type() != ConstraintType::CoincidentConstraint) {
                    continue;
                }
                const auto coincidentGeometries = coincident->getGeometries();
                const auto coincidentPoint =
                    coincidentGeometries.empty() ? nullptr : IViewPoint::cast(coincidentGeometries.front());
                // The geometry match treats view points of one dimension point as equal, so it can
                // pair two different view points. The position test then makes sure that both
                // constraints speak of the same place. The null test stands first because the last
                // condition reads the point.
                if (!coincidentPoint || !areConstraintsBetweenSameGeometries(midpoint, coincident) ||
                    !coincidentPoint->position().isEqualTo(point->position(), RemoverSupport::kPositionTol)) {
                    continue;
                }
                // The midpoint constraint says more than the coincident one, since it also fixes
                // where on the curve the point lies, so it is the one kept unless the coincident
                // one is Dominant.
                moveToRedZone(RemoverSupport::isDominant(*coincident) ? *midpoint : *coincident, footPrint());
            }
        }
    });
}

}  // namespace Vemo
