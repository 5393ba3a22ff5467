// The lowering of size dimensions that an equal constraint repeats.
#include "vemo/redundancy/RedundantLinearDimOverEqualConstraintRemovalAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

// Finds size dimensions that state the same size on both curves of an equal constraint and lowers
// the priority of one proposal for each such pair. For each equal constraint not in the red zone,
// orderEdges decides which curve is near and which is far, getDimensionsOnCurve lists the
// dimensions on each, and execute picks the proposal to lower from their Dominant and red states.
// Only priorities and footprints change, so one pair's outcome does not alter the choice for the
// next.
RedundantLinearDimOverEqualConstraintRemovalAlgo::RedundantLinearDimOverEqualConstraintRemovalAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

RedundantLinearDimOverEqualConstraintRemovalAlgo::~RedundantLinearDimOverEqualConstraintRemovalAlgo() = default;

// A line is looked up through its two end points, as its linear dimensions are indexed there; any
// other curve is looked up by itself. A line lacking an end point gives an empty list.
std::vector<std::shared_ptr<FungibleConstraint>>
RedundantLinearDimOverEqualConstraintRemovalAlgo::getDimensionsOnCurve(const DimensionRecipe& recipe,
                                                                       const std::shared_ptr<IViewCurve>& curve)
{
    std::vector<std::shared_ptr<FungibleConstraint>> dimensions;
    if (!curve) {
        return dimensions;
    }
    const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
    if (curve->type() == GeometryType::Line) {
        if (!curve->startPoint() || !curve->endPoint()) {
            return dimensions;
        }
        for (const auto& proposal : index.getCommonConstraints({curve->startPoint(), curve->endPoint()})) {
            if (proposal->type() == ConstraintType::LinearDimension) {
                RemoverSupport::appendOnce(dimensions, proposal);
            }
        }
        return dimensions;
    }
    for (const auto& proposal : index.getConstraints(curve)) {
        if (proposal->type() == ConstraintType::CircularDimension) {
            RemoverSupport::appendOnce(dimensions, proposal);
        }
    }
    return dimensions;
}

// near and far must be different variables from first and second: they are written one after the
// other, so an alias would be overwritten before it is read. At equal distances, say 5 and 5,
// second becomes near.
void RedundantLinearDimOverEqualConstraintRemovalAlgo::orderEdges(const std::shared_ptr<IViewCurve>& first,
                                                                  const std::shared_ptr<IViewCurve>& second,
                                                                  std::shared_ptr<IViewCurve>& near,
                                                                  std::shared_ptr<IViewCurve>& far)
{
    if (!first || !second) {
        return;
    }
    const double firstDistance = getMidPointOnCurve(first->curve()).distanceTo(KrGePoint3d::kOrigin);
    const double secondDistance = getMidPointOnCurve(second->curve()).distanceTo(KrGePoint3d::kOrigin);
    const bool firstIsNearer = firstDistance < secondDistance;
    near = firstIsNearer ? first : second;
    far = firstIsNearer ? second : first;
}

bool RedundantLinearDimOverEqualConstraintRemovalAlgo::execute()
{
    // Read here because the lambda captures only this value and not the object.
    const std::int64_t priorityValue = removerPriorityValue(*this);
    return RemoverSupport::runRecipePassPerView(mContext, [priorityValue](auto&, DimensionRecipe& recipe) {
        using RemoverSupport::isDominant;
        for (const auto& proposal : RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::EqualConstraint})) {
            const auto* equal = dynamic_cast<const TwoCurveConstraint*>(proposal.get());
            if (equal == nullptr || proposal->isInZone(DimensionZone::Red)) {
                continue;
            }
            // These starting values stand when orderEdges returns early for a missing curve; that
            // curve then has no dimensions, so the pair loops do nothing.
            std::shared_ptr<IViewCurve> near = equal->edge1();
            std::shared_ptr<IViewCurve> far = equal->edge2();
            orderEdges(equal->edge1(), equal->edge2(), near, far);
            const auto onNear = getDimensionsOnCurve(recipe, near);
            const auto onFar = getDimensionsOnCurve(recipe, far);
            for (const auto& d1 : onNear) {
                for (const auto& d2 : onFar) {
                    // One dimension can be listed on both curves, and it must not count as its own
                    // duplicate. A linear and a circular dimension are never paired.
                    if (d1 == d2 || d1->type() != d2->type()) {
                        continue;
                    }
                    if (isDominant(*d1) && isDominant(*d2)) {
                        lowerPriority(*proposal, priorityValue, footPrint());
                    } else if (isDominant(*d1)) {
                        lowerPriority(*d2, priorityValue, footPrint());
                    } else if (!isDominant(*d2) && !d2->isInZone(DimensionZone::Red)) {
                        // The far dimension gives way by default. If it is Dominant or already
                        // red, the last branch lowers the near one instead, which is known not to
                        // be Dominant at that point.
                        lowerPriority(*d2, priorityValue, footPrint());
                    } else {
                        lowerPriority(*d1, priorityValue, footPrint());
                    }
                }
            }
        }
    });
}

}  // namespace Vemo
