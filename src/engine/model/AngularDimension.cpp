// Equality, ordering and measurement of the angle dimensions.
#include "vemo/engine/model/AngularDimension.h"

#include <cmath>
#include <utility>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

namespace {

// In radians. isLessThan treats two angles no further apart than this as a tie, so 1.0 and
// 1.0000005 go on to the centre point comparison while 1.0 and 1.00001 are decided by the angle.
constexpr double kAngleTolerance = 1e-6;
constexpr double kPositionTolerance = 1e-6;

// With the shared pointers passed here, == compares object identity, not geometry: two distinct
// line objects at the same place are a different pair. Two null pointers compare equal.
template <typename A, typename B>
bool samePair(const A& a1, const A& a2, const B& b1, const B& b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

// Must hold before the position() calls below, which dereference both end points.
bool hasBothEndPoints(const std::shared_ptr<IViewLine>& edge)
{
    return edge && edge->startPoint() && edge->endPoint();
}

// Either edge lies along the X or the Y axis.
bool hasAxisParallelEdge(const std::shared_ptr<IViewLine>& edge1, const std::shared_ptr<IViewLine>& edge2)
{
    for (const auto& edge : {edge1, edge2}) {
        if (isHorizontalCurve(edge) || isVerticalCurve(edge)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// AngularDimension

AngularDimension::AngularDimension() = default;

// Stores the edges as given, null included; isValid() reports a missing one afterwards.
AngularDimension::AngularDimension(const std::shared_ptr<IViewLine>& edge1, const std::shared_ptr<IViewLine>& edge2)
    : mEdge1(edge1),
      mEdge2(edge2)
{}

AngularDimension::AngularDimension(const AngularDimension& other)
    : FungibleDimension(other),
      mEdge1(other.mEdge1),
      mEdge2(other.mEdge2)
{}

AngularDimension& AngularDimension::operator=(const AngularDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mEdge1 = other.mEdge1;
        mEdge2 = other.mEdge2;
    }
    return *this;
}

AngularDimension::~AngularDimension() = default;

// With edge 1 from (0,0) to (2,0) and edge 2 from (0,0) to (0,3), the carriers meet at (0,0), u is
// (2,0), w is (0,3) and the result is pi/2. The edges need end points but are not checked for
// being line segments, so this can give an angle where centerPoint() returns false.
double AngularDimension::measuringAngle() const
{
    if (!hasBothEndPoints(mEdge1) || !hasBothEndPoints(mEdge2)) {
        return 0.0;
    }
    const KrGePoint3d a1 = mEdge1->startPoint()->position();
    const KrGePoint3d a2 = mEdge1->endPoint()->position();
    const KrGePoint3d b1 = mEdge2->startPoint()->position();
    const KrGePoint3d b2 = mEdge2->endPoint()->position();
    // These start-to-end vectors survive only when the carriers do not meet. Parallel edges then
    // give 0 when they run the same way and pi when they run in opposite ways.
    KrGeVector3d u = a2 - a1;
    KrGeVector3d w = b2 - b1;

    const KrGeLine3d carrier1(a1, a2);
    const KrGeLine3d carrier2(b1, b2);
    KrGePoint3d p;
    if (carrier1.intersectWith(carrier2, p, KrGeContext::gTol)) {
        // Seen from the intersection, towards each edge's end point (its start point when the end point is
        // the intersection itself).
        u = a2.isEqualTo(p, KrGeContext::gTol) ? a1 - p : a2 - p;
        // The swap avoids a vector without length, which has no direction to measure. For edge 2
        // running from (0,3) to (0,0) with p at (0,0), b2 - p would vanish, while b1 - p gives
        // (0,3).
        w = b2.isEqualTo(p, KrGeContext::gTol) ? b1 - p : b2 - p;
    }
    return u.angleTo(w);
}

bool AngularDimension::centerPoint(KrGePoint3d& out) const
{
    // The null checks come first because curve() is called through both edges.
    if (!mEdge1 || !mEdge2 || !isLineSegment(mEdge1->curve()) || !isLineSegment(mEdge2->curve())) {
        return false;
    }
    if (!hasBothEndPoints(mEdge1) || !hasBothEndPoints(mEdge2)) {
        return false;
    }
    const KrGeLine3d carrier1(mEdge1->startPoint()->position(), mEdge1->endPoint()->position());
    const KrGeLine3d carrier2(mEdge2->startPoint()->position(), mEdge2->endPoint()->position());
    return carrier1.intersectWith(carrier2, out, KrGeContext::gTol);
}

bool AngularDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::AngularDimension) {
        return false;
    }
    // The type tag is compared before the cast; the null test below covers an object that carries
    // the tag but is not of this class.
    const auto* that = dynamic_cast<const AngularDimension*>(&other);
    return that != nullptr && samePair(mEdge1, mEdge2, that->mEdge1, that->mEdge2);
}

std::shared_ptr<IView> AngularDimension::view() const
{
    // The first edge alone decides: without it the result is null even when the second edge has a
    // view.
    return mEdge1 ? mEdge1->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> AngularDimension::clone() const
{
    // The new dimension is a separate object but shares the two edge objects with this one.
    return std::make_shared<AngularDimension>(*this);
}

bool AngularDimension::isValid() const
{
    // Checks presence only. A valid dimension may still lack an end point, in which case
    // measuringAngle() gives 0 and centerPoint() fails.
    return mEdge1 && mEdge2;
}

// Three keys in falling priority, each consulted only when the one before it ties. A null or
// differently typed other is never greater, so the answer is false.
bool AngularDimension::isLessThan(const FungibleConstraint* other) const
{
    if (other == nullptr || other->type() != ConstraintType::AngularDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const AngularDimension*>(other);
    if (that == nullptr) {
        return false;
    }
    const bool axisParallel1 = hasAxisParallelEdge(mEdge1, mEdge2);
    const bool axisParallel2 = hasAxisParallelEdge(that->mEdge1, that->mEdge2);
    if (axisParallel1 != axisParallel2) {
        // Reached only when exactly one side has an axis-parallel edge. If it is the other side,
        // this dimension is the lesser and sorts first.
        return axisParallel2;
    }
    const double g1 = measuringAngle();
    const double g2 = that->measuringAngle();
    if (std::fabs(g1 - g2) > kAngleTolerance) {
        // The comparison is turned round on purpose of the order: 2.0 against 1.0 yields true, so
        // larger angles come first in an ascending sort.
        return g1 > g2;
    }
    KrGePoint3d centre1;
    KrGePoint3d centre2;
    // Without both centres there is no further key, and false in both directions leaves the two
    // dimensions equivalent.
    if (!centerPoint(centre1) || !that->centerPoint(centre2)) {
        return false;
    }
    return KrGePoint3dComparator(kPositionTolerance)(centre1, centre2);
}

std::vector<std::shared_ptr<IViewGeometry>> AngularDimension::getGeometries() const
{
    // A missing edge appears as a null entry; the list has two entries in every case.
    return {mEdge1, mEdge2};
}

// ---------------------------------------------------------------------------------------------
// ThreePointAngularDimension

ThreePointAngularDimension::ThreePointAngularDimension() = default;

// The points are taken by value and moved into the members, without a null check.
ThreePointAngularDimension::ThreePointAngularDimension(std::shared_ptr<IViewPoint> point1,
                                                       std::shared_ptr<IViewPoint> anglePoint,
                                                       std::shared_ptr<IViewPoint> point2)
    : mPoint1(std::move(point1)),
      mAnglePoint(std::move(anglePoint)),
      mPoint2(std::move(point2))
{}

ThreePointAngularDimension::ThreePointAngularDimension(const ThreePointAngularDimension& other)
    : FungibleDimension(other),
      mPoint1(other.mPoint1),
      mAnglePoint(other.mAnglePoint),
      mPoint2(other.mPoint2)
{}

ThreePointAngularDimension& ThreePointAngularDimension::operator=(const ThreePointAngularDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mPoint1 = other.mPoint1;
        mAnglePoint = other.mAnglePoint;
        mPoint2 = other.mPoint2;
    }
    return *this;
}

ThreePointAngularDimension::~ThreePointAngularDimension() = default;

bool ThreePointAngularDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::ThreePointAngularDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const ThreePointAngularDimension*>(&other);
    // The vertex is compared apart from the pair because its role is fixed: points A, V, B equal
    // B, V, A but not V, A, B.
    return that != nullptr && mAnglePoint == that->mAnglePoint &&
           samePair(mPoint1, mPoint2, that->mPoint1, that->mPoint2);
}

std::shared_ptr<IView> ThreePointAngularDimension::view() const
{
    return mPoint1 ? mPoint1->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> ThreePointAngularDimension::clone() const
{
    return std::make_shared<ThreePointAngularDimension>(*this);
}

bool ThreePointAngularDimension::isValid() const
{
    return mPoint1 && mAnglePoint && mPoint2;
}

bool ThreePointAngularDimension::isLessThan(const FungibleConstraint* /*other*/) const
{
    // Defines no order: any two of these are equivalent to a sort.
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> ThreePointAngularDimension::getGeometries() const
{
    // Keeps the constructor's order, with the vertex in the middle.
    return {mPoint1, mAnglePoint, mPoint2};
}

}  // namespace Vemo
