// Equality and validity of the offset, polygon and pattern constraints.
#include "vemo/engine/model/PatternConstraints.h"

#include <unordered_set>
#include <utility>

#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

// Gathers plain addresses, which keep nothing alive; the sets last only as long as one comparison,
// while the lists hold the objects. Converting to the common base lets a curve list and a geometry
// list be compared by identity. Null entries all fall together into one null element.
template <typename T>
void collect(const std::vector<std::shared_ptr<T>>& list, std::unordered_set<const IViewGeometry*>& set)
{
    for (const auto& geometry : list) {
        set.insert(geometry.get());
    }
}

// The two lists hold the same distinct objects; repetitions do not count.
template <typename T>
bool sameObjects(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b)
{
    // Order is lost as well as repetition: {a, b, a} and {b, a} both become the set {a, b} and
    // match.
    std::unordered_set<const IViewGeometry*> setA;
    std::unordered_set<const IViewGeometry*> setB;
    collect(a, setA);
    collect(b, setB);
    return setA == setB;
}

// Parents and children of both patterns, taken together, are the same distinct objects.
bool sameUnion(const std::vector<std::shared_ptr<IViewGeometry>>& parents,
               const std::vector<std::shared_ptr<IViewGeometry>>& children,
               const std::vector<std::shared_ptr<IViewGeometry>>& otherParents,
               const std::vector<std::shared_ptr<IViewGeometry>>& otherChildren)
{
    // Which side an object stands on does not matter: parents {a} with children {b, c} match
    // parents {b} with children {a, c}, since both give {a, b, c}.
    std::unordered_set<const IViewGeometry*> mine;
    std::unordered_set<const IViewGeometry*> theirs;
    collect(parents, mine);
    collect(children, mine);
    collect(otherParents, theirs);
    collect(otherChildren, theirs);
    return mine == theirs;
}

// An empty list has no null entry and gives false, which is why the caller tests for emptiness
// separately.
bool hasNull(const std::vector<std::shared_ptr<IViewGeometry>>& list)
{
    for (const auto& geometry : list) {
        if (!geometry) {
            return true;
        }
    }
    return false;
}

// Both lists non-empty and free of null entries.
bool parentsAndChildrenPresent(const std::vector<std::shared_ptr<IViewGeometry>>& parents,
                               const std::vector<std::shared_ptr<IViewGeometry>>& children)
{
    return !parents.empty() && !children.empty() && !hasNull(parents) && !hasNull(children);
}

// Asks the first entry alone: if that one is null the result is null, even when later entries
// could name a view.
template <typename T>
std::shared_ptr<IView> viewOfFirst(const std::vector<std::shared_ptr<T>>& list)
{
    if (list.empty() || !list.front()) {
        return nullptr;
    }
    return list.front()->view();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// OffsetConstraint

OffsetConstraint::OffsetConstraint() = default;

// Stores the chains as given, without checks; isValid is where an empty chain shows up.
OffsetConstraint::OffsetConstraint(const std::vector<std::shared_ptr<IViewCurve>>& parentCurveChain,
                                   const std::vector<std::shared_ptr<IViewCurve>>& childCurveChain)
    : mParentCurveChain(parentCurveChain),
      mChildCurveChain(childCurveChain)
{}

// Copies the pointers, not the curves, so a copy refers to the same curve objects and compares
// equal to its source.
OffsetConstraint::OffsetConstraint(const OffsetConstraint& other) = default;

OffsetConstraint::OffsetConstraint(OffsetConstraint&& other) = default;

OffsetConstraint& OffsetConstraint::operator=(const OffsetConstraint& other) = default;

OffsetConstraint& OffsetConstraint::operator=(OffsetConstraint&& other) = default;

OffsetConstraint::~OffsetConstraint() = default;

bool OffsetConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const OffsetConstraint*>(&other);
    // The sizes are compared as well because the sets ignore repetition: {a, a, b} and {a, b} fail
    // on 3 against 2, whereas {a, a, b} and {a, b, b} pass. Parents are matched with parents and
    // children with children, so swapping two different chains makes the constraints unequal,
    // unlike in the patterns below.
    return that != nullptr && mParentCurveChain.size() == that->mParentCurveChain.size() &&
           mChildCurveChain.size() == that->mChildCurveChain.size() &&
           sameObjects(mParentCurveChain, that->mParentCurveChain) &&
           sameObjects(mChildCurveChain, that->mChildCurveChain);
}

std::shared_ptr<IView> OffsetConstraint::view() const
{
    return viewOfFirst(mParentCurveChain);
}

std::shared_ptr<FungibleConstraint> OffsetConstraint::clone() const
{
    return std::make_shared<OffsetConstraint>(*this);
}

bool OffsetConstraint::isValid() const
{
    // Looks at emptiness alone; the entries are not examined and the two chains may differ in
    // length.
    return !mParentCurveChain.empty() && !mChildCurveChain.empty();
}

