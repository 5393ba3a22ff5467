// The chain, baseline and tangency walks over the coordinate groups of a loop's dimension points, and the
// per-view pass that runs them over every loop of a view.
#include "vemo/dimensions/GenerateDimensions.h"

#include <cstddef>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;

// The coordinate groups in walking order.
using Walk = std::vector<const DimensionPoints*>;

// The datum corner lies on the high side of the helper's axis: the walk runs from the largest coordinate.
bool walksDown(const AxisAlignedLinearDimensionCreateHelper& helper, Datum datum)
{
    // Only the side along the measured axis matters: for a max X, min Y corner the horizontal walk
    // runs down and the vertical one up. A datum that is none of the named corners, such as
    // kDatumPoint, walks up.
    if (helper.isHorizontal()) {
        return datum == kDatumMaxXMinY || datum == kDatumMaxXMaxY;
    }
    return datum == kDatumMinXMaxY || datum == kDatumMaxXMaxY;
}

// One step of a walk: the dimensions from the places of from to those of to; then whether the walk goes on.
bool dimension(AxisAlignedLinearDimensionCreateHelper& helper, const DimensionPoints& from, const DimensionPoints& to)
{
    // An empty side adds nothing, but the limit is still tested, so the caller's walk can end on
    // this step.
    if (!from.empty() && !to.empty()) {
        helper.createAndAddLinearDimension(from, to);
    }
    return !isDimensionLimitreached(helper.context());
}

// For groups at 0, 10 and 30, a chain measures 0 to 10 and 10 to 30. A baseline with datum points
// at 5 measures from 5 to each of the three groups; without datum points it measures from the
// first group, 0 to 10 and 0 to 30. Chain takes precedence, so datum points are ignored there.
void walkNormally(AxisAlignedLinearDimensionCreateHelper& helper, const Walk& walk, bool chain,
                  const DimensionPoints& datumPoints)
{
    if (chain) {
        for (std::size_t i = 1; i < walk.size(); ++i) {
            if (!dimension(helper, *walk[i - 1], *walk[i])) {
                return;
            }
        }
    } else if (!datumPoints.empty()) {
        for (const DimensionPoints* group : walk) {
            if (!dimension(helper, datumPoints, *group)) {
                return;
            }
        }
    } else {
        for (std::size_t i = 1; i < walk.size(); ++i) {
            if (!dimension(helper, *walk.front(), *walk[i])) {
                return;
            }
        }
    }
}

// No tangency point, or one whose tangent runs across the measuring direction.
bool isPlain(const std::shared_ptr<NonFungibleDimensionPoint>& point, const KrGeVector3d& across)
{
    KrGeVector3d tangent;
    // The tangent is meaningful only for a tangency point, so the order of the two tests matters.
    return !isTangencyPoint(point, tangent) || tangent.isParallelTo(across, KrGeContext::gTol);
}

// One plain point is enough to make the whole group plain; an empty group is not.
bool isPlain(const DimensionPoints& group, const KrGeVector3d& across)
{
    for (const auto& point : group) {
        if (isPlain(point, across)) {
            return true;
        }
    }
    return false;
}

// Measures from the first plain group to the first plain group after each run of tangency groups.
// With P for plain and T for tangency, the walk P T P P T T P has its anchor at index 0 and gives
// dimensions to indices 2 and 6. Index 3 follows a plain group directly and is passed over, and a
// run of T at the end gives nothing.
void walkTangencies(AxisAlignedLinearDimensionCreateHelper& helper, const Walk& walk)
{
    const KrGeVector3d& across = helper.isHorizontal() ? KrGeVector3d::kYAxis : KrGeVector3d::kXAxis;
    std::size_t anchor = 0;
    while (anchor < walk.size() && !isPlain(*walk[anchor], across)) {
        ++anchor;
    }
    // Covers both a walk without a plain group, where anchor equals the size, and one whose only
    // plain group is the last.
    if (anchor + 1 >= walk.size()) {
        return;
    }
    bool gap = false;
    for (std::size_t i = anchor + 1; i < walk.size(); ++i) {
        if (!isPlain(*walk[i], across)) {
            gap = true;
        } else if (gap) {
            gap = false;
            if (!dimension(helper, *walk[anchor], *walk[i])) {
                return;
            }
        }
    }
}

}  // namespace

