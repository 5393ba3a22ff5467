// The recipe's datum of a sketch: the dimension point nearest to the user datum in every view, or else the
// base view's best datum candidate around the recipe's fixed point; with the name of the definition a host
// registers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SketchDatumIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit SketchDatumIdentifierAlgo(Context context);
    SketchDatumIdentifierAlgo(const SketchDatumIdentifierAlgo&) = default;
    SketchDatumIdentifierAlgo(SketchDatumIdentifierAlgo&&) = default;
    ~SketchDatumIdentifierAlgo() override;

    // Sets the view datums and the recipe's datum setting (and, for a user datum, the flag that a sketch datum
    // was identified); returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<SketchDatumIdentifierAlgo, AlgoSettings<SketchDatumIdentifierAlgoDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own and are not read.
class SketchDatumIdentifierAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
