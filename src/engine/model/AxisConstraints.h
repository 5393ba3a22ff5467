// The axis constraints: a line that is horizontal or vertical, or two points that lie on one horizontal or
// vertical (HorizontalConstraint, VerticalConstraint on their common base AxisConstraint).
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"

namespace Vemo {

class IViewGeometry;
class IViewLine;
class IViewPoint;

class AxisConstraint : public FungibleConstraint {
public:
    // Copies are member-wise; there are no move members, so a move copies and leaves the source as it was.
    AxisConstraint(const AxisConstraint& other);
    AxisConstraint& operator=(const AxisConstraint& other);
    ~AxisConstraint() override;

    // One line, or two points.
    const std::vector<std::shared_ptr<IViewGeometry>>& geometries() const { return mGeometries; }

    // Same type and the same line, or the same two points in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    // The first geometry's view; empty without geometry.
    std::shared_ptr<IView> view() const override;
    // Exactly one line, or exactly two points; no null entry.
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    AxisConstraint();
    // Stores the list unchecked.
    explicit AxisConstraint(const std::vector<std::shared_ptr<IViewGeometry>>& geometries);

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::vector<std::shared_ptr<IViewGeometry>> mGeometries;
};

class HorizontalConstraint : public AxisConstraint {
public:
    explicit HorizontalConstraint(const std::shared_ptr<IViewLine>& line);
    HorizontalConstraint(const std::shared_ptr<IViewPoint>& p1, const std::shared_ptr<IViewPoint>& p2);
    HorizontalConstraint(const HorizontalConstraint& other);
    HorizontalConstraint& operator=(const HorizontalConstraint& other);
    ~HorizontalConstraint() override;

    ConstraintType type() const override { return ConstraintType::HorizontalConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    HorizontalConstraint();
};

class VerticalConstraint : public AxisConstraint {
public:
    explicit VerticalConstraint(const std::shared_ptr<IViewLine>& line);
    VerticalConstraint(const std::shared_ptr<IViewPoint>& p1, const std::shared_ptr<IViewPoint>& p2);
    VerticalConstraint(const VerticalConstraint& other);
    VerticalConstraint& operator=(const VerticalConstraint& other);
    ~VerticalConstraint() override;

    ConstraintType type() const override { return ConstraintType::VerticalConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    VerticalConstraint();
};

}  // namespace Vemo
