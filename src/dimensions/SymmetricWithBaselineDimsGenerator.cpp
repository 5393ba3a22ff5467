// The symmetric generator with baseline fallback and its definition's factory.
#include "vemo/dimensions/SymmetricWithBaselineDimsGenerator.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/dimensions/SymmetricDimsGenerator.h"
#include "vemo/dimensions/SymmetricPassesInternal.h"
#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

constexpr unsigned char kSymmetricAlongY = 1;
constexpr unsigned char kSymmetricAlongX = 2;

// The baseline dimensions of this generator always have this priority, whatever its settings say.
constexpr std::int64_t kBaselinePriority = 100;

// The walk runs from the largest coordinate when the datum corner lies on that side of the axis.
bool walksDownwards(bool horizontal, Datum datum)
{
    return horizontal ? (datum == kDatumMaxXMinY || datum == kDatumMaxXMaxY)
                      : (datum == kDatumMinXMaxY || datum == kDatumMaxXMaxY);
}

// The baseline walk over one loop's points along the helper's axis: every coordinate group from the datum
// side when there is one (only on an upward walk), else from the first group of the walk. Ends once the
// recipe is past its limit.
void generateBaselineDimensions(AxisAlignedLinearDimensionCreateHelper& helper, Datum datum,
                                const DimensionPoints& points, const DimensionPoints& datumPoints)
{
    if (points.size() < 2) {
        return;
    }
    const auto grouping = sortDimensionPoints(helper.isHorizontal() ? 0 : 1, points);
    if (grouping.size() < 2) {
        return;
    }
    std::vector<const DimensionPoints*> walk;
    for (const auto& entry : grouping) {
        walk.push_back(&entry.second);
    }
    const bool downwards = walksDownwards(helper.isHorizontal(), datum);
    if (downwards) {
        std::reverse(walk.begin(), walk.end());
    }
    // A downward walk never starts from the datum points.
    static const DimensionPoints kNoDatumPoints;
    const DimensionPoints& datumSide = downwards ? kNoDatumPoints : datumPoints;
    const bool fromDatum = !datumSide.empty();
    for (std::size_t i = fromDatum ? 0 : 1; i < walk.size(); ++i) {
        const DimensionPoints& from = fromDatum ? datumSide : *walk.front();
        const DimensionPoints& to = *walk[i];
        if (!from.empty() && !to.empty()) {
            helper.createAndAddLinearDimension(from.front(), to.front());
        }
        if (isDimensionLimitreached(helper.context())) {
            return;
        }
    }
}

// The baseline dimensions of every loop of the view along the helper's axis, loops in the order of the
// groups of congruent loops; with the datum-point setting, from the view's points at the datum position.
void generateBaselineDimensionsForView(AxisAlignedLinearDimensionCreateHelper& helper, Datum datum,
                                       const KrGePoint3d& datumPosition)
{
    const AutoDimensionViewData* viewData = helper.context().viewData;
    if (viewData == nullptr || viewData->getDimensionPoints().empty() || viewData->loops().empty()) {
        return;
    }
    DimensionPoints datumPoints;
    if (datum == kDatumPoint) {
        if (const auto datumPoint = findNonFungiblePoint(viewData->getPoints(), datumPosition)) {
            datumPoints = helper.getListNonFungiblePts(datumPoint);
        }
    }
    const auto& loops = viewData->loops();
    for (const auto& group : viewData->getUniqueLoops()) {
        for (const std::uint32_t index : group) {
            if (index < loops.size() && loops[index]) {
                generateBaselineDimensions(helper, datum, loops[index]->points(), datumPoints);
            }
        }
    }
}

}  // namespace

SymmetricWithBaselineDimsGenerator::SymmetricWithBaselineDimsGenerator(Context context)
    : IAutoDimensionGeneratorAlgorithm(std::move(context))
{}

SymmetricWithBaselineDimsGenerator::~SymmetricWithBaselineDimsGenerator() = default;

bool SymmetricWithBaselineDimsGenerator::execute()
{
    const std::int64_t priority = runPriority(algoSettings());
    const BitSet<2>& footPrint = SymmetricWithBaselineDimsGeneratorDef::footPrint();
    const BitSet<2> horizontalBaseline = footPrint | HorizontalBaseLineDimGenAlgorithmDef::footPrint();
    const BitSet<2> verticalBaseline = footPrint | VerticalBaseLineDimGenAlgorithmDef::footPrint();
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const AutoDimensionViewData& viewData = *element.viewData;
        KrGePoint3d datumPosition = KrGePoint3d::kOrigin;
        std::shared_ptr<NonFungibleDimensionPoint> datumPoint;
        if (element.recipe->datum(viewData.view(), datumPoint) && datumPoint) {
            datumPosition = datumPoint->projectedPoint();
        }
        const auto& loops = viewData.loops();
        const auto& symmetry = viewData.getLoopSymmetryInfo();
        if (loops.empty() || symmetry.size() != loops.size()) {
            continue;
        }
        const Datum datum = element.recipe->settings().datum;
        // One helper per axis and kind serves every loop of the view: a helper groups the view's points
        // once.
        AxisAlignedLinearDimensionCreateHelper symmetricAlongX(element, 0, footPrint, priority);
        AxisAlignedLinearDimensionCreateHelper symmetricAlongY(element, 1, footPrint, priority);
        AxisAlignedLinearDimensionCreateHelper baselineAlongX(element, 0, horizontalBaseline, kBaselinePriority);
        AxisAlignedLinearDimensionCreateHelper baselineAlongY(element, 1, verticalBaseline, kBaselinePriority);
        const auto groups = viewData.getUniqueLoops();
        for (const auto& group : groups) {
            if (group.empty() || group.front() >= loops.size() || !loops[group.front()]) {
                continue;
            }
            const std::uint32_t index = group.front();
            const auto& points = loops[index]->points();
            // A direction without symmetry falls back to the baseline dimensions of every loop of the view;
            // a later group without it repeats them, and each repeated proposal meets its equivalent.
            if ((symmetry[index] & kSymmetricAlongY) != 0) {
                generateEndToEndDimensions(points, symmetricAlongY);
            } else {
                generateBaselineDimensionsForView(baselineAlongY, datum, datumPosition);
            }
            if ((symmetry[index] & kSymmetricAlongX) != 0) {
                generateEndToEndDimensions(points, symmetricAlongX);
            } else {
                generateBaselineDimensionsForView(baselineAlongX, datum, datumPosition);
            }
        }
    }
    return true;
}

// The create code of the built-in definition SymmetricWithBaselineDimsGeneratorDef.
template struct AlgorithmFactory<SymmetricWithBaselineDimsGenerator>;

}  // namespace Vemo