bool OffsetConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    // No order is defined between offset constraints: neither of two comes before the other, so a
    // sort treats them as equivalent.
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> OffsetConstraint::getGeometries() const
{
    std::vector<std::shared_ptr<IViewGeometry>> result;
    // Parents come first, then children, each in chain order. With 2 parents and 3 children the
    // result has 5 entries and the children start at index 2. Null entries are passed on as they
    // are.
    result.reserve(mParentCurveChain.size() + mChildCurveChain.size());
    result.insert(result.end(), mParentCurveChain.begin(), mParentCurveChain.end());
    result.insert(result.end(), mChildCurveChain.begin(), mChildCurveChain.end());
    return result;
}

// ---------------------------------------------------------------------------------------------
// PolygonConstraint

PolygonConstraint::PolygonConstraint() = default;

// The arguments come points first, the initialisers lines first; the element types differ, so
// mixing the two up does not compile.
PolygonConstraint::PolygonConstraint(const std::vector<std::shared_ptr<IViewPoint>>& points,
                                     const std::vector<std::shared_ptr<IViewLine>>& lines,
                                     const std::shared_ptr<IViewPoint>& center)
    : mPolygonLines(lines),
      mPolygonPoints(points),
      mCenter(center)
{}

PolygonConstraint::PolygonConstraint(const PolygonConstraint& other) = default;

PolygonConstraint::PolygonConstraint(PolygonConstraint&& other) = default;

PolygonConstraint& PolygonConstraint::operator=(const PolygonConstraint& other) = default;

PolygonConstraint& PolygonConstraint::operator=(PolygonConstraint&& other) = default;

PolygonConstraint::~PolygonConstraint() = default;

bool PolygonConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const PolygonConstraint*>(&other);
    // The lines alone decide. Points and centre are left out, so polygons over the same lines are
    // equal even with different centres, and two polygons without lines are equal too.
    return that != nullptr && sameObjects(mPolygonLines, that->mPolygonLines);
}

std::shared_ptr<IView> PolygonConstraint::view() const
{
    // Comes from the first point, not from the lines that isEqual and getGeometries use.
    return viewOfFirst(mPolygonPoints);
}

std::shared_ptr<FungibleConstraint> PolygonConstraint::clone() const
{
    return std::make_shared<PolygonConstraint>(*this);
}

bool PolygonConstraint::isValid() const
{
    // Three points are the least that enclose an area. The lines have no part in this test, nor
    // are the points checked for null.
    return mPolygonPoints.size() >= 3 && mCenter != nullptr;
}

bool PolygonConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> PolygonConstraint::getGeometries() const
{
    // The braces hold an iterator pair, not two elements: an iterator does not convert to a
    // geometry pointer, so the range constructor is chosen and each line pointer is converted to
    // the base type. Points and centre are not reported.
    return {mPolygonLines.begin(), mPolygonLines.end()};
}

// ---------------------------------------------------------------------------------------------
// RectangularPatternConstraint

RectangularPatternConstraint::RectangularPatternConstraint() = default;

// The suppression list is taken by value and moved into place, so a caller passing a temporary
// pays for no copy; the geometry lists are copied from references. Counts and distances are stored
// unchecked.
RectangularPatternConstraint::RectangularPatternConstraint(const std::vector<std::shared_ptr<IViewGeometry>>& parents,
                                                           const std::vector<std::shared_ptr<IViewGeometry>>& children,
                                                           unsigned uCount, unsigned vCount, double uDistance,
                                                           double vDistance, bool isUSymmetric, bool isVSymmetric,
                                                           bool isExtentDistanceType,
                                                           std::vector<int> suppressedOccurrences)
    : mParentGeometries(parents),
      mChildGeometries(children),
      mUCount(uCount),
      mVCount(vCount),
      mUDistance(uDistance),
      mVDistance(vDistance),
      mIsUSymmetric(isUSymmetric),
      mIsVSymmetric(isVSymmetric),
      mIsExtentDistanceType(isExtentDistanceType),
      mSuppressedOccurrences(std::move(suppressedOccurrences))
{}

RectangularPatternConstraint::RectangularPatternConstraint(const RectangularPatternConstraint& other) = default;

RectangularPatternConstraint::RectangularPatternConstraint(RectangularPatternConstraint&& other) = default;

RectangularPatternConstraint&
RectangularPatternConstraint::operator=(const RectangularPatternConstraint& other) = default;

RectangularPatternConstraint& RectangularPatternConstraint::operator=(RectangularPatternConstraint&& other) = default;

RectangularPatternConstraint::~RectangularPatternConstraint() = default;

bool RectangularPatternConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::RectangularPatternConstraint) {
        return false;
    }
    const auto* that = dynamic_cast<const RectangularPatternConstraint*>(&other);
    // Counts are compared per direction, so a 3 by 2 grid differs from a 2 by 3 grid over the same
    // geometry. Distances, symmetry, extent type and suppressed occurrences are not compared:
    // patterns differing in those alone are equal.
    return that != nullptr && mUCount == that->mUCount && mVCount == that->mVCount &&
           sameUnion(mParentGeometries, mChildGeometries, that->mParentGeometries, that->mChildGeometries);
}

