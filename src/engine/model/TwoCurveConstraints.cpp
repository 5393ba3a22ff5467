// Equality and validity of the constraints between two curves.
#include "vemo/engine/model/TwoCurveConstraints.h"

#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

// ---------------------------------------------------------------------------------------------
// TwoCurveConstraint

TwoCurveConstraint::TwoCurveConstraint() = default;

// The pointers are taken by value and moved into place, so a caller that passes temporaries pays
// for no extra reference count. Null is accepted here and shows up later in isValid.
TwoCurveConstraint::TwoCurveConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : mEdge1(std::move(edge1)),
      mEdge2(std::move(edge2))
{}

// Copies the two pointers, not the curves, so the copy refers to the very same curve objects and
// isEqual holds between a copy and its source.
TwoCurveConstraint::TwoCurveConstraint(const TwoCurveConstraint& other) = default;

TwoCurveConstraint& TwoCurveConstraint::operator=(const TwoCurveConstraint& other) = default;

TwoCurveConstraint::~TwoCurveConstraint() = default;

bool TwoCurveConstraint::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    // The cast is made on a pointer, so an object of another class gives null and the answer false
    // instead of an exception.
    const auto* that = dynamic_cast<const TwoCurveConstraint*>(&other);
    if (that == nullptr) {
        return false;
    }
    // Pointers are compared, not shapes: two separate curve objects with identical geometry count
    // as different. With curves A and B, (A, B) equals (B, A) through the second half, while (A,
    // A) against (A, B) fails both halves. Two missing curves compare equal as well.
    return (mEdge1 == that->mEdge1 && mEdge2 == that->mEdge2) || (mEdge1 == that->mEdge2 && mEdge2 == that->mEdge1);
}

std::shared_ptr<IView> TwoCurveConstraint::view() const
{
    // The second curve is never consulted, so a constraint holding only its second curve still
    // reports no view.
    return mEdge1 ? mEdge1->view() : nullptr;
}

bool TwoCurveConstraint::isValid() const
{
    // Tests presence only: the same curve given twice passes, and so do curves of different views.
    return mEdge1 && mEdge2;
}

bool TwoCurveConstraint::isLessThan(const FungibleConstraint* /*other*/) const
{
    // The argument is never read, so null is accepted, and this class puts no constraint before
    // another.
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> TwoCurveConstraint::getGeometries() const
{
    // The list has two entries in stored order even when a curve is missing, in which case that
    // entry is null; isValid tells beforehand. The conversion to IViewGeometry needs the full
    // definition of IViewCurve, which the class's header only declares.
    return {mEdge1, mEdge2};
}

// ---------------------------------------------------------------------------------------------
// ParallelConstraint

ParallelConstraint::ParallelConstraint() = default;

ParallelConstraint::ParallelConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : TwoCurveConstraint(std::move(edge1), std::move(edge2))
{}

ParallelConstraint::ParallelConstraint(const ParallelConstraint& other) = default;

ParallelConstraint& ParallelConstraint::operator=(const ParallelConstraint& other) = default;

ParallelConstraint::~ParallelConstraint() = default;

std::shared_ptr<FungibleConstraint> ParallelConstraint::clone() const
{
    // The new object shares its curves with this one, so a clone costs no geometry and compares
    // equal to its source.
    return std::make_shared<ParallelConstraint>(*this);
}

// ---------------------------------------------------------------------------------------------
// PerpendicularConstraint

PerpendicularConstraint::PerpendicularConstraint() = default;

PerpendicularConstraint::PerpendicularConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : TwoCurveConstraint(std::move(edge1), std::move(edge2))
{}

PerpendicularConstraint::PerpendicularConstraint(const PerpendicularConstraint& other) = default;

PerpendicularConstraint& PerpendicularConstraint::operator=(const PerpendicularConstraint& other) = default;

PerpendicularConstraint::~PerpendicularConstraint() = default;

std::shared_ptr<FungibleConstraint> PerpendicularConstraint::clone() const
{
    // Made through the public copy constructor, so the base class state travels along with the
    // curve pointers.
    return std::make_shared<PerpendicularConstraint>(*this);
}

// ---------------------------------------------------------------------------------------------
// SmoothConstraint

SmoothConstraint::SmoothConstraint() = default;

// Adds no state of its own; only type() sets this kind apart, which is why isEqual compares types
// before curves.
SmoothConstraint::SmoothConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : TwoCurveConstraint(std::move(edge1), std::move(edge2))
{}

SmoothConstraint::SmoothConstraint(const SmoothConstraint& other) = default;

SmoothConstraint& SmoothConstraint::operator=(const SmoothConstraint& other) = default;

SmoothConstraint::~SmoothConstraint() = default;

std::shared_ptr<FungibleConstraint> SmoothConstraint::clone() const
{
    return std::make_shared<SmoothConstraint>(*this);
}

// ---------------------------------------------------------------------------------------------
// TangentConstraint

TangentConstraint::TangentConstraint() = default;

TangentConstraint::TangentConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : TwoCurveConstraint(std::move(edge1), std::move(edge2))
{}

TangentConstraint::TangentConstraint(const TangentConstraint& other) = default;

TangentConstraint& TangentConstraint::operator=(const TangentConstraint& other) = default;

TangentConstraint::~TangentConstraint() = default;

std::shared_ptr<FungibleConstraint> TangentConstraint::clone() const
{
    // Names the concrete class, so a caller holding only a FungibleConstraint still gets a full
    // TangentConstraint back.
    return std::make_shared<TangentConstraint>(*this);
}

}  // namespace Vemo
