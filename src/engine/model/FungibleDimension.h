// FungibleDimension: the common base of every proposed dimension, with its parameter, optional text
// position and driven flag.
#pragma once

#include <memory>
#include <optional>

#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/krge/KrGePoint3d.h"

namespace Vemo {

class Parameter;

class FungibleDimension : public FungibleConstraint {
public:
    FungibleDimension();
    // Copies the proposal part only: the copy has no parameter, no text position and is not driven.
    FungibleDimension(const FungibleDimension& other);
    // Assigns every field, the parameter link, the text position and the driven flag included.
    FungibleDimension& operator=(const FungibleDimension& other);
    ~FungibleDimension() override;

    std::shared_ptr<Parameter> parameter() const { return mParameter.lock(); }
    void setParameter(const std::shared_ptr<Parameter>& parameter) { mParameter = parameter; }

    const std::optional<KrGePoint3d>& textPosition() const { return mTextPosition; }
    void textPosition(const KrGePoint3d& position) { mTextPosition = position; }
    void resetTextPosition() { mTextPosition.reset(); }

    bool driven() const { return mDriven; }
    void driven(bool driven) { mDriven = driven; }

private:
    friend class boost::serialization::access;
    friend class EngineDeserializer;
    friend class EngineSerializer;
    // Saving and loading, defined with the persistence records.
    template <class Archive>
    void serialize(Archive& ar, unsigned int version);

    std::weak_ptr<Parameter> mParameter;
    std::optional<KrGePoint3d> mTextPosition;
    bool mDriven = false;
};

}  // namespace Vemo
