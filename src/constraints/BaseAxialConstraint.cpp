// Horizontal and vertical constraints for the lines of a loop and for points that share a coordinate.
#include "vemo/constraints/BaseAxialConstraint.h"

#include <algorithm>
#include <functional>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

using ConstraintGeneratorSupport::addProposal;
using Points = std::vector<std::shared_ptr<IViewPoint>>;
using PairFilter = std::function<bool(const std::shared_ptr<IViewPoint>&, const std::shared_ptr<IViewPoint>&)>;

// The equal-point tolerance of both line tests of correction mode.
constexpr double kCorrectionEqualPoint = 1e-10;

bool isPointAxis(std::int32_t axis)
{
    return axis == BaseAxialConstraint::kGroupByX || axis == BaseAxialConstraint::kGroupByY;
}

// Points grouped by x share a vertical line, points grouped by y a horizontal one.
std::shared_ptr<FungibleConstraint> makePointConstraint(std::int32_t axis, const std::shared_ptr<IViewPoint>& first,
                                                        const std::shared_ptr<IViewPoint>& second)
{
    // Every value other than kGroupByY ends up as a vertical constraint, so the axis must have
    // passed isPointAxis before this is called. For example, (1, 5) and (4, 5) fall into one group
    // by y, for y = 5, and get a horizontal constraint.
    if (axis == BaseAxialConstraint::kGroupByY) {
        return std::make_shared<HorizontalConstraint>(first, second);
    }
    return std::make_shared<VerticalConstraint>(first, second);
}

// Ties the first point of every coordinate group to each further point the filter accepts. A point listed
// twice is never tied to itself.
void addGroupedPointConstraints(std::int32_t axis, const Points& points, const PairFilter& accepts,
                                AutoDimensionViewDataDimGeneratorContext& element, const BitSet<2>& footPrint,
                                std::int64_t priority)
{
    // Must come before the grouping: makePointConstraint does not reject an unknown axis but would
    // make vertical constraints for it.
    if (!isPointAxis(axis)) {
        return;
    }
    // The constraints of a group form a star around its first point, so n points give at most n -
    // 1 of them. A group p, q, r yields p-q and p-r; q-r is left out because it follows from these
    // two.
    for (const auto& [coordinate, group] : sortDimensionPoints(axis, points)) {
        (void)coordinate;
        if (group.size() < 2) {
            continue;
        }
        const std::shared_ptr<IViewPoint>& first = group.front();
        for (std::size_t k = 1; k < group.size(); ++k) {
            const std::shared_ptr<IViewPoint>& other = group[k];
            // Identity is compared, not position, so two different points at the same place are
            // still tied. In the group p, p, q only p-q is made. The filter sees the group's first
            // point as its first argument every time, which matters for filters that are not
            // symmetric.
            if (other == first || !accepts(first, other)) {
                continue;
            }
            addProposal(element, makePointConstraint(axis, first, other), priority, footPrint);
        }
    }
}

// The joined list of a and b and a filter that accepts a pair whose first point is in a and whose second
// point is in b (membership by object identity, looked up in sorted address lists).
struct TwoSets {
    TwoSets(const Points& a, const Points& b) : inA(addressesOf(a)), inB(addressesOf(b))
    {
        // The points of a must go in before those of b. Groups keep the input order, so the first
        // point of a group comes from a whenever a has a point at that coordinate. With b in
        // front, a point found only in b would lead the group and the filter would reject all its
        // pairs.
        joined.reserve(a.size() + b.size());
        joined.insert(joined.end(), a.begin(), a.end());
        joined.insert(joined.end(), b.begin(), b.end());
    }

    static std::vector<const IViewPoint*> addressesOf(const Points& points)
    {
        // Plain addresses without ownership, used only for lookup; the shared pointers in joined
        // keep the points alive as long as this object exists.
        std::vector<const IViewPoint*> addresses;
        addresses.reserve(points.size());
        for (const auto& point : points) {
            addresses.push_back(point.get());
        }
        // std::less gives a total order even for pointers to unrelated objects, which the built-in
        // < does not promise. The searches in accepts must use the same order, or they could miss
        // points that are present.
        std::sort(addresses.begin(), addresses.end(), std::less<const IViewPoint*>());
        return addresses;
    }

    bool accepts(const std::shared_ptr<IViewPoint>& first, const std::shared_ptr<IViewPoint>& second) const
    {
        // The test is not symmetric: swapping the two points can change the answer. A point listed
        // in both a and b may stand on either side of a pair.
        return std::binary_search(inA.begin(), inA.end(), first.get(), std::less<const IViewPoint*>()) &&
               std::binary_search(inB.begin(), inB.end(), second.get(), std::less<const IViewPoint*>());
    }

    Points joined;
    std::vector<const IViewPoint*> inA;
    std::vector<const IViewPoint*> inB;
};

// The point has a connected curve along the axis of the constraints of that point axis.
bool hasCurveAlongConstraintAxis(std::int32_t axis, const std::shared_ptr<IViewPoint>& point)
{
    if (!point) {
        return false;
    }
    const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    // The dimension point's edges replace the point's own curves and are not added to them. If the
    // chosen list is empty, the answer is false.
    const std::vector<std::shared_ptr<IViewCurve>> curves = dimensionPoint ? dimensionPoint->edges() : point->curves();
    return std::any_of(curves.begin(), curves.end(), [axis](const std::shared_ptr<IViewCurve>& curve) {
        // Has to match makePointConstraint: grouping by y makes horizontal constraints, so there
        // the horizontal curves count, and the vertical ones for grouping by x.
        return axis == BaseAxialConstraint::kGroupByY ? isHorizontalCurve(curve) : isVerticalCurve(curve);
    });
}

}  // namespace

