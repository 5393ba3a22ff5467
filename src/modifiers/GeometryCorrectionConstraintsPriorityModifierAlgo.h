// The geometry-correction constraint priority modifier: raises the coincident constraints of a recipe
// whose two geometries lie close together but not on each other (the constraints that correct the
// geometry), the more the closer they lie.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, built with the context of the redundant-dimension removers (it removes nothing), with
// plain settings (AlgoSettings<GeometryCorrectionConstraintsPriorityModifierAlgoDef>) of which only the
// linear tolerance L is read. It acts on the proposals present when its stage runs.
class GeometryCorrectionConstraintsPriorityModifierAlgo : public IRedundantDimensionRemovalAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 125;

    explicit GeometryCorrectionConstraintsPriorityModifierAlgo(Context context);
    GeometryCorrectionConstraintsPriorityModifierAlgo(const GeometryCorrectionConstraintsPriorityModifierAlgo&) =
        default;
    GeometryCorrectionConstraintsPriorityModifierAlgo(GeometryCorrectionConstraintsPriorityModifierAlgo&&) = default;
    ~GeometryCorrectionConstraintsPriorityModifierAlgo() override;

    // The footprint stamped on every raised constraint: bit 125 only (bit 61 of the second word).
    static const BitSet<2>& footPrint();

protected:
    // Over the recipe's requirements as they stand at the start (in order, every proposal of each, any
    // zone), for every coincident constraint of two geometries whose gap d (point to point, or point to
    // curve) is above 1e-6 and at most L: its priority rises by the integer part of 2 n (1 - d / L), n the
    // number of coincident constraints, and it is stamped. The whole is done once per view of the chain, so
    // a chain of three views raises each such constraint three times. False when the context holds no view
    // element, else true.
    bool execute() override;
};

}  // namespace Vemo
