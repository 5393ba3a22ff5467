// Recognition of chamfer lines and of the dimension points at their ends.
#include "vemo/engine/utils/ChamferUtils.h"

#include <algorithm>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/utils/CenterLineUtils.h"
#include "vemo/engine/utils/FinderUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGePoint3d.h"
#include "vemo/krge/KrGeTol.h"

namespace Vemo {

namespace {

using Curves = std::vector<std::shared_ptr<IViewCurve>>;

// Perpendicularity of the three lines and the crossing test between the neighbours.
const KrGeTol kChamferTol{1e-10, 1e-6};
// How much longer than its shorter neighbour a chamfer line may be.
constexpr double kLengthTol = 1e-6;

// Matches the three-curve vector that getChamferEdgeGroup returns whenever it finds a group.
constexpr std::size_t kGroupSize = 3;

// One possible pair of neighbours: first meets the chamfer line at its start, second at its end.
// That order carries over into the returned group.
struct Candidate {
    std::shared_ptr<IViewCurve> first;
    std::shared_ptr<IViewCurve> second;
};

// Combines the null test, the type test and the cast, so a non-null result is known to be a line
// segment.
const KrGeLineSeg3d* segmentOf(const std::shared_ptr<IViewCurve>& curve)
{
    if (!curve || !isLineSegment(curve->curve())) {
        return nullptr;
    }
    return static_cast<const KrGeLineSeg3d*>(curve->curve());
}

Curves connectedEdges(const std::shared_ptr<IViewCurve>& curve, bool atStart,
                      const FungibleToNonFungiblePointMap* pointMap)
{
    return pointMap != nullptr ? getConnectedEdges(curve, atStart, *pointMap) : getConnectedEdges(curve, atStart);
}

// The neighbours do not reach across each other's carrier lines, as the two sides of a cut corner do not.
bool neighboursStopShortOfEachOther(const KrGeLineSeg3d& first, const KrGeLineSeg3d& second)
{
    // Only filled in because intersectWith asks for it; the yes-or-no result is what counts.
    KrGePoint3d crossing;
    const KrGeLine3d secondCarrier(second.endPoint(), second.direction());
    // For a chamfer from (0, 1) to (1, 0) and a second side along y = 0, a first side from (0, 1)
    // up to (0, 5) stays clear of that carrier. One running down to (0, -2) crosses it, so the
    // pair is refused.
    if (first.intersectWith(secondCarrier, crossing, kChamferTol)) {
        return false;
    }
    const KrGeLine3d firstCarrier(first.startPoint(), first.direction());
    return !second.intersectWith(firstCarrier, crossing, kChamferTol);
}

}  // namespace

std::optional<std::vector<std::shared_ptr<IViewCurve>>>
getChamferEdgeGroup(const std::shared_ptr<IViewCurve>& curve, const FungibleToNonFungiblePointMap* pointMap)
{
    const KrGeLineSeg3d* chamfer = segmentOf(curve);
    if (chamfer == nullptr) {
        return std::nullopt;
    }
    const KrGeVector3d direction = chamfer->direction();

    const Curves startSide = connectedEdges(curve, true, pointMap);
    const Curves endSide = connectedEdges(curve, false, pointMap);
    if (startSide.empty() || endSide.empty()) {
        return std::nullopt;
    }

    std::vector<Candidate> candidates;
    for (const auto& first : startSide) {
        const KrGeLineSeg3d* firstSegment = segmentOf(first);
        // A neighbour at a right angle to the curve makes it an ordinary side rather than a cut
        // corner; this is what keeps the sides of a rectangle from being taken as chamfers.
        if (firstSegment == nullptr || firstSegment->direction().isPerpendicularTo(direction, kChamferTol)) {
            continue;
        }
        for (const auto& second : endSide) {
            const KrGeLineSeg3d* secondSegment = segmentOf(second);
            if (secondSegment == nullptr || secondSegment->direction().isPerpendicularTo(direction, kChamferTol)) {
                continue;
            }
            if (!secondSegment->direction().isPerpendicularTo(firstSegment->direction(), kChamferTol)) {
                continue;
            }
            const double shorterSide = std::min(firstSegment->length(), secondSegment->length());
            // The shorter neighbour sets the limit: a chamfer of length 3 passes with sides 3 and
            // 8, but fails with sides 2 and 8 because 3 - 2 exceeds the tolerance.
            if (chamfer->length() - shorterSide > kLengthTol) {
                continue;
            }
            candidates.push_back({first, second});
        }
    }

    if (candidates.empty()) {
        return std::nullopt;
    }
    // A lone candidate is accepted without the crossing test, which serves only to choose between
    // several.
    if (candidates.size() == 1) {
        return Curves{candidates.front().first, curve, candidates.front().second};
    }
    // The first pair that passes wins, in the order of the start side and then the end side. If
    // all of them cross, the result is empty even though candidates were found.
    for (const auto& candidate : candidates) {
        if (neighboursStopShortOfEachOther(*segmentOf(candidate.first), *segmentOf(candidate.second))) {
            return Curves{candidate.first, curve, candidate.second};
        }
    }
    return std::nullopt;
}

std::vector<std::vector<std::shared_ptr<IViewCurve>>>
getChamferEdgeGroups(const Curves& curves, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& points)
{
    // Built once and shared by all the curves, so every neighbour search in this call works from
    // the same set of dimension points.
    const FungibleToNonFungiblePointMap pointMap(points);
    std::vector<std::vector<std::shared_ptr<IViewCurve>>> groups;
    for (const auto& curve : curves) {
        if (auto group = getChamferEdgeGroup(curve, &pointMap)) {
            groups.push_back(std::move(*group));
        }
    }
    return groups;
}

bool isChamferPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGeVector3d& direction,
                    std::shared_ptr<NonFungibleDimensionPoint>& otherEnd)
{
    if (!point) {
        return false;
    }
    std::shared_ptr<IViewCurve> chamfer;
    Curves group;
    // Stops at the first edge that is a chamfer line, so a point where two of them meet is
    // described by whichever comes first in its edges.
    for (const auto& edge : point->edges()) {
        auto found = getChamferEdgeGroup(edge, nullptr);
        if (found && found->size() == kGroupSize) {
            chamfer = edge;
            group = std::move(*found);
            break;
        }
    }
    if (!chamfer) {
        return false;
    }

    const auto& farEnd = isStartPoint(chamfer, point) ? chamfer->endPoint() : chamfer->startPoint();
    // This can be empty although the function returns true, so callers must check it before use.
    // Neither output is written before a chamfer has been found.
    otherEnd = farEnd ? NonFungibleDimensionPoint::get(farEnd) : nullptr;

    const auto& firstNeighbour = group.front();
    // The group's front curve meets the chamfer at its start and the back one at its end, so if
    // the front does not touch the point, the back is the neighbour on this side.
    const bool meetsFirst = isStartPoint(firstNeighbour, point) || isEndPoint(firstNeighbour, point);
    direction = edgeDirection(meetsFirst ? *firstNeighbour : *group.back());
    return true;
}

}  // namespace Vemo
