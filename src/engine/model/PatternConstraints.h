// The constraints on whole shapes: OffsetConstraint (a curve chain offset from another), PolygonConstraint
// (a regular polygon's sides, corners and centre), and the RectangularPatternConstraint and
// CircularPatternConstraint that repeat geometry along two directions or about a centre.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/krge/KrGeVector3d.h"

namespace Vemo {

class IViewCurve;
class IViewGeometry;
class IViewLine;
class IViewPoint;
class Parameter;

class OffsetConstraint : public FungibleConstraint {
public:
    OffsetConstraint(const std::vector<std::shared_ptr<IViewCurve>>& parentCurveChain,
                     const std::vector<std::shared_ptr<IViewCurve>>& childCurveChain);
    OffsetConstraint(const OffsetConstraint& other);
    OffsetConstraint(OffsetConstraint&& other);
    OffsetConstraint& operator=(const OffsetConstraint& other);
    OffsetConstraint& operator=(OffsetConstraint&& other);
    ~OffsetConstraint() override;

    // The chain that is offset.
    const std::vector<std::shared_ptr<IViewCurve>>& parentCurveChain() const { return mParentCurveChain; }
    // The chain offset from it.
    const std::vector<std::shared_ptr<IViewCurve>>& childCurveChain() const { return mChildCurveChain; }
    // The offset distance; empty until set.
    const std::optional<double>& distance() const { return mDistance; }
    void distance(double value) { mDistance = value; }
    void resetDistance() { mDistance.reset(); }

    // Chains of the same lengths holding the same curves, in any order; the distance does not count.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::OffsetConstraint; }
    // The first parent curve's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // Both chains non-empty.
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    // The parent chain followed by the child chain.
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    OffsetConstraint();

    std::vector<std::shared_ptr<IViewCurve>> mParentCurveChain;
    std::vector<std::shared_ptr<IViewCurve>> mChildCurveChain;
    std::optional<double> mDistance;
};

class PolygonConstraint : public FungibleConstraint {
public:
    PolygonConstraint(const std::vector<std::shared_ptr<IViewPoint>>& points,
                      const std::vector<std::shared_ptr<IViewLine>>& lines, const std::shared_ptr<IViewPoint>& center);
    PolygonConstraint(const PolygonConstraint& other);
    PolygonConstraint(PolygonConstraint&& other);
    PolygonConstraint& operator=(const PolygonConstraint& other);
    PolygonConstraint& operator=(PolygonConstraint&& other);
    ~PolygonConstraint() override;

    // The sides.
    const std::vector<std::shared_ptr<IViewLine>>& polygonLines() const { return mPolygonLines; }
    // The corners.
    const std::vector<std::shared_ptr<IViewPoint>>& polygonPoints() const { return mPolygonPoints; }
    const std::shared_ptr<IViewPoint>& center() const { return mCenter; }

    // The same set of sides; corners and centre do not count.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::PolygonConstraint; }
    // The first corner's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // At least three corners and a centre; the sides play no part.
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    // The sides only, so the geometry index finds a polygon through its sides.
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    PolygonConstraint();

    std::vector<std::shared_ptr<IViewLine>> mPolygonLines;
    std::vector<std::shared_ptr<IViewPoint>> mPolygonPoints;
    std::shared_ptr<IViewPoint> mCenter;
};

class RectangularPatternConstraint : public FungibleConstraint {
public:
    // The four parameters stay empty, both directions zero and both direction lines empty.
    RectangularPatternConstraint(const std::vector<std::shared_ptr<IViewGeometry>>& parents,
                                 const std::vector<std::shared_ptr<IViewGeometry>>& children, unsigned uCount,
                                 unsigned vCount, double uDistance, double vDistance, bool isUSymmetric,
                                 bool isVSymmetric, bool isExtentDistanceType, std::vector<int> suppressedOccurrences);
    RectangularPatternConstraint(const RectangularPatternConstraint& other);
    RectangularPatternConstraint(RectangularPatternConstraint&& other);
    RectangularPatternConstraint& operator=(const RectangularPatternConstraint& other);
    RectangularPatternConstraint& operator=(RectangularPatternConstraint&& other);
    ~RectangularPatternConstraint() override;

