// The cache that work across the chained views of one drawing builds at the start of a run: per view,
// which base-view axis each of its in-plane axes shows, its transform, a graph of its linear dimensions
// and look-ups of its dimension points by view point, by position and by x or y coordinate.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "vemo/analysis/LinearDimensionGraph.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeMatrix3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

class AutoDimensionViewData;
class DimensionRecipe;
class IView;
class IViewPoint;

class InterViewInfo {
public:
    // An axis of the base view's coordinate system: its two in-plane axes and its depth.
    enum class Direction3d : std::int32_t { None = -1, X = 0, Y = 1, Z = 2 };
    // An in-plane axis of a view.
    enum class Direction2d : std::int32_t { None = -1, X = 0, Y = 1 };

    using DirectionMap = std::array<Direction3d, 2>;
    using Graph = LinearDimensionGraph<PointFixedData>;
    using FungToNonFungPtMap =
        std::unordered_map<std::shared_ptr<IViewPoint>, std::shared_ptr<NonFungibleDimensionPoint>>;
    using PointSet = std::set<std::shared_ptr<NonFungibleDimensionPoint>>;
    using CoordinateMap = std::map<double, PointSet, DoubleComparator>;
    using ProjectedPointMap = std::map<KrGePoint3d, std::shared_ptr<NonFungibleDimensionPoint>, KrGePoint3dComparator>;
    using ViewPointsMap = std::map<std::shared_ptr<IView>, PointSet>;
    using PositionSet = std::set<KrGePoint3d, KrGePoint3dComparator>;

    // What the cache holds for one view; the elements are addressed by the constants below.
    using ViewDataTuple = std::tuple<DirectionMap, KrGeMatrix3d, std::unique_ptr<Graph>, FungToNonFungPtMap,
                                     std::array<CoordinateMap, 2>, ProjectedPointMap>;

    // [0]: the base-view axis the view's x axis shows, [1]: the one its y axis shows.
    static int const kDirectionMap = 0;
    // The view's view-to-model transform.
    static int const kPsToVmsTransform = 1;
    // The graph of the view's linear dimensions.
    static int const kGraph2dPtr = 2;
    // Each view point of the view's dimension points to its dimension point (the first one).
    static int const kFungToNonFungPtMap = 3;
    // The view's dimension points grouped by x ([0]) and by y ([1]) coordinate.
    static int const kCoordinateToPointsMap = 4;
    // The position of each dimension point to the point (the first one at a position).
    static int const kProjectedPointToNonFungPtMap = 5;

    InterViewInfo();
    InterViewInfo(const InterViewInfo&) = delete;
    InterViewInfo& operator=(const InterViewInfo&) = delete;
    ~InterViewInfo();

    // Fills the cache for every view of the context, in chain order, relative to the first base view
    // (a view without a parent view) of the context; caches nothing when the context has none.
    template <class Element>
    void cacheViewData(const AutoDimensionViewChainInfoContext<Element>& context)
    {
        std::vector<AutoDimensionViewData*> viewData;
        viewData.reserve(context.viewContexts.size());
        for (const auto& element : context.viewContexts) {
            viewData.push_back(element.viewData);
        }
        cacheViewData(viewData, context.recipe);
    }

    // The view's entry. An uncached view gets a new entry: direction map {None, None}, the default
    // matrix, an empty graph and empty look-ups.
    ViewDataTuple& cachedViewData(const std::shared_ptr<IView>& view);
    // The view's entry; for an uncached view one default entry (as above) shared by the whole process.
    const ViewDataTuple& cachedViewData(const std::shared_ptr<IView>& view) const;

