// Loop-by-loop helpers of the generators and modifiers: dimensions and curves per loop, single-element
// loops, constraints between the lines of loop pairs, and the baseline split of linear dimensions.
#include "vemo/engine/utils/LoopUtils.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

namespace {

using Loops = std::vector<std::shared_ptr<Loop>>;
using PerLoopDimensions = std::vector<std::vector<LinearDimension*>>;

// Coordinates closer than this are one baseline coordinate.
constexpr double kCoordinateTol = 1e-6;

// Matching is by object identity, not by position: two dimension points at equal coordinates are
// still different points here.
bool holdsPoint(const Loop& loop, const NonFungibleDimensionPoint* point)
{
    const auto& points = loop.points();
    return std::any_of(points.begin(), points.end(),
                       [point](const std::shared_ptr<NonFungibleDimensionPoint>& p) { return p.get() == point; });
}

// Appends the dimension to the first loop holding the dimension points of both its ends.
void recordInFirstLoop(LinearDimension* dimension, const Loops& loops, PerLoopDimensions& perLoop)
{
    if (dimension == nullptr) {
        return;
    }
    const auto start = dimension->nonFungStartPoint();
    const auto end = dimension->nonFungEndPoint();
    // A missing end is turned away before the search, because a null pointer passed to holdsPoint
    // would match a null entry in a loop's point list.
    if (!start || !end) {
        return;
    }
    for (std::size_t i = 0; i < loops.size(); ++i) {
        // Both ends have to lie in the same loop, so a dimension reaching from loop 0 to loop 1 is
        // recorded nowhere. Indexing perLoop with i relies on the callers having resized it to the
        // number of loops first.
        if (loops[i] && holdsPoint(*loops[i], start.get()) && holdsPoint(*loops[i], end.get())) {
            perLoop[i].push_back(dimension);
            // Stopping here keeps a dimension out of a second list when loops share points: with
            // both ends in loops 0 and 2, it goes to loop 0.
            return;
        }
    }
}

// The line segment geometry of a curve that takes part in constraints between loops, else null.
const KrGeLineSeg3d* constrainableSegment(const std::shared_ptr<IViewCurve>& curve)
{
    // The isLineSegment test is what makes the static_cast below valid, so it has to stay ahead of
    // it.
    if (!curve || curve->isConstruction() || !isLineSegment(curve->curve())) {
        return nullptr;
    }
    return static_cast<const KrGeLineSeg3d*>(curve->curve());
}

// Reads the position along the measured axis; z plays no part in the baseline split.
double coordinate(const KrGePoint3d& point, bool alongX)
{
    return alongX ? point.x : point.y;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Per-loop grouping.

void dimensionsPerLoop(const std::vector<LinearDimension*>& dimensions, const Loops& loops, PerLoopDimensions& perLoop)
{
    // Resizing without clearing lets calls with the same loops accumulate, including calls to the
    // other overload. A longer perLoop is cut down: five lists for three loops become three, and
    // the last two are lost.
    perLoop.resize(loops.size());
    for (LinearDimension* dimension : dimensions) {
        recordInFirstLoop(dimension, loops, perLoop);
    }
}

void dimensionsPerLoop(const std::vector<std::shared_ptr<FungibleConstraint>>& proposals, const Loops& loops,
                       PerLoopDimensions& perLoop)
{
    perLoop.resize(loops.size());
    for (const auto& proposal : proposals) {
        if (!proposal || proposal->type() != ConstraintType::LinearDimension) {
            continue;
        }
        // A proposal typed as linear but of another class casts to null, which recordInFirstLoop
        // ignores. The lists store raw pointers, so the proposals have to outlive perLoop.
        recordInFirstLoop(dynamic_cast<LinearDimension*>(proposal.get()), loops, perLoop);
    }
}

void edgesPerLoop(const std::vector<std::vector<std::weak_ptr<NonFungibleDimensionPoint>>>& loopPoints,
                  std::vector<std::set<std::shared_ptr<IViewCurve>>>& perLoop)
{
    // Clearing first empties the old sets; resize alone would keep their curves, as
    // dimensionsPerLoop does with its lists.
    perLoop.clear();
    perLoop.resize(loopPoints.size());
    for (std::size_t i = 0; i < loopPoints.size(); ++i) {
        for (const auto& weakPoint : loopPoints[i]) {
            // The locked pointer keeps the dimension point alive while its edges are walked.
            const auto point = weakPoint.lock();
            if (!point) {
                continue;
            }
            for (const auto& curve : point->edges()) {
                if (curve) {
                    // A curve reached from both of its end points is stored once. The set orders
                    // by pointer, so its iteration order should not be relied on for reproducible
                    // results.
                    perLoop[i].insert(curve);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Loops of one element.

std::vector<std::shared_ptr<IViewCurve>> getDistinctLines(const Loops& loops)
{
    std::vector<std::shared_ptr<IViewCurve>> result;
    for (const auto& loop : loops) {
        if (!loop || loop->curves().size() != 1) {
            continue;
        }
        const auto& curve = loop->curves().front();
        // This tests the view class, whereas isSingleLineLoop tests the underlying geometry. A
        // null curve fails the cast and is skipped.
        if (std::dynamic_pointer_cast<IViewLine>(curve)) {
            result.push_back(curve);
        }
    }
    return result;
}

std::vector<std::shared_ptr<IViewPoint>> getDistinctPoints(const Loops& loops)
{
    std::vector<std::shared_ptr<IViewPoint>> result;
    for (const auto& loop : loops) {
        if (!loop || !loop->curves().empty() || loop->points().size() != 1) {
            continue;
        }
        const auto& point = loop->points().front();
        // Just the front view point is considered: if it is null, the loop adds nothing, even when
        // later view points exist.
        if (point && !point->fungiblePoints().empty() && point->fungiblePoints().front()) {
            result.push_back(point->fungiblePoints().front());
        }
    }
    return result;
}

std::vector<std::shared_ptr<IViewPoint>>
getPointsUsedByLoops(const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    std::vector<std::shared_ptr<IViewPoint>> result;
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        const auto& viewPoints = point->fungiblePoints();
        // One null view point rules out the whole dimension point, which is why the loop below can
        // dereference without testing.
        if (std::any_of(viewPoints.begin(), viewPoints.end(),
                        [](const std::shared_ptr<IViewPoint>& viewPoint) { return !viewPoint; })) {
            continue;
        }
        for (const auto& viewPoint : viewPoints) {
            if (!viewPoint->curves().empty()) {
                result.push_back(viewPoint);
                break;
            }
        }
    }
    return result;
}

bool isSingleLineLoop(const std::shared_ptr<Loop>& loop)
{
    if (!loop || loop->curves().size() != 1) {
        return false;
    }
    const auto& curve = loop->curves().front();
    return curve && isLineSegment(curve->curve());
}

// ---------------------------------------------------------------------------------------------
// Constraints between the lines of different loops.

void addConstraintsBetweenLoopLines(
    AutoDimensionViewDataDimGeneratorContext& context,
    const std::function<bool(const KrGeLineSeg3d*, const KrGeLineSeg3d*)>& predicate,
    const std::function<std::shared_ptr<FungibleConstraint>(std::shared_ptr<IViewCurve>, std::shared_ptr<IViewCurve>)>&
        creator,
    int priority, const BitSet<2>& footprint)
{
    if (context.viewData == nullptr || context.recipe == nullptr) {
        return;
    }
    const Loops& loops = context.viewData->loops();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a loop with itself: three loops
        // give (0,1), (0,2) and (1,2).
        for (std::size_t j = i + 1; j < loops.size(); ++j) {
            if (!loops[i] || !loops[j]) {
                continue;
            }
            // Declared inside the pair loop so that it starts empty for each pair. Both slots are
            // filled together, so testing the first is enough.
            std::shared_ptr<IViewCurve> taken[2];
            for (const auto& a : loops[i]->curves()) {
                const KrGeLineSeg3d* segmentA = constrainableSegment(a);
                if (segmentA == nullptr) {
                    continue;
                }
                for (const auto& b : loops[j]->curves()) {
                    const KrGeLineSeg3d* segmentB = constrainableSegment(b);
                    // The segment of the lower-indexed loop comes first, which matters for a
                    // predicate that is not symmetric.
                    if (segmentB != nullptr && predicate(segmentA, segmentB)) {
                        taken[0] = a;
                        taken[1] = b;
                        break;
                    }
                }
                // The break above leaves just the walk over loop j; this one ends the walk over
                // loop i, so the first match is not overwritten.
                if (taken[0]) {
                    break;
                }
            }
            if (!taken[0]) {
                continue;
            }
            // When the creator declines this pair of lines, no other lines of the same two loops
            // are tried.
            const std::shared_ptr<FungibleConstraint> proposal = creator(taken[0], taken[1]);
            if (!proposal) {
                continue;
            }
            proposal->setPriority(static_cast<std::int64_t>(priority));
            proposal->setFootPrint(footprint);
            context.recipe->addDimension(proposal, nullptr);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Baseline split.

bool sortBaselineDim(const std::vector<LinearDimension*>& dimensions, bool alongX, PerLoopDimensions& below,
                     PerLoopDimensions& above)
{
    if (dimensions.size() < 2) {
        return false;
    }
    // The tolerance lets ends that differ by rounding share one entry, whose key stays the first
    // coordinate inserted.
    std::map<double, std::vector<LinearDimension*>, DoubleComparator> byCoordinate{DoubleComparator(kCoordinateTol)};
    std::size_t kept = 0;
    for (LinearDimension* dimension : dimensions) {
        if (dimension == nullptr || !dimension->startPoint() || !dimension->endPoint()) {
            continue;
        }
        const double start = coordinate(dimension->startPoint()->position(), alongX);
        const double end = coordinate(dimension->endPoint()->position(), alongX);
        // The negated comparison also drops NaN coordinates, which would break the map's ordering.
        // Requiring a length above the tolerance puts the two ends of a dimension in separate
        // entries.
        if (!(end - start > kCoordinateTol)) {
            continue;
        }
        byCoordinate[start].push_back(dimension);
        byCoordinate[end].push_back(dimension);
        ++kept;
    }

    // An entry as large as kept therefore holds every kept dimension. Dimensions 0-10, 0-25 and
    // 0-40 give entry 0 three members, so 0 is the baseline and above receives the groups at 10,
    // 25 and 40. If both ends are common, the lower one wins. With nothing kept the map is empty
    // and the search fails.
    const auto baseline = std::find_if(byCoordinate.begin(), byCoordinate.end(),
                                       [kept](const auto& entry) { return entry.second.size() == kept; });
    if (baseline == byCoordinate.end()) {
        return false;
    }
    // Filling starts after the baseline is found, so a failed call leaves both outputs untouched.
    // For -5 to 0 and 0 to 10, the baseline is 0, below gets the group at -5 and above the group
    // at 10.
    for (auto entry = byCoordinate.begin(); entry != baseline; ++entry) {
        below.push_back(entry->second);
    }
    for (auto entry = std::next(baseline); entry != byCoordinate.end(); ++entry) {
        above.push_back(entry->second);
    }
    return true;
}

}  // namespace Vemo
