// The built-in loop generator: loops of every view from the connected pieces of the view's raster, with
// the groups of congruent loops and the mirror symmetry of each loop.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class CellMapBasedLoopGeneratorAlgorithm : public IDimensionLoopGeneratorAlgorithm {
public:
    explicit CellMapBasedLoopGeneratorAlgorithm(Context context);
    CellMapBasedLoopGeneratorAlgorithm(const CellMapBasedLoopGeneratorAlgorithm&) = default;
    CellMapBasedLoopGeneratorAlgorithm(CellMapBasedLoopGeneratorAlgorithm&&) = default;
    ~CellMapBasedLoopGeneratorAlgorithm() override;

    // Replaces the loops, unique loops and loop symmetry info of every view data; returns true.
    bool execute() override;
};

}  // namespace Vemo
