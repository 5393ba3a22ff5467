// The fixed points of the base view.
#include "vemo/analysis/FixedPointsIdentifierAlgo.h"

#include <set>
#include <vector>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/ViewData.h"

namespace Vemo {

// Gathers the fixed or linked points of each base view in a fresh list and hands that list to the
// same view data in one call. Other views are passed over, and the result is true in every case.
FixedPointsIdentifierAlgo::FixedPointsIdentifierAlgo(Context context) : IDatumAlgorithm(std::move(context)) {}

FixedPointsIdentifierAlgo::~FixedPointsIdentifierAlgo() = default;

bool FixedPointsIdentifierAlgo::execute()
{
    for (const DatumAlgoContext& element : mContext.viewContexts) {
        if (!DatumIdentifierUtils::isBaseView(element.viewData)) {
            continue;
        }
        AutoDimensionViewData::DimensionPoints fixedPoints;
        std::set<std::shared_ptr<NonFungibleDimensionPoint>> collected;
        for (const auto& point : element.viewData->getDimensionPoints()) {
            // The insert succeeds only for a point object not met before in this view, so A, B, A
            // gives A, B. The set orders by pointer, which is why the vector carries the list
            // order.
            if (DatumIdentifierUtils::isFixedOrLinked(point) && collected.insert(point).second) {
                fixedPoints.push_back(point);
            }
        }
        element.viewData->setFixedPoints(fixedPoints);
    }
    return true;
}

std::string FixedPointsIdentifierAlgoDef::description()
{
    return "FixedPointsIdentifierAlgo";
}

}  // namespace Vemo
