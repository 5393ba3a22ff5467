// The recipe's fixed point: the base view's fixed or linked dimension point nearest to the centroid of all its
// dimension points; with the name of the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class FixedPointIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit FixedPointIdentifierAlgo(Context context);
    FixedPointIdentifierAlgo(const FixedPointIdentifierAlgo&) = default;
    FixedPointIdentifierAlgo(FixedPointIdentifierAlgo&&) = default;
    ~FixedPointIdentifierAlgo() override;

    // Sets the recipe's fixed point from the base view (null when it has no fixed or linked point); other
    // views leave it unchanged. Returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<FixedPointIdentifierAlgo, AlgoSettings<FixedPointIdentifierAlgoDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own and are not read.
class FixedPointIdentifierAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