std::shared_ptr<IView> RectangularPatternConstraint::view() const
{
    // In a valid pattern the first parent exists and is not null, so the answer is then whatever
    // view that parent reports.
    return viewOfFirst(mParentGeometries);
}

std::shared_ptr<FungibleConstraint> RectangularPatternConstraint::clone() const
{
    return std::make_shared<RectangularPatternConstraint>(*this);
}

bool RectangularPatternConstraint::isValid() const
{
    // The cheap conditions go first: both lists filled and free of null, and at least one instance
    // in each direction.
    if (!parentsAndChildrenPresent(mParentGeometries, mChildGeometries) || mUCount == 0 || mVCount == 0) {
        return false;
    }
    // Counted in 64 bits: the product of two 32-bit counts cannot overflow there, and a suppression list
    // as long as the grid (or longer) leaves no instance instead of wrapping around.
    const std::uint64_t instances = static_cast<std::uint64_t>(mUCount) * static_cast<std::uint64_t>(mVCount);
    const std::uint64_t suppressed = mSuppressedOccurrences.size();
    // Equality is refused too, so at least one instance remains and the modulo below cannot divide
    // by zero.
    if (suppressed >= instances) {
        return false;
    }
    // The length of the suppression list is what counts; its values are not looked at. A 3 by 2
    // grid with 1 suppressed occurrence leaves 6 - 1 = 5 instances.
    const std::uint64_t remaining = instances - suppressed;
    const std::uint64_t geometries =
        static_cast<std::uint64_t>(mParentGeometries.size()) + static_cast<std::uint64_t>(mChildGeometries.size());
    // The geometries must spread evenly over the remaining instances. For 5 instances, 2 parents
    // and 8 children make 10 and 10 % 5 = 0, which is valid; with 7 children it is 9 % 5 = 4,
    // which is not.
    return geometries % remaining == 0;
}

bool RectangularPatternConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> RectangularPatternConstraint::getGeometries() const
{
    // Reports the parents alone; a caller that needs the children as well does not get them here,
    // in contrast to the offset constraint.
    return mParentGeometries;
}

// ---------------------------------------------------------------------------------------------
// CircularPatternConstraint

CircularPatternConstraint::CircularPatternConstraint() = default;

CircularPatternConstraint::CircularPatternConstraint(std::shared_ptr<IViewPoint> center,
                                                     const std::vector<std::shared_ptr<IViewGeometry>>& parents,
                                                     const std::vector<std::shared_ptr<IViewGeometry>>& children,
                                                     unsigned count, double angle, bool isSymmetric,
                                                     std::vector<int> suppressedOccurrences)
    : mCenter(std::move(center)),
      mParentGeometries(parents),
      mChildGeometries(children),
      mCount(count),
      mAngle(angle),
      mIsSymmetric(isSymmetric),
      mSuppressedOccurrences(std::move(suppressedOccurrences))
{}

CircularPatternConstraint::CircularPatternConstraint(const CircularPatternConstraint& other) = default;

CircularPatternConstraint::CircularPatternConstraint(CircularPatternConstraint&& other) = default;

CircularPatternConstraint& CircularPatternConstraint::operator=(const CircularPatternConstraint& other) = default;

CircularPatternConstraint& CircularPatternConstraint::operator=(CircularPatternConstraint&& other) = default;

CircularPatternConstraint::~CircularPatternConstraint() = default;

bool CircularPatternConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::CircularPatternConstraint) {
        return false;
    }
    const auto* that = dynamic_cast<const CircularPatternConstraint*>(&other);
    // The centre is compared by identity: two different point objects at the same position make
    // the patterns unequal, and two missing centres match. Angle, symmetry and suppressed
    // occurrences are not compared.
    return that != nullptr && mCenter == that->mCenter && mCount == that->mCount &&
           sameUnion(mParentGeometries, mChildGeometries, that->mParentGeometries, that->mChildGeometries);
}

std::shared_ptr<IView> CircularPatternConstraint::view() const
{
    // Taken from the centre, not from the first parent as in the rectangular pattern, so a pattern
    // without a centre has no view even when its parents have one.
    return mCenter ? mCenter->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> CircularPatternConstraint::clone() const
{
    return std::make_shared<CircularPatternConstraint>(*this);
}

bool CircularPatternConstraint::isValid() const
{
    // Unlike the rectangular pattern, this does not relate the number of geometries to the count
    // or the suppression list: with a centre and both lists filled and free of null, any count but
    // 0 passes.
    return mCenter != nullptr && parentsAndChildrenPresent(mParentGeometries, mChildGeometries) && mCount != 0;
}

bool CircularPatternConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> CircularPatternConstraint::getGeometries() const
{
    // Neither the centre nor the children are included, so code that collects what the pattern
    // touches has to get those elsewhere.
    return mParentGeometries;
}

}  // namespace Vemo
