// The recipe's datum of the base view, found from the origin.
#include "vemo/analysis/DatumIdentifierAlgo.h"

#include <cmath>
#include <limits>

#include "vemo/analysis/DatumIdentifierUtilsInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

namespace {

// A fixed point counts as lying at the origin, and then like an unfixed point, when |d - kAtOrigin| is at
// most kAtOrigin: within twice that distance.
constexpr double kAtOrigin = 1e-6;

}  // namespace

DatumIdentifierAlgo::DatumIdentifierAlgo(Context context) : ISettingsAlgorithm(std::move(context)) {}

DatumIdentifierAlgo::~DatumIdentifierAlgo() = default;

bool DatumIdentifierAlgo::execute()
{
    const KrGePoint3d origin(0.0, 0.0, 0.0);
    for (const SettingsAlgoContext& element : mContext.viewContexts) {
        if (element.recipe == nullptr || !DatumIdentifierUtils::isBaseView(element.viewData)) {
            continue;
        }
        std::shared_ptr<NonFungibleDimensionPoint> best;
        double bestDistance = std::numeric_limits<double>::max();
        bool fixedFound = false;
        for (const auto& point : element.viewData->getDimensionPoints()) {
            if (!point) {
                continue;
            }
            const double distance = point->projectedPoint().distanceTo(origin);
            if (DatumIdentifierUtils::isFixed(point) && std::fabs(distance - kAtOrigin) > kAtOrigin) {
                fixedFound = true;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = point;
                }
            } else if (!fixedFound && DatumIdentifierUtils::hasEdges(point) && distance < bestDistance) {
                // Points with curves compete only until the first fixed point is met.
                bestDistance = distance;
                best = point;
            }
        }
        if (best) {
            element.recipe->settings().datum = kDatumPoint;
            DatumIdentifierUtils::setViewDatum(*element.recipe, element.viewData->view(), best);
        }
    }
    return true;
}

std::string DatumIdentifierAlgoDef::description()
{
    return "DatumIdentifierAlgo";
}

}  // namespace Vemo
