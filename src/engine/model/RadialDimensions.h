// The dimensions of round geometry: CircularDimension (radius or diameter of a circle or arc),
// EllipticalDimension (one of the four measures of an ellipse), ConcentricCirclesDimension (the distance
// between two concentric circles) and TangentDistanceDimension (the distance to a tangent circle).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleDimension.h"

namespace Vemo {

class IViewCircArc;
class IViewEllipticalArc;
class IViewGeometry;

class CircularDimension : public FungibleDimension {
public:
    // Radial for an open arc, diametral for a closed circle; a curve that is no circle or arc leaves the
    // dimension radial.
    explicit CircularDimension(std::shared_ptr<IViewCircArc> edge);
    CircularDimension(const CircularDimension& other);
    CircularDimension& operator=(const CircularDimension& other);
    ~CircularDimension() override;

    const std::shared_ptr<IViewCircArc>& edge() const { return mEdge; }
    bool isRadial() const { return mIsRadial; }
    void setIsRadial(bool isRadial) { mIsRadial = isRadial; }
    // The radius of the edge's circular arc; 0 when the edge or its curve is missing or not an arc.
    double radius() const;

    // Another circular dimension on the same edge object; the radial flag does not count.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::CircularDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    // The smaller circle is the lesser; on equal radii the smaller centre position.
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    CircularDimension();
    // Sets the radial flag from the edge's curve when that is a circle or arc; otherwise leaves it.
    void determineIsRadial();

    std::shared_ptr<IViewCircArc> mEdge;
    bool mIsRadial = true;
};

class EllipticalDimension : public FungibleDimension {
public:
    enum EllipticalDimensionType : std::int32_t {
        MajorRadius = 0,
        MinorRadius = 1,
        MajorDiameter = 2,
        MinorDiameter = 3,
    };

    EllipticalDimension(const std::shared_ptr<IViewEllipticalArc>& ellipse, EllipticalDimensionType dimensionType);
    EllipticalDimension(const EllipticalDimension& other);
    EllipticalDimension& operator=(const EllipticalDimension& other);
    ~EllipticalDimension() override;

    const std::shared_ptr<IViewEllipticalArc>& ellipse() const { return mEllipse; }
    EllipticalDimensionType dimensionType() const { return mDimensionType; }

    // The same ellipse object and the same measure.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::EllipticalDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    // By centre position, when both ellipses have a centre point.
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    EllipticalDimension();

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::shared_ptr<IViewEllipticalArc> mEllipse;
    EllipticalDimensionType mDimensionType = MajorRadius;
};

class ConcentricCirclesDimension : public FungibleDimension {
public:
    ConcentricCirclesDimension(std::shared_ptr<IViewCircArc> circle1, std::shared_ptr<IViewCircArc> circle2);
    ConcentricCirclesDimension(const ConcentricCirclesDimension& other);
    ConcentricCirclesDimension& operator=(const ConcentricCirclesDimension& other);
    ~ConcentricCirclesDimension() override;

    const std::shared_ptr<IViewCircArc>& circle1() const { return mCircle1; }
    const std::shared_ptr<IViewCircArc>& circle2() const { return mCircle2; }

    // The same two circle objects, in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::ConcentricCirclesDimension; }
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

    ConcentricCirclesDimension();

    std::shared_ptr<IViewCircArc> mCircle1;
    std::shared_ptr<IViewCircArc> mCircle2;
};

class TangentDistanceDimension : public FungibleDimension {
public:
    TangentDistanceDimension(std::shared_ptr<IViewGeometry> geometry, std::shared_ptr<IViewCircArc> circleArc);
    TangentDistanceDimension(const TangentDistanceDimension& other);
    TangentDistanceDimension& operator=(const TangentDistanceDimension& other);
    ~TangentDistanceDimension() override;

    const std::shared_ptr<IViewGeometry>& geometry() const { return mGeometry; }
    const std::shared_ptr<IViewCircArc>& circleArc() const { return mCircleArc; }

    // Between two arcs the pair is unordered; otherwise geometry and arc are compared in their roles.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::TangentDistanceDimension; }
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    TangentDistanceDimension();

    std::shared_ptr<IViewGeometry> mGeometry;
    std::shared_ptr<IViewCircArc> mCircleArc;
};

}  // namespace Vemo
