// Finders: the requirement holding a proposal, dimensions between points or nearer to a datum, dimension
// points by view point or position, datum and origin points of a view corner, and curve look-ups.
#include "vemo/engine/utils/FinderUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCurveCurveInt3d.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeSplineEnt3d.h"

namespace Vemo {

namespace {

// An absolute distance, not scaled to the size of the view. The functions below use it with
// different edges: a gap of exactly 1e-6 still matches in findNonFungiblePoint and
// getListNonFungiblePts, but does not count as level in getOrigin.
constexpr double kCoordinateTolerance = 1e-6;

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Requirements = std::vector<std::shared_ptr<NonFungibleConstraint>>;

// lowest() and not min(): for double, min() is the smallest positive normal value, so a search for
// the largest coordinate that started there would pass over every negative one.
constexpr double kLowestDouble = std::numeric_limits<double>::lowest();
constexpr double kLargestDouble = std::numeric_limits<double>::max();

// The line through a projected point along Z meets a curve where they come this near.
const KrGeTol kProjectionTol(1e-3, 1e-3);

// The type tag is tested before the cast, and both null and other kinds of proposal come back
// empty, so callers need a single test on the result.
std::shared_ptr<LinearDimension> asLinearDimension(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (!proposal || proposal->type() != ConstraintType::LinearDimension) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<LinearDimension>(proposal);
}

// Whether the datum corner lies at the largest value of the coordinate (0 x, 1 y): bit 0 for x, bit 1 for y.
bool cornerAtLargest(std::int32_t datum, int axis)
{
    // Holds for the four corner values only: 2 has bit 1 set and bit 0 clear, which reads as
    // smallest x and largest y. Callers deal with the datum-point value before they ask.
    return (datum & (axis == 0 ? 1 : 2)) != 0;
}

// The curves of the dimension point without the curve itself (and without empty entries).
std::vector<std::shared_ptr<IViewCurve>> edgesOtherThan(const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                                        const std::shared_ptr<IViewCurve>& curve)
{
    std::vector<std::shared_ptr<IViewCurve>> result;
    if (!point) {
        return result;
    }
    for (const auto& edge : point->edges()) {
        // Compared by pointer, so a different curve object with the same shape stays in the
        // result.
        if (edge && edge != curve) {
            result.push_back(edge);
        }
    }
    return result;
}

// Takes a reference, so the caller has to rule out a null curve first. The end point itself may
// still be null, which both getConnectedEdges forms test.
const std::shared_ptr<IViewPoint>& curveEnd(const IViewCurve& curve, bool atStart)
{
    return atStart ? curve.startPoint() : curve.endPoint();
}

}  // namespace

std::shared_ptr<NonFungibleConstraint> findNonFungibleDimension(const Requirements& requirements,
                                                                FungibleConstraint* proposal)
{
    if (proposal == nullptr) {
        return nullptr;
    }
    for (const auto& requirement : requirements) {
        if (!requirement) {
            continue;
        }
        const auto& alternatives = requirement->fungibleConstraints();
        // Identity decides, not equal content: another dimension object between the same points
        // with the same direction is not a match.
        if (std::any_of(alternatives.begin(), alternatives.end(),
                        [proposal](const auto& alternative) { return alternative.get() == proposal; })) {
            return requirement;
        }
    }
    return nullptr;
}

std::shared_ptr<NonFungibleConstraint> findNonFungibleDimension(const Requirements& requirements,
                                                                const std::shared_ptr<FungibleConstraint>& proposal)
{
    // An empty shared pointer yields a null raw pointer, which the other overload turns into an
    // empty result.
    return findNonFungibleDimension(requirements, proposal.get());
}

std::shared_ptr<FungibleConstraint> findDimension(std::shared_ptr<NonFungibleDimensionPoint> first,
                                                  std::shared_ptr<NonFungibleDimensionPoint> second,
                                                  const Requirements& requirements, bool horizontal)
{
    if (!first || !second) {
        return nullptr;
    }
    // The axis is the measuring direction the dimension must have, so a dimension that joins the
    // right two points but measures along another direction is passed over.
    const KrGeVector3d& axis = horizontal ? KrGeVector3d::kXAxis : KrGeVector3d::kYAxis;
    for (const auto& requirement : requirements) {
        if (!requirement) {
            continue;
        }
        for (const auto& alternative : requirement->fungibleConstraints()) {
            const auto dimension = asLinearDimension(alternative);
            if (!dimension || !dimension->direction().isParallelTo(axis)) {
                continue;
            }
            // The ends are compared as dimension points and not as view points, so a dimension
            // drawn between other view points of the same two dimension points is found as well.
            // An end without a dimension point gives null here and cannot match, because first and
            // second were checked above.
            const auto start = NonFungibleDimensionPoint::get(dimension->startPoint());
            const auto end = NonFungibleDimensionPoint::get(dimension->endPoint());
            if ((start == first && end == second) || (start == second && end == first)) {
                return alternative;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<LinearDimension>
findHzOrVlLinearDimensionCloserToInputDatum(const std::vector<std::shared_ptr<LinearDimension>>& dimensions, bool useY,
                                            const KrGePoint3d& datum)
{
    const int axis = useY ? 1 : 0;
    const double d = datum[axis];
    std::shared_ptr<LinearDimension> best;
    // Has no meaning until best is set; the !best test below lets the first usable dimension in
    // whatever its key is.
    double bestKey = 0.0;
    for (const auto& dimension : dimensions) {
        if (!dimension || !dimension->startPoint() || !dimension->endPoint()) {
            continue;
        }
        const double start = dimension->startPoint()->position()[axis];
        const double end = dimension->endPoint()->position()[axis];
        // The key is the distance of the nearer end, not of the span: with the datum at 0, a
        // dimension from 5 to 20 has key 5 and one from -3 to 40 has key 3 and wins, although the
        // datum lies inside its span. The dimension's direction is not looked at, so a mixed list
        // is ranked by this coordinate alone.
        const double key = std::min(std::fabs(end - d), std::fabs(start - d));
        if (!best || key < bestKey) {
            best = dimension;
            bestKey = key;
        }
    }
    return best;
}

std::vector<std::shared_ptr<LinearDimension>>
getAxisAlignedDimensions(const std::shared_ptr<LinearDimension>& dimension, bool samePriorityAndZone)
{
    std::vector<std::shared_ptr<LinearDimension>> result;
    if (!dimension) {
        return result;
    }
    // Added before the requirement is looked up, so a dimension that belongs to no requirement
    // still gives a list with itself as the one entry.
    result.push_back(dimension);
    const auto requirement = dimension->nonFungibleConstraint();
    if (!requirement) {
        return result;
    }
    for (const auto& alternative : requirement->fungibleConstraints()) {
        // The dimension is normally among its requirement's own alternatives; without this test it
        // would be listed twice.
        if (alternative.get() == dimension.get()) {
            continue;
        }
        const auto other = asLinearDimension(alternative);
        if (!other) {
            continue;
        }
        if (samePriorityAndZone && (other->priority() != dimension->priority() ||
                                    other->mostSignificantZone() != dimension->mostSignificantZone())) {
            continue;
        }
        if (areAxisAlignedDimensions(dimension.get(), other.get())) {
            result.push_back(other);
        }
    }
    return result;
}

std::shared_ptr<NonFungibleDimensionPoint> findNonFungibleDimensionPoint(const DimensionPoints& points,
                                                                         const std::shared_ptr<IViewPoint>& viewPoint)
{
    if (!viewPoint) {
        return nullptr;
    }
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        const auto& held = point->fungiblePoints();
        // Looks for the same view point object and ignores positions; findNonFungiblePoint is the
        // look-up by position.
        if (std::find(held.begin(), held.end(), viewPoint) != held.end()) {
            return point;
        }
    }
    return nullptr;
}

std::shared_ptr<NonFungibleDimensionPoint> findNonFungiblePoint(const DimensionPoints& points,
                                                                const KrGePoint3d& position)
{
    for (const auto& point : points) {
        // The first point in range ends the search, even when a later one is nearer: with points
        // at 8e-7 and 0 from the position, in that order, the one at 8e-7 is returned.
        if (point && point->projectedPoint().distanceTo(position) <= kCoordinateTolerance) {
            return point;
        }
    }
    return nullptr;
}

std::shared_ptr<NonFungibleDimensionPoint> getClosestPointTo(const DimensionPoints& points, const KrGePoint3d& position)
{
    std::shared_ptr<NonFungibleDimensionPoint> best;
    double bestDistance = 0.0;
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        const double distance = point->projectedPoint().distanceTo(position);
        // The comparison is with the distance of the point that is kept, and a point that is
        // passed over does not change it. With distances 10, 9.9999994 and 9.9999988, the second
        // gains only 6e-7 and is ignored, while the third is 1.2e-6 nearer than the first and
        // wins.
        if (!best || (std::fabs(distance - bestDistance) > kCoordinateTolerance && distance < bestDistance)) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

DimensionPoints findClosestPoints(const DimensionPoints& first, const DimensionPoints& second)
{
    // Sized in advance, so callers can read entries 0 and 1 without testing the size, but must
    // test them for null.
    DimensionPoints result(2);
    double bestDistance = kLargestDouble;
    for (const auto& p : first) {
        if (!p) {
            continue;
        }
        const KrGePoint3d position = p->projectedPoint();
        for (const auto& q : second) {
            if (!q) {
                continue;
            }
            const double distance = position.distanceTo(q->projectedPoint());
            // Strictly less keeps the first of equally near pairs. A point that is in both lists
            // pairs with itself at distance 0, and both entries then hold the same point. Every
            // pair is measured, so the cost grows with the product of the list sizes.
            if (distance < bestDistance) {
                bestDistance = distance;
                result[0] = p;
                result[1] = q;
            }
        }
    }
    return result;
}

DimensionPoints getListNonFungiblePts(const DimensionPoints& points,
                                      const std::shared_ptr<NonFungibleDimensionPoint>& reference, bool sameX)
{
    DimensionPoints result;
    if (!reference) {
        return result;
    }
    result.push_back(reference);
    const int axis = sameX ? 0 : 1;
    const double c = reference->projectedPoint()[axis];
    for (const auto& point : points) {
        // Each point is measured against the reference and not against the last one added, so
        // small gaps do not chain: with the reference at 10, a point at 10.0000008 is taken and
        // one at 10.0000016 is not. The identity test keeps the reference from appearing twice,
        // and it need not be in the list at all.
        if (point && point != reference && std::fabs(point->projectedPoint()[axis] - c) <= kCoordinateTolerance) {
            result.push_back(point);
        }
    }
    return result;
}

std::shared_ptr<NonFungibleDimensionPoint> getDatum(bool horizontal, Datum datum, const DimensionPoints& points)
{
    const auto groups = sortDimensionPoints(horizontal ? 0 : 1, points);
    if (groups.empty()) {
        return nullptr;
    }
    const std::int32_t value = static_cast<std::int32_t>(datum);
    // Only the half of the corner that belongs to the asked axis counts: kDatumMinXMaxY selects
    // the smallest x group when horizontal and the largest y group otherwise. A value that is not
    // one of the corners, such as kDatumPoint, falls to the smallest group.
    const bool largest = horizontal ? (value == kDatumMaxXMinY || value == kDatumMaxXMaxY)
                                    : (value == kDatumMinXMaxY || value == kDatumMaxXMaxY);
    // Relies on sortDimensionPoints keeping its groups in ascending order of the coordinate, so
    // the two ends of the container are the extremes.
    const auto& group = largest ? groups.rbegin()->second : groups.begin()->second;
    return group.empty() ? nullptr : group.front();
}

std::shared_ptr<NonFungibleDimensionPoint> getDatumPoint(const DimensionPoints& points, Datum datum, bool useX,
                                                         const KrGePoint3d& reference)
{
    const std::int32_t value = static_cast<std::int32_t>(datum);
    const int axis = useX ? 0 : 1;
    std::shared_ptr<NonFungibleDimensionPoint> result;
    if (value >= kDatumMinXMinY && value <= kDatumMaxXMaxY) {
        const bool largest = cornerAtLargest(value, axis);
        // Starts at the opposite extreme, so that the first ordinary coordinate replaces it.
        double tracked = largest ? kLowestDouble : kLargestDouble;
        for (const auto& point : points) {
            if (!point) {
                continue;
            }
            const double c = point->projectedPoint()[axis];
            // Strict and without tolerance: for the largest x among 2, 7 and 7 the first 7 is
            // kept, but a later point that is larger by even 1e-9 takes over. getDatum works on
            // coordinate groups instead, so the two can pick different points.
            if (largest ? c > tracked : c < tracked) {
                tracked = c;
                result = point;
            }
        }
    } else if (value == kDatumPoint) {
        // The reference matters for this datum value only; the corner values never read it.
        const double r = reference[axis];
        double tracked = kLargestDouble;
        for (const auto& point : points) {
            if (!point) {
                continue;
            }
            const double distance = std::fabs(point->projectedPoint()[axis] - r);
            if (distance < tracked) {
                tracked = distance;
                result = point;
            }
        }
    }
    return result;
}

std::shared_ptr<NonFungibleDimensionPoint> getOrigin(const DimensionPoints& points, Datum datum)
{
    std::int32_t value = static_cast<std::int32_t>(datum);
    if (value < kDatumMinXMinY || value > kDatumPoint) {
        return nullptr;
    }
    // No reference point is passed to this function, so the datum-point value is treated as the
    // corner of smallest x and smallest y.
    if (value == kDatumPoint) {
        value = kDatumMinXMinY;
    }
    const bool largest[2] = {cornerAtLargest(value, 0), cornerAtLargest(value, 1)};
    double best[2] = {largest[0] ? kLowestDouble : kLargestDouble, largest[1] ? kLowestDouble : kLargestDouble};
    // A coordinate passes when it is level with the kept one or further toward the corner. A point
    // must pass on both axes, so a gain on one does not make up for a loss on the other. For the
    // smallest corner, (5, 5) gives way to (3, 5), which is level in y and smaller in x, but (0,
    // 9) does not replace it.
    const auto acceptable = [&](int axis, double c) {
        return std::fabs(c - best[axis]) < kCoordinateTolerance || (largest[axis] ? c > best[axis] : c < best[axis]);
    };
    std::shared_ptr<NonFungibleDimensionPoint> result;
    for (const auto& point : points) {
        if (!point) {
            continue;
        }
        const KrGePoint3d position = point->projectedPoint();
        if (acceptable(0, position.x) && acceptable(1, position.y)) {
            result = point;
            // Both values are taken from the accepted point, also when it was merely level, so the
            // next point is compared with the point actually held in result.
            best[0] = position.x;
            best[1] = position.y;
        }
    }
    return result;
}

std::shared_ptr<IViewCurve> getEdgeSharedByThePoints(const std::shared_ptr<NonFungibleDimensionPoint>& first,
                                                     const std::shared_ptr<NonFungibleDimensionPoint>& second)
{
    if (!first || !second) {
        return nullptr;
    }
    // Only the first point's edges are searched, so a curve is found only if that dimension point
    // lists it. Its ends are then resolved through the view points' links, which lets any view
    // point of the two dimension points serve as an end.
    for (const auto& curve : first->edges()) {
        if (!curve || !curve->startPoint() || !curve->endPoint()) {
            continue;
        }
        const auto start = NonFungibleDimensionPoint::get(curve->startPoint());
        const auto end = NonFungibleDimensionPoint::get(curve->endPoint());
        if ((start == first && end == second) || (start == second && end == first)) {
            return curve;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IViewCurve>> getConnectedEdges(const std::shared_ptr<IViewCurve>& curve, bool atStart)
{
    if (!curve) {
        return {};
    }
    const auto& point = curveEnd(*curve, atStart);
    if (!point) {
        return {};
    }
    // A view point without a dimension point needs no test here: edgesOtherThan returns an empty
    // list for null.
    return edgesOtherThan(NonFungibleDimensionPoint::get(point), curve);
}

std::vector<std::shared_ptr<IViewCurve>> getConnectedEdges(const std::shared_ptr<IViewCurve>& curve, bool atStart,
                                                           const FungibleToNonFungiblePointMap& pointMap)
{
    if (!curve) {
        return {};
    }
    const auto& point = curveEnd(*curve, atStart);
    if (!point) {
        return {};
    }
    return edgesOtherThan(pointMap.nonFungiblePoint(point), curve);
}

bool findPointOnCurveFromProjectedPoint(const KrGeCurve3d* curve, const KrGePoint3d& projected, KrGePoint3d& onCurve)
{
    if (curve == nullptr) {
        return false;
    }
    // The line runs along Z, so the z of the projected point has no influence on where it meets
    // the curve.
    const KrGeLine3d alongZ(projected, KrGeVector3d::kZAxis);
    const KrGeCurveCurveInt3d intersection(*curve, alongZ, KrGeVector3d::kIdentity, kProjectionTol);
    if (intersection.numIntPoints() < 1) {
        return false;
    }
    // A curve that crosses the line at several heights gives the intersection's entry 0 only. The
    // assignment comes after the count test, which is what leaves the caller's value alone on
    // failure.
    onCurve = intersection.intPoint(0);
    return true;
}

std::vector<KrGePoint3d> getControlPoints(const std::shared_ptr<IViewSpline>& spline)
{
    std::vector<KrGePoint3d> result;
    if (!spline) {
        return result;
    }
    const KrGeCurve3d* geometry = spline->curve();
    // The null test has to come first, since the kind is asked of the geometry itself. A spline
    // view curve may carry geometry of another kind, and that gives an empty list.
    if (geometry == nullptr || !geometry->isKindOf(KrGe::kSplineEnt3d)) {
        return result;
    }
    const auto* entity = dynamic_cast<const KrGeSplineEnt3d*>(geometry);
    if (entity == nullptr) {
        return result;
    }
    const int count = entity->numControlPoints();
    for (int i = 0; i < count; ++i) {
        // The points are copied into the result, so the list stays valid after the spline is gone.
        result.push_back(entity->controlPointAt(i));
    }
    return result;
}

}  // namespace Vemo
