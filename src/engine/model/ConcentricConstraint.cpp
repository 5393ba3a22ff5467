// The concentric constraint: a two-curve constraint of its own type; copies and moves copy both curves.
#include "vemo/engine/model/ConcentricConstraint.h"

#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

ConcentricConstraint::ConcentricConstraint() = default;

ConcentricConstraint::ConcentricConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : TwoCurveConstraint(std::move(edge1), std::move(edge2))
{}

ConcentricConstraint::ConcentricConstraint(const ConcentricConstraint& other) = default;

ConcentricConstraint& ConcentricConstraint::operator=(const ConcentricConstraint& other) = default;

ConcentricConstraint::~ConcentricConstraint() = default;

std::shared_ptr<FungibleConstraint> ConcentricConstraint::clone() const
{
    return std::make_shared<ConcentricConstraint>(*this);
}

}  // namespace Vemo
