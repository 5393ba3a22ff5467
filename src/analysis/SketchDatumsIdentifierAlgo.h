// Datums from fixed points: for each fixed point of the base view, the nearest dimension point that may serve
// as a datum; with the name of the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class SketchDatumsIdentifierAlgo : public IDatumAlgorithm {
public:
    explicit SketchDatumsIdentifierAlgo(Context context);
    SketchDatumsIdentifierAlgo(const SketchDatumsIdentifierAlgo&) = default;
    SketchDatumsIdentifierAlgo(SketchDatumsIdentifierAlgo&&) = default;
    ~SketchDatumsIdentifierAlgo() override;

    // Appends to the base view's datums from fixed points one (datum, fixed point) pair per fixed point that
    // has an eligible dimension point near it, in the order of the fixed points; returns true.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<SketchDatumsIdentifierAlgo, AlgoSettings<SketchDatumsIdentifierAlgoDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own and are not read.
class SketchDatumsIdentifierAlgoDef {
public:
    static std::string description();
};

}  // namespace Vemo
