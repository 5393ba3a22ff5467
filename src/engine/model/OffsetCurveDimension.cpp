// The offset-curve dimension: everything it answers comes from the offset constraint it is bound to.
#include "vemo/engine/model/OffsetCurveDimension.h"

#include <utility>

#include "vemo/engine/model/PatternConstraints.h"

namespace Vemo {

OffsetCurveDimension::OffsetCurveDimension() = default;

OffsetCurveDimension::OffsetCurveDimension(std::weak_ptr<OffsetConstraint> offsetConstraint)
    : mOffsetConstraint(std::move(offsetConstraint))
{}

OffsetCurveDimension::OffsetCurveDimension(const OffsetCurveDimension& other)
    : FungibleDimension(other),
      mOffsetConstraint(other.mOffsetConstraint)
{}

// Since other is a named reference, the base part is copied and the source keeps it. The link is
// really moved, so the source ends up with an empty one and from then on answers isValid with
// false and view with null.
OffsetCurveDimension::OffsetCurveDimension(OffsetCurveDimension&& other)
    : FungibleDimension(other),
      mOffsetConstraint(std::move(other.mOffsetConstraint))
{}

OffsetCurveDimension& OffsetCurveDimension::operator=(const OffsetCurveDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mOffsetConstraint = other.mOffsetConstraint;
    }
    return *this;
}

OffsetCurveDimension& OffsetCurveDimension::operator=(OffsetCurveDimension&& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mOffsetConstraint = std::move(other.mOffsetConstraint);
    }
    return *this;
}

OffsetCurveDimension::~OffsetCurveDimension() = default;

bool OffsetCurveDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const OffsetCurveDimension*>(&other);
    // Compares which object each link leads to, not what the constraints contain: dimensions on
    // two separate offset constraints differ even if those constraints hold the same curves.
    return that != nullptr && mOffsetConstraint.lock() == that->mOffsetConstraint.lock();
}

std::shared_ptr<IView> OffsetCurveDimension::view() const
{
    // Locking once gives a strong reference that keeps the constraint alive from the null test
    // through the call.
    const auto constraint = mOffsetConstraint.lock();
    return constraint ? constraint->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> OffsetCurveDimension::clone() const
{
    return std::make_shared<OffsetCurveDimension>(*this);
}

bool OffsetCurveDimension::isValid() const
{
    // Tests existence alone; the constraint's own isValid is not asked, so a dimension on an
    // offset constraint with empty chains still counts as valid.
    return !mOffsetConstraint.expired();
}

bool OffsetCurveDimension::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> OffsetCurveDimension::getGeometries() const
{
    const auto constraint = mOffsetConstraint.lock();
    return constraint ? constraint->getGeometries() : std::vector<std::shared_ptr<IViewGeometry>>{};
}

}  // namespace Vemo
