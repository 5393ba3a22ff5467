// The concentric constraint generator: ties circular and elliptical arcs centred at one dimension point;
// in correction mode, arcs of one kind whose centres lie near, but not exactly at, each other.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<ConcentricConstraintGeneratorAlgoDef>): the priority
// of every constraint and, in correction mode, the linear and angular tolerances of "near".
class ConcentricConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 62;

    explicit ConcentricConstraintGeneratorAlgo(Context context);
    ConcentricConstraintGeneratorAlgo(const ConcentricConstraintGeneratorAlgo&) = default;
    ConcentricConstraintGeneratorAlgo(ConcentricConstraintGeneratorAlgo&&) = default;
    ~ConcentricConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 62 only.
    static const BitSet<2>& footPrint();

    // Normal mode: per dimension point, a chain through the arcs centred at its view points. Correction
    // mode: every pair of circular arcs, then of elliptical arcs, whose centres are near (this pass compares
    // every pair of arcs of a kind). False when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
