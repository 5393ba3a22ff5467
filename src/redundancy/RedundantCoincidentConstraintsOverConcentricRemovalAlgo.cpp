// The removal of coincident constraints that a concentric constraint implies.
#include "vemo/redundancy/RedundantCoincidentConstraintsOverConcentricRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/ConcentricConstraint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

RedundantCoincidentConstraintsOverConcentricRemovalAlgo::RedundantCoincidentConstraintsOverConcentricRemovalAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantCoincidentConstraintsOverConcentricRemovalAlgo::~RedundantCoincidentConstraintsOverConcentricRemovalAlgo() =
    default;

bool RedundantCoincidentConstraintsOverConcentricRemovalAlgo::isImpliedByConcentric(
    const ConcentricConstraint& concentric, const CoincidentConstraint& coincident)
{
    using RemoverSupport::centreOf;
    using RemoverSupport::isSameGeometryOrDimensionPoint;
    // Concentricity fixes the centres of both curves on one another, so the test works on the two
    // centres and not on the curves themselves.
    const std::shared_ptr<IViewGeometry> first = centreOf(concentric.edge1());
    const std::shared_ptr<IViewGeometry> second = centreOf(concentric.edge2());
    // A curve that yields no centre cannot have it tied to anything, so the coincident constraint
    // is kept.
    if (!first || !second) {
        return false;
    }
    const auto& a = coincident.point();
    const auto& b = coincident.geometry();
    // A coincident constraint may name the centres in either order. With centres P and Q, the pair
    // (P, Q) passes the first half and (Q, P) the second, while (P, R) fails both and is kept.
    return (isSameGeometryOrDimensionPoint(a, first) && isSameGeometryOrDimensionPoint(b, second)) ||
           (isSameGeometryOrDimensionPoint(a, second) && isSameGeometryOrDimensionPoint(b, first));
}

bool RedundantCoincidentConstraintsOverConcentricRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        for (const auto& proposal :
             RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::ConcentricConstraint})) {
            const auto concentric = std::dynamic_pointer_cast<ConcentricConstraint>(proposal);
            if (!concentric) {
                continue;
            }
            const auto arc = std::dynamic_pointer_cast<IViewCircArc>(concentric->edge1());
            // The centre is the key for the lookup below, so an arc without one leaves nothing to
            // search. The second curve needs no such cast, because centreOf deals with it later.
            if (!arc || !arc->centerPoint()) {
                continue;
            }
            const std::shared_ptr<IViewGeometry> centre = arc->centerPoint();
            const auto listed = recipe.geomToConstraintsMap().getConstraints(centre);
            for (const auto& candidate : listed) {
                const auto coincident = std::dynamic_pointer_cast<CoincidentConstraint>(candidate);
                // The null test on the point must come before its position is read. The comparison
                // is by place and not by object, so the point may belong to either curve. With the
                // arc centre at (2, 3), a point at (2, 3.1) is 0.1 away, far beyond the tolerance,
                // and its constraint is skipped even if the geometries would match.
                if (!coincident || !coincident->point() ||
                    !coincident->point()->position().isEqualTo(arc->centerPoint()->position(),
                                                               RemoverSupport::kPositionTol)) {
                    continue;
                }
                if (!isImpliedByConcentric(*concentric, *coincident)) {
                    continue;
                }
                // One of the two constraints has to give way, and a Dominant coincident one wins
                // over the concentric one. The casts bring both branches to the common base type,
                // which the conditional operator needs, and they bind a reference, so the move
                // below acts on the constraint itself and not on a copy.
                FungibleConstraint& target = RemoverSupport::isDominant(*coincident)
                                                 ? static_cast<FungibleConstraint&>(*concentric)
                                                 : static_cast<FungibleConstraint&>(*coincident);
                moveToRedZone(target, footPrint());
            }
        }
    });
}

}  // namespace Vemo
