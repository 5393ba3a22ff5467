// The colinear line analysis: files the line edges of every view into groups of mutually colinear lines and
// stores them in the view data; with the name of the definition a host registers to run it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class ColinearLinesGeneratorAlgorithm : public IColinearLinesGeneratorAlgorithm {
public:
    explicit ColinearLinesGeneratorAlgorithm(Context context);
    ColinearLinesGeneratorAlgorithm(const ColinearLinesGeneratorAlgorithm&) = default;
    ColinearLinesGeneratorAlgorithm(ColinearLinesGeneratorAlgorithm&&) = default;
    ~ColinearLinesGeneratorAlgorithm() override;

    // Gives every view data a new group object holding its line-segment edges, tested with the settings'
    // linear and angular tolerances ({1e-6, 1e-4} without settings); false for a context without views.
    bool execute() override;
};

// Names the definition of the algorithm and its settings; a host registers it as
//   HostAlgorithmDef<ColinearLinesGeneratorAlgorithm, AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, N>
// with a number N the built-in table does not use, at the stage the host gives. The settings carry
// no keys of their own.
class ColinearLinesGeneratorAlgorithmDef {
public:
    static std::string description();
};

}  // namespace Vemo
