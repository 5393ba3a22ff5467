// FungibleConstraint, the abstract proposal (one dimension or geometric constraint) with its priority,
// zone set and footprint, the zone and type enumerations, and the ranking of proposals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/Object.h"

namespace Vemo {

class DimensionRecipe;
class IView;
class IViewGeometry;
struct NonFungibleConstraint;

// A zone bit; a proposal holds a set of them. The most significant zone of a set is Dominant, then
// Red, then Yellow, then Green.
enum class DimensionZone : std::uint8_t {
    Dominant = 1,
    Green = 2,
    Yellow = 4,
    Red = 8,
};

constexpr DimensionZone operator|(DimensionZone a, DimensionZone b)
{
    return static_cast<DimensionZone>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr std::uint8_t zoneBits(DimensionZone z)
{
    return static_cast<std::uint8_t>(z);
}

// What FungibleConstraint::type returns, one value per concrete proposal class.
enum class ConstraintType : std::int32_t {
    LinearDimension = 0,
    CircularDimension = 1,
    HoleAndThreadNote = 2,
    AngularDimension = 3,
    EllipticalDimension = 4,
    TangentDistanceDimension = 5,
    HorizontalConstraint = 6,
    VerticalConstraint = 7,
    ParallelConstraint = 8,
    PerpendicularConstraint = 9,
    ConcentricConstraint = 10,
    CollinearConstraint = 11,
    EqualConstraint = 12,
    SmoothConstraint = 13,
    TangentConstraint = 14,
    SymmetryConstraint = 15,
    CoincidentConstraint = 16,
    MidPointConstraint = 17,
    RectangularPatternConstraint = 18,
    CircularPatternConstraint = 19,
    PolygonConstraint = 20,
    OffsetConstraint = 21,
    OffsetDimension = 22,
    OffsetCurveDimension = 23,
    ConcentricCirclesDimension = 24,
    ThreePointAngularDimension = 25,
    LinearDiameterDimension = 26,
};

class FungibleConstraint : public Object {
public:
    FungibleConstraint();
    FungibleConstraint(const FungibleConstraint& other);
    FungibleConstraint& operator=(const FungibleConstraint& other);
    ~FungibleConstraint() override;

    std::int64_t priority() const { return mPriority; }
    void setPriority(std::int64_t priority) { mPriority = priority; }
    // Add or subtract with saturation at the signed 64-bit limits.
    void increasePriority(std::int64_t amount);
    void decreasePriority(std::int64_t amount);

    void setFootPrint(const BitSet<2>& footPrint) { mFootPrint |= footPrint; }
    void removeFootPrint(const BitSet<2>& footPrint) { mFootPrint &= ~footPrint; }
    bool hasFootPrintOf(const BitSet<2>& footPrint) const { return mFootPrint.intersects(footPrint); }
    BitSet<2> footPrintValue() const { return mFootPrint; }

    // ORs the zone in; a set that then holds Dominant becomes exactly Dominant.
    void setZone(DimensionZone z);
    // Clears the zone's bits, without the Dominant rule.
    void removeZone(DimensionZone z);
    bool isInZone(DimensionZone z) const { return (mZone & zoneBits(z)) != 0; }
    // The raw zone set.
    std::uint8_t zone() const { return mZone; }
    DimensionZone mostSignificantZone() const;

    // The requirement that holds the proposal; empty when unset or gone.
    std::shared_ptr<NonFungibleConstraint> nonFungibleConstraint() const { return mOwner.lock(); }
    void setNonFungibleConstraint(const std::shared_ptr<NonFungibleConstraint>& owner) { mOwner = owner; }

    bool operator==(const FungibleConstraint& other) const { return isEqual(other); }
    bool operator!=(const FungibleConstraint& other) const { return !isEqual(other); }

    // The two proposals state the same thing on the same geometry.
    virtual bool isEqual(const FungibleConstraint& other) const = 0;
    virtual ConstraintType type() const = 0;
    // The view the proposal lies in.
    virtual std::shared_ptr<IView> view() const = 0;
    virtual std::shared_ptr<FungibleConstraint> clone() const = 0;
    // Every geometry the proposal needs is present.
    virtual bool isValid() const = 0;
    // The class's own tie-break of the ranking.
    virtual bool isLessThan(const FungibleConstraint* other) const = 0;
    virtual std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const = 0;
    virtual std::vector<std::shared_ptr<IViewGeometry>> getGeometriesForFCA() const;
    // A proposal already held by the recipe that states the same thing, or empty.
    virtual std::shared_ptr<FungibleConstraint> findEquivalentConstraint(const DimensionRecipe& recipe) const;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::int64_t mPriority = 1;
    BitSet<2> mFootPrint;
    std::uint8_t mZone = zoneBits(DimensionZone::Green);
    std::weak_ptr<NonFungibleConstraint> mOwner;
};

// True when a is less important than b: by most significant zone, then priority, then type, then
// base view, then the class's own isLessThan. A null a ranks below nothing; a null b below everything.
bool isRankedBelow(const FungibleConstraint* a, const FungibleConstraint* b);

}  // namespace Vemo
