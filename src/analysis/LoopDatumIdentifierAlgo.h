// Loop datums: for every loop of every view that has a recipe datum, the point of the loop that datum-based
// dimensions of the loop start from, chosen by the loop's shape; with the name of the definition a host registers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class LoopDatumIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit LoopDatumIdentifierAlgo(Context context);
    LoopDatumIdentifierAlgo(const LoopDatumIdentifierAlgo&) = default;
    LoopDatumIdentifierAlgo(LoopDatumIdentifierAlgo&&) = default;
    ~LoopDatumIdentifierAlgo() override;

    // Sets the datum of the loops of each view with a recipe datum, by loop shape; returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<LoopDatumIdentifierAlgo, AlgoSettings<LoopDatumIdentifierAlgoDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own and are not read.
class LoopDatumIdentifierAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
