// The dimensions that measure a straight distance: LinearDimension (between two view points),
// OffsetDimension (from a line to a parallel line or a point) and LinearDiameterDimension (a diameter
// across a centre line); plus the datum ordering by which equal linear dimensions rank.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

class IViewGeometry;
class IViewLine;
class IViewPoint;
struct NonFungibleDimensionPoint;
namespace archive {
class LinearDimMigrationContext;
}  // namespace archive

class LinearDimension : public FungibleDimension {
public:
    enum Direction : std::int32_t {
        Horizontal = 0,
        Vertical = 1,
        Aligned = 2,
    };

    LinearDimension(std::shared_ptr<IViewPoint> start, std::shared_ptr<IViewPoint> end, Direction direction);
    // Uses the first view point of each dimension point.
    LinearDimension(const std::shared_ptr<NonFungibleDimensionPoint>& start,
                    const std::shared_ptr<NonFungibleDimensionPoint>& end, Direction direction);
    LinearDimension(const LinearDimension& other);
    LinearDimension& operator=(const LinearDimension& other);
    ~LinearDimension() override;

    const std::shared_ptr<IViewPoint>& startPoint() const { return mStartPoint; }
    const std::shared_ptr<IViewPoint>& endPoint() const { return mEndPoint; }
    Direction directionType() const { return mDirection; }

    // The X or Y unit vector, or for an aligned dimension the vector from start to end (not normalised);
    // the zero vector for another direction value or a missing point.
    KrGeVector3d direction() const;
    double measuringDistance() const;
    bool isHorizontal() const;
    bool isVertical() const;
    bool isInclined() const;

    std::shared_ptr<NonFungibleDimensionPoint> nonFungStartPoint() const;
    std::shared_ptr<NonFungibleDimensionPoint> nonFungEndPoint() const;

    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::LinearDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    LinearDimension();

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Converts the old form of the record while an old state loads.
    friend class archive::LinearDimMigrationContext;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::shared_ptr<IViewPoint> mStartPoint;
    std::shared_ptr<IViewPoint> mEndPoint;
    Direction mDirection = Aligned;
};

// ---------------------------------------------------------------------------------------------
// The datum ordering that linear dimensions of equal length rank by.

// 1 when the first dimension lies nearer to the datum side of their view, 2 when the second does, 0 when
// they cannot be compared or are equally near.
int findLinearDimensionCloserToDatum(const LinearDimension* first, const LinearDimension* second);

// Both dimensions measure the same span along the same axis in the same view.
bool areAxisAlignedDimensions(const LinearDimension* first, const LinearDimension* second);

class OffsetDimension : public FungibleDimension {
public:
    OffsetDimension(const std::shared_ptr<IViewLine>& line, const std::shared_ptr<IViewLine>& other);
    OffsetDimension(const std::shared_ptr<IViewLine>& line, const std::shared_ptr<IViewPoint>& point);
    OffsetDimension(const OffsetDimension& other);
    // Moves copy the base part (cloning host data, which may throw) and take the two fields over.
    OffsetDimension(OffsetDimension&& other);
    OffsetDimension& operator=(const OffsetDimension& other);
    OffsetDimension& operator=(OffsetDimension&& other);
    ~OffsetDimension() override;

    const std::shared_ptr<IViewLine>& line() const { return mLine; }
    const std::shared_ptr<IViewGeometry>& geometry() const { return mGeometry; }

    // Distance from the line's carrier to the parallel line's carrier or to the point; 0 when a field is
    // missing or not a line segment.
    double measuringDistance() const;

    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::OffsetDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    OffsetDimension();

    std::shared_ptr<IViewLine> mLine;
    std::shared_ptr<IViewGeometry> mGeometry;
};

class LinearDiameterDimension : public FungibleDimension {
public:
    LinearDiameterDimension(const std::shared_ptr<IViewLine>& centerLine, const std::shared_ptr<IViewLine>& other);
    LinearDiameterDimension(const std::shared_ptr<IViewLine>& centerLine, const std::shared_ptr<IViewPoint>& point);
    LinearDiameterDimension(const LinearDiameterDimension& other);
    // Moves copy the base part (cloning host data, which may throw) and take the two fields over.
    LinearDiameterDimension(LinearDiameterDimension&& other);
    LinearDiameterDimension& operator=(const LinearDiameterDimension& other);
    LinearDiameterDimension& operator=(LinearDiameterDimension&& other);
    ~LinearDiameterDimension() override;

    const std::shared_ptr<IViewLine>& line() const { return mLine; }
    const std::shared_ptr<IViewGeometry>& geometry() const { return mGeometry; }

    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::LinearDiameterDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    LinearDiameterDimension();

    std::shared_ptr<IViewLine> mLine;
    std::shared_ptr<IViewGeometry> mGeometry;
};

}  // namespace Vemo
