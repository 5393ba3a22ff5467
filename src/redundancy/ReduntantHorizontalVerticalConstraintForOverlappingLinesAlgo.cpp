// The removal of horizontal and vertical constraints between points of overlapping lines.
#include "vemo/redundancy/ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo.h"

#include <algorithm>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

// Decides from segment geometry which horizontal and vertical constraints go to the red zone. For
// each view, execute gathers the candidates from the recipe afresh, and
// checkAndMarkOverlappingLines keeps those between two points and compares the lines at one point
// with the lines at the other. The overlap test wants both curves to be segments on one straight
// before it looks at end points, because two sides of a corner also share a point without
// overlapping.
bool overlap(const std::shared_ptr<IViewCurve>& a, const std::shared_ptr<IViewCurve>& b)
{
    const auto* first = dynamic_cast<const KrGeLineSeg3d*>(a->curve());
    const auto* second = dynamic_cast<const KrGeLineSeg3d*>(b->curve());
    if (first == nullptr || second == nullptr || !first->isColinearTo(*second, KrGeContext::gTol)) {
        return false;
    }
    // Both directions are needed when one segment contains the other: with 0 to 10 and 3 to 5 on
    // one axis, neither end of the first lies on the second, but both ends of the second lie on
    // the first.
    return second->isOn(first->startPoint(), KrGeContext::gTol) || second->isOn(first->endPoint(), KrGeContext::gTol) ||
           first->isOn(second->startPoint(), KrGeContext::gTol) || first->isOn(second->endPoint(), KrGeContext::gTol);
}

}  // namespace

ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo::
    ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo::
    ~ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo() = default;

std::vector<std::shared_ptr<FungibleConstraint>>
ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo::getHorizontalAndVerticalConstraints(
    const DimensionRecipe& recipe)
{
    return RemoverSupport::alternativesOfTypes(
        recipe, {ConstraintType::HorizontalConstraint, ConstraintType::VerticalConstraint});
}

void ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo::checkAndMarkOverlappingLines(
    const std::vector<std::shared_ptr<FungibleConstraint>>& constraints)
{
    for (const auto& constraint : constraints) {
        // The whole zone set is compared, so a proposal that is red together with another zone is
        // still examined.
        if (constraint->zone() == zoneBits(DimensionZone::Red)) {
            continue;
        }
        const auto geometries = constraint->getGeometries();
        if (geometries.size() != 2) {
            continue;
        }
        const auto p = IViewPoint::cast(geometries[0]);
        const auto q = IViewPoint::cast(geometries[1]);
        // A constraint with a curve on either side ends here, since only points have the curve
        // lists compared below.
        if (!p || !q) {
            continue;
        }
        const auto atP = p->curves();
        const auto atQ = q->curves();
        const auto isLine = [](const std::shared_ptr<IViewCurve>& curve) {
            return curve && curve->type() == GeometryType::Line;
        };
        const bool overlapping = std::any_of(atP.begin(), atP.end(), [&](const auto& a) {
            // The isLine checks come first because they also drop null curves, which overlap would
            // dereference. One line present in both lists is compared with itself and counts as
            // overlapping.
            return isLine(a) &&
                   std::any_of(atQ.begin(), atQ.end(), [&](const auto& b) { return isLine(b) && overlap(a, b); });
        });
        if (overlapping) {
            moveToRedZone(*constraint, footPrint());
        }
    }
}

bool ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        checkAndMarkOverlappingLines(getHorizontalAndVerticalConstraints(recipe));
    });
}

}  // namespace Vemo
