// The removal of concentric constraints whose curves meet a common curve at a smooth joint.
#include "vemo/redundancy/RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/redundancy/RemoverSupportInternal.h"

namespace Vemo {

namespace {

using CurveList = std::vector<std::shared_ptr<IViewCurve>>;

// Sends a non-Dominant concentric constraint to the red zone when a curve attached to both its
// geometries runs smoothly into its neighbours at one end. For each constraint, execute gathers
// two curve lists through attachedCurves, looks for a curve present in both, and lets
// isSmoothJoint judge that curve's start and end. The lists come from the curves at view points,
// while the joint test uses the wider set of edges held by the dimension point. The helpers keep
// no state, so each constraint is judged on its own.
CurveList curvesAt(const std::shared_ptr<IViewPoint>& point)
{
    return point ? point->curves() : CurveList();
}

// Nothing is filtered out of the list: a curve touching both ends appears twice, and the given
// curve itself appears if its end points list it.
CurveList attachedCurves(const std::shared_ptr<IViewGeometry>& geometry)
{
    if (const auto point = IViewPoint::cast(geometry)) {
        return curvesAt(point);
    }
    const auto curve = std::dynamic_pointer_cast<IViewCurve>(geometry);
    // The null tests must come before isClosed, which is called on the geometry. Two closed
    // circles both give empty lists, so their concentric constraint stays where it is.
    if (!curve || curve->curve() == nullptr || curve->curve()->isClosed(KrGeContext::gTol)) {
        return {};
    }
    CurveList curves = curvesAt(curve->startPoint());
    const CurveList atEnd = curvesAt(curve->endPoint());
    curves.insert(curves.end(), atEnd.begin(), atEnd.end());
    return curves;
}

// The point must not be null, since its position is read below; execute checks both ends before
// calling.
bool isSmoothJoint(const std::shared_ptr<IViewPoint>& point)
{
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    if (!dimensionPoint) {
        return false;
    }
    const CurveList curves = dimensionPoint->edges();
    if (curves.size() < 2) {
        return false;
    }
    std::vector<KrGeVector3d> tangents;
    for (const auto& curve : curves) {
        KrGeVector3d tangent;
        // A curve without a tangent here is left out rather than failing the joint: of three
        // curves, two parallel tangents and one missing still count as smooth.
        if (curve && curve->curve() != nullptr &&
            getTangent(curve->curve(), point->position(), tangent, &RemoverSupport::kPositionTol)) {
            tangents.push_back(tangent);
        }
    }
    // With one tangent the all_of below would run over an empty range and return true, and with
    // none begin() + 1 would be invalid.
    if (tangents.size() < 2) {
        return false;
    }
    // Each tangent is compared with the first one only, so a single curve leaving at an angle
    // makes the whole joint not smooth.
    return std::all_of(tangents.begin() + 1, tangents.end(), [&tangents](const KrGeVector3d& tangent) {
        return tangent.isParallelTo(tangents.front(), RemoverSupport::kPositionTol);
    });
}

}  // namespace

RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo::
    RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo(Context context)
    : IRedundantDimensionRemovalAlgorithm(std::move(context))
{}

RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo::
    ~RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo() = default;

bool RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo::execute()
{
    return RemoverSupport::runRecipePassPerView(mContext, [](auto&, DimensionRecipe& recipe) {
        for (const auto& concentric :
             RemoverSupport::alternativesOfTypes(recipe, {ConstraintType::ConcentricConstraint})) {
            if (RemoverSupport::isDominant(*concentric)) {
                continue;
            }
            const auto geometries = concentric->getGeometries();
            if (geometries.size() != 2) {
                continue;
            }
            const CurveList a = attachedCurves(geometries[0]);
            const CurveList b = attachedCurves(geometries[1]);
            for (const auto& common : a) {
                // Curves are matched by object identity, not by shape.
                if (!common || std::find(b.begin(), b.end(), common) == b.end()) {
                    continue;
                }
                if (!common->startPoint() || !common->endPoint()) {
                    continue;
                }
                if (isSmoothJoint(common->startPoint()) || isSmoothJoint(common->endPoint())) {
                    moveToRedZone(*concentric, footPrint());
                    // One smooth shared curve is enough; stopping here also avoids moving the
                    // constraint again for a repeated entry.
                    break;
                }
            }
        }
    });
}

}  // namespace Vemo
