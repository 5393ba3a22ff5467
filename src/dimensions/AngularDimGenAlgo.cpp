// The angular dimension generator and its definition's factory.
#include "vemo/dimensions/AngularDimGenAlgo.h"

#include <cstdint>
#include <deque>
#include <map>
#include <unordered_set>
#include <utility>

#include "vemo/dimensions/GeneratorRunInternal.h"
#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/DimensionCreationUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// The priority of a run without settings.
constexpr std::int64_t kDefaultPriority = 1;
// Measured angles this close share one bucket.
constexpr double kAngleTolerance = 1e-6;

// Null for anything but a line segment. Lines accepted by qualifyingLine have passed this test,
// which is why generateForLoop uses their segments without testing again.
const KrGeLineSeg3d* lineSegmentOf(const IViewCurve& curve)
{
    return isLineSegment(curve.curve()) ? dynamic_cast<const KrGeLineSeg3d*>(curve.curve()) : nullptr;
}

// The curve as a line that can carry an angle: a view line with straight geometry and both end points,
// longer than the threshold (a line of exactly the threshold is too short).
std::shared_ptr<IViewLine> qualifyingLine(const std::shared_ptr<IViewCurve>& curve, double threshold)
{
    // The cast of an empty pointer is empty, so null curves in a loop are rejected here together
    // with curves that are not view lines.
    auto line = std::dynamic_pointer_cast<IViewLine>(curve);
    if (!line || lineSegmentOf(*line) == nullptr || !line->startPoint() || !line->endPoint()) {
        return nullptr;
    }
    if (line->startPoint()->position().distanceTo(line->endPoint()->position()) <= threshold) {
        return nullptr;
    }
    return line;
}

// Compares by identity: another view point at the same position does not count as held, and a null
// view point is never held.
bool holdsViewPoint(const NonFungibleDimensionPoint& point, const std::shared_ptr<IViewPoint>& viewPoint)
{
    if (!viewPoint) {
        return false;
    }
    for (const auto& held : point.fungiblePoints()) {
        if (held == viewPoint) {
            return true;
        }
    }
    return false;
}

}  // namespace

AngularDimGenAlgo::AngularDimGenAlgo(Context context) : IAutoDimensionGeneratorAlgorithm(std::move(context)) {}

AngularDimGenAlgo::~AngularDimGenAlgo() = default;

bool AngularDimGenAlgo::execute()
{
    // The 1.0 is only a starting value; the length threshold is replaced from each view's own
    // recipe before any of its loops is handled.
    RunValues values{GeneratorRun::toleranceOf(*this), GeneratorRun::priorityOf(*this, kDefaultPriority), 1.0};

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (isDimensionLimitreached(element)) {
            return true;
        }
        if (element.viewData == nullptr) {
            continue;
        }
        const auto& loops = element.viewData->loops();
        if (loops.empty()) {
            continue;
        }
        // The limit test passed, so the element has its recipe.
        values.lengthThreshold = element.recipe->settings().angularDimEdgeLengthThreshold;
        // Every loop of every group is dimensioned, not only the first of a group.
        for (const auto& group : element.viewData->getUniqueLoops()) {
            for (const std::uint32_t index : group) {
                if (index >= loops.size() || !loops[index]) {
                    continue;
                }
                if (!generateForLoop(*loops[index], values, element)) {
                    return true;
                }
            }
        }
    }
    return true;
}

