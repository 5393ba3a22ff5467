// Equality, ordering and measurement of the straight-distance dimensions, and the datum ordering that
// linear dimensions of equal length rank by.
#include "vemo/engine/model/LinearDimension.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

namespace Vemo {

namespace {

// Lengths, coordinates and distances to a side that differ by at most this count as equal.
constexpr double kLengthTolerance = 1e-6;

// A missing point reads as the origin, so the ordering and datum tests below need no null checks.
// They then cannot tell a missing point from one that really lies at (0, 0, 0).
KrGePoint3d positionOf(const std::shared_ptr<IViewPoint>& point)
{
    return point ? point->position() : KrGePoint3d::kOrigin;
}

// Returns a reference to the stored pointer, which is why the empty answer is a static object and
// not a temporary. The constructor that calls this copies the pointer at once.
const std::shared_ptr<IViewPoint>& firstViewPoint(const std::shared_ptr<NonFungibleDimensionPoint>& point)
{
    static const std::shared_ptr<IViewPoint> kNone;
    if (!point || point->fungiblePoints().empty()) {
        return kNone;
    }
    return point->fungiblePoints().front();
}

// -1 when a is smaller at the first coordinate (x, y, z) that differs by more than the tolerance, 1 when
// it is larger, 0 when all three are within it.
int comparePositions(const KrGePoint3d& a, const KrGePoint3d& b)
{
    for (int axis = 0; axis < 3; ++axis) {
        // With a = (1, 5, 0) and b = (1.0000005, 3, 0), x differs by 5e-7 and is skipped, then y
        // gives d = 2 and the answer is 1.
        const double d = a[axis] - b[axis];
        if (std::fabs(d) > kLengthTolerance) {
            return d < 0 ? -1 : 1;
        }
    }
    return 0;
}

// Compares the pairs without regard to order, so swapping start and end changes nothing. The
// callers here pass shared pointers, so this tests object identity: two separate objects at the
// same place are different.
template <typename A, typename B>
bool samePair(const A& a1, const A& a2, const B& b1, const B& b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

// The shared equality rule of offset and linear-diameter dimensions: two lines compare as an unordered
// pair, a line and a point in their roles.
bool sameLineAndGeometry(const std::shared_ptr<IViewLine>& line, const std::shared_ptr<IViewGeometry>& geometry,
                         const std::shared_ptr<IViewLine>& otherLine,
                         const std::shared_ptr<IViewGeometry>& otherGeometry)
{
    // The cast decides which rule applies, because the stored geometry is held by its base type
    // and may be a line or a point.
    const auto geometryLine = std::dynamic_pointer_cast<IViewLine>(geometry);
    const auto otherGeometryLine = std::dynamic_pointer_cast<IViewLine>(otherGeometry);
    if (geometryLine && otherGeometryLine) {
        return samePair(line, geometryLine, otherLine, otherGeometryLine);
    }
    // Reached when at least one side does not hold a second line. A line on one side and a point
    // on the other are different objects, so the identity test rejects that mix too.
    return line == otherLine && geometry == otherGeometry;
}

// Gives the very pointer that curve() returned, not a copy, so the caller must not delete it. Null
// covers a missing line, a missing curve and a curve that is not a segment, and callers must test
// for it.
const KrGeLineSeg3d* lineSegmentOf(const std::shared_ptr<IViewLine>& line)
{
    if (!line) {
        return nullptr;
    }
    const KrGeCurve3d* curve = line->curve();
    if (curve == nullptr || !isLineSegment(curve)) {
        return nullptr;
    }
    return dynamic_cast<const KrGeLineSeg3d*>(curve);
}

// The two ends of the view extents along the chosen axis: Low is the minimum coordinate, High the
// maximum.
enum class Side { Low, High };

// The coordinate (0 x, 1 y) that two parallel dimensions are compared on, given the axis test of the
// first direction against X and of the second against Y; -1 when neither holds.
int pickAxis(const KrGeVector3d& first, const KrGeVector3d& second, int whenFirstAlongX, int whenSecondAlongY)
{
    // Callers have already found the two directions parallel, so testing one vector against each
    // axis is enough. The two result arguments let the same test serve both uses: (1, 0) asks for
    // the axis a dimension is placed along, (0, 1) for the axis it measures along.
    if (first.isParallelTo(KrGeVector3d::kXAxis)) {
        return whenFirstAlongX;
    }
    if (second.isParallelTo(KrGeVector3d::kYAxis)) {
        return whenSecondAlongY;
    }
    // Inclined dimensions end here, and both callers then give up on the comparison.
    return -1;
}

// Adds the distances of both end points to the side, so the result is a sum and not a mean. With
// both ends at y = 2 in a view from 0 to 10, Low gives 4 and High gives 16.
double distanceToSide(const LinearDimension& dimension, int axis, Side side, double lo, double hi)
{
    const double s = positionOf(dimension.startPoint())[axis];
    const double e = positionOf(dimension.endPoint())[axis];
    if (side == Side::Low) {
        return std::fabs(e - lo) + std::fabs(s - lo);
    }
    return std::fabs(hi - e) + std::fabs(hi - s);
}

// Answers with the same codes as findLinearDimensionCloserToDatum: 1 for the first, 2 for the
// second, and 0 when the distances differ by no more than the tolerance.
int closerOf(double first, double second)
{
    if (std::fabs(first - second) > kLengthTolerance) {
        return first < second ? 1 : 2;
    }
    return 0;
}

// The recipe is reached through the owning constraint and is null when that constraint is absent.
// The caller uses the pointer both to check that two dimensions share a recipe and to read its
// datum setting.
DimensionRecipe* recipeOf(const LinearDimension& dimension)
{
    const auto requirement = dimension.nonFungibleConstraint();
    return requirement ? requirement->recipe() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The datum ordering

int findLinearDimensionCloserToDatum(const LinearDimension* first, const LinearDimension* second)
{
    if (first == nullptr || second == nullptr) {
        return 0;
    }
    // Both dimensions must be in one view, because the distances are measured against the extents
    // of that view alone.
    const std::shared_ptr<IView> view = first->view();
    if (!view || view != second->view()) {
        return 0;
    }
    const Extents& extents = getCachedViewExtents(view);

    const KrGeVector3d firstDirection = first->direction();
    const KrGeVector3d secondDirection = second->direction();
    if (!firstDirection.isParallelTo(secondDirection)) {
        return 0;
    }
    // A horizontal dimension is placed along y, a vertical one along x.
    const int axis = pickAxis(firstDirection, secondDirection, 1, 0);
    if (axis < 0) {
        return 0;
    }
    const double lo = extents.minPoint()[axis];
    const double hi = extents.maxPoint()[axis];

    // The first round ignores the datum: each dimension is rated by whichever side it is nearer
    // to. In a view from y = 0 to 10, horizontal dimensions at y = 1 and y = 8 rate 2 and 4, so
    // the first wins whatever the datum is.
    const double firstBest =
        std::min(distanceToSide(*first, axis, Side::Low, lo, hi), distanceToSide(*first, axis, Side::High, lo, hi));
    const double secondBest =
        std::min(distanceToSide(*second, axis, Side::Low, lo, hi), distanceToSide(*second, axis, Side::High, lo, hi));
    if (std::fabs(firstBest - secondBest) > kLengthTolerance) {
        return firstBest < secondBest ? 1 : 2;
    }

    // Only a tie in the first round gets here, for example y = 1 and y = 9 in a view from 0 to 10,
    // which both rate 2. The datum comes from the recipe, so dimensions without a common recipe
    // stay unranked.
    DimensionRecipe* recipe = recipeOf(*first);
    if (recipe == nullptr || recipe != recipeOf(*second)) {
        return 0;
    }
    // A corner datum names a side for x and one for y, but only the side on the placement axis
    // matters. For kDatumMaxXMinY, a vertical dimension (axis 0) is measured from High and a
    // horizontal one from Low.
    const bool alongX = axis == 0;
    Side side = Side::Low;
    switch (static_cast<std::int32_t>(recipe->settings().datum)) {
    case kDatumMinXMinY:
        side = Side::Low;
        break;
    case kDatumMaxXMinY:
        side = alongX ? Side::High : Side::Low;
        break;
    case kDatumMinXMaxY:
        side = alongX ? Side::Low : Side::High;
        break;
    case kDatumMaxXMaxY:
        side = Side::High;
        break;
    // The braces give datumPoint its own scope, without which the later default label would jump
    // past its initialisation.
    case kDatumPoint: {
        std::shared_ptr<NonFungibleDimensionPoint> datumPoint;
        if (!recipe->datum(view, datumPoint) || !datumPoint) {
            return 0;
        }
        const double c = datumPoint->projectedPoint()[axis];
        // A datum point stands for the side it is nearer to, and the exact middle counts as High.
        // With extents from 0 to 10, c = 5 gives High and c = 3 gives Low.
        side = std::fabs(hi - c) <= std::fabs(c - lo) ? Side::High : Side::Low;
        break;
    }
    default:
        side = Side::Low;
        break;
    }
    // The final round measures both dimensions from the one chosen side. For the tie of y = 1 and
    // y = 9 in a view from 0 to 10, Low gives 2 against 18, so the result is 1.
    return closerOf(distanceToSide(*first, axis, side, lo, hi), distanceToSide(*second, axis, side, lo, hi));
}

// Compares only the measured span. Where the dimensions sit across that span is left out on
// purpose of the test, since isLessThan uses it to find the pairs that the datum ordering must
// then separate.
bool areAxisAlignedDimensions(const LinearDimension* first, const LinearDimension* second)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const std::shared_ptr<IView> view = first->view();
    if (!view || view != second->view()) {
        return false;
    }
    const KrGeVector3d firstDirection = first->direction();
    const KrGeVector3d secondDirection = second->direction();
    if (!firstDirection.isParallelTo(secondDirection)) {
        return false;
    }
    // The measured coordinate: x for horizontal dimensions, y for vertical ones.
    const int axis = pickAxis(firstDirection, secondDirection, 0, 1);
    if (axis < 0) {
        return false;
    }
    const double s1 = positionOf(first->startPoint())[axis];
    const double e1 = positionOf(first->endPoint())[axis];
    const double s2 = positionOf(second->startPoint())[axis];
    const double e2 = positionOf(second->endPoint())[axis];
    // Taking the lower and upper end of each span makes the drawing direction irrelevant: one
    // running from 2 to 7 matches one running from 7 to 2.
    return std::fabs(std::min(s1, e1) - std::min(s2, e2)) <= kLengthTolerance &&
           std::fabs(std::max(s1, e1) - std::max(s2, e2)) <= kLengthTolerance;
}

// ---------------------------------------------------------------------------------------------
// LinearDimension

LinearDimension::LinearDimension() = default;

LinearDimension::LinearDimension(std::shared_ptr<IViewPoint> start, std::shared_ptr<IViewPoint> end,
                                 Direction direction)
    : mStartPoint(std::move(start)),
      mEndPoint(std::move(end)),
      mDirection(direction)
{}

// A null or empty dimension point leaves that end null. The object is still built, but isValid()
// then reports false and measuringDistance() gives 0.
LinearDimension::LinearDimension(const std::shared_ptr<NonFungibleDimensionPoint>& start,
                                 const std::shared_ptr<NonFungibleDimensionPoint>& end, Direction direction)
    : mStartPoint(firstViewPoint(start)),
      mEndPoint(firstViewPoint(end)),
      mDirection(direction)
{}

// The copy refers to the same view points as the source; only the base part and the pointers are
// copied.
LinearDimension::LinearDimension(const LinearDimension& other)
    : FungibleDimension(other),
      mStartPoint(other.mStartPoint),
      mEndPoint(other.mEndPoint),
      mDirection(other.mDirection)
{}

LinearDimension& LinearDimension::operator=(const LinearDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mStartPoint = other.mStartPoint;
        mEndPoint = other.mEndPoint;
        mDirection = other.mDirection;
    }
    return *this;
}

LinearDimension::~LinearDimension() = default;

// Horizontal and Vertical give a fixed axis even when the points are missing, so a non-zero
// direction does not prove that both ends exist. An aligned direction is worked out from the
// current positions at each call.
KrGeVector3d LinearDimension::direction() const
{
    switch (mDirection) {
    case Horizontal:
        return KrGeVector3d::kXAxis;
    case Vertical:
        return KrGeVector3d::kYAxis;
    case Aligned:
        if (mStartPoint && mEndPoint) {
            return mEndPoint->position() - mStartPoint->position();
        }
        return KrGeVector3d::kIdentity;
    }
    // The enumeration has a fixed 32-bit type, so it can hold values beyond its three names; those
    // fall out of the switch to here.
    return KrGeVector3d::kIdentity;
}

// The direction chooses which part of the gap is measured. From (1, 2) to (4, 6) at equal z,
// Horizontal gives 3, Vertical 4 and Aligned 5. A missing point gives 0, the same as coinciding
// points.
double LinearDimension::measuringDistance() const
{
    if (!mStartPoint || !mEndPoint) {
        return 0.0;
    }
    const KrGePoint3d& start = mStartPoint->position();
    const KrGePoint3d& end = mEndPoint->position();
    switch (mDirection) {
    case Horizontal:
        return std::fabs(start.x - end.x);
    case Vertical:
        return std::fabs(start.y - end.y);
    case Aligned:
        return start.distanceTo(end);
    }
    return 0.0;
}

// Goes by the direction vector and not by mDirection, so an aligned dimension whose points lie
// level with each other counts as horizontal as well.
bool LinearDimension::isHorizontal() const
{
    return direction().isParallelTo(KrGeVector3d::kXAxis);
}

bool LinearDimension::isVertical() const
{
    return direction().isParallelTo(KrGeVector3d::kYAxis);
}

bool LinearDimension::isInclined() const
{
    return !isHorizontal() && !isVertical();
}

// Looked up from the view point at each call and not stored, so isEqual() and getGeometries() work
// with the grouping as it stands at that moment.
std::shared_ptr<NonFungibleDimensionPoint> LinearDimension::nonFungStartPoint() const
{
    return NonFungibleDimensionPoint::get(mStartPoint);
}

std::shared_ptr<NonFungibleDimensionPoint> LinearDimension::nonFungEndPoint() const
{
    return NonFungibleDimensionPoint::get(mEndPoint);
}

// Type and direction are checked before the ends. The direction test matters because a horizontal
// and a vertical dimension may share both points and still measure different things. The measured
// lengths are not compared.
bool LinearDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::LinearDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const LinearDimension*>(&other);
    if (that == nullptr || !direction().isParallelTo(that->direction())) {
        return false;
    }
    const auto start = nonFungStartPoint();
    const auto end = nonFungEndPoint();
    const auto otherStart = that->nonFungStartPoint();
    const auto otherEnd = that->nonFungEndPoint();
    // Dimension points are preferred, so dimensions attached to different view points of the same
    // dimension points are equal. If even one of the four is missing, the comparison falls back to
    // the view points for both ends.
    if (start && end && otherStart && otherEnd) {
        return samePair(start, end, otherStart, otherEnd);
    }
    return samePair(mStartPoint, mEndPoint, that->mStartPoint, that->mEndPoint);
}

std::shared_ptr<IView> LinearDimension::view() const
{
    return mStartPoint ? mStartPoint->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> LinearDimension::clone() const
{
    return std::make_shared<LinearDimension>(*this);
}

// An aligned dimension with coinciding points has a zero direction and is invalid. A horizontal or
// vertical one with both points stays valid even when it measures 0.
bool LinearDimension::isValid() const
{
    return mStartPoint && mEndPoint && direction() != KrGeVector3d::kIdentity;
}

// Ranks by length first, then by the datum for dimensions over the same span, then by start and
// end position. A null or a different kind of constraint is never greater, so the answer is false.
bool LinearDimension::isLessThan(const FungibleConstraint* other) const
{
    if (other == nullptr || other->type() != ConstraintType::LinearDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const LinearDimension*>(other);
    if (that == nullptr) {
        return false;
    }
    const double d1 = measuringDistance();
    const double d2 = that->measuringDistance();
    if (std::fabs(d1 - d2) > kLengthTolerance) {
        // The shorter dimension comes first.
        return d2 > d1;
    }
    if (areAxisAlignedDimensions(this, that)) {
        // The result 2 means that the other dimension is nearer to the datum, so of two equal
        // spans the one farther away is the lesser. A result of 0 makes neither less than the
        // other, and the position tests below are not reached.
        return findLinearDimensionCloserToDatum(this, that) == 2;
    }
    const int byStart = comparePositions(positionOf(mStartPoint), positionOf(that->mStartPoint));
    if (byStart != 0) {
        return byStart < 0;
    }
    return comparePositions(positionOf(mEndPoint), positionOf(that->mEndPoint)) < 0;
}

// Reports every view point grouped under both dimension points, start first. When either group is
// missing, the result is this dimension's own two points, with a null entry for an absent one.
std::vector<std::shared_ptr<IViewGeometry>> LinearDimension::getGeometries() const
{
    const auto start = nonFungStartPoint();
    const auto end = nonFungEndPoint();
    std::vector<std::shared_ptr<IViewGeometry>> result;
    if (start && end) {
        result.reserve(start->fungiblePoints().size() + end->fungiblePoints().size());
        result.insert(result.end(), start->fungiblePoints().begin(), start->fungiblePoints().end());
        result.insert(result.end(), end->fungiblePoints().begin(), end->fungiblePoints().end());
        return result;
    }
    result.push_back(mStartPoint);
    result.push_back(mEndPoint);
    return result;
}

// ---------------------------------------------------------------------------------------------
// OffsetDimension

OffsetDimension::OffsetDimension() = default;

// The second line goes into the base-typed field. Nothing records which constructor ran, so the
// other methods find out by casting whether it is a line or a point.
OffsetDimension::OffsetDimension(const std::shared_ptr<IViewLine>& line, const std::shared_ptr<IViewLine>& other)
    : mLine(line),
      mGeometry(other)
{}

OffsetDimension::OffsetDimension(const std::shared_ptr<IViewLine>& line, const std::shared_ptr<IViewPoint>& point)
    : mLine(line),
      mGeometry(point)
{}

OffsetDimension::OffsetDimension(const OffsetDimension& other)
    : FungibleDimension(other),
      mLine(other.mLine),
      mGeometry(other.mGeometry)
{}

// A named rvalue reference is an lvalue, so the base is copy-constructed from it. Only the two
// pointers are really moved, which leaves them null in the source.
OffsetDimension::OffsetDimension(OffsetDimension&& other)
    : FungibleDimension(other),
      mLine(std::move(other.mLine)),
      mGeometry(std::move(other.mGeometry))
{}

OffsetDimension& OffsetDimension::operator=(const OffsetDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mLine = other.mLine;
        mGeometry = other.mGeometry;
    }
    return *this;
}

OffsetDimension& OffsetDimension::operator=(OffsetDimension&& other)
{
    if (this != &other) {
        // The base is assigned before the pointers move, so if that step throws, both objects
        // still hold their line and geometry.
        FungibleDimension::operator=(other);
        mLine = std::move(other.mLine);
        mGeometry = std::move(other.mGeometry);
    }
    return *this;
}

OffsetDimension::~OffsetDimension() = default;

double OffsetDimension::measuringDistance() const
{
    if (!mLine || !mGeometry) {
        return 0.0;
    }
    const KrGeLineSeg3d* segment = lineSegmentOf(mLine);
    if (segment == nullptr) {
        return 0.0;
    }
    // Distances are taken from the endless line through the segment, so they do not depend on
    // where the segment stops. For a segment from (0, 0) to (10, 0), the point (20, 3) is 3 away.
    const KrGeLine3d carrier(segment->startPoint(), segment->direction());
    if (const auto otherLine = std::dynamic_pointer_cast<IViewLine>(mGeometry)) {
        const KrGeLineSeg3d* otherSegment = lineSegmentOf(otherLine);
        if (otherSegment == nullptr) {
            return 0.0;
        }
        const KrGeLine3d otherCarrier(otherSegment->startPoint(), otherSegment->direction());
        // Two carriers in one plane that are not parallel cross somewhere, so their distance is 0
        // even when the drawn segments are far apart.
        return carrier.distanceTo(otherCarrier);
    }
    if (const auto point = IViewPoint::cast(mGeometry)) {
        return carrier.distanceTo(point->position());
    }
    return 0.0;
}

// Another kind of dimension with the same line and geometry is rejected by its type before the
// fields are looked at.
bool OffsetDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const OffsetDimension*>(&other);
    return that != nullptr && sameLineAndGeometry(mLine, mGeometry, that->mLine, that->mGeometry);
}

std::shared_ptr<IView> OffsetDimension::view() const
{
    return mLine ? mLine->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> OffsetDimension::clone() const
{
    return std::make_shared<OffsetDimension>(*this);
}

// Only the presence of both fields is checked. A line whose curve is not a segment still passes,
// although measuringDistance() gives 0 for it.
bool OffsetDimension::isValid() const
{
    return mLine && mGeometry;
}

// Declares no order among offset dimensions: a sort using this sees them as equivalent, so their
// relative order depends on the sort being stable.
bool OffsetDimension::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> OffsetDimension::getGeometries() const
{
    return {mLine, mGeometry};
}

// ---------------------------------------------------------------------------------------------
// LinearDiameterDimension

LinearDiameterDimension::LinearDiameterDimension() = default;

LinearDiameterDimension::LinearDiameterDimension(const std::shared_ptr<IViewLine>& centerLine,
                                                 const std::shared_ptr<IViewLine>& other)
    : mLine(centerLine),
      mGeometry(other)
{}

// As with offset dimensions, a point and a second line share one field, and sameLineAndGeometry
// tells them apart by cast.
LinearDiameterDimension::LinearDiameterDimension(const std::shared_ptr<IViewLine>& centerLine,
                                                 const std::shared_ptr<IViewPoint>& point)
    : mLine(centerLine),
      mGeometry(point)
{}

LinearDiameterDimension::LinearDiameterDimension(const LinearDiameterDimension& other)
    : FungibleDimension(other),
      mLine(other.mLine),
      mGeometry(other.mGeometry)
{}

// The base part is copied and only the pointers are taken, so the source keeps its base data but
// loses its line and geometry.
LinearDiameterDimension::LinearDiameterDimension(LinearDiameterDimension&& other)
    : FungibleDimension(other),
      mLine(std::move(other.mLine)),
      mGeometry(std::move(other.mGeometry))
{}

LinearDiameterDimension& LinearDiameterDimension::operator=(const LinearDiameterDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mLine = other.mLine;
        mGeometry = other.mGeometry;
    }
    return *this;
}

LinearDiameterDimension& LinearDiameterDimension::operator=(LinearDiameterDimension&& other)
{
    if (this != &other) {
        // This must come before the moves: a throw here then leaves the line and geometry of both
        // objects as they were.
        FungibleDimension::operator=(other);
        mLine = std::move(other.mLine);
        mGeometry = std::move(other.mGeometry);
    }
    return *this;
}

LinearDiameterDimension::~LinearDiameterDimension() = default;

// When two lines are stored, exchanging the centre line with the other line still gives an equal
// dimension, because sameLineAndGeometry ignores their order.
bool LinearDiameterDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const LinearDiameterDimension*>(&other);
    return that != nullptr && sameLineAndGeometry(mLine, mGeometry, that->mLine, that->mGeometry);
}

std::shared_ptr<IView> LinearDiameterDimension::view() const
{
    return mLine ? mLine->view() : nullptr;
}

// The clone is a separate object that refers to the same line and geometry, so isEqual() holds
// between it and the original while both fields are kept.
std::shared_ptr<FungibleConstraint> LinearDiameterDimension::clone() const
{
    return std::make_shared<LinearDiameterDimension>(*this);
}

bool LinearDiameterDimension::isValid() const
{
    return mLine && mGeometry;
}

// Like offset dimensions, these have no order of their own, so no pair is ever less than another.
bool LinearDiameterDimension::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

// The list has two entries in every case, centre line first; an unset field appears as a null
// entry.
std::vector<std::shared_ptr<IViewGeometry>> LinearDiameterDimension::getGeometries() const
{
    return {mLine, mGeometry};
}

}  // namespace Vemo
