// The angle dimensions: AngularDimension (the angle between two lines) and ThreePointAngularDimension
// (the angle at a vertex point towards two other points).
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class IViewGeometry;
class IViewLine;
class IViewPoint;

class AngularDimension : public FungibleDimension {
public:
    AngularDimension(const std::shared_ptr<IViewLine>& edge1, const std::shared_ptr<IViewLine>& edge2);
    AngularDimension(const AngularDimension& other);
    AngularDimension& operator=(const AngularDimension& other);
    ~AngularDimension() override;

    const std::shared_ptr<IViewLine>& edge1() const { return mEdge1; }
    const std::shared_ptr<IViewLine>& edge2() const { return mEdge2; }

    // The angle in radians (0 to pi) from the first edge to the second, measured at the intersection of
    // their carrier lines towards each edge's end point (its start point when the end point is the
    // intersection); between the edge vectors themselves when the carriers do not meet. 0 when an edge or
    // one of its end points is missing.
    double measuringAngle() const;
    // The intersection of the carrier lines of both edges; false when an edge is missing, is not a line
    // segment or lacks an end point, or when the carriers do not meet in one point.
    bool centerPoint(KrGePoint3d& out) const;

    // The same two lines, in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::AngularDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    // A dimension without an axis-parallel edge is the lesser against one with such an edge; then the
    // larger angle is the lesser; then the smaller centre point.
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    AngularDimension();

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::shared_ptr<IViewLine> mEdge1;
    std::shared_ptr<IViewLine> mEdge2;
};

class ThreePointAngularDimension : public FungibleDimension {
public:
    ThreePointAngularDimension(std::shared_ptr<IViewPoint> point1, std::shared_ptr<IViewPoint> anglePoint,
                               std::shared_ptr<IViewPoint> point2);
    ThreePointAngularDimension(const ThreePointAngularDimension& other);
    ThreePointAngularDimension& operator=(const ThreePointAngularDimension& other);
    ~ThreePointAngularDimension() override;

    const std::shared_ptr<IViewPoint>& point1() const { return mPoint1; }
    // The vertex of the angle.
    const std::shared_ptr<IViewPoint>& anglePoint() const { return mAnglePoint; }
    const std::shared_ptr<IViewPoint>& point2() const { return mPoint2; }

    // The same vertex and the same two other points, in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::ThreePointAngularDimension; }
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

    ThreePointAngularDimension();

    std::shared_ptr<IViewPoint> mPoint1;
    std::shared_ptr<IViewPoint> mAnglePoint;
    std::shared_ptr<IViewPoint> mPoint2;
};

}  // namespace Vemo
