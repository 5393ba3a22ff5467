// The inter-view cache: direction maps, transforms, linear-dimension graphs and point look-ups per view.
#include "vemo/analysis/InterViewInfo.h"

#include <cmath>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

// The tolerance of every coordinate and position look-up of the cache.
constexpr double kPointTolerance = 1e-6;

// The group of the map whose key matches the value: the first key that does not order before it, when it
// lies within the map's tolerance of the value (or equals it); null when there is none.
const InterViewInfo::PointSet* matchingGroup(const InterViewInfo::CoordinateMap& map, double value)
{
    // With keys 1 and 5, a value of 3 lands on key 5, which is 2 away. The lower bound alone is
    // therefore no match, and the distance has to be checked as well.
    const auto found = map.lower_bound(value);
    if (found == map.end()) {
        return nullptr;
    }
    // The equality test is needed for infinite values: infinity minus infinity is not a number and
    // would fail the tolerance test.
    if (found->first == value || std::fabs(found->first - value) <= map.key_comp().tolerance) {
        return &found->second;
    }
    return nullptr;
}

// Any axis other than 0 or 1 reads z, so callers must reject invalid axes before they get here.
double coordinate(const KrGePoint3d& point, int axis)
{
    return axis == 0 ? point.x : axis == 1 ? point.y : point.z;
}

}  // namespace

InterViewInfo::InterViewInfo() = default;
InterViewInfo::~InterViewInfo() = default;

InterViewInfo::ViewDataTuple InterViewInfo::makeDefaultTuple()
{
    ViewDataTuple data;
    // The directions must be set explicitly: a value-initialised Direction3d is 0, which is X, and
    // an uncached view would then claim to show X on both axes.
    std::get<kDirectionMap>(data) = {Direction3d::None, Direction3d::None};
    std::get<kGraph2dPtr>(data) = std::make_unique<Graph>();
    return data;
}

void InterViewInfo::cacheViewData(const std::vector<AutoDimensionViewData*>& viewData, DimensionRecipe* recipe)
{
    std::shared_ptr<IView> baseView;
    // Only the first base view in chain order sets the common frame; a later one is cached like
    // any other view, relative to the first.
    for (const AutoDimensionViewData* data : viewData) {
        if (data != nullptr && isBaseView(data->view())) {
            baseView = data->view();
            break;
        }
    }
    if (!baseView) {
        return;
    }
    // This matrix takes model directions into the first base view's axes. Using it for every view
    // is what makes the direction maps of different views comparable.
    const KrGeMatrix3d baseModelToView = baseView->modelToViewTransform();
    const DimensionRecipe::RequirementList* requirements = recipe != nullptr ? &recipe->getDimensions() : nullptr;

    for (const AutoDimensionViewData* data : viewData) {
        if (data == nullptr || !data->view()) {
            continue;
        }
        const std::shared_ptr<IView>& view = data->view();
        // The entry is filled in place through this reference, and the steps below write to
        // separate elements of it.
        ViewDataTuple& entry = cachedViewData(view);
        std::get<kDirectionMap>(entry) = getDirectionMap(view, baseModelToView);
        std::get<kPsToVmsTransform>(entry) = view->viewToModelTransform();
        std::get<kGraph2dPtr>(entry) = std::make_unique<Graph>(&data->getPoints(), requirements, view);

        const auto& dimensionPoints = data->getDimensionPoints();
        auto& coordinateMaps = std::get<kCoordinateToPointsMap>(entry);
        coordinateMaps[0] = sortDimensionPoints(dimensionPoints, 0);
        coordinateMaps[1] = sortDimensionPoints(dimensionPoints, 1);

        updateFungToNonFungPtMap(dimensionPoints, std::get<kFungToNonFungPtMap>(entry));

        auto& byPosition = std::get<kProjectedPointToNonFungPtMap>(entry);
        for (const auto& point : dimensionPoints) {
            if (point) {
                byPosition.emplace(point->projectedPoint(), point);
            }
        }
    }
}

