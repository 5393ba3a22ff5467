// The recipe's fixed point, chosen in the base view.
#include "analysis/FixedPointIdentifierAlgo.h"

#include <limits>

#include "analysis/DatumIdentifierUtilsInternal.h"
#include "engine/DimensionPoint.h"
#include "engine/DimensionRecipe.h"
#include "engine/ViewData.h"
#include "krge/KrGePoint3d.h"

namespace Vemo {

FixedPointIdentifierAlgo::FixedPointIdentifierAlgo(Context context) : IDatumAlgorithm(std::move(context)) {}

FixedPointIdentifierAlgo::~FixedPointIdentifierAlgo() = default;

bool FixedPointIdentifierAlgo::execute()
{
    for (const DatumAlgoContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || !DatumIdentifierUtils::isBaseView(element.viewData)) {
            continue;
        }
        const auto& points = element.viewData->getDimensionPoints();

        // The centroid of the positions; null entries have none and do not count.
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
                ++count;
            }
        }
        std::shared_ptr<NonFungibleDimensionPoint> nearest;
        if (count != 0) {
            const double n = static_cast<double>(count);
            const KrGePoint3d centroid(sumX / n, sumY / n, sumZ / n);
            double nearestDistance = std::numeric_limits<double>::max();
            for (const auto& point : points) {
                if (!DatumIdentifierUtils::isFixedOrLinked(point)) {
                    continue;
                }
                const double distance = point->projectedPoint().distanceTo(centroid);
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    nearest = point;
                }
            }
        }
        element.recipe->fixedPoint(nearest);
    }
    return true;
}

}  // namespace Vemo
