// Priority, zone and footprint rules of proposals, their ranking and the default equivalent search.
#include "vemo/engine/model/FungibleConstraint.h"

#include <limits>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

constexpr std::int64_t kMaxPriority = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinPriority = std::numeric_limits<std::int64_t>::min();

std::int64_t saturatingAdd(std::int64_t value, std::int64_t amount)
{
    // The limit is shifted by the amount before comparing, because signed overflow in the sum
    // would be undefined. With value at the maximum less 5 and amount 10, the value exceeds the
    // maximum less 10, so the maximum is returned.
    if (amount > 0 && value > kMaxPriority - amount) {
        return kMaxPriority;
    }
    if (amount < 0 && value < kMinPriority - amount) {
        return kMinPriority;
    }
    return value + amount;
}

std::int64_t saturatingSubtract(std::int64_t value, std::int64_t amount)
{
    // Kept apart from saturatingAdd because negating the smallest 64-bit amount would itself
    // overflow. For that amount the bound here is -1, so a value of 0 saturates while -1 still
    // gives exactly the maximum.
    if (amount < 0 && value > kMaxPriority + amount) {
        return kMaxPriority;
    }
    if (amount > 0 && value < kMinPriority + amount) {
        return kMinPriority;
    }
    return value - amount;
}

}  // namespace

FungibleConstraint::FungibleConstraint() = default;

FungibleConstraint::FungibleConstraint(const FungibleConstraint& other) = default;

FungibleConstraint& FungibleConstraint::operator=(const FungibleConstraint& other) = default;

FungibleConstraint::~FungibleConstraint() = default;

void FungibleConstraint::increasePriority(std::int64_t amount)
{
    mPriority = saturatingAdd(mPriority, amount);
}

void FungibleConstraint::decreasePriority(std::int64_t amount)
{
    mPriority = saturatingSubtract(mPriority, amount);
}

void FungibleConstraint::setZone(DimensionZone z)
{
    mZone = static_cast<std::uint8_t>(mZone | zoneBits(z));
    // Starting from Green (2), adding Red (8) gives 10; adding Dominant (1) then gives 11, which
    // collapses to 1. Adding Red once more gives 9 and collapses again, so Dominant stays alone
    // until removeZone clears it.
    if ((mZone & zoneBits(DimensionZone::Dominant)) != 0) {
        mZone = zoneBits(DimensionZone::Dominant);
    }
}

void FungibleConstraint::removeZone(DimensionZone z)
{
    // Zones dropped when Dominant was set do not come back: removing Dominant from such a set
    // leaves 0, which is in no zone although mostSignificantZone reports Green for it.
    mZone = static_cast<std::uint8_t>(mZone & ~zoneBits(z));
}

DimensionZone FungibleConstraint::mostSignificantZone() const
{
    for (DimensionZone z : {DimensionZone::Dominant, DimensionZone::Red, DimensionZone::Yellow}) {
        if (isInZone(z)) {
            return z;
        }
    }
    return DimensionZone::Green;
}

std::vector<std::shared_ptr<IViewGeometry>> FungibleConstraint::getGeometriesForFCA() const
{
    return getGeometries();
}

std::shared_ptr<FungibleConstraint> FungibleConstraint::findEquivalentConstraint(const DimensionRecipe& recipe) const
{
    const ConstraintType ownType = type();
    for (const auto& candidate : recipe.geomToConstraintsMap().getCommonConstraints(getGeometries())) {
        // Candidates are already listed under every geometry of this proposal, so only type and
        // content remain to be compared. The first match in the order of the first geometry's list
        // wins.
        if (candidate && candidate->type() == ownType && candidate->isEqual(*this)) {
            return candidate;
        }
    }
    return nullptr;
}

bool isRankedBelow(const FungibleConstraint* a, const FungibleConstraint* b)
{
    if (a == nullptr || a == b) {
        return false;
    }
    if (b == nullptr) {
        return true;
    }
    const auto zoneA = zoneBits(a->mostSignificantZone());
    const auto zoneB = zoneBits(b->mostSignificantZone());
    if (zoneA != zoneB) {
        // Each side is a single bit here, and the larger bit ranks lower: Red 8, Yellow 4, Green
        // 2, Dominant 1. A set of 10 counts as Red and ranks below a plain Green proposal whatever
        // their priorities.
        return zoneA > zoneB;
    }
    if (a->priority() != b->priority()) {
        return a->priority() < b->priority();
    }
    const auto typeA = static_cast<std::int32_t>(a->type());
    const auto typeB = static_cast<std::int32_t>(b->type());
    if (typeA != typeB) {
        // The numeric enum values decide, so LinearDimension (0) ranks below CircularDimension
        // (1); renumbering the types would change the ranking.
        return typeA < typeB;
    }
    const std::shared_ptr<IView> viewA = a->view();
    const std::shared_ptr<IView> viewB = b->view();
    if (viewA && viewB && viewA != viewB) {
        // A proposal in the base view (the one without a parent) ranks above one in another view.
        if (!viewA->parentView()) {
            return false;
        }
        if (!viewB->parentView()) {
            return true;
        }
    }
    // Reached when the views are the same, when one is missing, or when both have a parent view.
    return a->isLessThan(b);
}

}  // namespace Vemo
