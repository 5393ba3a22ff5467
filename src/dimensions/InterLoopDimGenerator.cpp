// The inter-loop dimension generator and its definition's factory.
#include "vemo/dimensions/InterLoopDimGenerator.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/dimensions/GenerateDimensions.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"

namespace Vemo {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// The priority of a run without a settings object: the registered default's.
constexpr std::int64_t kDefaultPriority = 1500;
// The inter-loop strategy that dimensions the loops' datum points as baselines.
constexpr std::uint16_t kBaselineStrategy = 2;

// A loop represented by its datum point along the pass's axis.
struct LoopRecord {
    std::shared_ptr<NonFungibleDimensionPoint> datum;
    const DimensionPoints* points;
};

// The records ordered by their datum point's coordinate along the axis: descending when the corner lies on
// the high side of the axis, ascending otherwise. Records of equal coordinates keep the order of their loops
// (a stable sort), so one drawing always gives one result.
void sortRecords(std::vector<LoopRecord>& records, Datum corner, int axis)
{
    const bool horizontal = axis == 0;
    const bool ascending = horizontal ? (corner == kDatumMinXMinY || corner == kDatumMinXMaxY || corner == kDatumPoint)
                                      : (corner == kDatumMinXMinY || corner == kDatumMaxXMinY || corner == kDatumPoint);
    std::stable_sort(records.begin(), records.end(), [axis, ascending](const LoopRecord& a, const LoopRecord& b) {
        const double ca = a.datum->projectedPoint()[axis];
        const double cb = b.datum->projectedPoint()[axis];
        return ascending ? ca < cb : ca > cb;
    });
}

// Every loop with points, with the point of the loop furthest toward the corner along the axis (for the
// datum-point corner: nearest the view's datum along it). A loop whose datum point cannot be told (a corner
// value outside 0 to 4) is left out.
std::vector<LoopRecord> loopRecords(const AutoDimensionViewData& viewData, Datum corner, int axis,
                                    const KrGePoint3d& datumPosition)
{
    std::vector<LoopRecord> records;
    for (const auto& loop : viewData.loops()) {
        if (!loop || loop->points().empty()) {
            continue;
        }
        auto datum = getDatumPoint(loop->points(), corner, axis == 0, datumPosition);
        if (datum) {
            records.push_back({std::move(datum), &loop->points()});
        }
    }
    return records;
}

// The arc a datum point stands on alone, when it is the start or end point of that arc: the only curve of the
// point (a curve met twice, as both ends of a closed arc, counts once) is a circular arc with both end points.
const KrGeCircArc3d* arcEndedBy(const std::shared_ptr<NonFungibleDimensionPoint>& datum)
{
    std::shared_ptr<IViewCurve> only;
    for (const auto& curve : datum->edges()) {
        if (!curve || curve == only) {
            continue;
        }
        if (only) {
            return nullptr;
        }
        only = curve;
    }
    if (!only || only->type() != GeometryType::CircArc || !isCircleOrArc(only->curve())) {
        return nullptr;
    }
    const auto& start = only->startPoint();
    const auto& end = only->endPoint();
    if (!start || !end) {
        return nullptr;
    }
    if (NonFungibleDimensionPoint::get(start) != datum && NonFungibleDimensionPoint::get(end) != datum) {
        return nullptr;
    }
    return dynamic_cast<const KrGeCircArc3d*>(only->curve());
}

void closestPointChainPass(AutoDimensionViewDataDimGeneratorContext& element, int axis, Datum corner,
                           const KrGePoint3d& datumPosition, std::int64_t priority)
{
    const AutoDimensionViewData& viewData = *element.viewData;
    if (viewData.loops().empty()) {
        return;
    }
    AxisAlignedLinearDimensionCreateHelper helper(element, axis, InterLoopDimGeneratorDef::footPrint(), priority);
    std::vector<LoopRecord> records = loopRecords(viewData, corner, axis, datumPosition);
    sortRecords(records, corner, axis);
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const DimensionPoints closest = findClosestPoints(*records[i].points, *records[i + 1].points);
        if (closest[0] && closest[1]) {
            helper.createAndAddLinearDimension(closest[0], closest[1]);
        }
        if (isDimensionLimitreached(element)) {
            return;
        }
    }
}

void baselinePass(AutoDimensionViewDataDimGeneratorContext& element, int axis, Datum corner,
                  const KrGePoint3d& datumPosition, std::int64_t priority)
{
    const AutoDimensionViewData& viewData = *element.viewData;
    if (viewData.loops().empty()) {
        return;
    }
    const bool horizontal = axis == 0;
    AxisAlignedLinearDimensionCreateHelper helper(element, axis, InterLoopDimGeneratorDef::footPrint(), priority);
    std::vector<LoopRecord> records = loopRecords(viewData, corner, axis, datumPosition);
    // A loop whose datum point is where an arc starts or ends (the seam of a circle) is represented by the
    // arc's centre, when the loop has a point there.
    for (auto& record : records) {
        if (const KrGeCircArc3d* arc = arcEndedBy(record.datum)) {
            if (auto centre = findNonFungiblePoint(*record.points, arc->center())) {
                record.datum = std::move(centre);
            }
        }
    }
    sortRecords(records, corner, axis);

    DimensionPoints combined;
    for (const auto& record : records) {
        const DimensionPoints places = getListNonFungiblePts(*record.points, record.datum, horizontal);
        combined.insert(combined.end(), places.begin(), places.end());
    }
    DimensionPoints datumPoints;
    if (corner == kDatumPoint) {
        if (const auto datumPoint = findNonFungiblePoint(viewData.getPoints(), datumPosition)) {
            datumPoints = helper.getListNonFungiblePts(datumPoint);
        }
    }
    // The baseline walk over the combined places, from the datum corner's side.
    generateDimensions(helper, corner, combined, false, false, datumPoints);
}

}  // namespace

InterLoopDimGenerator::InterLoopDimGenerator(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

InterLoopDimGenerator::~InterLoopDimGenerator() = default;

bool InterLoopDimGenerator::execute()
{
    const std::int64_t priority = algoSettings() ? algoSettings()->priorityValue() : kDefaultPriority;
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const RecipeSettings& settings = element.recipe->settings();
        const Datum corner = settings.datum;
        const KrGePoint3d datumPosition = viewDatumPosition(element);
        const auto pass = settings.interLoopStrategy == kBaselineStrategy ? &baselinePass : &closestPointChainPass;
        pass(element, 0, corner, datumPosition, priority);
        pass(element, 1, corner, datumPosition, priority);
    }
    return true;
}

// The create code of the built-in definition InterLoopDimGeneratorDef.
template struct AlgorithmFactory<InterLoopDimGenerator>;

}  // namespace Vemo
