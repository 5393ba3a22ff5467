// The conversion of old multi-point linear dimensions: two points for each while its recipe loads, then
// the axis-aligned dimensions between all the points of the recorded ones, made by the generators' own
// helper, once the whole engine record has been read.
#include <algorithm>
#include <utility>
#include <vector>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/persistence/LinearDimMigrationInternal.h"
#include "vemo/persistence/Migrators.h"

namespace Vemo {
namespace archive {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Entries = std::vector<std::pair<std::weak_ptr<LinearDimension>, std::shared_ptr<MultiPointLinearDimensionData>>>;

// Set, holding view points, none of them empty.
bool isUsable(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    return point && point->isValid();
}

void keepUsable(DimensionPoints& points)
{
    // The order of the remaining points is kept, which decides what front() gives later: from an
    // empty pointer, A and B, the list becomes A, B and the dimension starts at A.
    points.erase(std::remove_if(points.begin(), points.end(), [](const auto& point) { return !isUsable(point); }),
                 points.end());
}

std::shared_ptr<IViewPoint> firstViewPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    // The point itself must be set. The test for an empty list matters for points a converter
    // chose, since those have not passed through keepUsable.
    return point->fungiblePoints().empty() ? nullptr : point->fungiblePoints().front();
}

bool isHorizontal(const KrGeVector3d& direction)
{
    return direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol);
}

bool isVertical(const KrGeVector3d& direction)
{
    return direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol);
}

// Moves the recorded entry of the dimension, if any, from the map to the list.
void collect(LinearDimMigrationContext::DimensionMap& map, const std::shared_ptr<LinearDimension>& dimension,
             Entries& entries)
{
    // Dimensions are recognized by address alone. Taking the entry out of the map ensures that a
    // dimension met again in a later requirement or recipe is not widened twice.
    const auto found = map.find(dimension.get());
    if (found != map.end()) {
        entries.emplace_back(dimension, found->second);
        map.erase(found);
    }
}

// The zone of the new dimensions: the most significant of red, yellow and green that the old dimension
// holds; a dominant one leaves the helper's zone as it was.
void setZoneFrom(AxisAlignedLinearDimensionCreateHelper& helper, const LinearDimension& dimension)
{
    // Tested first, so a dimension that is both dominant and red does not set the red zone.
    if (dimension.isInZone(DimensionZone::Dominant)) {
        return;
    }
    if (dimension.isInZone(DimensionZone::Red)) {
        helper.setZone(DimensionZone::Red);
    } else if (dimension.isInZone(DimensionZone::Yellow)) {
        helper.setZone(DimensionZone::Yellow);
    } else {
        // Also the fallback for a dimension that is in none of the zones asked for.
        helper.setZone(DimensionZone::Green);
    }
}

// The dimensions between all the points of the entries, along the axis, each entry with the priority,
// footprint and zone of its old dimension.
void widen(AutoDimensionViewData& viewData, DimensionRecipe& recipe, int axis, const Entries& entries)
{
    if (entries.empty()) {
        return;
    }
    AutoDimensionViewDataDimGeneratorContext context;
    context.viewData = &viewData;
    context.recipe = &recipe;
    // One helper serves all entries of a view and axis, where axis 0 is x and 1 is y.
    AxisAlignedLinearDimensionCreateHelper helper(context, axis, BitSet<2>(), 0);
    helper.forceUseInputPointVector(true);
    for (const auto& [weakDimension, data] : entries) {
        // The list holds the old dimensions weakly, so one released in the meantime is skipped.
        // The lock keeps this one alive while the helper adds to the recipe.
        const std::shared_ptr<LinearDimension> dimension = weakDimension.lock();
        if (!dimension) {
            continue;
        }
        // Set anew for each entry, because the shared helper would otherwise carry over the values
        // of the entry before.
        helper.setPriority(dimension->priority());
        helper.setFootPrint(dimension->footPrintValue());
        setZoneFrom(helper, *dimension);
        if (!data->startPts.empty() && !data->endPts.empty()) {
            helper.createAndAddLinearDimension(data->startPts, data->endPts);
        }
    }
}

}  // namespace

// Engine and converter are borrowed and must outlive the context. The engine is not touched before
// migrate.
LinearDimMigrationContext::LinearDimMigrationContext(DimensionEngine& engine,
                                                     IMultiPointLinearDimToMultiLinearDimMigrator* migrator)
    : mEngine(&engine),
      mMigrator(migrator)
{}

LinearDimMigrationContext::~LinearDimMigrationContext() = default;

