// The inter-loop axial point constraint generator and the text form of its settings.
#include "vemo/constraints/InterLoopAxialPointConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

constexpr const char* kDistinctAndPointUsedByLoopKey = "DistinctAndPointUsedByLoopAxialConstraintValue";
constexpr const char* kDistinctPointKey = "DistinctPointAxialConstraintValue";

using Points = std::vector<std::shared_ptr<IViewPoint>>;

// The tolerance within which the point operations group coordinates.
constexpr double kGroupingTolerance = 1e-6;

// The point lies on the infinite line that carries the segment: the line through it along the segment's
// direction coincides with the segment's line under the global tolerance.
bool liesOnLineOf(const KrGeLineSeg3d& segment, const IViewPoint& point)
{
    // Built from the two end points but unbounded, so points beyond the ends count too. For a
    // segment from (0,0) to (1,0), the point (5,0) lies on the line and (5,1) does not.
    const KrGeLine3d carrier(segment.startPoint(), segment.endPoint());
    const KrGePoint3d& position = point.position();
    // This line has the segment's direction by construction, so the test below depends in effect
    // only on how far the point is from the carrier.
    const KrGeLine3d throughPoint(position, position + segment.direction());
    return carrier.isColinearTo(throughPoint, KrGeContext::gTol);
}

