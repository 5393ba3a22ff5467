// EqualConstraint: two curves of equal size, proposed by the equal constraint generator; the one proposal
// whose getGeometriesForFCA lists more than its two curves.
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/TwoCurveConstraints.h"

namespace Vemo {

class IViewCurve;
class IViewGeometry;

class EqualConstraint : public TwoCurveConstraint {
public:
    EqualConstraint(std::shared_ptr<IViewCurve> edge1, std::shared_ptr<IViewCurve> edge2);
    EqualConstraint(const EqualConstraint& other);
    EqualConstraint& operator=(const EqualConstraint& other);
    ~EqualConstraint() override;

    ConstraintType type() const override { return ConstraintType::EqualConstraint; }
    std::shared_ptr<FungibleConstraint> clone() const override;
    // For two lines: start and end point of the first, start and end point of the second, then both
    // lines (an end point that is missing is an empty entry); for other curves the two curves.
    std::vector<std::shared_ptr<IViewGeometry>> getGeometriesForFCA() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    EqualConstraint();
};

}  // namespace Vemo
