// OffsetCurveDimension: the dimension that gives an offset constraint its value; it refers to the
// constraint weakly and answers empty results once the constraint is gone.
#pragma once

#include <memory>
#include <vector>

#include "vemo/engine/model/FungibleDimension.h"

namespace Vemo {

class IViewGeometry;
class OffsetConstraint;

class OffsetCurveDimension : public FungibleDimension {
public:
    explicit OffsetCurveDimension(std::weak_ptr<OffsetConstraint> offsetConstraint);
    OffsetCurveDimension(const OffsetCurveDimension& other);
    // Copies the dimension part and takes the link over.
    OffsetCurveDimension(OffsetCurveDimension&& other);
    OffsetCurveDimension& operator=(const OffsetCurveDimension& other);
    OffsetCurveDimension& operator=(OffsetCurveDimension&& other);
    ~OffsetCurveDimension() override;

    // A copy of the link to the offset constraint.
    std::weak_ptr<OffsetConstraint> getOffsetConstraint() const { return mOffsetConstraint; }

    // Bound to the same offset constraint object (two dimensions whose constraints are gone are equal).
    bool isEqual(const FungibleConstraint& other) const override;
    ConstraintType type() const override { return ConstraintType::OffsetCurveDimension; }
    // The offset constraint's view; empty when it is gone.
    std::shared_ptr<IView> view() const override;
    std::shared_ptr<FungibleConstraint> clone() const override;
    // The offset constraint still exists.
    bool isValid() const override;
    bool isLessThan(const FungibleConstraint* other) const override;
    // The offset constraint's geometry; empty when it is gone.
    std::vector<std::shared_ptr<IViewGeometry>> getGeometries() const override;

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;

    OffsetCurveDimension();

    std::weak_ptr<OffsetConstraint> mOffsetConstraint;
};

}  // namespace Vemo
