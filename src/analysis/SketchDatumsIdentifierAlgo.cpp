// Datums from the fixed points of the base view.
#include "vemo/analysis/SketchDatumsIdentifierAlgo.h"

#include <limits>
#include <vector>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

namespace {

// A fixed or linked point qualifies at once only farther than this from the origin.
constexpr double kAtOrigin = 1e-6;

}  // namespace

SketchDatumsIdentifierAlgo::SketchDatumsIdentifierAlgo(Context context) : IDatumAlgorithm(std::move(context)) {}

SketchDatumsIdentifierAlgo::~SketchDatumsIdentifierAlgo() = default;

bool SketchDatumsIdentifierAlgo::execute()
{
    const KrGePoint3d origin(0.0, 0.0, 0.0);
    for (const DatumAlgoContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || !DatumIdentifierUtils::isBaseView(element.viewData)) {
            continue;
        }
        const AutoDimensionViewData& viewData = *element.viewData;
        const DatumIdentifierUtils::ViewPointSet offsetChildren =
            DatumIdentifierUtils::offsetChildPoints(*element.recipe, viewData.view());

        // The candidates do not depend on the fixed point, so they are found once.
        AutoDimensionViewData::DimensionPoints candidates;
        for (const auto& point : viewData.getDimensionPoints()) {
            if (!DatumIdentifierUtils::isDatumCandidate(point, offsetChildren)) {
                continue;
            }
            // A fixed or linked point away from the origin qualifies at once; any other point needs curves.
            const bool eligible = (DatumIdentifierUtils::isFixedOrLinked(point) &&
                                   point->projectedPoint().distanceTo(origin) > kAtOrigin) ||
                                  DatumIdentifierUtils::hasEdges(point);
            if (eligible) {
                candidates.push_back(point);
            }
        }

        std::vector<AutoDimensionViewData::DatumPair> datums;
        for (const auto& fixedPoint : viewData.getFixedPoints()) {
            if (!fixedPoint) {
                continue;
            }
            const KrGePoint3d position = fixedPoint->projectedPoint();
            std::shared_ptr<NonFungibleDimensionPoint> nearest;
            double nearestDistance = std::numeric_limits<double>::max();
            for (const auto& candidate : candidates) {
                const double distance = candidate->projectedPoint().distanceTo(position);
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    nearest = candidate;
                }
            }
            if (nearest) {
                datums.emplace_back(nearest, fixedPoint);
            }
        }
        element.viewData->setDatumsFromFixedPoints(datums);
    }
    return true;
}

std::string SketchDatumsIdentifierAlgoDef::description()
{
    return "SketchDatumsIdentifierAlgo";
}

}  // namespace Vemo
