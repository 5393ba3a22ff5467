// Chaining of a loop's curves into contours, and the algorithm that does it for every loop.
#include "vemo/analysis/ChainingBasedContourGeneratorAlgorithm.h"

#include <algorithm>
#include <set>
#include <utility>

#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

// The curves of the points, each once, in the order the points first name them.
std::vector<std::shared_ptr<IViewCurve>> curvesOf(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    std::vector<std::shared_ptr<IViewCurve>> curves;
    // Pointer identity decides what counts as the same curve. The set only filters repeats; the
    // vector keeps the order of the points, which a set sorted by address would lose.
    std::set<std::shared_ptr<IViewCurve>> seen;
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        for (const auto& curve : point->edges()) {
            if (curve && seen.insert(curve).second) {
                curves.push_back(curve);
            }
        }
    }
    return curves;
}

std::map<std::shared_ptr<IViewCurve>, bool> unvisited(const std::vector<std::shared_ptr<IViewCurve>>& curves)
{
    // Its keys double as the test for belonging to the loop: a curve without an entry here ends a
    // walk.
    std::map<std::shared_ptr<IViewCurve>, bool> marks;
    for (const auto& curve : curves) {
        marks.emplace(curve, false);
    }
    return marks;
}

// The edges walked away from a contour's first curve, turned round so that they lead up to it.
std::vector<ContourEdge> reversed(const std::vector<ContourEdge>& edges)
{
    std::vector<ContourEdge> result;
    result.reserve(edges.size());
    // Both the sequence and each edge's direction are swapped: the walk A to C, C to B becomes B
    // to C, C to A.
    for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) {
        result.emplace_back(edge->curve, edge->end, edge->start);
    }
    return result;
}

// Needs at least one edge. Ends are compared as dimension points, so a chain that closes through
// two different view points of one dimension point counts as closed.
bool isOpen(const std::vector<ContourEdge>& edges)
{
    return edges.front().start != edges.back().end;
}

}  // namespace

// The point map is built from the member list, not from the argument, since it refers to the list
// it is given. The marks are filled in the body because they need the finished curve order.
ChainingBasedContourGenerator::ChainingBasedContourGenerator(const Points& givenPoints)
    : points(givenPoints),
      pointMap(points),
      curveOrder(curvesOf(points))
{
    visitedCurves = unvisited(curveOrder);
}

// The point map refers to the list it was built from, so each generator builds its own.
ChainingBasedContourGenerator::ChainingBasedContourGenerator(const ChainingBasedContourGenerator& other)
    : points(other.points),
      pointMap(points),
      visitedCurves(other.visitedCurves),
      curveOrder(other.curveOrder)
{}

// The map is rebuilt over the moved list instead of being moved, as it would otherwise still refer
// to the list of the other generator. Marks already set come along.
ChainingBasedContourGenerator::ChainingBasedContourGenerator(ChainingBasedContourGenerator&& other)
    : points(std::move(other.points)),
      pointMap(points),
      visitedCurves(std::move(other.visitedCurves)),
      curveOrder(std::move(other.curveOrder))
{}

ChainingBasedContourGenerator::~ChainingBasedContourGenerator() = default;

bool ChainingBasedContourGenerator::isValidConnectedCurve(const std::shared_ptr<IViewCurve>& from,
                                                          const std::shared_ptr<IViewCurve>& candidate,
                                                          const std::shared_ptr<IViewPoint>& point)
{
    // Refusing the curve itself keeps a walk from turning back, and construction curves chain only
    // with construction curves.
    if (!candidate || !from || candidate == from || candidate->isConstruction() != from->isConstruction()) {
        return false;
    }
    return candidate->startPoint() == point || candidate->endPoint() == point;
}

// Looks for the single continuation of a curve at a point. The caller must pass next and nextPoint
// empty, because a filled next is taken as a first match. True with next empty means nothing
// continues; false means a second candidate turned up, and next then holds merely the first one.
// Visited marks and loop membership play no part, so a curve outside the loop can also make a
// branch.
bool ChainingBasedContourGenerator::findConnectedCurve(const std::shared_ptr<IViewCurve>& curve,
                                                       const std::shared_ptr<IViewPoint>& point,
                                                       const std::shared_ptr<NonFungibleDimensionPoint>& dimensionPoint,
                                                       std::shared_ptr<IViewCurve>& next,
                                                       std::shared_ptr<IViewPoint>& nextPoint)
{
    for (const auto& candidate : point->curves()) {
        if (isValidConnectedCurve(curve, candidate, point)) {
            if (next) {
                return false;
            }
            next = candidate;
            nextPoint = point;
        }
    }
    // A match at the point itself wins: the other view points of the dimension point are searched
    // only when it has none.
    if (next) {
        return true;
    }
    for (const auto& other : dimensionPoint->fungiblePoints()) {
        if (!other || other == point) {
            continue;
        }
        for (const auto& candidate : other->curves()) {
            if (isValidConnectedCurve(curve, candidate, other)) {
                if (next) {
                    return false;
                }
                next = candidate;
                nextPoint = other;
            }
        }
    }
    return true;
}

