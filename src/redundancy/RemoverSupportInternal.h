// Small pieces the redundancy removers share: the alternatives of the recipe of some kinds in recipe order,
// the other end of a curve, the centre of an arc, geometry that is fixed or linked, geometry that is the same object or
// lies at the same dimension point, and the fixed tolerance with which removers compare positions and tangents, and the
// constraints of one kind on each line edge of a view.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {
namespace RemoverSupport {

// Positions, tangents and midpoints compare within 1e-6.
constexpr KrGeTol kPositionTol(1e-6, 1e-6);

using ProposalList = std::vector<std::shared_ptr<FungibleConstraint>>;

// Every alternative of every requirement of the recipe whose type is one of the given ones, requirements in
// recipe order and alternatives in their order; null entries are passed over.
inline ProposalList alternativesOfTypes(const DimensionRecipe& recipe, std::initializer_list<ConstraintType> types)
{
    ProposalList result;
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal && std::find(types.begin(), types.end(), proposal->type()) != types.end()) {
                result.push_back(proposal);
            }
        }
    }
    return result;
}

// Whether the list holds the object (by identity).
template <class T, class U>
bool holds(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<U>& object)
{
    for (const auto& entry : list) {
        if (entry == object) {
            return true;
        }
    }
    return false;
}

// Appends the object unless it is null or already listed.
template <class T, class U>
void appendOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<U>& object)
{
    if (object && !holds(list, object)) {
        list.push_back(object);
    }
}

// The curve's end point when the point is its start point, its start point when the point is its end point,
// empty otherwise (and for a null curve or point).
inline std::shared_ptr<IViewPoint> otherEndPoint(const std::shared_ptr<IViewCurve>& curve,
                                                 const std::shared_ptr<IViewPoint>& point)
{
    if (!curve || !point) {
        return nullptr;
    }
    if (curve->startPoint() == point) {
        return curve->endPoint();
    }
    if (curve->endPoint() == point) {
        return curve->startPoint();
    }
    return nullptr;
}

// The geometry is set and fixed or linked.
inline bool isFixedOrLinked(const std::shared_ptr<IViewGeometry>& geometry)
{
    return geometry && (geometry->isFixed() || geometry->isLinked());
}

// The centre point of a circular or elliptical arc; empty for any other curve (and for a null one).
inline std::shared_ptr<IViewPoint> centreOf(const std::shared_ptr<IViewCurve>& curve)
{
    if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
        return arc->centerPoint();
    }
    if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
        return ellipse->centerPoint();
    }
    return nullptr;
}

// The same object, or two view points held by the same dimension point. False when either is null.
inline bool isSameGeometryOrDimensionPoint(const std::shared_ptr<IViewGeometry>& a,
                                           const std::shared_ptr<IViewGeometry>& b)
{
    if (!a || !b) {
        return false;
    }
    if (a == b) {
        return true;
    }
    const auto pointA = IViewPoint::cast(a);
    const auto pointB = IViewPoint::cast(b);
    if (!pointA || !pointB) {
        return false;
    }
    const auto dimensionPointA = NonFungibleDimensionPoint::get(pointA);
    return dimensionPointA && dimensionPointA == NonFungibleDimensionPoint::get(pointB);
}

// runPassPerView with the recipe handed to each pass: false at once for a context without elements, else
// pass(element, recipe) for each element in context order and true. A context without a recipe has nothing
// to change: its passes are skipped.
template <class Element, class Pass>
bool runRecipePassPerView(AutoDimensionViewChainInfoContext<Element>& context, Pass&& pass)
{
    return runPassPerView(context, [&context, &pass](Element& element) {
        if (context.recipe != nullptr) {
            pass(element, *context.recipe);
        }
    });
}

// Calls visit(edge, proposals) for every line edge of the element's view, in the view's order, with the
// proposals of the given type that the index attaches to the edge, in the index's order (possibly none). An
// element without view data or without a view gives no call; null edges are passed over.
template <class Element, class Visit>
void forEachLineEdgeWithConstraintsOfType(const Element& element, const GeomToConstraintsMap& index,
                                          ConstraintType type, Visit&& visit)
{
    if (element.viewData == nullptr || !element.viewData->view()) {
        return;
    }
    for (const auto& edge : element.viewData->view()->edges()) {
        if (!edge || edge->type() != GeometryType::Line) {
            continue;
        }
        ProposalList ofType;
        for (const auto& proposal : index.getConstraints(edge)) {
            if (proposal->type() == type) {
                ofType.push_back(proposal);
            }
        }
        visit(edge, ofType);
    }
}

// Lowers the first parallel constraint of the list by the amount and stamps the footprint on it; only that
// one, and nothing when the list holds none.
inline void lowerFirstParallel(const ProposalList& proposals, std::int64_t amount, const BitSet<2>& footPrint)
{
    for (const auto& proposal : proposals) {
        if (proposal && proposal->type() == ConstraintType::ParallelConstraint) {
            lowerPriority(*proposal, amount, footPrint);
            return;
        }
    }
}

// The proposal's zone set holds Dominant.
inline bool isDominant(const FungibleConstraint& proposal)
{
    return proposal.isInZone(DimensionZone::Dominant);
}

}  // namespace RemoverSupport
}  // namespace Vemo
