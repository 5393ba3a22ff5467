// The inter-loop parallel constraint generator: for every pair of loops of a view, one ParallelConstraint
// between the first pair of their line segments that are parallel.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>): the
// priority of every constraint and the linear and angular tolerances of the parallel test. The
// correction mode is not read.
class InterLoopParallelConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 67;

    explicit InterLoopParallelConstraintGeneratorAlgo(Context context);
    InterLoopParallelConstraintGeneratorAlgo(const InterLoopParallelConstraintGeneratorAlgo&) = default;
    InterLoopParallelConstraintGeneratorAlgo(InterLoopParallelConstraintGeneratorAlgo&&) = default;
    ~InterLoopParallelConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 67 only.
    static const BitSet<2>& footPrint();

    // Every view of the chain; false when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
