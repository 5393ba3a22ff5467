// Equality, ordering and the radial rule of the dimensions of round geometry.
#include "vemo/engine/model/RadialDimensions.h"

#include <cmath>
#include <utility>

#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeEntityId.h"

namespace Vemo {

namespace {

// Implements four dimension kinds that share one pattern: each holds shared pointers to view
// geometry and derives equality, validity, view and geometry list from them. Equality compares the
// geometry objects themselves, not their shapes, so two circles of the same size and place still
// give different dimensions. Ordering is separate from equality: circular dimensions go by radius
// and then centre, elliptical ones by centre, and the other two kinds have no order. Copies and
// clones share the geometry with their source, so a clone equals its original.
constexpr double kRadiusTolerance = 1e-6;
// Handed to the point comparator that orders centres, for circular and elliptical dimensions
// alike.
constexpr double kPositionTolerance = 1e-6;

// Compares two pairs without regard to order. With shared pointers this tests object identity:
// (c1, c2) matches (c2, c1) through the second clause, while (c1, c1) against (c1, c2) fails both.
// Two pairs of empty pointers match.
template <typename A, typename B>
bool samePair(const A& a1, const A& a2, const B& b1, const B& b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CircularDimension

CircularDimension::CircularDimension() = default;

// The flag is set to true first because determineIsRadial returns early, without touching it, when
// there is no usable curve.
CircularDimension::CircularDimension(std::shared_ptr<IViewCircArc> edge) : mEdge(std::move(edge)), mIsRadial(true)
{
    determineIsRadial();
}

// Copies the flag instead of deriving it again from the curve, so a choice made through
// setIsRadial survives copying and clone.
CircularDimension::CircularDimension(const CircularDimension& other)
    : FungibleDimension(other),
      mEdge(other.mEdge),
      mIsRadial(other.mIsRadial)
{}

CircularDimension& CircularDimension::operator=(const CircularDimension& other)
{
    if (this != &other) {
        // The base part has to be assigned explicitly in a hand-written operator. A field added to
        // the class must likewise be added both here and in the copy constructor.
        FungibleDimension::operator=(other);
        mEdge = other.mEdge;
        mIsRadial = other.mIsRadial;
    }
    return *this;
}

CircularDimension::~CircularDimension() = default;

void CircularDimension::determineIsRadial()
{
    if (!mEdge) {
        return;
    }
    const KrGeCurve3d* curve = mEdge->curve();
    // The null test comes first so that isCircleOrArc is reached only with a curve.
    if (curve == nullptr || !isCircleOrArc(curve)) {
        return;
    }
    // A full circle gets a diameter, an arc a radius.
    mIsRadial = !curve->isClosed(KrGeContext::gTol);
}

// A result of 0 stands for "no radius available". In isLessThan, two dimensions without a radius
// therefore tie on radius and go on to the centre test.
double CircularDimension::radius() const
{
    if (!mEdge) {
        return 0.0;
    }
    const KrGeCurve3d* curve = mEdge->curve();
    if (curve == nullptr || !curve->isKindOf(KrGe::kCircArc3d)) {
        return 0.0;
    }
    const auto* arc = dynamic_cast<const KrGeCircArc3d*>(curve);
    return arc != nullptr ? arc->radius() : 0.0;
}

// The cast alone decides the kind here: it yields null for any other class. Two dimensions without
// an edge compare equal, since both pointers are empty.
bool CircularDimension::isEqual(const FungibleConstraint& other) const
{
    const auto* that = dynamic_cast<const CircularDimension*>(&other);
    return that != nullptr && mEdge == that->mEdge;
}

std::shared_ptr<IView> CircularDimension::view() const
{
    return mEdge ? mEdge->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> CircularDimension::clone() const
{
    return std::make_shared<CircularDimension>(*this);
}

bool CircularDimension::isValid() const
{
    return mEdge != nullptr;
}

// False means "not less", which covers ties, a null argument and a dimension of another kind.
bool CircularDimension::isLessThan(const FungibleConstraint* other) const
{
    if (other == nullptr || other->type() != ConstraintType::CircularDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const CircularDimension*>(other);
    if (that == nullptr) {
        return false;
    }
    const double r1 = radius();
    const double r2 = that->radius();
    // Radii within the tolerance count as equal. For example, 2.0 against 2.5 differs by 0.5 and
    // returns true here, while 2.0 against 2.0000005 differs by 5e-7 and is left to the centres.
    if (std::fabs(r1 - r2) > kRadiusTolerance) {
        return r2 > r1;
    }
    // Without a centre on both sides there is nothing left to compare, so the two tie in either
    // direction.
    if (!mEdge || !that->mEdge || !mEdge->centerPoint() || !that->mEdge->centerPoint()) {
        return false;
    }
    return KrGePoint3dComparator(kPositionTolerance)(mEdge->centerPoint()->position(),
                                                     that->mEdge->centerPoint()->position());
}

std::vector<std::shared_ptr<IViewGeometry>> CircularDimension::getGeometries() const
{
    // The list has one entry even when the edge is missing; that entry is then an empty pointer.
    return {mEdge};
}

// ---------------------------------------------------------------------------------------------
// EllipticalDimension

EllipticalDimension::EllipticalDimension() = default;

EllipticalDimension::EllipticalDimension(const std::shared_ptr<IViewEllipticalArc>& ellipse,
                                         EllipticalDimensionType dimensionType)
    : mEllipse(ellipse),
      mDimensionType(dimensionType)
{}

EllipticalDimension::EllipticalDimension(const EllipticalDimension& other)
    : FungibleDimension(other),
      mEllipse(other.mEllipse),
      mDimensionType(other.mDimensionType)
{}

EllipticalDimension& EllipticalDimension::operator=(const EllipticalDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mEllipse = other.mEllipse;
        mDimensionType = other.mDimensionType;
    }
    return *this;
}

EllipticalDimension::~EllipticalDimension() = default;

// The measure counts as well as the ellipse: MajorRadius and MinorRadius of one ellipse are
// different dimensions, and so are MajorRadius and MajorDiameter.
bool EllipticalDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::EllipticalDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const EllipticalDimension*>(&other);
    return that != nullptr && mEllipse == that->mEllipse && mDimensionType == that->mDimensionType;
}

std::shared_ptr<IView> EllipticalDimension::view() const
{
    return mEllipse ? mEllipse->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> EllipticalDimension::clone() const
{
    return std::make_shared<EllipticalDimension>(*this);
}

bool EllipticalDimension::isValid() const
{
    return mEllipse != nullptr;
}

// Orders by centre only. The measure is not consulted, so a tie here does not imply isEqual.
bool EllipticalDimension::isLessThan(const FungibleConstraint* other) const
{
    if (other == nullptr || other->type() != ConstraintType::EllipticalDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const EllipticalDimension*>(other);
    // The tests run left to right, so each pointer is checked before the next one is reached
    // through it.
    if (that == nullptr || !mEllipse || !that->mEllipse || !mEllipse->centerPoint() || !that->mEllipse->centerPoint()) {
        return false;
    }
    return KrGePoint3dComparator(kPositionTolerance)(mEllipse->centerPoint()->position(),
                                                     that->mEllipse->centerPoint()->position());
}

std::vector<std::shared_ptr<IViewGeometry>> EllipticalDimension::getGeometries() const
{
    return {mEllipse};
}

// ---------------------------------------------------------------------------------------------
// ConcentricCirclesDimension

ConcentricCirclesDimension::ConcentricCirclesDimension() = default;

// The order of the circles is kept: it does not affect isEqual, but view asks only the first one.
ConcentricCirclesDimension::ConcentricCirclesDimension(std::shared_ptr<IViewCircArc> circle1,
                                                       std::shared_ptr<IViewCircArc> circle2)
    : mCircle1(std::move(circle1)),
      mCircle2(std::move(circle2))
{}

ConcentricCirclesDimension::ConcentricCirclesDimension(const ConcentricCirclesDimension& other)
    : FungibleDimension(other),
      mCircle1(other.mCircle1),
      mCircle2(other.mCircle2)
{}

ConcentricCirclesDimension& ConcentricCirclesDimension::operator=(const ConcentricCirclesDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mCircle1 = other.mCircle1;
        mCircle2 = other.mCircle2;
    }
    return *this;
}

ConcentricCirclesDimension::~ConcentricCirclesDimension() = default;

bool ConcentricCirclesDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != ConstraintType::ConcentricCirclesDimension) {
        return false;
    }
    const auto* that = dynamic_cast<const ConcentricCirclesDimension*>(&other);
    return that != nullptr && samePair(mCircle1, mCircle2, that->mCircle1, that->mCircle2);
}

std::shared_ptr<IView> ConcentricCirclesDimension::view() const
{
    return mCircle1 ? mCircle1->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> ConcentricCirclesDimension::clone() const
{
    return std::make_shared<ConcentricCirclesDimension>(*this);
}

bool ConcentricCirclesDimension::isValid() const
{
    return mCircle1 && mCircle2;
}

// No order is defined, so every two of these dimensions tie, and a stable sort using only this
// test leaves them in place.
bool ConcentricCirclesDimension::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> ConcentricCirclesDimension::getGeometries() const
{
    // Listed in stored order, so two dimensions that isEqual accepts may list their circles the
    // other way round.
    return {mCircle1, mCircle2};
}

// ---------------------------------------------------------------------------------------------
// TangentDistanceDimension

TangentDistanceDimension::TangentDistanceDimension() = default;

TangentDistanceDimension::TangentDistanceDimension(std::shared_ptr<IViewGeometry> geometry,
                                                   std::shared_ptr<IViewCircArc> circleArc)
    : mGeometry(std::move(geometry)),
      mCircleArc(std::move(circleArc))
{}

TangentDistanceDimension::TangentDistanceDimension(const TangentDistanceDimension& other)
    : FungibleDimension(other),
      mGeometry(other.mGeometry),
      mCircleArc(other.mCircleArc)
{}

TangentDistanceDimension& TangentDistanceDimension::operator=(const TangentDistanceDimension& other)
{
    if (this != &other) {
        FungibleDimension::operator=(other);
        mGeometry = other.mGeometry;
        mCircleArc = other.mCircleArc;
    }
    return *this;
}

TangentDistanceDimension::~TangentDistanceDimension() = default;

// Chooses between an unordered and an ordered comparison, depending on whether both sides hold an
// arc as their geometry.
bool TangentDistanceDimension::isEqual(const FungibleConstraint& other) const
{
    if (other.type() != type()) {
        return false;
    }
    const auto* that = dynamic_cast<const TangentDistanceDimension*>(&other);
    if (that == nullptr) {
        return false;
    }
    // The geometry is stored under its general type, so the cast finds out whether it is an arc.
    // It gives an empty pointer for other geometry and for a missing one.
    const auto geometryArc = std::dynamic_pointer_cast<IViewCircArc>(mGeometry);
    const auto otherGeometryArc = std::dynamic_pointer_cast<IViewCircArc>(that->mGeometry);
    if (geometryArc && otherGeometryArc) {
        // Between two arcs either one may be the tangent circle.
        return samePair(geometryArc, mCircleArc, otherGeometryArc, that->mCircleArc);
    }
    // Reached when at least one geometry is not an arc. A line L with arc A then equals only
    // another dimension holding L as geometry and A as arc.
    return mGeometry == that->mGeometry && mCircleArc == that->mCircleArc;
}

// Taken from the arc, never from the other geometry; without an arc there is no view.
std::shared_ptr<IView> TangentDistanceDimension::view() const
{
    return mCircleArc ? mCircleArc->view() : nullptr;
}

std::shared_ptr<FungibleConstraint> TangentDistanceDimension::clone() const
{
    return std::make_shared<TangentDistanceDimension>(*this);
}

bool TangentDistanceDimension::isValid() const
{
    return mGeometry && mCircleArc;
}

// As with concentric circles, no order is defined and all pairs tie.
bool TangentDistanceDimension::isLessThan(const FungibleConstraint* /*other*/) const
{
    return false;
}

std::vector<std::shared_ptr<IViewGeometry>> TangentDistanceDimension::getGeometries() const
{
    // The geometry comes before the arc, and a missing one leaves an empty entry in its place.
    return {mGeometry, mCircleArc};
}

}  // namespace Vemo
