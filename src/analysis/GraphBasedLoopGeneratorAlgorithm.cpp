// The graph walk over dimension points and the graph-based loop generator.
#include "vemo/analysis/GraphBasedLoopGeneratorAlgorithm.h"

#include <deque>

#include "vemo/analysis/LoopCellmapUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

// Splits a view's dimension points into connected groups and makes one loop of each. The generator
// holds the state of the walk: the points, a map from view points back to them, the visited marks
// and the components found so far. The algorithm builds a new generator per view, stores its loops
// in the view data, then draws one cellmap per loop at the view's cell size. The comparison of
// loops and the symmetry step run last, because they take both the stored loops and those
// cellmaps.
GraphBasedLoopGenerator::GraphBasedLoopGenerator(const Points& givenPoints) : points(givenPoints), pointMap(points)
{
    // A null entry joins no component: it has no view points to walk from.
    for (const auto& point : points) {
        if (point) {
            visited.emplace(point, false);
        }
    }
}

// Members are initialised in declaration order, so points must stay declared before pointMap,
// which is built from this object's own list.
GraphBasedLoopGenerator::GraphBasedLoopGenerator(const GraphBasedLoopGenerator& other)
    : points(other.points),
      pointMap(points),
      visited(other.visited),
      components(other.components)
{}

// The map is rebuilt from the points already moved into this object; other.points has given up its
// contents by then.
GraphBasedLoopGenerator::GraphBasedLoopGenerator(GraphBasedLoopGenerator&& other)
    : points(std::move(other.points)),
      pointMap(points),
      visited(std::move(other.visited)),
      components(std::move(other.components))
{}

GraphBasedLoopGenerator::~GraphBasedLoopGenerator() = default;

std::vector<std::shared_ptr<Loop>> GraphBasedLoopGenerator::findLoops()
{
    // Every point is offered as a start, but one that an earlier walk reached returns at once, so
    // each component is opened by its first point in the list.
    for (const auto& point : points) {
        depthFirstVisit(point);
    }
    std::vector<std::shared_ptr<Loop>> loops;
    loops.reserve(components.size());
    for (const auto& component : components) {
        loops.push_back(std::make_shared<Loop>(component));
    }
    return loops;
}

void GraphBasedLoopGenerator::depthFirstVisit(const std::shared_ptr<NonFungibleDimensionPoint>& start)
{
    const auto startEntry = visited.find(start);
    if (startEntry == visited.end() || startEntry->second) {
        return;
    }
    // The start is marked and stored before the walk, so its own pop below does not add it a
    // second time.
    startEntry->second = true;
    components.push_back(Points{start});

    // A point may be pushed more than once; only its first pop adds it to the component.
    std::deque<std::shared_ptr<NonFungibleDimensionPoint>> stack{start};
    while (!stack.empty()) {
        const std::shared_ptr<NonFungibleDimensionPoint> current = stack.back();
        stack.pop_back();
        const auto currentEntry = visited.find(current);
        // Marking happens on the pop, not on the push. With A joined to B and C, and B joined to
        // C, popping A pushes B and C; popping C adds it and pushes B again; the first pop of B
        // adds it and the second finds it visited. The component is A, C, B.
        if (currentEntry != visited.end() && !currentEntry->second) {
            currentEntry->second = true;
            components.back().push_back(current);
        }
        // All view points of the dimension point are followed, so curves that end at different
        // view points of it fall in one component even when no curve joins them directly.
        for (const auto& viewPoint : current->fungiblePoints()) {
            if (!viewPoint) {
                continue;
            }
            for (const auto& curve : viewPoint->curves()) {
                if (!curve) {
                    continue;
                }
                for (const auto& reached : getPointsFromCurve(curve)) {
                    if (!reached || reached == viewPoint) {
                        continue;
                    }
                    const auto next = pointMap.nonFungiblePoint(reached);
                    if (!next || next == current) {
                        continue;
                    }
                    const auto nextEntry = visited.find(next);
                    if (nextEntry == visited.end() || nextEntry->second) {
                        continue;
                    }
                    stack.push_back(next);
                }
            }
        }
    }
}

std::vector<std::shared_ptr<IViewPoint>>
GraphBasedLoopGenerator::getPointsFromCurve(const std::shared_ptr<IViewCurve>& curve)
{
    std::vector<std::shared_ptr<IViewPoint>> result;
    if (!curve) {
        return result;
    }
    if (curve->startPoint()) {
        result.push_back(curve->startPoint());
    }
    if (curve->endPoint()) {
        result.push_back(curve->endPoint());
    }
    if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve)) {
        if (arc->centerPoint()) {
            result.push_back(arc->centerPoint());
        }
    } else if (const auto ellipse = std::dynamic_pointer_cast<IViewEllipticalArc>(curve)) {
        if (ellipse->centerPoint()) {
            result.push_back(ellipse->centerPoint());
        }
    } else if (const auto spline = std::dynamic_pointer_cast<IViewSpline>(curve)) {
        // A spline defined by control points connects through its ends only. Fit points are added
        // unfiltered, so the list can hold null entries and repeat the ends; the caller skips the
        // nulls and tolerates repeats.
        if (!spline->isDefinedByControlPoints()) {
            result.insert(result.end(), spline->fitPoints().begin(), spline->fitPoints().end());
        }
    }
    return result;
}

GraphBasedLoopGeneratorAlgorithm::GraphBasedLoopGeneratorAlgorithm(Context context)
    : IDimensionLoopGeneratorAlgorithm(std::move(context))
{}

GraphBasedLoopGeneratorAlgorithm::~GraphBasedLoopGeneratorAlgorithm() = default;

bool GraphBasedLoopGeneratorAlgorithm::execute()
{
    for (const ViewDimensionLoopGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        AutoDimensionViewData& viewData = *element.viewData;
        GraphBasedLoopGenerator generator(viewData.getDimensionPoints());
        viewData.setLoops(generator.findLoops());

        // The cell size of the view's one raster.
        const Trell::Resolution resolution(renewViewRaster(viewData).cellSize, Trell::kMapStrategyDefault,
                                           Trell::kBBoxStrategyDefault);
        // Holds one cellmap per loop in the order of viewData.loops(), so equal indices mean the
        // same loop. Both branches below must therefore add exactly one entry.
        LoopCellmaps loopCellmaps;
        loopCellmaps.reserve(viewData.loops().size());
        for (const auto& loop : viewData.loops()) {
            if (!loop->curves().empty()) {
                loopCellmaps.push_back(getCellmap(resolution, loop->curves()));
                continue;
            }
            // A loop without curves: one cell at its first point. Every component holds a point.
            const KrGePoint3d at = loop->points().front()->projectedPoint();
            std::vector<Trell::AliveCell> cell;
            Trell::CellmapUtils::addAliveCell(cell, at.x, at.y, Trell::Cell(CellFlags::kSample));
            loopCellmaps.push_back(std::make_shared<Trell::Cellmap>(resolution, cell, false));
        }
        computeUniqueLoops(viewData, loopCellmaps);
        computeLoopSymmetryInfo(viewData, loopCellmaps);
    }
    return true;
}

std::string GraphBasedLoopGeneratorAlgorithmDef::description()
{
    return "GraphBasedLoopGeneratorAlgorithm";
}

}  // namespace Vemo
