// The coincident constraint generator: ties view points that lie at one dimension point, points that lie
// on a line segment or another curve, and single points that lie on the extension of a lone line; in
// correction mode only points that lie near, but not exactly on, the geometry.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<CoincidentConstraintGeneratorAlgoDef>): the priority
// of every constraint and, in correction mode, the linear and angular tolerances of "near".
class CoincidentConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 56;

    explicit CoincidentConstraintGeneratorAlgo(Context context);
    CoincidentConstraintGeneratorAlgo(const CoincidentConstraintGeneratorAlgo&) = default;
    CoincidentConstraintGeneratorAlgo(CoincidentConstraintGeneratorAlgo&&) = default;
    ~CoincidentConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 56 only.
    static const BitSet<2>& footPrint();

    // Per view, in order: points at one dimension point (normal mode only), points on line segments,
    // points on other curves, single points on lone lines. False when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
