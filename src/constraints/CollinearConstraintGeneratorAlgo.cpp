// The collinear constraint generator: the point pass and the line pass over every view of the chain.
#include "vemo/constraints/CollinearConstraintGeneratorAlgo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/PointConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

using Points = std::vector<std::shared_ptr<IViewPoint>>;
// Indices into the view's list of single points.
using PointIndices = std::vector<std::size_t>;
// A set of points on one line, ordered by their place in the list of single points.
using CollinearSet = std::set<std::size_t>;

// Below this x difference two points lie on one vertical line, whose slope key is +infinity.
constexpr double kVerticalDx = 1e-6;

// The slope of the line from one point to another, as the point pass keys it.
struct Slope {
    double value;
    std::size_t index;
};

// Slopes within the tolerance of each other, in ascending order: only slopes of one run can ever share a
// key of the slope map, so the runs are keyed one by one.
bool inOneRun(double previous, double next, double tolerance)
{
    if (std::isinf(previous) || std::isinf(next)) {
        return previous == next;
    }
    return next - previous <= tolerance;
}

// Groups of at least three single points on one line through the point at index i: the later points
// first, in the order of their slope keys and, within a key, in list order; the point itself last.
// The slope map is keyed as an ordered map with a tolerant ordering keys it when the later points are
// entered in list order (a slope joins the first key not below it by more than the tolerance, when that key
// is not above it by more than the tolerance): slopes are sorted once, and only runs of slopes within the
// tolerance of each other are entered into such a map.
void addCandidateGroups(const Points& points, std::size_t i, double angularTolerance, std::vector<Slope>& slopes,
                        std::vector<PointIndices>& candidates)
{
    // A negative or NaN tolerance counts as 0, as in the geometry library's tolerances.
    const double tolerance = angularTolerance >= 0.0 ? angularTolerance : 0.0;
    const KrGePoint3d& from = points[i]->position();
    slopes.clear();
    for (std::size_t j = i + 1; j < points.size(); ++j) {
        const KrGePoint3d& to = points[j]->position();
        const double dx = from.x - to.x;
        const double dy = from.y - to.y;
        const double slope = std::fabs(dx) <= kVerticalDx ? std::numeric_limits<double>::infinity() : dy / dx;
        // A slope that is not a number cannot key the map.
        if (!std::isnan(slope)) {
            slopes.push_back(Slope{slope, j});
        }
    }
    std::sort(slopes.begin(), slopes.end(), [](const Slope& a, const Slope& b) {
        return a.value < b.value || (a.value == b.value && a.index < b.index);
    });
    std::vector<Slope> run;
    for (std::size_t start = 0; start < slopes.size();) {
        std::size_t end = start + 1;
        while (end < slopes.size() && inOneRun(slopes[end - 1].value, slopes[end].value, tolerance)) {
            ++end;
        }
        if (end - start >= 2) {
            run.assign(slopes.begin() + static_cast<std::ptrdiff_t>(start),
                       slopes.begin() + static_cast<std::ptrdiff_t>(end));
            std::sort(run.begin(), run.end(), [](const Slope& a, const Slope& b) { return a.index < b.index; });
            std::map<double, PointIndices, DoubleComparator> bySlope{DoubleComparator(tolerance)};
            for (const Slope& slope : run) {
                bySlope[slope.value].push_back(slope.index);
            }
            for (auto& [key, group] : bySlope) {
                (void)key;
                if (group.size() >= 2) {
                    group.push_back(i);
                    candidates.push_back(std::move(group));
                }
            }
        }
        start = end;
    }
}

bool areColinear(const KrGePoint3d& a1, const KrGePoint3d& a2, const KrGePoint3d& b1, const KrGePoint3d& b2,
                 const KrGeTol& tolerance)
{
    return KrGeLineSeg3d(a1, a2).isColinearTo(KrGeLineSeg3d(b1, b2), tolerance);
}

