// The removal of coincident constraints that the drawing's connectivity already holds.
#include "vemo/redundancy/RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

using CurveList = std::vector<std::shared_ptr<IViewCurve>>;
using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

// Largest distance at which two points count as being at one position; the limit itself is
// included.
constexpr double kSamePosition = 1e-6;

// Gives an empty list for a null point and for a point without a dimension point, so callers need
// no null test of their own.
CurveList curvesAtDimensionPoint(const std::shared_ptr<IViewPoint>& point)
{
    const auto dimensionPoint = point ? NonFungibleDimensionPoint::get(point) : nullptr;
    return dimensionPoint ? dimensionPoint->edges() : CurveList();
}

// The connected curves of the geometry, repeats kept.
CurveList connectedCurves(const std::shared_ptr<IViewGeometry>& geometry)
{
    if (const auto point = IViewPoint::cast(geometry)) {
        return curvesAtDimensionPoint(point);
    }
    // A line is connected through both ends: the curves at its start come first, then those at its
    // end. A curve present at both ends appears twice, which matters to isRedundant, where the
    // list sizes are compared.
    if (const auto line = std::dynamic_pointer_cast<IViewLine>(geometry)) {
        CurveList curves = curvesAtDimensionPoint(line->startPoint());
        const CurveList atEnd = curvesAtDimensionPoint(line->endPoint());
        curves.insert(curves.end(), atEnd.begin(), atEnd.end());
        return curves;
    }
    // Geometries that are neither points nor lines count as unconnected, so they can neither share
    // a curve nor supply a parallel line.
    return {};
}

// Some line of the list has a geometry whose direction is parallel to the linear entity's.
bool isParallelToAnyLine(const KrGeLinearEnt3d& line, const CurveList& curves)
{
    const KrGeVector3d direction = line.direction();
    for (const auto& curve : curves) {
        if (!std::dynamic_pointer_cast<IViewLine>(curve)) {
            continue;
        }
        // Being a view line does not by itself guarantee a linear geometry underneath, hence the
        // second cast and its null test.
        const auto* other = dynamic_cast<const KrGeLinearEnt3d*>(curve->curve());
        if (other != nullptr && other->direction().isParallelTo(direction, KrGeContext::gTol)) {
            return true;
        }
    }
    return false;
}

// The geometry is a line with a linear geometry that runs parallel to a line connected to the other geometry.
bool isLineParallelToConnected(const std::shared_ptr<IViewGeometry>& lineGeometry,
                               const std::shared_ptr<IViewGeometry>& other)
{
    const auto line = std::dynamic_pointer_cast<IViewLine>(lineGeometry);
    const auto* linear = line ? dynamic_cast<const KrGeLinearEnt3d*>(line->curve()) : nullptr;
    // Takes null for either argument and answers false, which lets isRedundant pass g1 on without
    // a test.
    return other && linear != nullptr && isParallelToAnyLine(*linear, connectedCurves(other));
}

// True only for two points. As soon as one side is a line or another geometry, a cast gives null
// and the answer is false.
bool atOnePosition(const std::shared_ptr<IViewGeometry>& a, const std::shared_ptr<IViewGeometry>& b)
{
    const auto pointA = IViewPoint::cast(a);
    const auto pointB = IViewPoint::cast(b);
    return pointA && pointB && std::fabs(pointA->position().distanceTo(pointB->position())) <= kSamePosition;
}

// Judges the coincidence by connectivity, in fixed order: a shared curve, then a line parallel to
// the other side's curves, then parallel lines at both sides. The first argument must not be null,
// because its type is read directly; execute checks that beforehand.
bool isRedundant(const std::shared_ptr<IViewGeometry>& g0, const std::shared_ptr<IViewGeometry>& g1)
{
    const bool samePosition = atOnePosition(g0, g1);
    if (!samePosition) {
        const CurveList a = connectedCurves(g0);
        const CurveList b = connectedCurves(g1);
        // When each side has exactly one curve and it is the same one, sharing it is no proof and
        // the later tests decide. So {C} and {C} go on, while {C, D} and {C} return true at once.
        // Repeats count towards the sizes.
        const bool oneSharedCurveOnly = a.size() == 1 && b.size() == 1 && a.front() == b.front();
        if (!oneSharedCurveOnly) {
            for (const auto& curve : a) {
                if (std::find(b.begin(), b.end(), curve) != b.end()) {
                    return true;
                }
            }
        }
    }
    // If g0 is a line, this answer is final, even when g1 is a line too; the roles are swapped
    // below only when g0 is not one.
    if (g0->type() == GeometryType::Line) {
        return isLineParallelToConnected(g0, g1);
    }
    if (g1 && g1->type() == GeometryType::Line) {
        return isLineParallelToConnected(g1, g0);
    }
    // The flag can be true only for two points, so points that already lie together end here and
    // their constraint is kept. The parallel test below is for geometries at different positions.
    if (samePosition) {
        return false;
    }
    // Fetched once before the loop, since it stays the same for every curve of g0.
    const CurveList atOther = connectedCurves(g1);
    for (const auto& curve : connectedCurves(g0)) {
        if (!std::dynamic_pointer_cast<IViewLine>(curve)) {
            continue;
        }
        const auto* linear = dynamic_cast<const KrGeLinearEnt3d*>(curve->curve());
        // One parallel pair is enough, with one line taken from each side.
        if (linear != nullptr && isParallelToAnyLine(*linear, atOther)) {
            return true;
        }
    }
    return false;
}