InterViewInfo::ViewDataTuple& InterViewInfo::cachedViewData(const std::shared_ptr<IView>& view)
{
    // Looking up first means that a default tuple, with its allocated graph, is built only on a
    // miss. Nodes of a std::map do not move, so the returned reference stays valid when other
    // views are added.
    auto found = mCache.find(view);
    if (found == mCache.end()) {
        found = mCache.emplace(view, makeDefaultTuple()).first;
    }
    return found->second;
}

const InterViewInfo::ViewDataTuple& InterViewInfo::cachedViewData(const std::shared_ptr<IView>& view) const
{
    // A const cache cannot add an entry, and the tuple cannot be copied because it owns its graph
    // through a unique_ptr. A static default allows a reference to be returned on a miss.
    static const ViewDataTuple kDefault = makeDefaultTuple();
    const auto found = mCache.find(view);
    return found == mCache.end() ? kDefault : found->second;
}

InterViewInfo::DirectionMap InterViewInfo::getDirectionMap(const std::shared_ptr<IView>& view,
                                                           const KrGeMatrix3d& matrix)
{
    if (!view) {
        return {Direction3d::None, Direction3d::None};
    }
    const KrGeVector3d viewing = view->cameraTarget() - view->cameraPosition();
    KrGeVector3d up = view->cameraUpVector();
    // For a camera looking along (0, 0, -1) with up (0, 1, 0), the product is (1, 0, 0). A side
    // view looking along (-1, 0, 0) with up (0, 0, 1) gives right (0, 1, 0), so under an identity
    // matrix its map is {Y, Z}: its x axis shows Y and its y axis shows Z.
    KrGeVector3d right = viewing.crossProduct(up);
    right.transformBy(matrix);
    up.transformBy(matrix);
    return {getDirection3d(right), getDirection3d(up)};
}

InterViewInfo::Direction2d InterViewInfo::getDirection2d(const DirectionMap& directionMap, Direction3d d)
{
    // Element 0 is tested first, so X wins if both elements hold d.
    if (directionMap[0] == d) {
        return Direction2d::X;
    }
    if (directionMap[1] == d) {
        return Direction2d::Y;
    }
    return Direction2d::None;
}

InterViewInfo::Direction2d InterViewInfo::getDirection2d(const ViewDataTuple& data, Direction3d d)
{
    return getDirection2d(std::get<kDirectionMap>(data), d);
}

InterViewInfo::Direction2d InterViewInfo::getDirection2d(const KrGeVector3d& vector)
{
    if (vector.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
        return Direction2d::X;
    }
    if (vector.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
        return Direction2d::Y;
    }
    return Direction2d::None;
}

InterViewInfo::Direction3d InterViewInfo::getDirection3d(const DirectionMap& directionMap, Direction2d d)
{
    switch (d) {
    case Direction2d::X:
        return directionMap[0];
    case Direction2d::Y:
        return directionMap[1];
    default:
        return Direction3d::None;
    }
}

InterViewInfo::Direction3d InterViewInfo::getDirection3d(const ViewDataTuple& data, Direction2d d)
{
    return getDirection3d(std::get<kDirectionMap>(data), d);
}

InterViewInfo::Direction3d InterViewInfo::getDirection3d(const KrGeVector3d& vector)
{
    // A vector without length has no direction, so it is settled before the parallel tests. It
    // occurs when the camera's up vector is parallel to its viewing direction, which makes the
    // cross product zero.
    if (vector.isZeroLength(KrGeContext::gTol)) {
        return Direction3d::None;
    }
    if (vector.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
        return Direction3d::X;
    }
    if (vector.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
        return Direction3d::Y;
    }
    if (vector.isParallelTo(KrGeVector3d::kZAxis, KrGeContext::gTol)) {
        return Direction3d::Z;
    }
    return Direction3d::None;
}