// The collinear point sets of one view, in creation order, and the look-up of the first set whose first
// two points (in set order) form a segment colinear with a given one. When all points lie in one plane of
// constant z, the lines of the sets' first two points are also filed in cells of direction angle and
// distance from the origin, each cell as wide as what the colinear test accepts, so that only the sets of
// the neighbouring cells are tested; otherwise every set is.
class CollinearSets {
public:
    CollinearSets(const Points& points, const KrGeTol& tolerance) : mPoints(points), mTolerance(tolerance)
    {
        double reach = 0.0;
        for (const auto& point : points) {
            const KrGePoint3d& position = point->position();
            mIndexed = mIndexed && position.z == points.front()->position().z;
            reach = std::max(reach, std::fabs(position.x) + std::fabs(position.y));
        }
        // A direction band wide enough for every pair of directions the parallel test accepts, and a distance
        // band wide enough for every point the carrier test accepts, both with room for rounding.
        const double angularBand = std::max(tolerance.equalVector(), 0.0) + 1e-9;
        const double rounding = 1e-9 * (1.0 + reach);
        mDistanceBand = std::max(tolerance.equalPoint(), 0.0) + rounding;
        mAngleCells = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(kPi / angularBand)));
        mAngleCellWidth = kPi / static_cast<double>(mAngleCells);
        mOffsetCellWidth = mDistanceBand + angularBand * reach + rounding;
        // Cells are numbered by 64-bit integers: far too many of them to number means no cells.
        mIndexed = mIndexed && reach / mOffsetCellWidth < 1e15 && mAngleCells < (std::int64_t{1} << 40);
    }

    // Adds the group's points to the first matching set, or makes a new set of them.
    void add(const PointIndices& group)
    {
        const KrGePoint3d& first = position(group[0]);
        const KrGePoint3d& second = position(group[1]);
        const std::size_t match = firstMatch(first, second);
        if (match == kNone) {
            mSets.emplace_back(group.begin(), group.end());
            mLines.emplace_back();
            file(mSets.size() - 1);
            return;
        }
        const auto before = leadingPair(match);
        mSets[match].insert(group.begin(), group.end());
        if (leadingPair(match) != before) {
            unfile(match);
            file(match);
        }
    }

    const std::vector<CollinearSet>& sets() const { return mSets; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr double kPi = 3.14159265358979323846;

    // The carrier of a set's first two points in the plane: direction angle in [0, pi), unit normal and
    // signed distance from the origin along it; a zero-length pair has no direction and matches nothing.
    struct Line {
        bool hasDirection = false;
        double angle = 0.0;
        double normalX = 0.0;
        double normalY = 0.0;
        double offset = 0.0;
        std::pair<std::int64_t, std::int64_t> cell;
    };

    struct CellHash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& cell) const
        {
            return std::hash<std::int64_t>()(cell.first * 1000003 + cell.second);
        }
    };

    const KrGePoint3d& position(std::size_t index) const { return mPoints[index]->position(); }

    std::pair<std::size_t, std::size_t> leadingPair(std::size_t set) const
    {
        auto it = mSets[set].begin();
        const std::size_t first = *it;
        return {first, *++it};
    }

    static Line lineThrough(const KrGePoint3d& from, const KrGePoint3d& to)
    {
        Line line;
        if (from.x == to.x && from.y == to.y) {
            return line;
        }
        double angle = std::atan2(to.y - from.y, to.x - from.x);
        if (angle < 0.0) {
            angle += kPi;
        }
        line.hasDirection = true;
        line.angle = angle >= kPi ? angle - kPi : angle;
        line.normalX = -std::sin(line.angle);
        line.normalY = std::cos(line.angle);
        line.offset = line.normalX * from.x + line.normalY * from.y;
        return line;
    }

    std::int64_t angleCell(double angle) const
    {
        return std::min(mAngleCells - 1, static_cast<std::int64_t>(std::floor(angle / mAngleCellWidth)));
    }

    std::int64_t offsetCell(double offset) const
    {
        return static_cast<std::int64_t>(std::floor(offset / mOffsetCellWidth));
    }

    bool matches(std::size_t set, const KrGePoint3d& first, const KrGePoint3d& second) const
    {
        const auto [a, b] = leadingPair(set);
        return areColinear(position(a), position(b), first, second, mTolerance);
    }

    // False only when the point lies off the set's carrier by more than the linear tolerance.
    bool mayMatch(std::size_t set, const KrGePoint3d& start) const
    {
        const Line& line = mLines[set];
        return line.hasDirection &&
               std::fabs(line.normalX * start.x + line.normalY * start.y - line.offset) <= mDistanceBand;
    }

    std::size_t firstMatch(const KrGePoint3d& first, const KrGePoint3d& second) const
    {
        if (!mIndexed) {
            for (std::size_t set = 0; set < mSets.size(); ++set) {
                if (matches(set, first, second)) {
                    return set;
                }
            }
            return kNone;
        }
        const Line line = lineThrough(first, second);
        if (!line.hasDirection) {
            return kNone;
        }
        std::size_t best = kNone;
        const std::int64_t angle = angleCell(line.angle);
        std::vector<std::pair<std::int64_t, std::int64_t>> visited;
        for (const std::int64_t step : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}}) {
            // Across the ends of the angle range the direction turns over, and so does the normal.
            std::int64_t cell = angle + step;
            double offset = line.offset;
            if (cell < 0 || cell >= mAngleCells) {
                cell = (cell + mAngleCells) % mAngleCells;
                offset = -offset;
            }
            const std::int64_t offsetAt = offsetCell(offset);
            for (const std::int64_t offsetStep : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}}) {
                const std::pair<std::int64_t, std::int64_t> key{cell, offsetAt + offsetStep};
                if (std::find(visited.begin(), visited.end(), key) != visited.end()) {
                    continue;
                }
                visited.push_back(key);
                const auto found = mCells.find(key);
                if (found == mCells.end()) {
                    continue;
                }
                for (const std::size_t set : found->second) {
                    if (set < best && mayMatch(set, first) && matches(set, first, second)) {
                        best = set;
                    }
                }
            }
        }
        return best;
    }

    void file(std::size_t set)
    {
        const auto [a, b] = leadingPair(set);
        Line& line = mLines[set];
        line = lineThrough(position(a), position(b));
        if (mIndexed && line.hasDirection) {
            line.cell = {angleCell(line.angle), offsetCell(line.offset)};
            mCells[line.cell].push_back(set);
        }
    }

    void unfile(std::size_t set)
    {
        const Line& line = mLines[set];
        if (!mIndexed || !line.hasDirection) {
            return;
        }
        auto& members = mCells[line.cell];
        members.erase(std::remove(members.begin(), members.end(), set), members.end());
    }

    const Points& mPoints;
    KrGeTol mTolerance;
    bool mIndexed = true;
    double mDistanceBand = 0.0;
    std::int64_t mAngleCells = 1;
    double mAngleCellWidth = kPi;
    double mOffsetCellWidth = 1.0;
    std::vector<CollinearSet> mSets;
    std::vector<Line> mLines;
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>, CellHash> mCells;
};

