// Equality and validity of the collinear, coincident, midpoint and symmetry constraints.
#include "vemo/engine/model/PointConstraints.h"

#include <unordered_set>
#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

// Compares by pointer identity, not by position or shape, and accepts the pair straight or
// crossed: (p, q) matches (q, p) through the second half. Each half tests both members, so (p, p)
// does not match (p, q). Two null pointers count as equal. All arguments of one side must share
// one type for A or B to be deduced.
template <typename A, typename B>
bool samePair(const A& a1, const A& a2, const B& b1, const B& b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

// The two lists hold the same distinct objects; repetitions do not count.
bool sameObjects(const std::vector<std::shared_ptr<IViewGeometry>>& a,
                 const std::vector<std::shared_ptr<IViewGeometry>>& b)
{
    // Raw pointers serve as identity keys, so order drops out and a null entry counts as one more
    // element. With a = [x, y, y] and b = [y, x] both sets become {x, y} and the result is true; a
    // caller that cares about length has to compare it separately.
    std::unordered_set<const IViewGeometry*> setA;
    std::unordered_set<const IViewGeometry*> setB;
    for (const auto& geometry : a) {
        setA.insert(geometry.get());
    }
    for (const auto& geometry : b) {
        setB.insert(geometry.get());
    }
    return setA == setB;
}

// Lets the view() methods below accept a constraint whose geometry is null: the result is then an
// empty pointer and nothing is dereferenced.
std::shared_ptr<IView> viewOf(const std::shared_ptr<IViewGeometry>& geometry)
{
    return geometry ? geometry->view() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CollinearConstraint

CollinearConstraint::CollinearConstraint() = default;

// The number of entries is the only record of which form was built: two entries mean lines, and
// isValid() picks the expected kind from that count. Null arguments are stored as they come.
CollinearConstraint::CollinearConstraint(const std::shared_ptr<IViewLine>& line1,
                                         const std::shared_ptr<IViewLine>& line2)
    : mGeometries{line1, line2}
{}

CollinearConstraint::CollinearConstraint(const std::shared_ptr<IViewPoint>& p1, const std::shared_ptr<IViewPoint>& p2,
                                         const std::shared_ptr<IViewPoint>& p3)
    : mGeometries{p1, p2, p3}
{}

// Copies the list of shared pointers, so both constraints refer to the same geometry objects.
CollinearConstraint::CollinearConstraint(const CollinearConstraint& other) = default;

// The source is left with an empty list, for which isValid() is false and view() is empty.
CollinearConstraint::CollinearConstraint(CollinearConstraint&& other) = default;

CollinearConstraint& CollinearConstraint::operator=(const CollinearConstraint& other) = default;

CollinearConstraint& CollinearConstraint::operator=(CollinearConstraint&& other) = default;

CollinearConstraint::~CollinearConstraint() = default;

bool CollinearConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const CollinearConstraint*>(&other);
    // The size test comes on top of sameObjects because that ignores repetitions: [x, y] and [x,
    // y, y] would otherwise be equal.
    return that != nullptr && mGeometries.size() == that->mGeometries.size() &&
           sameObjects(mGeometries, that->mGeometries);
}

std::shared_ptr<IView> CollinearConstraint::view() const
{
    return mGeometries.empty() ? nullptr : viewOf(mGeometries.front());
}

std::shared_ptr<FungibleConstraint> CollinearConstraint::clone() const
{
    // The clone shares its geometry with the original, so isEqual() holds between the two until
    // one of them changes.
    return std::make_shared<CollinearConstraint>(*this);
}

bool CollinearConstraint::isValid() const
{
    // Also rejects the empty list left by the default constructor.
    if (mGeometries.size() < 2) {
        return false;
    }
    for (const auto& geometry : mGeometries) {
        if (!geometry) {
            return false;
        }
    }
    for (const auto& geometry : mGeometries) {
        // The count chooses the kind that every entry must have. Two points fail because two
        // entries must be lines, and three lines fail because three or more entries must be
        // points.
        const bool fits = mGeometries.size() == 2 ? dynamic_cast<const IViewLine*>(geometry.get()) != nullptr
                                                  : dynamic_cast<const IViewPoint*>(geometry.get()) != nullptr;
        if (!fits) {
            return false;
        }
    }
    return true;
}

// Defines no order: neither of two such constraints is ever less than the other, and the argument
// is not read, so it may be null.
bool CollinearConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> CollinearConstraint::getGeometries() const
{
    return mGeometries;
}

// ---------------------------------------------------------------------------------------------
// CoincidentConstraint

CoincidentConstraint::CoincidentConstraint() = default;

// Both overloads store their second argument in the same base-typed member, so the rest of the
// class treats a point and a curve alike.
CoincidentConstraint::CoincidentConstraint(std::shared_ptr<IViewPoint> point, std::shared_ptr<IViewPoint> other)
    : mPoint(std::move(point)),
      mGeometry(std::move(other))
{}

CoincidentConstraint::CoincidentConstraint(std::shared_ptr<IViewPoint> point, std::shared_ptr<IViewCurve> curve)
    : mPoint(std::move(point)),
      mGeometry(std::move(curve))
{}

CoincidentConstraint::CoincidentConstraint(const CoincidentConstraint& other) = default;

CoincidentConstraint::CoincidentConstraint(CoincidentConstraint&& other) = default;

CoincidentConstraint& CoincidentConstraint::operator=(const CoincidentConstraint& other) = default;

CoincidentConstraint& CoincidentConstraint::operator=(CoincidentConstraint&& other) = default;

CoincidentConstraint::~CoincidentConstraint() = default;

bool CoincidentConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const CoincidentConstraint*>(&other);
    if (that == nullptr) {
        return false;
    }
    // samePair needs both members of a side in one type, but mPoint is a pointer to IViewPoint and
    // mGeometry one to IViewGeometry. These base-typed copies make the deduction work and also
    // allow the crossed comparison.
    const std::shared_ptr<IViewGeometry> point = mPoint;
    const std::shared_ptr<IViewGeometry> otherPoint = that->mPoint;
    return samePair(point, mGeometry, otherPoint, that->mGeometry);
}