void BaseAxialConstraint::addAxialConsForLines(const Loop& loop, AutoDimensionViewDataDimGeneratorContext& element,
                                               const BitSet<2>& footPrint, std::int64_t priority,
                                               std::optional<double> strictAngularTolerance,
                                               std::optional<double> looseAngularTolerance) const
{
    // If only one of the two tolerances is given, it is ignored and the exact test is used.
    const bool correction = strictAngularTolerance.has_value() && looseAngularTolerance.has_value();
    // The 0.0 fallback never decides anything, since strict and loose are consulted only when both
    // values are present.
    const KrGeTol strict(kCorrectionEqualPoint, strictAngularTolerance.value_or(0.0));
    const KrGeTol loose(kCorrectionEqualPoint, looseAngularTolerance.value_or(0.0));
    for (const auto& curve : loop.curves()) {
        const auto line = std::dynamic_pointer_cast<IViewLine>(curve);
        // The segment check has to come before the static_cast below, which does not verify the
        // geometry's type at run time. The dynamic cast drops curves of other kinds as well as
        // null entries.
        if (!line || !isLineSegment(line->curve())) {
            continue;
        }
        const KrGeVector3d direction = static_cast<const KrGeLineSeg3d*>(line->curve())->direction();
        // Stays empty for a line that fits neither axis, and also in correction mode for one that
        // is already parallel to an axis within the strict tolerance and not within the loose one
        // of the other.
        std::shared_ptr<FungibleConstraint> constraint;
        if (!correction) {
            if (direction.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) {
                constraint = std::make_shared<HorizontalConstraint>(line);
            } else if (direction.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol)) {
                constraint = std::make_shared<VerticalConstraint>(line);
            }
        } else if (!direction.isParallelTo(KrGeVector3d::kXAxis, strict) &&
                   direction.isParallelTo(KrGeVector3d::kXAxis, loose)) {
            // X is tried before Y, so a line that passes both tests, possible only with a very
            // wide loose tolerance, becomes horizontal. If the loose tolerance is no wider than
            // the strict one, no line can qualify.
            constraint = std::make_shared<HorizontalConstraint>(line);
        } else if (!direction.isParallelTo(KrGeVector3d::kYAxis, strict) &&
                   direction.isParallelTo(KrGeVector3d::kYAxis, loose)) {
            constraint = std::make_shared<VerticalConstraint>(line);
        }
        addProposal(element, constraint, priority, footPrint);
    }
}

void BaseAxialConstraint::addAxialConsForPoints(std::int32_t axis,
                                                const std::vector<std::shared_ptr<IViewPoint>>& points,
                                                AutoDimensionViewDataDimGeneratorContext& element,
                                                const BitSet<2>& footPrint, std::int64_t priority) const
{
    // Accepts each pair it is asked about; a repeat of the group's first point is already dropped
    // before the filter is called.
    const PairFilter any = [](const std::shared_ptr<IViewPoint>&, const std::shared_ptr<IViewPoint>&) { return true; };
    addGroupedPointConstraints(axis, points, any, element, footPrint, priority);
}

void BaseAxialConstraint::addAxialConsBetweenPoints(std::int32_t axis,
                                                    const std::vector<std::shared_ptr<IViewPoint>>& a,
                                                    const std::vector<std::shared_ptr<IViewPoint>>& b,
                                                    AutoDimensionViewDataDimGeneratorContext& element,
                                                    const BitSet<2>& footPrint, std::int64_t priority) const
{
    const TwoSets sets(a, b);
    // Captures sets by reference, which is sound because the filter is used only during the call
    // below, while sets still exists. With p and q from a and r from b in one group, p-q is
    // rejected since q is not in b, p-r is made, and q-r is never considered.
    const PairFilter fromAToB = [&sets](const std::shared_ptr<IViewPoint>& first,
                                        const std::shared_ptr<IViewPoint>& second) {
        return sets.accepts(first, second);
    };
    addGroupedPointConstraints(axis, sets.joined, fromAToB, element, footPrint, priority);
}

void BaseAxialConstraint::addAxialConsBetweenPointsOffAxialEdges(std::int32_t axis,
                                                                 const std::vector<std::shared_ptr<IViewPoint>>& a,
                                                                 const std::vector<std::shared_ptr<IViewPoint>>& b,
                                                                 AutoDimensionViewDataDimGeneratorContext& element,
                                                                 const BitSet<2>& footPrint,
                                                                 std::int64_t priority) const
{
    const TwoSets sets(a, b);
    const PairFilter offAxialEdges = [&sets, axis](const std::shared_ptr<IViewPoint>& first,
                                                   const std::shared_ptr<IViewPoint>& second) {
        // Membership is checked first, so curves are looked up only for pairs that could be tied.
        // A pair is dropped only when both points have such a curve: grouped by y, two points that
        // each end a horizontal line get nothing, but if just one of them does, they are still
        // tied.
        return sets.accepts(first, second) &&
               !(hasCurveAlongConstraintAxis(axis, first) && hasCurveAlongConstraintAxis(axis, second));
    };
    addGroupedPointConstraints(axis, sets.joined, offAxialEdges, element, footPrint, priority);
}

}  // namespace Vemo
