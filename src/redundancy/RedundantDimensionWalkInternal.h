// The walk of the redundant dimension removal along the world axes: from a root point through chains of
// linear dimensions, across every chained view, it records for each point and each view axis the
// best-ranked dimension that fixes the point's coordinate there. Private to the remover; its tests reach it
// to compare the walk with and without the reuse of finished groups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/analysis/InterViewInfo.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class IView;
class LinearDimension;
struct NonFungibleDimensionPoint;

class RedundantDimensionAxisWalk {
public:
    using Context = AutoDimensionViewChainInfoContext<RedundantDimensionRemovalContext>;
    using Direction3d = InterViewInfo::Direction3d;

    struct Options {
        // A group of points whose walk has just finished under the same path is not walked again (see the
        // source for when that changes nothing); off, every record is expanded as it comes.
        bool reuseFinishedGroups = true;
    };

    // Over the context's views, with the cache already filled from the same context (cacheViewData).
    RedundantDimensionAxisWalk(const Context& context, InterViewInfo& cache, Options options);
    RedundantDimensionAxisWalk(const Context& context, InterViewInfo& cache);
    RedundantDimensionAxisWalk(const RedundantDimensionAxisWalk&) = delete;
    RedundantDimensionAxisWalk& operator=(const RedundantDimensionAxisWalk&) = delete;
    ~RedundantDimensionAxisWalk();

    // Walks from the root along X, Y and Z, then from every point not yet reached along its view's axes,
    // and adds every point's fixing dimensions to needed.
    void walkAlongAxes(std::set<const FungibleConstraint*>& needed);

    // How many groups were expanded, how many points they held together, and how many records were
    // finished without expanding their group.
    std::size_t expandedGroups() const { return mExpandedGroups; }
    std::size_t expandedPoints() const { return mExpandedPoints; }
    std::size_t reusedGroups() const { return mReusedGroups; }

private:
    // A point of the walk: the view (position in mViews) and the point's position in its graph.
    struct PointRef {
        std::size_t view = 0;
        std::uint32_t index = 0;
    };

    // What the walk knows of a linear dimension of a cached view.
    struct WalkDimension {
        FungibleConstraint* proposal = nullptr;
        const LinearDimension* dimension = nullptr;
        // Position among the recipe's proposals (requirements in order, alternatives in order).
        std::size_t ordinal = 0;
        std::shared_ptr<NonFungibleDimensionPoint> start;
        std::shared_ptr<NonFungibleDimensionPoint> end;
        // The measuring direction is perpendicular to the view's x axis ([0]) or y axis ([1]).
        std::array<bool, 2> perpendicularTo = {false, false};
        // Made by the aligned-dimension generator.
        bool aligned = false;
        // Whether the line between its ends is held horizontal or vertical: -1 not asked yet, else 0 or 1.
        int lineHeld = -1;
        // The last expansion that took it as a candidate.
        std::uint64_t listedBy = 0;
    };

    struct WalkView {
        std::shared_ptr<IView> view;
        InterViewInfo::DirectionMap directions = {Direction3d::None, Direction3d::None};
        InterViewInfo::Graph* graph = nullptr;
        const std::array<InterViewInfo::CoordinateMap, 2>* coordinates = nullptr;
        // Per point of the graph: the dimensions ending there (positions in mDimensions), in recipe order.
        std::vector<std::vector<std::uint32_t>> adjacency;
        // Per point and axis value (None, X, Y, Z): the group that last took the point in.
        std::vector<std::array<const void*, 4>> owners;
    };

    // The points that lie with a point along an axis value, across the views that show it: per view (in
    // context order) the view's slot of the axis and the points, in the order of the view's point list.
    struct WalkGroup {
        struct Part {
            std::size_t view = 0;
            int slot = 0;
            std::vector<std::uint32_t> points;
        };
        std::vector<Part> parts;
        // The last expansion of the group as a child: its parent record and the irregularities seen then.
        bool expandedAsChild = false;
        std::uint64_t parentSerial = 0;
        std::uint64_t childIrregularities = 0;
        // The last expansion of the group as the start of a walk: the run of walks along one axis value and
        // the irregularities seen then.
        bool expandedAsStart = false;
        std::uint64_t startRun = 0;
        std::uint64_t startIrregularities = 0;
    };

    // The entry of the walk's stack.
    struct PointWalkRecord {
        std::shared_ptr<NonFungibleDimensionPoint> point;
        WalkGroup* group = nullptr;
        bool expanded = false;
        std::uint64_t serial = 0;
        // The record whose expansion pushed this one; 0 for the start of a walk.
        std::uint64_t parentSerial = 0;
    };

    // A dimension found at a group point.
    struct DimensionCandidate {
        std::uint32_t dimension = 0;
        PointRef at;
        int slot = 0;
    };

    using GroupKey = std::vector<std::pair<std::size_t, const void*>>;

    void walkFromPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point, Direction3d axis);
    // True when the record was finished without expanding its group.
    bool reuseFinishedGroup(PointWalkRecord& record);
    // Steps of one expansion; children are the far ends to walk next.
    void expand(const PointWalkRecord& record,
                std::vector<std::pair<std::shared_ptr<NonFungibleDimensionPoint>, PointRef>>& children);
    void clearOnPath(const WalkGroup& group);
    WalkGroup& groupOf(const std::shared_ptr<NonFungibleDimensionPoint>& point, Direction3d axis);
    bool isLineHeld(WalkDimension& dimension);
    PointFixedData& node(const PointRef& point);
    std::ptrdiff_t viewIndexOf(const std::shared_ptr<IView>& view) const;

    const Context& mContext;
    InterViewInfo& mCache;
    Options mOptions;
    std::vector<WalkView> mViews;
    std::vector<WalkDimension> mDimensions;
    std::map<std::pair<int, GroupKey>, std::unique_ptr<WalkGroup>> mGroups;
    std::deque<PointWalkRecord> mStack;
    std::vector<DimensionCandidate> mCandidates;

    Direction3d mAxis = Direction3d::None;
    std::uint64_t mNextSerial = 1;
    std::uint64_t mExpansion = 0;
    // Increments whenever a point is taken in by a group other than the one that took it in before along the
    // same axis value: groups that overlap without being equal, after which no finished group is reused.
    std::uint64_t mIrregularities = 0;
    // Increments whenever a walk starts along another axis value than the walk before it.
    std::uint64_t mStartRun = 0;
    bool mWalked = false;
    // Improvements of recorded dimensions left; a ranking that runs in circles stops here instead of
    // walking for ever.
    std::uint64_t mImprovementsLeft = 0;
    std::size_t mExpandedGroups = 0;
    std::size_t mExpandedPoints = 0;
    std::size_t mReusedGroups = 0;
};

}  // namespace Vemo
