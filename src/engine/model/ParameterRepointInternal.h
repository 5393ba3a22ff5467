// What the deep copies of recipes and of the engine share (private to the engine): pointing a cloned
// dimension at the copy of its source's parameter.
#pragma once

#include <memory>

#include "vemo/engine/model/Parameter.h"

namespace Vemo {

class FungibleConstraint;

// When both are dimensions and the source's parameter has a copy, points the clone at that copy.
void repointParameter(const std::shared_ptr<FungibleConstraint>& source,
                      const std::shared_ptr<FungibleConstraint>& clone, const Parameter::CloneMap& parameters);

}  // namespace Vemo