const KrGeVector3d& InterViewInfo::getVector(Direction2d d)
{
    switch (d) {
    case Direction2d::X:
        return KrGeVector3d::kXAxis;
    case Direction2d::Y:
        return KrGeVector3d::kYAxis;
    default:
        return KrGeVector3d::kIdentity;
    }
}

InterViewInfo::Graph& InterViewInfo::getGraph2d(ViewDataTuple& data)
{
    auto& graph = std::get<kGraph2dPtr>(data);
    // The pointer can be null in a tuple that was not made by makeDefaultTuple; filling it here
    // lets callers always get a reference.
    if (!graph) {
        graph = std::make_unique<Graph>();
    }
    return *graph;
}

const InterViewInfo::Graph& InterViewInfo::getGraph2d(const ViewDataTuple& data)
{
    // A const entry cannot be given a graph of its own, so entries without one share this empty
    // graph.
    static const Graph kEmpty;
    const auto& graph = std::get<kGraph2dPtr>(data);
    return graph ? *graph : kEmpty;
}

InterViewInfo::PointSet InterViewInfo::getFungiblePoints(const ViewDataTuple& data,
                                                         const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                                         int axis) const
{
    if (!point) {
        return {};
    }
    return getFungiblePoints(data, point->projectedPoint(), axis);
}

InterViewInfo::PointSet InterViewInfo::getFungiblePoints(const ViewDataTuple& data, const KrGePoint3d& point,
                                                         int axis) const
{
    // The axis also indexes the two-element array of coordinate maps, so this test must come
    // before the access. There is no grouping by z in the cache.
    if (axis != 0 && axis != 1) {
        return {};
    }
    const PointSet* group = matchingGroup(std::get<kCoordinateToPointsMap>(data)[axis], coordinate(point, axis));
    // The group is returned as a copy, so changing the result leaves the cache untouched.
    return group != nullptr ? *group : PointSet();
}

std::shared_ptr<NonFungibleDimensionPoint> InterViewInfo::getNonFungiblePoint(const ViewDataTuple& data,
                                                                              const std::shared_ptr<IViewPoint>& point)
{
    const auto& map = std::get<kFungToNonFungPtMap>(data);
    const auto found = map.find(point);
    return found == map.end() ? nullptr : found->second;
}

std::shared_ptr<NonFungibleDimensionPoint> InterViewInfo::getNonFungiblePoint(const ViewDataTuple& data,
                                                                              const KrGePoint3d& position)
{
    const auto& map = std::get<kProjectedPointToNonFungPtMap>(data);
    const auto found = map.find(position);
    return found == map.end() ? nullptr : found->second;
}

// Matching is by one coordinate only. If the base view's map is {X, Y} and a side view's is {Y,
// Z}, then for Y the base view is searched by its y coordinate and the side view by its x
// coordinate.
void InterViewInfo::getInterViewPointsIncludingFungibleOnes(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                                            Direction3d d, ViewPointsMap& out) const
{
    if (!point) {
        return;
    }
    const std::shared_ptr<IView> ownView = point->view();
    if (!ownView) {
        return;
    }
    for (const auto& [view, data] : mCache) {
        const DirectionMap& directions = std::get<kDirectionMap>(data);
        if (directions[0] != d && directions[1] != d) {
            continue;
        }
        // k serves twice: as the index of the coordinate map and as the coordinate read from each
        // position. Both must refer to the same in-plane axis.
        const int k = directions[0] == d ? 0 : 1;
        // The view gets its key in out even when no group matches below, so an empty set means
        // that the view shows d but has no point there. Sets already in out are added to, not
        // replaced.
        PointSet& found = out[view];

        PositionSet positions{KrGePoint3dComparator(kPointTolerance)};
        if (view == ownView) {
            positions.insert(point->projectedPoint());
        } else {
            // One dimension point can land at several positions in another view, since each of its
            // view points is carried over separately. Every position may hit a different group,
            // and the set merges points found twice.
            positions = transformPointToView(point, view, true);
        }
        const CoordinateMap& groups = std::get<kCoordinateToPointsMap>(data)[k];
        for (const KrGePoint3d& position : positions) {
            if (const PointSet* group = matchingGroup(groups, coordinate(position, k))) {
                found.insert(group->begin(), group->end());
            }
        }
    }
}

