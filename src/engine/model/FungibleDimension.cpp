// Copy rules of the dimension base: a copy (and so every clone) drops the parameter, text position and
// driven flag, an assignment carries them.
#include "vemo/engine/model/FungibleDimension.h"

#include "vemo/engine/model/Parameter.h"

namespace Vemo {

FungibleDimension::FungibleDimension() = default;

FungibleDimension::FungibleDimension(const FungibleDimension& other) : FungibleConstraint(other) {}

FungibleDimension& FungibleDimension::operator=(const FungibleDimension& other)
{
    if (this != &other) {
        FungibleConstraint::operator=(other);
        mParameter = other.mParameter;
        mTextPosition = other.mTextPosition;
        mDriven = other.mDriven;
    }
    return *this;
}

FungibleDimension::~FungibleDimension() = default;

}  // namespace Vemo
