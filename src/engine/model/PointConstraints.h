// The constraints that place points and lines relative to each other: CollinearConstraint (lines or points
// on one line), CoincidentConstraint (a point on a point or curve), MidPointConstraint (a point at the
// middle of a geometry) and SymmetryConstraint (two entities mirrored about a line).
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"

namespace Vemo {

class IViewCurve;
class IViewGeometry;
class IViewLine;
class IViewPoint;

class CollinearConstraint : public FungibleConstraint {
public:
    CollinearConstraint(const std::shared_ptr<IViewLine>& line1, const std::shared_ptr<IViewLine>& line2);
    CollinearConstraint(const std::shared_ptr<IViewPoint>& p1, const std::shared_ptr<IViewPoint>& p2,
                        const std::shared_ptr<IViewPoint>& p3);
    CollinearConstraint(const CollinearConstraint& other);
    CollinearConstraint(CollinearConstraint&& other);
    CollinearConstraint& operator=(const CollinearConstraint& other);
    CollinearConstraint& operator=(CollinearConstraint&& other);
    ~CollinearConstraint() override;

    // Two lines, or three or more points.
    const std::vector<std::shared_ptr<IViewGeometry>>& geometries() const { return mGeometries; }

    // Lists of equal length holding the same objects, in any order.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::CollinearConstraint; }
    // The first geometry's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // No null entry and either exactly two lines or three or more points.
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

    CollinearConstraint();

    std::vector<std::shared_ptr<IViewGeometry>> mGeometries;
};

class CoincidentConstraint : public FungibleConstraint {
public:
    CoincidentConstraint(std::shared_ptr<IViewPoint> point, std::shared_ptr<IViewPoint> other);
    CoincidentConstraint(std::shared_ptr<IViewPoint> point, std::shared_ptr<IViewCurve> curve);
    CoincidentConstraint(const CoincidentConstraint& other);
    CoincidentConstraint(CoincidentConstraint&& other);
    CoincidentConstraint& operator=(const CoincidentConstraint& other);
    CoincidentConstraint& operator=(CoincidentConstraint&& other);
    ~CoincidentConstraint() override;

    const std::shared_ptr<IViewPoint>& point() const { return mPoint; }
    // The point or curve on which the point lies.
    const std::shared_ptr<IViewGeometry>& geometry() const { return mGeometry; }

    // The same two objects, in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::CoincidentConstraint; }
    // The view of the geometry the point lies on; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    CoincidentConstraint();

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    std::shared_ptr<IViewPoint> mPoint;
    std::shared_ptr<IViewGeometry> mGeometry;
};

class MidPointConstraint : public FungibleConstraint {
public:
    MidPointConstraint(std::shared_ptr<IViewGeometry> point, std::shared_ptr<IViewGeometry> geometry);
    MidPointConstraint(const MidPointConstraint& other);
    MidPointConstraint(MidPointConstraint&& other);
    MidPointConstraint& operator=(const MidPointConstraint& other);
    MidPointConstraint& operator=(MidPointConstraint&& other);
    ~MidPointConstraint() override;

    // The point.
    const std::shared_ptr<IViewGeometry>& geometry1() const { return mGeometry1; }
    // The geometry whose middle the point is.
    const std::shared_ptr<IViewGeometry>& geometry2() const { return mGeometry2; }

    // The same two objects, in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::MidPointConstraint; }
    // The point's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    MidPointConstraint();

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    std::shared_ptr<IViewGeometry> mGeometry1;
    std::shared_ptr<IViewGeometry> mGeometry2;
};

class SymmetryConstraint : public FungibleConstraint {
public:
    SymmetryConstraint(std::shared_ptr<IViewGeometry> geometry1, std::shared_ptr<IViewGeometry> geometry2,
                       std::shared_ptr<IViewLine> symmetryLine);
    SymmetryConstraint(const SymmetryConstraint& other);
    SymmetryConstraint(SymmetryConstraint&& other);
    SymmetryConstraint& operator=(const SymmetryConstraint& other);
    SymmetryConstraint& operator=(SymmetryConstraint&& other);
    ~SymmetryConstraint() override;

    const std::shared_ptr<IViewGeometry>& geometry1() const { return mGeometry1; }
    const std::shared_ptr<IViewGeometry>& geometry2() const { return mGeometry2; }
    const std::shared_ptr<IViewLine>& symmetryLine() const { return mSymmetryLine; }

    // The same two entities in either order, about the same line.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::SymmetryConstraint; }
    // The first entity's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    SymmetryConstraint();

    std::shared_ptr<IViewGeometry> mGeometry1;
    std::shared_ptr<IViewGeometry> mGeometry2;
    std::shared_ptr<IViewLine> mSymmetryLine;
};

}  // namespace Vemo
