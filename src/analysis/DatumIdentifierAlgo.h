// The recipe's datum of the base view: the fixed dimension point nearest to the origin, or before any fixed
// point is met the nearest point with curves; with the name of the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class DatumIdentifierAlgo : public ISettingsAlgorithm {
public:
    explicit DatumIdentifierAlgo(Context context);
    DatumIdentifierAlgo(const DatumIdentifierAlgo&) = default;
    DatumIdentifierAlgo(DatumIdentifierAlgo&&) = default;
    ~DatumIdentifierAlgo() override;

    // Sets the base view's datum and the recipe's datum setting to the datum point when a point qualifies;
    // returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<DatumIdentifierAlgo, AlgoSettings<DatumIdentifierAlgoDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own and are not read.
class DatumIdentifierAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
