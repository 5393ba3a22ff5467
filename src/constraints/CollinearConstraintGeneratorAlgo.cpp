// The collinear constraint generator: the point pass and the line pass over every view of the chain.
#include "vemo/constraints/CollinearConstraintGeneratorAlgo.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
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

// Groups of at least three single points on one line through the point at index i: the later points
// first (in ascending slope order of their lines through it), the point itself last.
void addCandidateGroups(const Points& points, std::size_t i, double angularTolerance,
                        std::vector<PointIndices>& candidates)
{
    std::map<double, PointIndices, DoubleComparator> bySlope{DoubleComparator(angularTolerance)};
    const KrGePoint3d& from = points[i]->position();
    for (std::size_t j = i + 1; j < points.size(); ++j) {
        const KrGePoint3d& to = points[j]->position();
        const double dx = from.x - to.x;
        const double dy = from.y - to.y;
        const double slope = std::fabs(dx) <= kVerticalDx ? std::numeric_limits<double>::infinity() : dy / dx;
        // A point without a usable position has no slope and cannot key the map.
        if (!std::isnan(slope)) {
            bySlope[slope].push_back(j);
        }
    }
    for (auto& [slope, group] : bySlope) {
        (void)slope;
        if (group.size() >= 2) {
            group.push_back(i);
            candidates.push_back(std::move(group));
        }
    }
}

bool areColinear(const KrGePoint3d& a1, const KrGePoint3d& a2, const KrGePoint3d& b1, const KrGePoint3d& b2,
                 const KrGeTol& tolerance)
{
    return KrGeLineSeg3d(a1, a2).isColinearTo(KrGeLineSeg3d(b1, b2), tolerance);
}

// The point pass of one view.
void addPointConstraints(AutoDimensionViewDataDimGeneratorContext& element, const KrGeTol& tolerance,
                         std::int64_t priority)
{
    const Points points = getDistinctPoints(element.viewData->loops());
    std::vector<PointIndices> candidates;
    for (std::size_t i = 0; i < points.size(); ++i) {
        addCandidateGroups(points, i, tolerance.equalVector(), candidates);
    }

    std::vector<CollinearSet> sets;
    for (const PointIndices& group : candidates) {
        const KrGePoint3d& first = points[group[0]]->position();
        const KrGePoint3d& second = points[group[1]]->position();
        CollinearSet* joined = nullptr;
        for (CollinearSet& set : sets) {
            if (set.size() < 2) {
                continue;
            }
            auto it = set.begin();
            const KrGePoint3d& setFirst = points[*it]->position();
            const KrGePoint3d& setSecond = points[*++it]->position();
            if (areColinear(setFirst, setSecond, first, second, tolerance)) {
                joined = &set;
                break;
            }
        }
        if (joined != nullptr) {
            joined->insert(group.begin(), group.end());
        } else {
            sets.emplace_back(group.begin(), group.end());
        }
    }

    for (const CollinearSet& set : sets) {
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