// The view points of the geometry's dimension point, or the geometry alone.
GeometryList dimensionPointMembers(const std::shared_ptr<IViewGeometry>& geometry)
{
    // Widens a point to all view points gathered in its dimension point, so a constraint attached
    // to a sibling point is found as well. The result has at least the geometry itself when there
    // is no dimension point.
    if (const auto point = IViewPoint::cast(geometry)) {
        if (const auto dimensionPoint = NonFungibleDimensionPoint::get(point)) {
            return GeometryList(dimensionPoint->fungiblePoints().begin(), dimensionPoint->fungiblePoints().end());
        }
    }
    return {geometry};
}

void demoteCoincidentBetween(const GeomToConstraintsMap& index, const std::shared_ptr<IViewGeometry>& a,
                             const std::shared_ptr<IViewGeometry>& b)
{
    if (!a || !b) {
        return;
    }
    // Constraints of other types between the same two geometries are not touched.
    for (const auto& common : index.getCommonConstraints({a, b})) {
        if (common->type() == ConstraintType::CoincidentConstraint) {
            moveToRedZone(*common, RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo::footPrint());
        }
    }
}

}  // namespace

RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo::
    RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo(Context context)
    : IRedundantDimensionRemovalAlgorithm(std::move(context))
{}

RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo::
    ~RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo() = default;

// Goes through the coincident constraints of each view. One found redundant is demoted together
// with its repeats: first those inside each side's dimension point, then those running from one
// side to the other.
bool RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        const GeomToConstraintsMap& index = recipe.geomToConstraintsMap();
        for (const auto& coincident :
             RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::CoincidentConstraint})) {
            // A Dominant constraint is skipped before it is judged, so it does not set off the
            // demotion of its repeats either.
            if (RemoverSupport::isDominant(*coincident)) {
                continue;
            }
            const auto geometries = coincident->getGeometries();
            // Guarantees two geometries that are not null, which isRedundant depends on.
            if (geometries.size() != 2 || !geometries[0] || !geometries[1]) {
                continue;
            }
            const auto& g0 = geometries[0];
            const auto& g1 = geometries[1];
            if (!isRedundant(g0, g1)) {
                continue;
            }
            moveToRedZone(*coincident, footPrint());
            // The coincident constraints that repeat it between view points of the same dimension points.
            for (const auto& geometry : {g0, g1}) {
                const auto point = IViewPoint::cast(geometry);
                const auto dimensionPoint = point ? NonFungibleDimensionPoint::get(point) : nullptr;
                // Applies to lines and other geometries as well as to points without a dimension
                // point: they have no sibling points to compare.
                if (!dimensionPoint) {
                    continue;
                }
                const auto& viewPoints = dimensionPoint->fungiblePoints();
                // Visits each pair inside the dimension point once. Three view points give the
                // pairs 0-1, 0-2 and 1-2.
                for (std::size_t i = 0; i < viewPoints.size(); ++i) {
                    for (std::size_t j = i + 1; j < viewPoints.size(); ++j) {
                        demoteCoincidentBetween(index, viewPoints[i], viewPoints[j]);
                    }
                }
            }
            // Pairs every member of one side with every member of the other: two view points
            // against three make six lookups. A side that is a line contributes just itself, so
            // coincidences between that line and any sibling of the point are covered too.
            const GeometryList members0 = dimensionPointMembers(g0);
            const GeometryList members1 = dimensionPointMembers(g1);
            for (const auto& a : members0) {
                for (const auto& b : members1) {
                    demoteCoincidentBetween(index, a, b);
                }
            }
        }
    });
}

}  // namespace Vemo
