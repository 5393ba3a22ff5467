// The midpoint constraint generator: ties a point of a view to the line segment or open circular arc it
// lies in the middle of, and curves whose middles coincide.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<MidPointConstraintGeneratorAlgoDef>): the priority of
// every constraint. The tolerances are not read.
class MidPointConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 64;

    explicit MidPointConstraintGeneratorAlgo(Context context);
    MidPointConstraintGeneratorAlgo(const MidPointConstraintGeneratorAlgo&) = default;
    MidPointConstraintGeneratorAlgo(MidPointConstraintGeneratorAlgo&&) = default;
    ~MidPointConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 64 only (bit 0 of the second word).
    static const BitSet<2>& footPrint();

    // Per view, the dimension points (their first view points) and then the middles of the lines and open
    // arcs are filed by position (within 1e-6); each position's geometries are tied in pairs of neighbours
    // (a point, then the curves, in view order). False when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