// Works in two stages: it first collects the angles of the whole loop in buckets, then adds them
// to the recipe. Adding them as they are found would lose the ascending order, and with it the
// rule that small angles are proposed first when the limit cuts the list short.
bool AngularDimGenAlgo::generateForLoop(const Loop& loop, const RunValues& values,
                                        AutoDimensionViewDataDimGeneratorContext& element)
{
    PointIndex index;
    for (const auto& point : loop.points()) {
        if (!point) {
            continue;
        }
        for (const auto& viewPoint : point->fungiblePoints()) {
            if (viewPoint) {
                // Leads from a view point back to the dimension point holding it, which
                // neighbourLines needs at each step. If two dimension points hold the same view
                // point, emplace keeps the first.
                index.emplace(viewPoint.get(), point);
            }
        }
    }

    std::map<double, std::vector<std::shared_ptr<AngularDimension>>, DoubleComparator> buckets{
        DoubleComparator(kAngleTolerance)};
    for (const auto& curve : loop.curves()) {
        const auto line = qualifyingLine(curve, values.lengthThreshold);
        if (!line) {
            continue;
        }
        const KrGeLineSeg3d* segment = lineSegmentOf(*line);
        // Only the line the search starts from must be inclined. A neighbour may be horizontal or
        // vertical, so an inclined edge still gets its angle to a level base.
        if (isHorizontalLineSeg(segment) || isVerticalLineSeg(segment)) {
            continue;
        }
        auto neighbours = neighbourLines(line, true, index, values.tol);
        const auto atEnd = neighbourLines(line, false, index, values.tol);
        neighbours.insert(neighbours.end(), atEnd.begin(), atEnd.end());

        for (const auto& candidate : neighbours) {
            const auto neighbour = qualifyingLine(candidate, values.lengthThreshold);
            // Parallel lines enclose no angle. The null test has to come first, as the neighbour's
            // segment is dereferenced in the same condition.
            if (!neighbour || segment->isParallelTo(*lineSegmentOf(*neighbour), values.tol)) {
                continue;
            }
            auto dimension = std::make_shared<AngularDimension>(line, neighbour);
            dimension->setFootPrint(AngularDimGenAlgoDef::footPrint());
            dimension->setPriority(values.priority);
            auto& bucket = buckets[dimension->measuringAngle()];
            bool known = false;
            for (const auto& collected : bucket) {
                // The same pair can turn up again, when both lines are inclined and each finds the
                // other, or when a walk meets a line twice. Comparing within one bucket is enough,
                // since equal dimensions measure the same angle.
                known = known || collected->isEqual(*dimension);
            }
            if (!known) {
                bucket.push_back(std::move(dimension));
            }
        }
    }

    for (const auto& [angle, dimensions] : buckets) {
        (void)angle;
        for (const auto& dimension : dimensions) {
            element.recipe->addDimension(dimension, nullptr);
            // Tested after each addition, so the larger angles still waiting are dropped once the
            // limit is reached.
            if (isDimensionLimitreached(element)) {
                return false;
            }
        }
    }
    return true;
}

// The flag tells which end of a curve the walk leaves by. For a line, a rounding arc and a second
// line, the walk finds the arc at the first line's end, queues it with its far end, and there
// collects the second line.
std::vector<std::shared_ptr<IViewLine>> AngularDimGenAlgo::neighbourLines(const std::shared_ptr<IViewCurve>& line,
                                                                          bool atStart, const PointIndex& index,
                                                                          const KrGeTol& tol)
{
    std::vector<std::shared_ptr<IViewLine>> found;
    // Breadth first: (curve, whether the walk goes on from its start point).
    std::deque<std::pair<std::shared_ptr<IViewCurve>, bool>> queue{{line, atStart}};
    // Stops the walk from circling in a closed chain of tangential curves. A curve may be queued
    // more than once but is expanded once. The set belongs to this call, so the walks from a
    // line's two ends do not affect each other.
    std::unordered_set<const IViewCurve*> visited;
    while (!queue.empty()) {
        // The pair is copied on purpose: pop_front destroys the queue's element, and a reference
        // to it would dangle.
        const auto [curve, fromStart] = queue.front();
        queue.pop_front();
        if (!visited.insert(curve.get()).second) {
            continue;
        }
        const std::shared_ptr<IViewPoint>& end = fromStart ? curve->startPoint() : curve->endPoint();
        if (!end) {
            // Leaves the loop altogether, so curves still queued are not walked; the lines found
            // so far are returned.
            break;
        }
        const auto known = index.find(end.get());
        if (known == index.end()) {
            // A point outside the loop's dimension points ends the walk.
            break;
        }
        const auto& point = known->second;
        const KrGePoint3d at = point->projectedPoint();
        for (const auto& edge : point->edges()) {
            if (!edge || edge == curve) {
                continue;
            }
            // A line is collected whatever its direction or length, and it is not queued, so the
            // walk does not go on past it. The caller sorts out short and parallel ones.
            if (auto neighbour = std::dynamic_pointer_cast<IViewLine>(edge)) {
                found.push_back(std::move(neighbour));
                continue;
            }
            KrGeVector3d walked;
            KrGeVector3d next;
            // Both tangents are taken at the shared point; a curve that meets the walked one at a
            // corner, or has no tangent there, is not followed.
            if (!getTangent(curve->curve(), at, walked) || !getTangent(edge->curve(), at, next) ||
                !walked.isParallelTo(next, tol)) {
                continue;
            }
            // The walk goes on from the continuing curve's far end.
            queue.emplace_back(edge, !holdsViewPoint(*point, edge->startPoint()));
        }
    }
    return found;
}

// The create code of the built-in definition AngularDimGenAlgoDef.
template struct AlgorithmFactory<AngularDimGenAlgo>;

}  // namespace Vemo
