// The per-view working data and the chain of it: readers, writers and the back-links of view points.
#include "vemo/engine/model/ViewData.h"

#include <algorithm>
#include <list>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

// The curve getters return references, so the answer for a missing view has to be an object that
// outlives the call.
const std::vector<std::shared_ptr<IViewCurve>> kNoCurves;

// Holds at least one view point and no null one.
bool hasUsableViewPoints(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    // The empty case needs its own test, because none_of is true for an empty range.
    if (!point || point->fungiblePoints().empty()) {
        return false;
    }
    const auto& viewPoints = point->fungiblePoints();
    return std::none_of(viewPoints.begin(), viewPoints.end(), [](const auto& viewPoint) { return !viewPoint; });
}

void linkViewPoints(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    // The point itself must not be null here; both callers check that first.
    for (const auto& viewPoint : point->fungiblePoints()) {
        NonFungibleDimensionPoint::set(viewPoint, point);
    }
}

// Removes the first entry whose first view point lies at the position.
void removeFirstAt(std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points, const KrGePoint3d& position)
{
    // Only the front view point is compared, so an entry whose second view point lies at the
    // position is not a match. Null entries and entries without view points are passed over.
    const auto found = std::find_if(points.begin(), points.end(), [&position](const auto& point) {
        return point && !point->fungiblePoints().empty() && point->fungiblePoints().front() &&
               point->fungiblePoints().front()->position() == position;
    });
    // Without a match the list stays as it is; otherwise the remaining entries keep their order.
    if (found != points.end()) {
        points.erase(found);
    }
}

}  // namespace

AutoDimensionViewData::AutoDimensionViewData() = default;

AutoDimensionViewData::AutoDimensionViewData(const std::shared_ptr<IView>& view) : mView(view) {}

AutoDimensionViewData::~AutoDimensionViewData() = default;

const std::vector<std::shared_ptr<IViewCurve>>& AutoDimensionViewData::getEdges() const
{
    return mView ? mView->edges() : kNoCurves;
}

const std::vector<std::shared_ptr<IViewCurve>>& AutoDimensionViewData::getSpecialEdges() const
{
    return mView ? mView->specialEdges() : kNoCurves;
}

bool AutoDimensionViewData::isValid() const
{
    if (!mView) {
        return false;
    }
    // An empty list passes, so a view without dimension points is valid. The entries of mPoints
    // are not examined.
    return std::all_of(mDimensionPoints.begin(), mDimensionPoints.end(), hasUsableViewPoints);
}

void AutoDimensionViewData::addDimensionPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    mDimensionPoints.push_back(point);
    // Keeps mPoints a superset of mDimensionPoints. A separate addPoint for the same point would
    // list it there twice.
    addPoint(point);
}

void AutoDimensionViewData::addPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    // A null point is still stored; it is only left out of the linking.
    mPoints.push_back(point);
    if (point) {
        linkViewPoints(point);
    }
}

void AutoDimensionViewData::removeDimensionPoint(const KrGePoint3d& position)
{
    // The point stays in mPoints and its view points keep their back-links; removing it from both
    // lists takes removePoint as well.
    removeFirstAt(mDimensionPoints, position);
}

void AutoDimensionViewData::removePoint(const KrGePoint3d& position)
{
    removeFirstAt(mPoints, position);
}

void AutoDimensionViewData::addLoop(const std::shared_ptr<Loop>& loop)
{
    mLoops.push_back(loop);
}

void AutoDimensionViewData::setLoops(std::vector<std::shared_ptr<Loop>>&& loops)
{
    // Replaces the loops, where addLoop appends. The lists kept per loop or by loop index are not
    // touched, so they have to be set again to match new loops.
    mLoops = std::move(loops);
    // A moved-from vector has an unspecified content by the standard; clearing it leaves the
    // caller with an empty list for certain.
    loops.clear();
}

void AutoDimensionViewData::setUniqueSectionInLoops(std::vector<UniqueSectionInLoop>&& sections)
{
    mUniqueSectionInLoops = std::move(sections);
    sections.clear();
}

void AutoDimensionViewData::setUniqueLoops(std::vector<std::vector<uint32_t>>&& uniqueLoops)
{
    // The loop indices are stored without being checked against the number of loops.
    mUniqueLoops = std::move(uniqueLoops);
    uniqueLoops.clear();
}

void AutoDimensionViewData::setLoopSymmetryInfo(std::vector<unsigned char>&& symmetryInfo)
{
    mLoopSymmetryInfo = std::move(symmetryInfo);
    symmetryInfo.clear();
}

void AutoDimensionViewData::setColinearLines(const std::shared_ptr<ColinearLinesGroup>& colinearLines)
{
    mColinearLines = colinearLines;
}

void AutoDimensionViewData::setFixedPoints(const DimensionPoints& fixedPoints)
{
    // Duplicates are not filtered: a call with two points followed by one with three leaves five
    // entries, even if some are the same.
    mFixedPoints.insert(mFixedPoints.end(), fixedPoints.begin(), fixedPoints.end());
}

void AutoDimensionViewData::setDatumsFromFixedPoints(const std::vector<DatumPair>& datums)
{
    mDatumsFromFixedPoints.insert(mDatumsFromFixedPoints.end(), datums.begin(), datums.end());
}

void AutoDimensionViewData::setViewRaster(std::shared_ptr<const ViewRaster> raster)
{
    // Replaces an earlier raster; copies of this record share the one object, which is const and
    // so cannot be changed through them.
    mViewRaster = std::move(raster);
}

void AutoDimensionViewData::postDeserialize()
{
    // Walking mPoints is enough, since addDimensionPoint puts its points there too. A point with
    // no view points or with a null one is skipped as a whole.
    for (const auto& point : mPoints) {
        if (hasUsableViewPoints(point)) {
            linkViewPoints(point);
        }
    }
}

AutoDimensionViewChainInfo::AutoDimensionViewChainInfo(const std::shared_ptr<IView>& view)
{
    std::list<std::shared_ptr<IView>> chain;
    viewChain(view, chain);
    // The chain's length is known by now, so the records are built in place without the vector
    // having to grow.
    viewData.reserve(chain.size());
    for (const auto& chainView : chain) {
        viewData.emplace_back(chainView);
    }
}

}  // namespace Vemo
