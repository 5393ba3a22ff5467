// The ordinate dimension generator, its pass and its definition's factory.
#include "vemo/dimensions/OrdinateDimGenAlgorithm.h"

#include <utility>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/dimensions/OrdinatePassInternal.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// A datum point stored in the recipe for this view wins, but only in the kDatumPoint mode.
// Otherwise, or when none is stored, the origin is derived from the view's points. The result can
// be null, which generateOrdinateDimensions() allows for.
std::shared_ptr<NonFungibleDimensionPoint> ordinateOriginOf(AutoDimensionViewDataDimGeneratorContext& element,
                                                            Datum datum)
{
    if (element.viewData == nullptr) {
        return nullptr;
    }
    std::shared_ptr<NonFungibleDimensionPoint> datumPoint;
    if (datum == kDatumPoint && element.recipe != nullptr &&
        element.recipe->datum(element.viewData->view(), datumPoint) && datumPoint) {
        return datumPoint;
    }
    return getOrigin(element.viewData->getPoints(), datum);
}

void generateOrdinateDimensions(Datum datum, bool alongX, const std::shared_ptr<NonFungibleDimensionPoint>& origin,
                                const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority)
{
    if (points.empty() || element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    // The axis index serves both the helper and the sorting below; the two must agree, or the
    // groups would be split along another coordinate than the one measured.
    const int axis = alongX ? 0 : 1;
    AxisAlignedLinearDimensionCreateHelper helper(element, axis, OrdinateDimGenAlgorithmDef::footPrint(), priority);
    // Every dimension starts at the origin's side.
    helper.allowSwapPoints(false);
    const auto originPoints =
        origin ? helper.getListNonFungiblePts(origin) : std::vector<std::shared_ptr<NonFungibleDimensionPoint>>();
    // Without origin points only the kDatumPoint mode goes on, measuring from the first coordinate
    // group instead.
    if (originPoints.empty() && datum != kDatumPoint) {
        return;
    }
    // Recorded before the groups are counted, so the recipe knows the origin even when this axis
    // yields no dimension.
    element.recipe->setOrdinateOrigin(element.viewData->view(), origin);
    const auto groups = sortDimensionPoints(axis, points);
    // A single group means that all points share one coordinate, which leaves no distance to
    // measure.
    if (groups.size() < 2) {
        return;
    }
    // With the origin at coordinate 0 and groups at 0, 10 and 25, the loop proposes 0 to 10 and 0
    // to 25. One point stands for each group, since its other points would give the same value.
    const auto& originSide = originPoints.empty() ? groups.begin()->second : originPoints;
    for (const auto& [coordinate, group] : groups) {
        (void)coordinate;
        if (!originSide.empty() && !group.empty()) {
            // The group at the origin's own coordinate gets nothing: the helper refuses it.
            helper.createAndAddLinearDimension(originSide.front(), group.front());
        }
        if (isDimensionLimitreached(element)) {
            return;
        }
    }
}

OrdinateDimGenAlgorithm::OrdinateDimGenAlgorithm(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

OrdinateDimGenAlgorithm::~OrdinateDimGenAlgorithm() = default;

bool OrdinateDimGenAlgorithm::execute()
{
    const std::int64_t priority = runPriority(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // A full recipe ends the whole run, not just this view; the views after it are not
        // visited.
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const Datum datum = element.recipe->settings().datum;
        const auto origin = ordinateOriginOf(element, datum);
        const auto& points = element.viewData->getDimensionPoints();
        // The y axis goes first, so its dimensions take the remaining room when the limit is near.
        // The limit is tested only after a proposal, so the x pass can still offer one dimension
        // after the y pass has stopped on it.
        generateOrdinateDimensions(datum, false, origin, points, element, priority);
        generateOrdinateDimensions(datum, true, origin, points, element, priority);
    }
    return true;
}

// The create code of the built-in definition OrdinateDimGenAlgorithmDef.
template struct AlgorithmFactory<OrdinateDimGenAlgorithm>;

}  // namespace Vemo
