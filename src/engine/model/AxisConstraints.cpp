// Equality and validity of the horizontal and vertical constraints.
#include "vemo/engine/model/AxisConstraints.h"

#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

using GeometryList = std::vector<std::shared_ptr<IViewGeometry>>;

}  // namespace

// ---------------------------------------------------------------------------------------------
// AxisConstraint

AxisConstraint::AxisConstraint() = default;

// The list is copied, but its entries still point to the same geometry objects as the caller's.
AxisConstraint::AxisConstraint(const std::vector<std::shared_ptr<IViewGeometry>>& geometries) : mGeometries(geometries)
{}

AxisConstraint::AxisConstraint(const AxisConstraint& other) = default;

AxisConstraint& AxisConstraint::operator=(const AxisConstraint& other) = default;

AxisConstraint::~AxisConstraint() = default;

bool AxisConstraint::isEqual(const FungibleConstraint& other) const
{
    // type() is virtual, so a horizontal and a vertical constraint on the same line differ here,
    // before any geometry is looked at.
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const AxisConstraint*>(&other);
    // A constraint without geometry equals nothing, not even itself. Equal sizes are required so
    // that the indices used below exist in both lists.
    if (that == nullptr || mGeometries.empty() || mGeometries.size() != that->mGeometries.size()) {
        return false;
    }
    const auto& mine = mGeometries;
    const auto& theirs = that->mGeometries;
    if (mine.size() == 1) {
        return mine[0] == theirs[0];
    }
    // Empty and single-entry lists have returned above, so entries 0 and 1 exist. Identity of the
    // point objects counts, not their coordinates.
    return (mine[0] == theirs[0] && mine[1] == theirs[1]) || (mine[0] == theirs[1] && mine[1] == theirs[0]);
}

std::shared_ptr<IView> AxisConstraint::view() const
{
    if (mGeometries.empty() || !mGeometries.front()) {
        return nullptr;
    }
    return mGeometries.front()->view();
}

bool AxisConstraint::isValid() const
{
    // This range check leaves one or two entries, which the indexing at the end relies on.
    if (mGeometries.empty() || mGeometries.size() > 2) {
        return false;
    }
    // Nulls must be ruled out before type() is called on the entries.
    for (const auto& geometry : mGeometries) {
        if (!geometry) {
            return false;
        }
    }
    if (mGeometries.size() == 1) {
        return mGeometries[0]->type() == GeometryType::Line;
    }
    // A pair must be two points; a line with a point, or two lines, is rejected, as is a single
    // point by the branch above.
    return mGeometries[0]->type() == GeometryType::Point && mGeometries[1]->type() == GeometryType::Point;
}

bool AxisConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    // Defines no order among axis constraints: neither of two is less than the other.
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> AxisConstraint::getGeometries() const
{
    // Returns a copy of the list, so a caller that changes it leaves the constraint as it was;
    // geometries() gives the list itself by reference.
    return mGeometries;
}

// ---------------------------------------------------------------------------------------------
// HorizontalConstraint

HorizontalConstraint::HorizontalConstraint() = default;

// A null line still makes a list of one entry, a null one, so isValid() fails at its null check
// and not at its size check.
HorizontalConstraint::HorizontalConstraint(const std::shared_ptr<IViewLine>& line) : AxisConstraint(GeometryList{line})
{}

HorizontalConstraint::HorizontalConstraint(const std::shared_ptr<IViewPoint>& p1, const std::shared_ptr<IViewPoint>& p2)
    : AxisConstraint(GeometryList{p1, p2})
{}

HorizontalConstraint::HorizontalConstraint(const HorizontalConstraint& other) = default;

HorizontalConstraint& HorizontalConstraint::operator=(const HorizontalConstraint& other) = default;

HorizontalConstraint::~HorizontalConstraint() = default;

std::shared_ptr<FungibleConstraint> HorizontalConstraint::clone() const
{
    // Copies through the concrete class so that type() stays the same; the geometry objects are
    // shared with the original.
    return std::make_shared<HorizontalConstraint>(*this);
}

// ---------------------------------------------------------------------------------------------
// VerticalConstraint

VerticalConstraint::VerticalConstraint() = default;

// The class adds no data to the base: only type() and clone() set it apart from the horizontal
// constraint.
VerticalConstraint::VerticalConstraint(const std::shared_ptr<IViewLine>& line) : AxisConstraint(GeometryList{line}) {}

VerticalConstraint::VerticalConstraint(const std::shared_ptr<IViewPoint>& p1, const std::shared_ptr<IViewPoint>& p2)
    : AxisConstraint(GeometryList{p1, p2})
{}

VerticalConstraint::VerticalConstraint(const VerticalConstraint& other) = default;

VerticalConstraint& VerticalConstraint::operator=(const VerticalConstraint& other) = default;

VerticalConstraint::~VerticalConstraint() = default;

std::shared_ptr<FungibleConstraint> VerticalConstraint::clone() const
{
    return std::make_shared<VerticalConstraint>(*this);
}

}  // namespace Vemo
