// The generator that ties the orientation of each loop to a neighbouring loop: one angular dimension per
// loop, between one of its inclined lines and a line of another loop that is neither parallel nor
// perpendicular to it. Footprint bit 104; a host registers it.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class InterLoopAngularDimGenAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 104;
    // Only bit 104; made on first use.
    static const BitSet<2>& footPrint();

    explicit InterLoopAngularDimGenAlgo(Context context);
    InterLoopAngularDimGenAlgo(const InterLoopAngularDimGenAlgo&) = default;
    InterLoopAngularDimGenAlgo(InterLoopAngularDimGenAlgo&&) = default;
    ~InterLoopAngularDimGenAlgo() override;

    // For every loop of every view (chain and loop order): of the pairs (inclined line of the loop, line of
    // another loop neither parallel nor perpendicular to it), in scan order, the first pair is the best and
    // a later pair replaces it only when it lies strictly nearer and turns strictly less; the best pair, when
    // both are view lines, becomes an angular dimension of its own requirement. After each addition the run
    // ends once the recipe is past its limit. Without settings the priority is 100 and the tolerances 1e-6
    // and 1e-4. True.
    bool execute() override;
};

}  // namespace Vemo
