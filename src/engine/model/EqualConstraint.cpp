// The equal constraint: a two-curve constraint of its own type with the wider geometry list of lines.
#include "vemo/engine/model/EqualConstraint.h"

#include <utility>

#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

EqualConstraint::EqualConstraint() = default;

EqualConstraint::EqualConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2)
    : TwoCurveConstraint(std::move(edge1), std::move(edge2))
{}

EqualConstraint::EqualConstraint(const EqualConstraint& other) = default;

EqualConstraint& EqualConstraint::operator=(const EqualConstraint& other) = default;

EqualConstraint::~EqualConstraint() = default;

std::shared_ptr<FungibleConstraint> EqualConstraint::clone() const
{
    return std::make_shared<EqualConstraint>(*this);
}

std::vector<std::shared_ptr<IViewGeometry>> EqualConstraint::getGeometriesForFCA() const
{
    const auto& first = edge1();
    // Short-circuit evaluation sends a null first edge down this branch too, so every later use of
    // the first edge can rely on it being set.
    if (!first || first->type() != GeometryType::Line) {
        return getGeometries();
    }
    const auto& second = edge2();
    std::shared_ptr<IViewGeometry> secondStart;
    std::shared_ptr<IViewGeometry> secondEnd;
    // A missing second edge leaves both pointers null instead of shortening the result, so the
    // list built below has six entries in either case.
    if (second) {
        secondStart = second->startPoint();
        secondEnd = second->endPoint();
    }
    // Positions carry the meaning: entries 0 and 1 belong to the first line, 2 and 3 to the
    // second, 4 and 5 are the lines themselves. Without a second edge, entries 2, 3 and 5 are
    // null.
    return {first->startPoint(), first->endPoint(), secondStart, secondEnd, first, second};
}

}  // namespace Vemo
