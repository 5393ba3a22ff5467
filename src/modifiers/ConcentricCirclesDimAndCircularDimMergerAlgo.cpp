// The merger of concentric circles dimensions with the circular dimension of their larger circle.
#include "vemo/modifiers/ConcentricCirclesDimAndCircularDimMergerAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"

namespace Vemo {

namespace {

// The radius of the curve's circular arc; the run takes in only curves whose geometry is one.
double radiusOf(const std::shared_ptr<IViewCircArc>& curve)
{
    const auto* arc = dynamic_cast<const KrGeCircArc3d*>(curve->curve());
    // The 0.0 is a fallback for geometry that is no circular arc; execute filters such curves out
    // with isCircleOrArcCurve before it compares radii.
    return arc != nullptr ? arc->radius() : 0.0;
}

bool isCircleOrArcCurve(const std::shared_ptr<IViewCircArc>& curve)
{
    // The null test must come first, since the other two read the curve. The cast repeats the one
    // in radiusOf, so a curve accepted here has a real radius there.
    return curve && isCircleOrArc(curve->curve()) && dynamic_cast<const KrGeCircArc3d*>(curve->curve()) != nullptr;
}

}  // namespace

ConcentricCirclesDimAndCircularDimMergerAlgo::ConcentricCirclesDimAndCircularDimMergerAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

ConcentricCirclesDimAndCircularDimMergerAlgo::~ConcentricCirclesDimAndCircularDimMergerAlgo() = default;

std::shared_ptr<CircularDimension>
ConcentricCirclesDimAndCircularDimMergerAlgo::getCircularDimensionOnEdge(const std::shared_ptr<IViewCurve>& edge) const
{
    // The recipe comes from the first view context, the same one execute walks, so the dimensions
    // found belong to the recipe being merged. An empty context list is tested before front() is
    // called.
    if (mContext.viewContexts.empty() || mContext.viewContexts.front().recipe == nullptr) {
        return nullptr;
    }
    const DimensionRecipe& recipe = *mContext.viewContexts.front().recipe;
    for (const auto& proposal : recipe.geomToConstraintsMap().getConstraints(edge)) {
        if (proposal && proposal->type() == ConstraintType::CircularDimension) {
            return std::dynamic_pointer_cast<CircularDimension>(proposal);
        }
    }
    return nullptr;
}

bool ConcentricCirclesDimAndCircularDimMergerAlgo::execute()
{
    // This must precede front(), which is undefined on an empty container.
    if (mContext.viewContexts.empty()) {
        return false;
    }
    AutoDimensionViewDataDimPriorityModifierContext& element = mContext.viewContexts.front();
    if (element.recipe == nullptr) {
        return true;
    }

    // Pairs are collected during the walk and merged after it, because a merge changes the
    // requirements and proposals that the loops are iterating over.
    MergeGroupList groups;
    for (const auto& requirement : element.recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->type() != ConstraintType::ConcentricCirclesDimension) {
                continue;
            }
            const auto concentric = std::dynamic_pointer_cast<ConcentricCirclesDimension>(proposal);
            if (!concentric) {
                continue;
            }
            const std::shared_ptr<IViewCircArc>& a = concentric->circle1();
            const std::shared_ptr<IViewCircArc>& b = concentric->circle2();
            if (!isCircleOrArcCurve(a) || !isCircleOrArcCurve(b)) {
                continue;
            }
            const auto onA = getCircularDimensionOnEdge(a);
            const auto onB = getCircularDimensionOnEdge(b);
            // Both circles need a circular dimension, although only the larger one's requirement
            // is used as the target.
            if (!onA || !onB) {
                continue;
            }
            // With radii 10 and 6 the first circle's dimension is chosen, with 6 and 10 the
            // second's. The comparison is strict, so 8 and 8 also gives the second's.
            const auto& chosen = radiusOf(a) > radiusOf(b) ? onA : onB;
            const auto circularRequirement = chosen->nonFungibleConstraint();
            const auto concentricRequirement = concentric->nonFungibleConstraint();
            // When both dimensions already share one requirement they are alternatives already,
            // and a requirement must not be queued for merging into itself.
            if (!circularRequirement || !concentricRequirement || circularRequirement == concentricRequirement) {
                continue;
            }
            // The circular requirement is passed first, as the one that absorbs. Concentric
            // dimensions with the same larger circle share that target: pairs with radii 5 and 10
            // and radii 7 and 10 on one outer circle both go to the requirement of its circular
            // dimension.
            addMergePair(groups, circularRequirement, concentricRequirement);
        }
    }
    mergeGroups(groups, element);
    return true;
}

}  // namespace Vemo