// Collects the edges beyond the given curve, which is not itself included. True means the walk
// ended at a dead end, at a visited curve or at one outside the loop; false means a branch or
// unusable arguments. After a branch, out still holds the edges walked up to it.
bool ChainingBasedContourGenerator::chainCurvesFromPoint(
    const std::shared_ptr<IViewCurve>& curve, const std::shared_ptr<IViewPoint>& point,
    const std::shared_ptr<NonFungibleDimensionPoint>& dimensionPoint, std::vector<ContourEdge>& out)
{
    out.clear();
    if (!curve || !point || !dimensionPoint || (curve->startPoint() != point && curve->endPoint() != point)) {
        return false;
    }
    std::shared_ptr<IViewCurve> current = curve;
    std::shared_ptr<IViewPoint> currentPoint = point;
    std::shared_ptr<NonFungibleDimensionPoint> currentDimensionPoint = dimensionPoint;
    std::shared_ptr<IViewCurve> next;
    std::shared_ptr<IViewPoint> nextPoint;
    if (!findConnectedCurve(current, currentPoint, currentDimensionPoint, next, nextPoint)) {
        return false;
    }
    while (true) {
        if (!next || !nextPoint) {
            return true;  // a dead end
        }
        // A lookup with find adds no entry for a curve outside the loop, as operator[] would.
        const auto entry = visitedCurves.find(next);
        if (entry == visitedCurves.end() || entry->second) {
            return true;  // outside the loop, or walked already
        }
        // Each pass marks one more curve, which bounds the number of passes by the number of
        // curves even on a ring.
        entry->second = true;
        const std::shared_ptr<IViewPoint>& farPoint =
            next->startPoint() == nextPoint ? next->endPoint() : next->startPoint();
        const std::shared_ptr<NonFungibleDimensionPoint> farDimensionPoint =
            farPoint ? pointMap.nonFungiblePoint(farPoint) : nullptr;
        if (!farDimensionPoint) {
            return true;
        }
        out.emplace_back(next, currentDimensionPoint, farDimensionPoint);
        current = next;
        currentPoint = farPoint;
        currentDimensionPoint = farDimensionPoint;
        // Both must be empty again before the next search, or the curve just walked would count as
        // a first match and the real continuation as a branch.
        next.reset();
        nextPoint.reset();
        if (!findConnectedCurve(current, currentPoint, currentDimensionPoint, next, nextPoint)) {
            return false;  // a branch
        }
    }
}

// Works once per generator: afterwards every curve is marked, so a second call finds nothing.
std::vector<std::shared_ptr<Contour>> ChainingBasedContourGenerator::findContours()
{
    std::vector<std::shared_ptr<Contour>> contours;
    for (const auto& curve : curveOrder) {
        // The reference stays valid during the walks, which change marks but insert no entries.
        bool& visited = visitedCurves[curve];
        if (visited) {
            continue;
        }
        // Marked before walking, so that a walk round a ring stops on returning to this curve
        // instead of adding it again.
        visited = true;
        const std::shared_ptr<IViewPoint>& start = curve->startPoint();
        const std::shared_ptr<IViewPoint>& end = curve->endPoint();
        // A closed curve without end points, or a curve with only one, makes no contour.
        if (!start || !end) {
            continue;
        }
        const auto startPoint = pointMap.nonFungiblePoint(start);
        const auto endPoint = pointMap.nonFungiblePoint(end);
        if (!startPoint || !endPoint) {
            continue;
        }

        std::vector<ContourEdge> backward;
        const bool stoppedBackward = chainCurvesFromPoint(curve, start, startPoint, backward);
        std::vector<ContourEdge> edges = reversed(backward);
        edges.emplace_back(curve, startPoint, endPoint);
        bool stoppedWithoutBranch = stoppedBackward;
        // A ring is already complete after the backward walk. For a triangle with first curve A to
        // B, that walk gives A to C, C to B; reversed and joined, the edges run B to C, C to A, A
        // to B, and start and end agree.
        if (isOpen(edges)) {
            std::vector<ContourEdge> forward;
            const bool stoppedForward = chainCurvesFromPoint(curve, end, endPoint, forward);
            edges.insert(edges.end(), forward.begin(), forward.end());
            stoppedWithoutBranch = stoppedBackward || stoppedForward;
        }
        // An open chain whose walks ended at a dead end rather than at branches is no contour.
        if (isOpen(edges) && stoppedWithoutBranch) {
            // So an open chain is kept only if both walks met a branch. The curves of a dropped
            // chain stay marked and start no other.
            continue;
        }
        contours.push_back(std::make_shared<Contour>(edges));
    }
    return contours;
}

ChainingBasedContourGeneratorAlgorithm::ChainingBasedContourGeneratorAlgorithm(Context context)
    : IDimensionLoopGeneratorAlgorithm(std::move(context))
{}

ChainingBasedContourGeneratorAlgorithm::~ChainingBasedContourGeneratorAlgorithm() = default;

bool ChainingBasedContourGeneratorAlgorithm::execute()
{
    for (const ViewDimensionLoopGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        for (const auto& loop : element.viewData->loops()) {
            if (!loop) {
                continue;
            }
            // A new generator for each loop means new marks, so a curve shared by two loops can
            // appear in the contours of both.
            ChainingBasedContourGenerator generator(loop->points());
            loop->setContours(generator.findContours());
        }
    }
    return true;
}

}  // namespace Vemo
