// The polygon constraint generator: one PolygonConstraint, with the corners, the sides and a centre
// point, for every loop that view analysis classified as a polygon.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<PolygonConstraintGeneratorAlgoDef>): the priority of
// every constraint. The tolerances are not read.
class PolygonConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 95;

    explicit PolygonConstraintGeneratorAlgo(Context context);
    PolygonConstraintGeneratorAlgo(const PolygonConstraintGeneratorAlgo&) = default;
    PolygonConstraintGeneratorAlgo(PolygonConstraintGeneratorAlgo&&) = default;
    ~PolygonConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 95 only (bit 31 of the second word).
    static const BitSet<2>& footPrint();

    // Per polygon loop: the centre is the dimension point of the whole view nearest to the mean of the
    // loop's points (it may be one of the corners, which then leaves the corner list); no proposal when the
    // view has no dimension point. False when the context holds no view element.
    bool execute() override;
};

}  // namespace Vemo
