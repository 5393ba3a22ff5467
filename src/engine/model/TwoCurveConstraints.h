// The constraints between two curves: the common base TwoCurveConstraint and its parallel,
// perpendicular, smooth and tangent kinds (the concentric and equal kinds live with their generators).
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleConstraint.h"

namespace Vemo {

class IViewCurve;
class IViewGeometry;

class TwoCurveConstraint : public FungibleConstraint {
public:
    // Copies are member-wise; there are no move members, so a move copies and leaves the source as it was.
    TwoCurveConstraint(const TwoCurveConstraint& other);
    TwoCurveConstraint& operator=(const TwoCurveConstraint& other);
    ~TwoCurveConstraint() override;

    const std::shared_ptr<IViewCurve>& edge1() const { return mEdge1; }
    const std::shared_ptr<IViewCurve>& edge2() const { return mEdge2; }

    // Same type and the same two curve objects, in either order.
    bool isEqual(const FungibleConstraint& other) const override;
    // The first curve's view; empty without it.
    std::shared_ptr<IView> view() const override;
    // Both curves present.
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

protected:
    TwoCurveConstraint();
    // Stores the two curves in the given order, unchecked.
    TwoCurveConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::shared_ptr<IViewCurve> mEdge1;
    std::shared_ptr<IViewCurve> mEdge2;
};

class ParallelConstraint : public TwoCurveConstraint {
public:
    ParallelConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);
    ParallelConstraint(const ParallelConstraint& other);
    ParallelConstraint& operator=(const ParallelConstraint& other);
    ~ParallelConstraint() override;

    ConstraintType type() const override { return ConstraintType::ParallelConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    ParallelConstraint();
};

class PerpendicularConstraint : public TwoCurveConstraint {
public:
    PerpendicularConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);
    PerpendicularConstraint(const PerpendicularConstraint& other);
    PerpendicularConstraint& operator=(const PerpendicularConstraint& other);
    ~PerpendicularConstraint() override;

    ConstraintType type() const override { return ConstraintType::PerpendicularConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    PerpendicularConstraint();
};

class SmoothConstraint : public TwoCurveConstraint {
public:
    SmoothConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);
    SmoothConstraint(const SmoothConstraint& other);
    SmoothConstraint& operator=(const SmoothConstraint& other);
    ~SmoothConstraint() override;

    ConstraintType type() const override { return ConstraintType::SmoothConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    SmoothConstraint();
};

class TangentConstraint : public TwoCurveConstraint {
public:
    TangentConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);
    TangentConstraint(const TangentConstraint& other);
    TangentConstraint& operator=(const TangentConstraint& other);
    ~TangentConstraint() override;

    ConstraintType type() const override { return ConstraintType::TangentConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    TangentConstraint();
};

}  // namespace Vemo
