// The recipe's fixed point, chosen in the base view.
#include "vemo/analysis/FixedPointIdentifierAlgo.h"

#include <limits>
#include <optional>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

// Gives the recipe of each base-view context the fixed or linked point that lies closest to the
// middle of that view's points. The work is one pass over the contexts, which reads the points
// from the view data and writes the result only to the recipe. When several base-view contexts
// share a recipe, the last one decides.
FixedPointIdentifierAlgo::FixedPointIdentifierAlgo(Context context) : IDatumAlgorithm(std::move(context)) {}

FixedPointIdentifierAlgo::~FixedPointIdentifierAlgo() = default;

bool FixedPointIdentifierAlgo::execute()
{
    for (const DatumAlgoContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || !DatumIdentifierUtils::isBaseView(element.viewData)) {
            continue;
        }
        const auto& points = element.viewData->getDimensionPoints();

        // The fixed or linked point nearest to the centroid of the positions.
        std::shared_ptr<NonFungibleDimensionPoint> nearest;
        if (const std::optional<KrGePoint3d> centroid = DatumIdentifierUtils::centroidOf(points)) {
            double nearestDistance = std::numeric_limits<double>::max();
            for (const auto& point : points) {
                if (!DatumIdentifierUtils::isFixedOrLinked(point)) {
                    continue;
                }
                const double distance = point->projectedPoint().distanceTo(*centroid);
                // The strict comparison keeps the earlier point on a tie: distances 5, 3, 3 select
                // the second point.
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    nearest = point;
                }
            }
        }
        // The call is made for a null result too, so the outcome never depends on whether a point
        // was found.
        element.recipe->fixedPoint(nearest);
    }
    return true;
}

std::string FixedPointIdentifierAlgoDef::description()
{
    return "FixedPointIdentifierAlgo";
}

}  // namespace Vemo
