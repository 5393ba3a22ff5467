// Shared tests and measures of the fixed-point and datum identifiers.
#include <vector>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {
namespace DatumIdentifierUtils {

// Stateless helpers that judge dimension points for the datum choice, several of them by scanning
// the view points a dimension point groups and stopping at the first match. Candidate testing
// takes two steps: offsetChildPoints collects the blocked view points of one view, and
// isDatumCandidate then tests points against that set, so one set serves the whole view. Only
// setViewDatum writes anything, and it writes to the recipe passed in.
bool isBaseView(const AutoDimensionViewData* viewData)
{
    return viewData != nullptr && viewData->view() && !viewData->view()->parentView();
}

// Both flags are tested member by member, so the result does not tell whether a fixed or a linked
// view point decided it.
bool isFixedOrLinked(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    if (!point) {
        return false;
    }
    for (const auto& viewPoint : point->fungiblePoints()) {
        if (viewPoint && (viewPoint->isFixed() || viewPoint->isLinked())) {
            return true;
        }
    }
    return false;
}

// DatumIdentifierAlgo relies on linked points failing here: they compete there as unfixed points
// and need edges to qualify.
bool isFixed(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    if (!point) {
        return false;
    }
    for (const auto& viewPoint : point->fungiblePoints()) {
        if (viewPoint && viewPoint->isFixed()) {
            return true;
        }
    }
    return false;
}

bool holdsAnyOf(const std::shared_ptr<NonFungibleDimensionPoint>& point, const ViewPointSet& viewPoints)
{
    if (!point || viewPoints.empty()) {
        return false;
    }
    // Set lookup compares pointer identity, not position, so a different view point at the same
    // place does not match.
    for (const auto& viewPoint : point->fungiblePoints()) {
        if (viewPoint && viewPoints.count(viewPoint) != 0) {
            return true;
        }
    }
    return false;
}

bool hasEdges(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return point && !point->edges().empty();
}

ViewPointSet offsetChildPoints(const DimensionRecipe& recipe, const std::shared_ptr<IView>& view)
{
    std::vector<std::shared_ptr<FungibleConstraint>> proposals;
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal && proposal->view() == view) {
                proposals.push_back(proposal);
            }
        }
    }
    return extractOffsetChildPoints(extractOffsetConstraints(proposals));
}

bool isDatumCandidate(const std::shared_ptr<NonFungibleDimensionPoint>& point, const ViewPointSet& offsetChildren)
{
    // Null must be rejected here, because holdsAnyOf answers false for it and the tangency test
    // would then receive it.
    if (!point || holdsAnyOf(point, offsetChildren)) {
        return false;
    }
    // Required as an argument by the call below; its value is not used.
    KrGeVector3d tangent;
    return !isTangencyPoint(point, tangent);
}

std::optional<KrGePoint3d> centroidOf(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    double sumX = 0.0;
    double sumY = 0.0;
    double sumZ = 0.0;
    std::size_t count = 0;
    for (const auto& point : points) {
        if (point) {
            const KrGePoint3d position = point->projectedPoint();
            sumX += position.x;
            sumY += position.y;
            sumZ += position.z;
            // Counting only non-null entries keeps the divisor right: x values 0 and 6 plus a null
            // entry give 6 / 2 = 3.
            ++count;
        }
    }
    // Without this exit the division would be 0.0 / 0.0 and yield NaN coordinates.
    if (count == 0) {
        return std::nullopt;
    }
    const double n = static_cast<double>(count);
    return KrGePoint3d(sumX / n, sumY / n, sumZ / n);
}

void setViewDatum(DimensionRecipe& recipe, const std::shared_ptr<IView>& view,
                  const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    recipe.setDatum(view, point);
    // Since an earlier record stays, this can differ from the current datum after a second call
    // for the same view.
    recipe.setInitialDatumUsedToGenerateRecipe(view, point);
}

}  // namespace DatumIdentifierUtils
}  // namespace Vemo
