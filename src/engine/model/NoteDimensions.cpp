// Equality, ordering and the equivalent search of hole and thread notes.
#include "vemo/engine/model/NoteDimensions.h"

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {

namespace {

constexpr double kPositionTolerance = 1e-6;

// The centre point of the curve when it is a circular arc that has one, else null.
const IViewPoint* arcCentre(const IViewCurve* curve)
{
    const auto* arc = dynamic_cast<const IViewCircArc*>(curve);
    return arc != nullptr ? arc->centerPoint().get() : nullptr;
}

}  // namespace

HoleAndThreadNote::HoleAndThreadNote() = default;

HoleAndThreadNote::HoleAndThreadNote(const std::vector<std::shared_ptr<IViewCurve>>& edges) : mEdges(edges) {}

HoleAndThreadNote::HoleAndThreadNote(const HoleAndThreadNote& other) : FungibleDimension(other), mEdges(other.mEdges) {}

HoleAndThreadNote& HoleAndThreadNote::operator=(const HoleAndThreadNote& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mEdges = other.mEdges;
    }
    return *this;
}

HoleAndThreadNote::~HoleAndThreadNote() = default;

const IViewCurve* HoleAndThreadNote::firstEdge() const
{
    return mEdges.empty() ? nullptr : mEdges.front().get();
}

std::shared_ptr<Feature> HoleAndThreadNote::feature() const
{
    const IViewCurve* first = firstEdge();
    return first != nullptr ? first->feature() : nullptr;
}

bool HoleAndThreadNote::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::HoleAndThreadNote) {
        return false;
    }
    const auto* that = dynamic_cast<const HoleAndThreadNote*>(&other);
    if (that == nullptr) {
        return false;
    }
    const IViewCurve* first = firstEdge();
    const IViewCurve* otherFirst = that->firstEdge();
    if (first == nullptr || otherFirst == nullptr) {
        return false;
    }
    return first->feature() == otherFirst->feature();
}

std::shared_ptr<IView> HoleAndThreadNote::view() const
{
    const IViewCurve* first = firstEdge();
    return first != nullptr ? first->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> HoleAndThreadNote::clone() const
{
    return std::make_shared<HoleAndThreadNote>(*this);
}

bool HoleAndThreadNote::isValid() const
{
    if (mEdges.empty()) {
        return false;
    }
    for (const auto& edge : mEdges) {
        if (!edge) {
            return false;
        }
    }
    return true;
}

bool HoleAndThreadNote::isLessThan(const FungibleConstraint* other) const
{
    if (other == nullptr || other->type() != ConstraintType::HoleAndThreadNote) {
        return false;
    }
    const auto* that = dynamic_cast<const HoleAndThreadNote*>(other);
    if (that == nullptr) {
        return false;
    }
    const IViewPoint* centre = arcCentre(firstEdge());
    const IViewPoint* otherCentre = arcCentre(that->firstEdge());
    if (centre == nullptr || otherCentre == nullptr) {
        return false;
    }
    return KrGePoint3dComparator(kPositionTolerance)(centre->position(), otherCentre->position());
}

std::vector<std::shared_ptr<IViewGeometry>> HoleAndThreadNote::getGeometries() const
{
    return {mEdges.begin(), mEdges.end()};
}

std::shared_ptr<FungibleConstraint> HoleAndThreadNote::findEquivalentConstraint(const DimensionRecipe& recipe) const
{
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& candidate : requirement->fungibleConstraints()) {
            if (candidate && candidate->type() == ConstraintType::HoleAndThreadNote && candidate->isEqual(*this)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

}  // namespace Vemo
