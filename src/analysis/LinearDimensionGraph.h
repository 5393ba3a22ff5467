// The graph of one view's linear dimensions: per dimension point of the view, the linear dimensions of
// the recipe that end there, and one node record per point for the walks across chained views.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"

namespace Vemo {

class IView;

// Base of the per-point records of a graph.
class GraphNodeData {
public:
    GraphNodeData() = default;
    GraphNodeData(const GraphNodeData&) = default;
    GraphNodeData& operator=(const GraphNodeData&) = default;
    virtual ~GraphNodeData() = default;
};

// What the walks along the world axes record of a point. Both arrays are indexed by the view's in-plane
// axis (0 x, 1 y): whether a walk has reached the point along that axis, and the best dimension found to
// fix it there. visitedNone marks a point reached along a world axis that neither of its view's axes
// shows; onPath marks a point while the walk's path runs through it. The pointers do not own; they point
// at proposals the graph lists (see below).
class PointFixedData : public GraphNodeData {
public:
    bool isFixed = false;
    std::array<bool, 2> isFixedAlong = {false, false};
    std::array<FungibleConstraint*, 2> fixingDimension = {nullptr, nullptr};
    bool onPath = false;
    bool visitedNone = false;
};

// Lifetime rule. The graph is a snapshot of the recipe taken when it is built: it keeps pointers to the
// view data's point list and to the recipe's requirement list (both outlive the one algorithm run that
// owns the graph), and its adjacency lists hold raw pointers to linear dimensions. So that no such
// pointer can dangle, the graph also holds a shared reference to every proposal it lists: a merge only
// moves proposals between requirements, and a requirement removed from the recipe keeps its listed
// proposals alive as long as the graph lives. After a merge or a removal the lists may therefore name a
// proposal that no longer stands where it did (or is no longer in the recipe at all); an owner that
// changes the recipe and then needs the graph again rebuilds it (InterViewInfo::cacheViewData does).
// Pointers taken from the graph (including those stored in the nodes) must not be kept beyond the
// graph's life.
template <class NodeData, class = void>
class LinearDimensionGraph {
public:
    using Points = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using Requirements = std::vector<std::shared_ptr<NonFungibleConstraint>>;
    using DimensionList = std::vector<FungibleConstraint*>;

    // An empty graph: no points, no requirements, no lists.
    LinearDimensionGraph() = default;

    // One empty list and one fresh node per point; every point's index becomes its position in the list.
    // Then every linear dimension of the view (same view object), requirements and proposals in order, is
    // appended to the list of its start point's dimension point and to that of its end point's. An end
    // whose dimension point is not one of the graph's points is not recorded. Null lists give an empty
    // graph; null points and null proposals are passed over.
    LinearDimensionGraph(const Points* viewPoints, const Requirements* recipeRequirements,
                         const std::shared_ptr<IView>& view)
        : points(viewPoints),
          requirements(recipeRequirements)
    {
        const std::size_t count = points != nullptr ? points->size() : 0;
        adjacency.resize(count);
        nodes.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if ((*points)[i]) {
                (*points)[i]->setIndex(i);
            }
        }
        if (requirements == nullptr || count == 0 || !view) {
            return;
        }
        for (const auto& requirement : *requirements) {
            if (!requirement) {
                continue;
            }
            for (const auto& proposal : requirement->fungibleConstraints()) {
                if (!proposal || proposal->type() != ConstraintType::LinearDimension || proposal->view() != view) {
                    continue;
                }
                const auto* linear = dynamic_cast<const LinearDimension*>(proposal.get());
                if (linear == nullptr) {
                    continue;
                }
                const bool atStart = record(NonFungibleDimensionPoint::get(linear->startPoint()), proposal.get());
                const bool atEnd = record(NonFungibleDimensionPoint::get(linear->endPoint()), proposal.get());
                if (atStart || atEnd) {
                    mListed.push_back(proposal);
                }
            }
        }
    }

    LinearDimensionGraph(const LinearDimensionGraph&) = default;
    LinearDimensionGraph(LinearDimensionGraph&&) = default;
    LinearDimensionGraph& operator=(const LinearDimensionGraph&) = default;
    LinearDimensionGraph& operator=(LinearDimensionGraph&&) = default;
    ~LinearDimensionGraph() = default;

    // The position of the point in the graph, or -1 when it is not one of the graph's points (a point of
    // another view, a point the graph was not built over, or any point of an empty graph).
    std::ptrdiff_t indexOf(const std::shared_ptr<NonFungibleDimensionPoint>& point) const
    {
        if (!point || points == nullptr) {
            return -1;
        }
        const auto index = point->index();
        if (index >= points->size() || (*points)[index] != point) {
            return -1;
        }
        return static_cast<std::ptrdiff_t>(index);
    }

    // The linear dimensions that end at the point; an empty list for a point that is not the graph's.
    const DimensionList& dimensionsAt(const std::shared_ptr<NonFungibleDimensionPoint>& point) const
    {
        static const DimensionList kNone;
        const std::ptrdiff_t index = indexOf(point);
        return index < 0 ? kNone : adjacency[static_cast<std::size_t>(index)];
    }

    // The point's node; null for a point that is not the graph's.
    NodeData* nodeOf(const std::shared_ptr<NonFungibleDimensionPoint>& point)
    {
        const std::ptrdiff_t index = indexOf(point);
        return index < 0 ? nullptr : &nodes[static_cast<std::size_t>(index)];
    }

    // The view's points (AutoDimensionViewData::getPoints) and the recipe's requirements; not owned.
    const Points* points = nullptr;
    const Requirements* requirements = nullptr;
    // Per point, in the order of the point list: the linear dimensions ending there (not owned).
    std::vector<DimensionList> adjacency;
    // Per point, in the same order.
    std::vector<NodeData> nodes;

private:
    bool record(const std::shared_ptr<NonFungibleDimensionPoint>& point, FungibleConstraint* dimension)
    {
        const std::ptrdiff_t index = indexOf(point);
        if (index < 0) {
            return false;
        }
        adjacency[static_cast<std::size_t>(index)].push_back(dimension);
        return true;
    }

    // Keeps every listed proposal alive for the graph's life.
    std::vector<std::shared_ptr<FungibleConstraint>> mListed;
};

}  // namespace Vemo