// The point pass of one view. Single points without a usable position take no part.
void addPointConstraints(AutoDimensionViewDataDimGeneratorContext& element, const KrGeTol& tolerance,
                         std::int64_t priority)
{
    Points points;
    for (auto& point : getDistinctPoints(element.viewData->loops())) {
        if (point && ConstraintGeneratorSupport::isFinite(point->position())) {
            points.push_back(std::move(point));
        }
    }
    // The groups of each point are merged as soon as they are found: the order is that of all groups one
    // after the other, without keeping them all.
    CollinearSets sets(points, tolerance);
    std::vector<PointIndices> candidates;
    std::vector<Slope> slopes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        candidates.clear();
        addCandidateGroups(points, i, tolerance.equalVector(), slopes, candidates);
        for (const PointIndices& group : candidates) {
            sets.add(group);
        }
    }

    for (const CollinearSet& set : sets.sets()) {
        const PointIndices ordered(set.begin(), set.end());
        for (std::size_t k = 0; k + 2 < ordered.size(); ++k) {
            ConstraintGeneratorSupport::addProposal(element,
                                                    std::make_shared<CollinearConstraint>(points[ordered[k]],
                                                                                          points[ordered[k + 1]],
                                                                                          points[ordered[k + 2]]),
                                                    priority, CollinearConstraintGeneratorAlgo::footPrint());
        }
    }
}

// The line pass of one view: each line of a colinear group tied to the next.
void addLineConstraints(AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority)
{
    const std::shared_ptr<ColinearLinesGroup>& groups = element.viewData->getColinearLines();
    if (!groups) {
        return;
    }
    for (const auto& group : groups->getColinearLinesGroup()) {
        if (!group) {
            continue;
        }
        std::vector<std::shared_ptr<IViewLine>> lines;
        for (const auto& line : group->lines()) {
            if (line) {
                lines.push_back(line);
            }
        }
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            ConstraintGeneratorSupport::addProposal(element,
                                                    std::make_shared<CollinearConstraint>(lines[k], lines[k + 1]),
                                                    priority, CollinearConstraintGeneratorAlgo::footPrint());
        }
    }
}

}  // namespace

CollinearConstraintGeneratorAlgo::CollinearConstraintGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

CollinearConstraintGeneratorAlgo::~CollinearConstraintGeneratorAlgo() = default;

const BitSet<2>& CollinearConstraintGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool CollinearConstraintGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const KrGeTol tolerance = ConstraintGeneratorSupport::toleranceOf(algoSettings());
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (!ConstraintGeneratorSupport::isUsable(element)) {
            continue;
        }
        addPointConstraints(element, tolerance, priority);
        addLineConstraints(element, priority);
    }
    return true;
}

}  // namespace Vemo