    // The in-plane axis that shows d: X when d is element 0, else Y when d is element 1, else None.
    static Direction2d getDirection2d(const DirectionMap& directionMap, Direction3d d);
    static Direction2d getDirection2d(const ViewDataTuple& data, Direction3d d);
    // X or Y for a vector parallel to that axis (global tolerance), else None.
    static Direction2d getDirection2d(const KrGeVector3d& vector);
    // None for None, else the base-view axis that in-plane axis d shows.
    static Direction3d getDirection3d(const DirectionMap& directionMap, Direction2d d);
    static Direction3d getDirection3d(const ViewDataTuple& data, Direction2d d);
    // None for a zero-length vector, else X, Y or Z for the first axis it is parallel to (global
    // tolerance), else None. Only the axis counts, not its sense.
    static Direction3d getDirection3d(const KrGeVector3d& vector);
    // The unit vector of X or Y; the zero vector for None.
    static const KrGeVector3d& getVector(Direction2d d);

    // The entry's graph; an entry made without one is given an empty graph.
    static Graph& getGraph2d(ViewDataTuple& data);
    // The entry's graph, or an empty graph when the entry has none.
    static const Graph& getGraph2d(const ViewDataTuple& data);

    // The dimension points of the entry's group whose coordinate along axis (0 x, 1 y) matches that of
    // the point (a dimension point at its projectedPoint); empty when none matches, for a null point and
    // for any other axis.
    PointSet getFungiblePoints(const ViewDataTuple& data, const std::shared_ptr<NonFungibleDimensionPoint>& point,
                               int axis) const;
    PointSet getFungiblePoints(const ViewDataTuple& data, const KrGePoint3d& point, int axis) const;

    // The dimension point of the view point, or of the position (1e-6); null when none.
    static std::shared_ptr<NonFungibleDimensionPoint> getNonFungiblePoint(const ViewDataTuple& data,
                                                                          const std::shared_ptr<IViewPoint>& point);
    static std::shared_ptr<NonFungibleDimensionPoint> getNonFungiblePoint(const ViewDataTuple& data,
                                                                          const KrGePoint3d& position);

    // For every cached view (in the cache's order) with an in-plane axis that shows d, adds to out the
    // view's dimension points that lie where the point lies along that axis: the point's own group in its
    // own view, elsewhere the groups at the point carried into the view. Nothing for a null point or a
    // point without a view.
    void getInterViewPointsIncludingFungibleOnes(const std::shared_ptr<NonFungibleDimensionPoint>& point, Direction3d d,
                                                 ViewPointsMap& out) const;
    // Erases every view of the map neither of whose in-plane axes shows d (an uncached view gets its
    // default entry on the way).
    void removeViewWhere3dDirectionIsNotVisible(ViewPointsMap& points, Direction3d d);

    // The points grouped by coordinate axis (0 x, 1 y, 2 z) of their projectedPoint under a 1e-6
    // tolerance; a group keeps the value of the first point that made it. Empty for any other axis.
    CoordinateMap sortDimensionPoints(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                      int axis) const;

    // The point carried from the view from (view-to-model) into the view to (model-to-view), z set to 0
    // when flatten is set; a null view applies no transform.
    static KrGePoint3d transformPointToView(const KrGePoint3d& point, const std::shared_ptr<IView>& from,
                                            const std::shared_ptr<IView>& to, bool flatten);
    // The positions of the source points of the dimension point's view points, carried from the dimension
    // point's view into the view to (within 1e-6 they merge). Empty for a null point or a null target
    // view; a view point without a source point contributes nothing.
    static PositionSet transformPointToView(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                            const std::shared_ptr<IView>& to, bool flatten);

    // True for a view without a parent view; false for a null view.
    static bool isBaseView(const std::shared_ptr<IView>& view);

private:
    void cacheViewData(const std::vector<AutoDimensionViewData*>& viewData, DimensionRecipe* recipe);

    static ViewDataTuple makeDefaultTuple();
    static DirectionMap getDirectionMap(const std::shared_ptr<IView>& view, const KrGeMatrix3d& matrix);
    static void updateFungToNonFungPtMap(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points,
                                         FungToNonFungPtMap& map);

    std::map<std::shared_ptr<IView>, ViewDataTuple> mCache;
};

}  // namespace Vemo
