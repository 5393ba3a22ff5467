// The tangent and smooth constraint generator: a TangentConstraint between two curves of a view that meet
// with a common tangent (a SmoothConstraint when both are splines whose curvature vectors agree there too),
// at a shared end point or where the curves touch; in correction mode only nearly tangent pairs.
#pragma once

#include <cstdint>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

// Host-registered, with plain settings (AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>): the
// priority of every constraint and, in correction mode, the linear and angular tolerances of "nearly".
// Every constraint is a requirement of its own.
class TangentAndSmoothConstraintGeneratorAlgo : public IConstraintGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 63;

    explicit TangentAndSmoothConstraintGeneratorAlgo(Context context);
    TangentAndSmoothConstraintGeneratorAlgo(const TangentAndSmoothConstraintGeneratorAlgo&) = default;
    TangentAndSmoothConstraintGeneratorAlgo(TangentAndSmoothConstraintGeneratorAlgo&&) = default;
    ~TangentAndSmoothConstraintGeneratorAlgo() override;

    // The footprint stamped on every constraint: bit 63 only.
    static const BitSet<2>& footPrint();

    // Per view in chain order, two passes:
    // - joint pass: at every dimension point, the curves that start or end there are grouped by their
    //   tangent direction (within 0.01 radians; in correction mode only directions that differ by more than
    //   that but lie within the settings' angular tolerance); the key curve of each group (its first spline,
    //   else its first curve) is paired with every other curve of the group except line with line.
    // - touching pass: every two curves, not both lines, whose boxes grown by 0.001 overlap are intersected
    //   in the view plane (along +Z); a pair touching with a common tangent away from a shared end (and at
    //   an end of every spline of the pair) is proposed once. In correction mode, a pair of curves, neither a
    //   spline, that stays apart, or overlaps, by a gap between 0.001 and the settings' linear tolerance; the
    //   boxes then grow by that tolerance when it is the larger, so that no such pair is rejected by them.
    // Curves without geometry take part in neither pass. Always true.
    bool execute() override;
};

}  // namespace Vemo
