// ConcentricConstraint: two curves that share a centre, proposed by the concentric constraint generator.
#pragma once

#include <memory>

#include "vemo/engine/model/TwoCurveConstraints.h"

namespace Vemo {

class IViewCurve;

class ConcentricConstraint : public TwoCurveConstraint {
public:
    ConcentricConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);
    ConcentricConstraint(const ConcentricConstraint& other);
    ConcentricConstraint& operator=(const ConcentricConstraint& other);
    ~ConcentricConstraint() override;

    ConstraintType type() const override { return ConstraintType::ConcentricConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    ConcentricConstraint();
};

}  // namespace Vemo
