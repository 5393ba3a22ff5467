// The parallel constraint generator: a ParallelConstraint for every pair of parallel line segments within
// one loop of a view (in correction mode: nearly, but not exactly, parallel).
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<ParallelConstraintGeneratorAlgoDef>): the priority of
// every constraint and the linear and angular tolerances of the parallel test.
class ParallelConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 98;

    explicit ParallelConstraintGeneratorAlgo(Context context);
    ParallelConstraintGeneratorAlgo(const ParallelConstraintGeneratorAlgo&) = default;
    ParallelConstraintGeneratorAlgo(ParallelConstraintGeneratorAlgo&&) = default;
    ~ParallelConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 98 only (bit 34 of the second word).
    static const BitSet<2>& footPrint();

    // Every pair of curves of every loop (construction lines included), the earlier in the loop first;
    // false when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
