// The inter-loop perpendicular constraint generator: for every pair of loops of a view, one PerpendicularConstraint
// between the first pair of their line segments that are perpendicular.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>): the
// priority of every constraint and the linear and angular tolerances of the perpendicular test. The
// correction mode is not read.
class InterLoopPerpendicularConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 66;

    explicit InterLoopPerpendicularConstraintGeneratorAlgo(Context context);
    InterLoopPerpendicularConstraintGeneratorAlgo(const InterLoopPerpendicularConstraintGeneratorAlgo&) = default;
    InterLoopPerpendicularConstraintGeneratorAlgo(InterLoopPerpendicularConstraintGeneratorAlgo&&) = default;
    ~InterLoopPerpendicularConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 66 only.
    static const BitSet<2>& footPrint();

    // Every view of the chain; false when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