// The x and the y coordinates of a loop's points, each sorted. A point of one loop is grouped with a point
// of another only when their x or their y coordinates lie within the grouping tolerance of each other.
struct LoopCoordinates {
    explicit LoopCoordinates(const Points& points)
    {
        for (const auto& point : points) {
            if (!point) {
                continue;
            }
            const KrGePoint3d& position = point->position();
            // Such values must stay out of the lists: a value that is not a number has no place in
            // an ordering, and std::sort requires a consistent one.
            if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
                // No shortcut for a loop with such a point: its pairs are always grouped.
                anyValue = true;
                continue;
            }
            xs.push_back(position.x);
            ys.push_back(position.y);
        }
        // shareOne depends on ascending order, both to skip values for good and to stop early.
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
    }

    // A false result lets execute skip the pair, so the test must not miss a match. One shared
    // axis is enough, since equal x and equal y lead to separate constraints.
    bool sharesCoordinateWith(const LoopCoordinates& other) const
    {
        return anyValue || other.anyValue || shareOne(xs, other.xs) || shareOne(ys, other.ys);
    }

    // Some value of a lies within the tolerance of some value of b (both sorted).
    static bool shareOne(const std::vector<double>& a, const std::vector<double>& b)
    {
        // The index never moves back, because a is ascending too. With a = {0, 5} and b = {1,
        // 5.0000005}, the value 0 finds nothing and leaves k at 0; the value 5 moves k past 1 and
        // matches, as the difference is 0.0000005.
        std::size_t k = 0;
        for (const double value : a) {
            // Entries too small for this value are also too small for the larger ones after it, so
            // they can be left behind.
            while (k < b.size() && b[k] - value < -kGroupingTolerance) {
                ++k;
            }
            // All of b lies below this value, and the remaining values of a are no smaller, so no
            // match can follow. An empty b ends here at once.
            if (k == b.size()) {
                return false;
            }
            // Looks ahead with a separate index, so that k still points to the first candidate for
            // the next value of a.
            for (std::size_t m = k; m < b.size() && b[m] - value <= kGroupingTolerance; ++m) {
                if (std::fabs(b[m] - value) <= kGroupingTolerance) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<double> xs;
    std::vector<double> ys;
    // Set when a coordinate is not finite. It makes sharesCoordinateWith answer true for any
    // partner, even a loop without points.
    bool anyValue = false;
};

}  // namespace

InterLoopAxialPointConstraintGeneratorAlgoSettings::InterLoopAxialPointConstraintGeneratorAlgoSettings(TurnOn on)
    : AlgoSettings(on)
{}

InterLoopAxialPointConstraintGeneratorAlgoSettings::InterLoopAxialPointConstraintGeneratorAlgoSettings(TurnOff off)
    : AlgoSettings(off)
{}

InterLoopAxialPointConstraintGeneratorAlgoSettings::InterLoopAxialPointConstraintGeneratorAlgoSettings(
    std::int64_t priority, std::int64_t distinctAndPointUsedByLoopValue, std::int64_t distinctPointValue,
    double linearTolerance, double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      distinctAndPointUsedByLoopAxialConstraintValue(distinctAndPointUsedByLoopValue),
      distinctPointAxialConstraintValue(distinctPointValue)
{}

InterLoopAxialPointConstraintGeneratorAlgoSettings::~InterLoopAxialPointConstraintGeneratorAlgoSettings() = default;

void InterLoopAxialPointConstraintGeneratorAlgoSettings::serializeData(std::string& text)
{
    // These are the same key constants that deserializeKeyValue compares with, which keeps the
    // written and the read form in step.
    addKeyValue(kDistinctAndPointUsedByLoopKey, SettingsText::fromInt64(distinctAndPointUsedByLoopAxialConstraintValue),
                text);
    addKeyValue(kDistinctPointKey, SettingsText::fromInt64(distinctPointAxialConstraintValue), text);
}

void InterLoopAxialPointConstraintGeneratorAlgoSettings::deserializeKeyValue(const std::string& key,
                                                                             const std::string& value)
{
    // Each call handles one key, so a key that is absent from the text leaves its field at the
    // value it already had.
    if (key == kDistinctAndPointUsedByLoopKey) {
        distinctAndPointUsedByLoopAxialConstraintValue = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    } else if (key == kDistinctPointKey) {
        distinctPointAxialConstraintValue = static_cast<std::int64_t>(SettingsText::toUInt64(value));
    }
}

InterLoopAxialPointConstraintGeneratorAlgo::InterLoopAxialPointConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

InterLoopAxialPointConstraintGeneratorAlgo::~InterLoopAxialPointConstraintGeneratorAlgo() = default;

const BitSet<2>& InterLoopAxialPointConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool InterLoopAxialPointConstraintGeneratorAlgo::execute()
{
    // False means that there was no view element at all; a chain whose elements are all skipped
    // still gives true.
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::shared_ptr<IAlgoSettings>& settings = algoSettings();
    // Has to live as long as the reference values, which may be bound to it, so it is a local of
    // the whole function and not a temporary.
    const InterLoopAxialPointConstraintGeneratorAlgoSettings enabledDefaults{TurnOn{}};
    const auto* own = dynamic_cast<const InterLoopAxialPointConstraintGeneratorAlgoSettings*>(settings.get());
    const InterLoopAxialPointConstraintGeneratorAlgoSettings& values = own != nullptr ? *own : enabledDefaults;
    // Read through the general settings interface, so this priority is taken from settings of
    // another class as well. The other two exist only in this generator's own settings class.
    const std::int64_t loopPairPriority = ConstraintGeneratorSupport::priorityOf(settings);
    const std::int64_t distinctToLoopPriority = values.distinctAndPointUsedByLoopAxialConstraintValue;
    const std::int64_t distinctPairPriority = values.distinctPointAxialConstraintValue;

    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        const std::vector<std::shared_ptr<Loop>>& loops = element.viewData->loops();
        // Every pair of loops: the points of each loop are gathered once, not once per pair.
        std::vector<Points> loopPoints;
        std::vector<LoopCoordinates> coordinates;
        loopPoints.reserve(loops.size());
        coordinates.reserve(loops.size());
        for (const auto& loop : loops) {
            // A null loop still gets an entry, an empty one, because loopPoints and coordinates
            // are indexed by the loop's position in loops.
            loopPoints.push_back(loop ? getPointsUsedByLoops(loop->points()) : Points());
            coordinates.emplace_back(loopPoints.back());
        }
        // Written as i + 1 < size because the size is unsigned: with no loops, size - 1 would wrap
        // to a huge number. Three loops give the pairs (0,1), (0,2) and (1,2), each once.
        for (std::size_t i = 0; i + 1 < loops.size(); ++i) {
            for (std::size_t j = i + 1; j < loops.size(); ++j) {
                // Two loops that share no coordinate get no constraint: their points are not grouped.
                if (coordinates[i].sharesCoordinateWith(coordinates[j])) {
                    addConstraintsBetweenPointsOfLoops(loopPoints[i], loopPoints[j], element, loopPairPriority);
                }
            }
        }
        Points distinct = getDistinctPoints(loops);
        // Must come before the loop below, which can remove points from distinct. A point removed
        // first would lose its constraints with the other single points.
        addAxialConsForDistinctPoints(distinct, element, distinctPairPriority);
        // One list for the whole view: a reduction by a single-line loop carries over to the loops after it.
        for (const auto& loop : loops) {
            // The order of the loops affects the result. With single points P and Q, and P on the
            // extension of a single-line first loop, the later loops are paired with Q only.
            addAxialConsBetweenDistinctAndPointUsedByLoops(loop, distinct, element, distinctToLoopPriority);
        }
    }
    return true;
}

void InterLoopAxialPointConstraintGeneratorAlgo::addAxialConsBetweenLoops(
    const std::shared_ptr<Loop>& a, const std::shared_ptr<Loop>& b, AutoDimensionViewDataDimGeneratorContext& element,
    std::int64_t priority)
{
    addAxialConsBetweenLoopsForPointsUsedByLoop(a, b, element, priority);
}

void InterLoopAxialPointConstraintGeneratorAlgo::addAxialConsBetweenLoopsForPointsUsedByLoop(
    const std::shared_ptr<Loop>& a, const std::shared_ptr<Loop>& b, AutoDimensionViewDataDimGeneratorContext& element,
    std::int64_t priority)
{
    if (!a || !b) {
        return;
    }
    // Gathers the points on every call and leaves out the coordinate shortcut. execute calls the
    // shared step directly instead, with points it gathered once per loop.
    addConstraintsBetweenPointsOfLoops(getPointsUsedByLoops(a->points()), getPointsUsedByLoops(b->points()), element,
                                       priority);
}

void InterLoopAxialPointConstraintGeneratorAlgo::addConstraintsBetweenPointsOfLoops(
    const std::vector<std::shared_ptr<IViewPoint>>& pointsOfA,
    const std::vector<std::shared_ptr<IViewPoint>>& pointsOfB, AutoDimensionViewDataDimGeneratorContext& element,
    std::int64_t priority) const
{
    if (pointsOfA.empty() || pointsOfB.empty()) {
        return;
    }
    // Grouping by y makes the horizontal constraints: (0,3) and (7,3) share y = 3. Grouping by x
    // on the next line makes the vertical ones.
    addAxialConsBetweenPointsOffAxialEdges(kGroupByY, pointsOfA, pointsOfB, element, footPrint(), priority);
    addAxialConsBetweenPointsOffAxialEdges(kGroupByX, pointsOfA, pointsOfB, element, footPrint(), priority);
}

void InterLoopAxialPointConstraintGeneratorAlgo::addAxialConsForDistinctPoints(
    std::vector<std::shared_ptr<IViewPoint>>& points, AutoDimensionViewDataDimGeneratorContext& element,
    std::int64_t priority)
{
    // Both calls work within one list, unlike the loop-pair step, which takes one list from each
    // side.
    addAxialConsForPoints(kGroupByY, points, element, footPrint(), priority);
    addAxialConsForPoints(kGroupByX, points, element, footPrint(), priority);
}

void InterLoopAxialPointConstraintGeneratorAlgo::addAxialConsBetweenDistinctAndPointUsedByLoops(
    const std::shared_ptr<Loop>& loop, std::vector<std::shared_ptr<IViewPoint>>& distinctPoints,
    AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority)
{
    if (!loop) {
        return;
    }
    const Points loopPoints = getPointsUsedByLoops(loop->points());
    // Leaves before the reduction below, so a loop without usable points never shortens the
    // caller's list.
    if (distinctPoints.empty() || loopPoints.empty()) {
        return;
    }
    if (isSingleLineLoop(loop)) {
        // Valid only after isSingleLineLoop has confirmed the loop: the code takes the first curve
        // without checking that there is one, and casts its geometry without checking its kind.
        const auto& segment = *static_cast<const KrGeLineSeg3d*>(loop->curves().front()->curve());
        Points offTheLine;
        for (const auto& point : distinctPoints) {
            // Null entries are dropped here along with the points on the line, so the reduced list
            // holds no nulls.
            if (point && !liesOnLineOf(segment, *point)) {
                offTheLine.push_back(point);
            }
        }
        // Has to return before the assignment below; otherwise the caller's list would become
        // empty and later loops would have no single points to pair with.
        if (offTheLine.empty()) {
            return;
        }
        // Replaces the caller's list, not a copy. If two of five single points lie on the line,
        // the three others are used below and are all that remains for the following loops.
        distinctPoints = std::move(offTheLine);
    }
    // Uses the list as it now stands, reduced or not. The single points are passed first, so the
    // constraints run from them to the loop's points.
    addAxialConsBetweenPoints(kGroupByY, distinctPoints, loopPoints, element, footPrint(), priority);
    addAxialConsBetweenPoints(kGroupByX, distinctPoints, loopPoints, element, footPrint(), priority);
}

}  // namespace Vemo
