// The arc-centre priority modifier.
#include "vemo/modifiers/ArcCenterDimPriorityAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// Positions equal and tangents parallel within this tolerance.
constexpr KrGeTol kTolerance(1e-6, 1e-6);

}  // namespace

const BitSet<2>& ArcCenterDimPriorityAlgo::footPrint()
{
    // The function-local static is initialised once, even when several threads make the first call
    // together, and the returned reference then stays valid until the program ends.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

ArcCenterDimPriorityAlgo::ArcCenterDimPriorityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

ArcCenterDimPriorityAlgo::~ArcCenterDimPriorityAlgo() = default;

bool ArcCenterDimPriorityAlgo::checkIfTangentParallelToLinearCurves(
    const std::vector<std::shared_ptr<IViewCurve>>& curves, const KrGeVector3d& tangent,
    const KrGePoint3d& position) const
{
    for (const auto& curve : curves) {
        // Arcs and other curves that meet at the same point are passed over, so the arc under
        // examination cannot match itself when it is among the curves.
        if (!curve || curve->type() != GeometryType::Line) {
            continue;
        }
        const auto line = std::dynamic_pointer_cast<IViewLine>(curve);
        if (!line) {
            continue;
        }
        std::shared_ptr<IViewPoint> end;
        // A line counts only when one of its own ends lies at the position; one that merely passes
        // through it is skipped.
        if (line->startPoint() && line->startPoint()->position().isEqualTo(position, kTolerance)) {
            end = line->startPoint();
        } else if (line->endPoint() && line->endPoint()->position().isEqualTo(position, kTolerance)) {
            end = line->endPoint();
        } else {
            continue;
        }
        KrGeVector3d lineTangent;
        // The tangent is taken at the line's own end point, which may differ from the position by
        // up to the tolerance. A failed tangent or a line at an angle does not end the search,
        // because a later line at the same position can still match.
        if (getTangent(line->curve(), end->position(), lineTangent) && lineTangent.isParallelTo(tangent, kTolerance)) {
            return true;
        }
    }
    return false;
}

bool ArcCenterDimPriorityAlgo::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    // The point is the centre of one arc, its only curve, that runs tangentially into a line at both ends.
    const auto isFilletCentre = [this](const std::shared_ptr<IViewPoint>& point) {
        if (!point) {
            return false;
        }
        const auto curves = point->curves();
        // A centre shared by two concentric arcs is rejected here, as is a point without curves.
        // The test also has to precede front(), which needs a non-empty vector.
        if (curves.size() != 1) {
            return false;
        }
        const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curves.front());
        if (!arc || !arc->startPoint() || !arc->endPoint()) {
            return false;
        }
        const KrGePoint3d& start = arc->startPoint()->position();
        const KrGePoint3d& end = arc->endPoint()->position();
        KrGeVector3d startTangent;
        KrGeVector3d endTangent;
        if (!getTangent(arc->curve(), start, startTangent) || !getTangent(arc->curve(), end, endTangent)) {
            return false;
        }
        // Both ends must pass. For a quarter arc about (0,0) from (5,0) to (0,5), the start
        // tangent is vertical and the end tangent horizontal, so it takes a vertical line ending
        // at (5,0) and a horizontal one ending at (0,5). With only one of them the point is no
        // fillet centre.
        return checkIfTangentParallelToLinearCurves(arc->startPoint()->curves(), startTangent, start) &&
               checkIfTangentParallelToLinearCurves(arc->endPoint()->curves(), endTangent, end);
    };
    // A view point of the end's dimension point is a fillet centre; an end without one is not looked at.
    const auto endsAtFilletCentre = [&isFilletCentre](const std::shared_ptr<IViewPoint>& end) {
        const auto dimensionPoint = NonFungibleDimensionPoint::get(end);
        if (!dimensionPoint) {
            return false;
        }
        // One dimension point can stand for several view points, so each is tested until one is a
        // fillet centre, not just the view point the dimension was given.
        for (const auto& point : dimensionPoint->fungiblePoints()) {
            if (isFilletCentre(point)) {
                return true;
            }
        }
        return false;
    };

    forEachProposalOfType<LinearDimension>(
        mContext.recipe, ConstraintType::LinearDimension,
        [&endsAtFilletCentre](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
            // Validity is tested first, so an invalid proposal costs no geometry work and keeps
            // its footprint and zone. The end point is examined only when the start point did not
            // match.
            if (proposal->isValid() &&
                (endsAtFilletCentre(dimension.startPoint()) || endsAtFilletCentre(dimension.endPoint()))) {
                proposal->setFootPrint(footPrint());
                proposal->setZone(DimensionZone::Red);
            }
        });
    return true;
}

}  // namespace Vemo