std::shared_ptr<IView> CoincidentConstraint::view() const
{
    // Reads the second member, so the result is empty when mGeometry is null even if mPoint is
    // set.
    return viewOf(mGeometry);
}

std::shared_ptr<FungibleConstraint> CoincidentConstraint::clone() const
{
    return std::make_shared<CoincidentConstraint>(*this);
}

bool CoincidentConstraint::isValid() const
{
    return mPoint && mGeometry;
}

bool CoincidentConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> CoincidentConstraint::getGeometries() const
{
    // Always two entries, the point first; a member that is null appears as a null entry, which
    // isValid() rules out.
    return {mPoint, mGeometry};
}

// ---------------------------------------------------------------------------------------------
// MidPointConstraint

MidPointConstraint::MidPointConstraint() = default;

// The order of the arguments matters to view(), which reads the first, but not to isEqual().
MidPointConstraint::MidPointConstraint(std::shared_ptr<IViewGeometry> point, std::shared_ptr<IViewGeometry> geometry)
    : mGeometry1(std::move(point)),
      mGeometry2(std::move(geometry))
{}

MidPointConstraint::MidPointConstraint(const MidPointConstraint& other) = default;

MidPointConstraint::MidPointConstraint(MidPointConstraint&& other) = default;

MidPointConstraint& MidPointConstraint::operator=(const MidPointConstraint& other) = default;

MidPointConstraint& MidPointConstraint::operator=(MidPointConstraint&& other) = default;

MidPointConstraint::~MidPointConstraint() = default;

bool MidPointConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const MidPointConstraint*>(&other);
    return that != nullptr && samePair(mGeometry1, mGeometry2, that->mGeometry1, that->mGeometry2);
}

std::shared_ptr<IView> MidPointConstraint::view() const
{
    return viewOf(mGeometry1);
}

std::shared_ptr<FungibleConstraint> MidPointConstraint::clone() const
{
    return std::make_shared<MidPointConstraint>(*this);
}

bool MidPointConstraint::isValid() const
{
    // Tests presence only. Both members have the base type, so the kind of geometry passed in is
    // not checked here.
    return mGeometry1 && mGeometry2;
}

bool MidPointConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> MidPointConstraint::getGeometries() const
{
    return {mGeometry1, mGeometry2};
}

// ---------------------------------------------------------------------------------------------
// SymmetryConstraint

SymmetryConstraint::SymmetryConstraint() = default;

SymmetryConstraint::SymmetryConstraint(std::shared_ptr<IViewGeometry> geometry1,
                                       std::shared_ptr<IViewGeometry> geometry2,
                                       std::shared_ptr<IViewLine> symmetryLine)
    : mGeometry1(std::move(geometry1)),
      mGeometry2(std::move(geometry2)),
      mSymmetryLine(std::move(symmetryLine))
{}

SymmetryConstraint::SymmetryConstraint(const SymmetryConstraint& other) = default;

SymmetryConstraint::SymmetryConstraint(SymmetryConstraint&& other) = default;

SymmetryConstraint& SymmetryConstraint::operator=(const SymmetryConstraint& other) = default;

SymmetryConstraint& SymmetryConstraint::operator=(SymmetryConstraint&& other) = default;

SymmetryConstraint::~SymmetryConstraint() = default;

bool SymmetryConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const SymmetryConstraint*>(&other);
    // The line is compared apart from the pair, so it cannot trade places with an entity: (a, b)
    // about m equals (b, a) about m, but not (a, m) about b.
    return that != nullptr && mSymmetryLine == that->mSymmetryLine &&
           samePair(mGeometry1, mGeometry2, that->mGeometry1, that->mGeometry2);
}

std::shared_ptr<IView> SymmetryConstraint::view() const
{
    return viewOf(mGeometry1);
}

std::shared_ptr<FungibleConstraint> SymmetryConstraint::clone() const
{
    return std::make_shared<SymmetryConstraint>(*this);
}

bool SymmetryConstraint::isValid() const
{
    return mGeometry1 && mGeometry2 && mSymmetryLine;
}

bool SymmetryConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> SymmetryConstraint::getGeometries() const
{
    // The symmetry line is listed last, after the two entities, so code that walks this list meets
    // the line as well as what it mirrors.
    return {mGeometry1, mGeometry2, mSymmetryLine};
}

}  // namespace Vemo