// Filters the lists inside the shared data, so the caller sees the shortened lists afterwards. On
// the early return the dimension's points and direction stay untouched.
void LinearDimMigrationContext::convertToFirstPoints(LinearDimension& dimension,
                                                     const std::shared_ptr<MultiPointLinearDimensionData>& data,
                                                     IMultiPointLinearDimToMultiLinearDimMigrator* migrator)
{
    keepUsable(data->startPts);
    keepUsable(data->endPts);
    if (data->startPts.empty() || data->endPts.empty()) {
        return;
    }
    std::shared_ptr<NonFungibleDimensionPoint> start = data->startPts.front();
    std::shared_ptr<NonFungibleDimensionPoint> end = data->endPts.front();
    if (dimension.appData() && migrator != nullptr) {
        // Kept apart from start and end so that a converter that returns false, or sets only one
        // point, cannot leave a mixed pair: the first usable points then stand together.
        std::shared_ptr<NonFungibleDimensionPoint> chosenStart;
        std::shared_ptr<NonFungibleDimensionPoint> chosenEnd;
        if (migrator->migrate(data, dimension.appData(), chosenStart, chosenEnd) && chosenStart && chosenEnd) {
            start = std::move(chosenStart);
            end = std::move(chosenEnd);
        }
    }
    // An end whose chosen point holds no view points becomes null. The direction comes from the
    // stored data even when the converter chose the points.
    dimension.mStartPoint = firstViewPoint(start);
    dimension.mEndPoint = firstViewPoint(end);
    dimension.mDirection = data->direction;
}

void LinearDimMigrationContext::addMultiPointDimension(LinearDimension& dimension,
                                                       const std::shared_ptr<MultiPointLinearDimensionData>& data)
{
    // Has to run first: it removes unusable points, so the counts below are of usable ones, and it
    // sets the direction read further down.
    convertToFirstPoints(dimension, data, mMigrator);
    if (data->startPts.empty() || data->endPts.empty()) {
        return;
    }
    // One point at each end is fully expressed by the converted dimension. Starts A and an empty
    // pointer with end B count as 1 and 1 and are not recorded; starts A and C with end B are.
    if (data->startPts.size() < 2 && data->endPts.size() < 2) {
        return;
    }
    const KrGeVector3d direction = dimension.direction();
    if (isHorizontal(direction)) {
        // The address serves only as a key and is never followed, so the map does not keep the
        // dimension alive. A slanted dimension enters neither map and stays with its two points.
        mHorizontal[&dimension] = data;
    } else if (isVertical(direction)) {
        mVertical[&dimension] = data;
    }
}

void LinearDimMigrationContext::migrate()
{
    if (mHorizontal.empty() && mVertical.empty()) {
        return;
    }
    for (const auto& entry : mEngine->mRecipes) {
        if (entry.second) {
            migrateRecipe(*entry.second);
        }
    }
    if (mEngine->mEngineLevelRecipe) {
        migrateRecipe(*mEngine->mEngineLevelRecipe);
    }
}

void LinearDimMigrationContext::migrateRecipe(DimensionRecipe& recipe)
{
    // The helper needs the data of a view, so without a view chain nothing is widened.
    if (!mEngine->mViewChainInfo) {
        return;
    }
    for (AutoDimensionViewData& viewData : mEngine->mViewChainInfo->viewData) {
        if (!viewData.isValid()) {
            continue;
        }
        // Collected first and widened after the walk, because adding dimensions to the recipe
        // while its list is being iterated could invalidate the loop.
        Entries horizontal;
        Entries vertical;
        for (const auto& requirement : recipe.getDimensions()) {
            if (!requirement || !requirement->isValid()) {
                continue;
            }
            for (const auto& proposal : requirement->fungibleConstraints()) {
                // A dimension waits for the pass of its own view, so that it is widened with that
                // view's data.
                if (proposal->type() != ConstraintType::LinearDimension || proposal->view() != viewData.view()) {
                    continue;
                }
                const auto dimension = std::dynamic_pointer_cast<LinearDimension>(proposal);
                if (!dimension) {
                    continue;
                }
                // The same tests on the same direction as in addMultiPointDimension, so the lookup
                // goes to the map the dimension was recorded in; collect passes over dimensions
                // that were never recorded.
                const KrGeVector3d direction = dimension->direction();
                if (isHorizontal(direction)) {
                    collect(mHorizontal, dimension, horizontal);
                } else if (isVertical(direction)) {
                    collect(mVertical, dimension, vertical);
                }
            }
        }
        // Within a view the dimensions along x are made before those along y.
        widen(viewData, recipe, 0, horizontal);
        widen(viewData, recipe, 1, vertical);
    }
}

}  // namespace archive
}  // namespace Vemo