void generateDimensions(AxisAlignedLinearDimensionCreateHelper& helper, Datum datum, const DimensionPoints& points,
                        bool tangencyOnly, bool chain, const DimensionPoints& datumPoints)
{
    if (points.size() < 2) {
        return;
    }
    // The walk below stores pointers to the vectors inside this map, so the map must outlive the
    // walk and stay unchanged. Points that all share one coordinate form a single group and end
    // the method, even when datum points are given.
    const auto groups = sortDimensionPoints(helper.axis(), points);
    if (groups.size() < 2) {
        return;
    }
    Walk walk;
    walk.reserve(groups.size());
    const bool down = walksDown(helper, datum);
    if (down) {
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            walk.push_back(&group->second);
        }
    } else {
        for (const auto& group : groups) {
            walk.push_back(&group.second);
        }
    }
    // In this mode neither chain nor datumPoints has an effect.
    if (tangencyOnly) {
        walkTangencies(helper, walk);
    } else {
        // A walk from the high side never starts from datum points.
        walkNormally(helper, walk, chain, down ? DimensionPoints() : datumPoints);
    }
}

void generateDimensionsForView(AutoDimensionViewDataDimGeneratorContext& element, Datum datum, bool chain,
                               bool horizontal, const BitSet<2>& footPrint, const KrGePoint3d& datumPosition,
                               bool tangencyOnly, std::int64_t priority)
{
    // The helper measures along x for axis 0 and along y for axis 1, and lives only for this one
    // pass.
    AxisAlignedLinearDimensionCreateHelper helper(element, horizontal ? 0 : 1, footPrint, priority);
    generateDimensionsForView(helper, datum, chain, datumPosition, tangencyOnly);
}

void generateDimensionsForView(AxisAlignedLinearDimensionCreateHelper& helper, Datum datum, bool chain,
                               const KrGePoint3d& datumPosition, bool tangencyOnly)
{
    const AutoDimensionViewData* viewData = helper.context().viewData;
    if (viewData == nullptr || viewData->getDimensionPoints().empty() || viewData->loops().empty()) {
        return;
    }
    DimensionPoints datumPoints;
    // The position counts only for kDatumPoint. If no point is found there, the list stays empty
    // and a baseline starts from the first group of each loop.
    if (datum == kDatumPoint) {
        if (const auto datumPoint = findNonFungiblePoint(viewData->getPoints(), datumPosition)) {
            datumPoints = helper.getListNonFungiblePts(datumPoint);
        }
    }
    const auto& loops = viewData->loops();
    // Each entry is a list of loop indices, and all of them are walked, so congruent loops each
    // get their own dimensions. An index beyond the loops or a null loop is skipped.
    for (const auto& congruent : viewData->getUniqueLoops()) {
        for (const auto index : congruent) {
            if (index < loops.size() && loops[index]) {
                generateDimensions(helper, datum, loops[index]->points(), tangencyOnly, chain, datumPoints);
            }
        }
    }
}

KrGePoint3d viewDatumPosition(const AutoDimensionViewDataDimGeneratorContext& element)
{
    std::shared_ptr<NonFungibleDimensionPoint> datumPoint;
    // The null tests must come first, as the recipe is asked with the view taken from the view
    // data. The origin is returned unless the recipe reports a datum and also fills in the point.
    if (element.recipe != nullptr && element.viewData != nullptr &&
        element.recipe->datum(element.viewData->view(), datumPoint) && datumPoint) {
        return datumPoint->projectedPoint();
    }
    return KrGePoint3d::kOrigin;
}

}  // namespace Vemo