void InterViewInfo::removeViewWhere3dDirectionIsNotVisible(ViewPointsMap& points, Direction3d d)
{
    for (auto it = points.begin(); it != points.end();) {
        // The non-const look-up gives an unknown view the map {None, None}, so such a view is
        // erased when d is X, Y or Z.
        const DirectionMap& directions = std::get<kDirectionMap>(cachedViewData(it->first));
        if (directions[0] != d && directions[1] != d) {
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns and increments only when it keeps the entry.
            it = points.erase(it);
        } else {
            ++it;
        }
    }
}

InterViewInfo::CoordinateMap
InterViewInfo::sortDimensionPoints(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                   int axis) const
{
    CoordinateMap groups{DoubleComparator(kPointTolerance)};
    if (axis < 0 || axis > 2) {
        return groups;
    }
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        // Values are compared with the key of a group, not with its latest member, so the result
        // depends on the order. Given 2.0, 2.0000005 and 2.0000015, the second joins the group at
        // 2.0, while the third is 1.5e-6 from that key and starts its own group.
        const double value = coordinate(point->projectedPoint(), axis);
        auto found = groups.lower_bound(value);
        if (found == groups.end() ||
            !(found->first == value || std::fabs(found->first - value) <= groups.key_comp().tolerance)) {
            // The lower bound is also the place where the new key belongs, so it is passed as the
            // hint and a second search is avoided.
            found = groups.emplace_hint(found, value, PointSet());
        }
        found->second.insert(point);
    }
    return groups;
}

KrGePoint3d InterViewInfo::transformPointToView(const KrGePoint3d& point, const std::shared_ptr<IView>& from,
                                                const std::shared_ptr<IView>& to, bool flatten)
{
    KrGePoint3d result = point;
    if (from) {
        result.transformBy(from->viewToModelTransform());
    }
    if (to) {
        result.transformBy(to->modelToViewTransform());
    }
    // Depth is dropped only after both transforms, because z in one view can become x or y in
    // another; clearing it earlier would move the point. With two null views, (1, 2, 5) simply
    // becomes (1, 2, 0).
    if (flatten) {
        result.z = 0.0;
    }
    return result;
}

InterViewInfo::PositionSet InterViewInfo::transformPointToView(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                                               const std::shared_ptr<IView>& to, bool flatten)
{
    PositionSet positions{KrGePoint3dComparator(kPointTolerance)};
    if (!point || !to) {
        return positions;
    }
    const std::shared_ptr<IView> from = point->view();
    if (!from) {
        return positions;
    }
    for (const auto& viewPoint : point->fungiblePoints()) {
        if (!viewPoint) {
            continue;
        }
        // The position is taken from the source geometry, not from projectedPoint, and is read in
        // the coordinates of the view from, whose view-to-model transform is applied first.
        const auto source = IViewPoint::cast(viewPoint->sourceGeometry());
        if (!source) {
            continue;
        }
        positions.insert(transformPointToView(source->position(), from, to, flatten));
    }
    return positions;
}

bool InterViewInfo::isBaseView(const std::shared_ptr<IView>& view)
{
    return view && !view->parentView();
}

void InterViewInfo::updateFungToNonFungPtMap(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                             FungToNonFungPtMap& map)
{
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        for (const auto& viewPoint : point->fungiblePoints()) {
            // Null view points are kept out of the map, so getNonFungiblePoint finds no entry from
            // here for a null view point. When two dimension points share a view point, emplace
            // keeps the earlier one.
            if (viewPoint) {
                map.emplace(viewPoint, point);
            }
        }
    }
}

}  // namespace Vemo
