// The fixed-point identifier of the base view: appends the view's fixed or linked dimension points to the
// view data's fixed points; with the name of the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class FixedPointsIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit FixedPointsIdentifierAlgo(Context context);
    FixedPointsIdentifierAlgo(const FixedPointsIdentifierAlgo&) = default;
    FixedPointsIdentifierAlgo(FixedPointsIdentifierAlgo&&) = default;
    ~FixedPointsIdentifierAlgo() override;

    // Appends, for the base view only, each of its fixed or linked dimension points once, in list order, to
    // the view data's fixed points; returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<FixedPointsIdentifierAlgo, AlgoSettings<FixedPointsIdentifierAlgoDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own and are not read.
class FixedPointsIdentifierAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