    // The geometry that is repeated.
    const std::vector<std::shared_ptr<IViewGeometry>>& parentGeometries() const { return mParentGeometries; }
    // The copies the pattern creates.
    const std::vector<std::shared_ptr<IViewGeometry>>& childGeometries() const { return mChildGeometries; }
    const KrGeVector3d& uDirection() const { return mUDirection; }
    const std::shared_ptr<IViewLine>& uDirectionGeometry() const { return mUDirectionGeometry; }
    const KrGeVector3d& vDirection() const { return mVDirection; }
    const std::shared_ptr<IViewLine>& vDirectionGeometry() const { return mVDirectionGeometry; }
    std::uint32_t uCount() const { return mUCount; }
    std::uint32_t vCount() const { return mVCount; }
    double uDistance() const { return mUDistance; }
    double vDistance() const { return mVDistance; }
    const std::shared_ptr<Parameter>& uCountParameter() const { return mUCountParameter; }
    const std::shared_ptr<Parameter>& vCountParameter() const { return mVCountParameter; }
    const std::shared_ptr<Parameter>& uDistanceParameter() const { return mUDistanceParameter; }
    const std::shared_ptr<Parameter>& vDistanceParameter() const { return mVDistanceParameter; }
    void uCountParameter(std::shared_ptr<Parameter> parameter) { mUCountParameter = std::move(parameter); }
    void vCountParameter(std::shared_ptr<Parameter> parameter) { mVCountParameter = std::move(parameter); }
    void uDistanceParameter(std::shared_ptr<Parameter> parameter) { mUDistanceParameter = std::move(parameter); }
    void vDistanceParameter(std::shared_ptr<Parameter> parameter) { mVDistanceParameter = std::move(parameter); }
    // The pattern extends to both sides along that direction.
    bool isUSymmetric() const { return mIsUSymmetric; }
    bool isVSymmetric() const { return mIsVSymmetric; }
    // The distances are the whole extent of the pattern rather than the spacing of neighbours.
    bool isExtentDistanceType() const { return mIsExtentDistanceType; }
    // Indices of the instances left out.
    const std::vector<int>& suppressedOccurrences() const { return mSuppressedOccurrences; }

    // Equal counts and the same set of parent and child geometry taken together.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::RectangularPatternConstraint; }
    // The first parent geometry's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // Both lists non-empty without null entries, both counts non-zero, and the number of all geometries
    // a multiple of the number of instances left after the suppressed ones (which must be positive).
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    // The parent geometry only, so the geometry index finds a pattern through what it repeats.
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    RectangularPatternConstraint();

    std::vector<std::shared_ptr<IViewGeometry>> mParentGeometries;
    std::vector<std::shared_ptr<IViewGeometry>> mChildGeometries;
    KrGeVector3d mUDirection;
    std::shared_ptr<IViewLine> mUDirectionGeometry;
    KrGeVector3d mVDirection;
    std::shared_ptr<IViewLine> mVDirectionGeometry;
    std::uint32_t mUCount = 0;
    std::uint32_t mVCount = 0;
    double mUDistance = 0.0;
    double mVDistance = 0.0;
    std::shared_ptr<Parameter> mUCountParameter;
    std::shared_ptr<Parameter> mVCountParameter;
    std::shared_ptr<Parameter> mUDistanceParameter;
    std::shared_ptr<Parameter> mVDistanceParameter;
    bool mIsUSymmetric = false;
    bool mIsVSymmetric = false;
    bool mIsExtentDistanceType = false;
    std::vector<int> mSuppressedOccurrences;
};

class CircularPatternConstraint : public FungibleConstraint {
public:
    // Both parameters stay empty.
    CircularPatternConstraint(std::shared_ptr<IViewPoint> center,
                              const std::vector<std::shared_ptr<IViewGeometry>>& parents,
                              const std::vector<std::shared_ptr<IViewGeometry>>& children, unsigned count, double angle,
                              bool isSymmetric, std::vector<int> suppressedOccurrences);
    CircularPatternConstraint(const CircularPatternConstraint& other);
    CircularPatternConstraint(CircularPatternConstraint&& other);
    CircularPatternConstraint& operator=(const CircularPatternConstraint& other);
    CircularPatternConstraint& operator=(CircularPatternConstraint&& other);
    ~CircularPatternConstraint() override;

    // The centre of rotation.
    const std::shared_ptr<IViewPoint>& center() const { return mCenter; }
    const std::vector<std::shared_ptr<IViewGeometry>>& parentGeometries() const { return mParentGeometries; }
    const std::vector<std::shared_ptr<IViewGeometry>>& childGeometries() const { return mChildGeometries; }
    std::uint32_t count() const { return mCount; }
    // The total angle of the pattern.
    double angle() const { return mAngle; }
    const std::shared_ptr<Parameter>& countParameter() { return mCountParameter; }
    const std::shared_ptr<Parameter>& angleParameter() { return mAngleParameter; }
    void countParameter(std::shared_ptr<Parameter> parameter) { mCountParameter = std::move(parameter); }
    void angleParameter(std::shared_ptr<Parameter> parameter) { mAngleParameter = std::move(parameter); }
    bool isSymmetric() const { return mIsSymmetric; }
    const std::vector<int>& suppressedOccurrences() const { return mSuppressedOccurrences; }

    // The same centre, an equal count and the same set of parent and child geometry taken together.
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::CircularPatternConstraint; }
    // The centre's view; empty without it.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // A centre, both lists non-empty without null entries and a non-zero count.
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    // The parent geometry only.
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    CircularPatternConstraint();

    std::shared_ptr<IViewPoint> mCenter;
    std::vector<std::shared_ptr<IViewGeometry>> mParentGeometries;
    std::vector<std::shared_ptr<IViewGeometry>> mChildGeometries;
    std::uint32_t mCount = 0;
    double mAngle = 0.0;
    std::shared_ptr<Parameter> mCountParameter;
    std::shared_ptr<Parameter> mAngleParameter;
    bool mIsSymmetric = false;
    std::vector<int> mSuppressedOccurrences;
};

}  // namespace Vemo
