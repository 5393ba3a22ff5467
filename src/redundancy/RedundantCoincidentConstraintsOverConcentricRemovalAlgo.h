// A remover a host registers: sends to the red zone a coincident constraint that joins the centres of the two
// curves of a concentric constraint, which the concentric constraint already implies.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class CoincidentConstraint;
class ConcentricConstraint;

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantCoincidentConstraintsOverConcentricRemovalAlgo,
//                    AlgoSettings<RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 74); no settings value is read.
//
// For every concentric constraint of the recipe (any zone) whose first curve is a circular arc, the coincident
// constraints listed under that arc's centre point whose point lies at the centre (1e-6) are examined. One
// that ties the first arc's centre to the centre of the second curve (a circular or elliptical arc) is
// implied: it goes to the red zone with bit 74, or, when it is Dominant, the concentric constraint does
// instead. The points match as the same object or as view points of one dimension point. Each view of the
// chain makes one pass over the whole recipe; the passes after the first change nothing.
class RedundantCoincidentConstraintsOverConcentricRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantCoincidentConstraintsOverConcentricRemovalAlgo, 74> {
public:
    explicit RedundantCoincidentConstraintsOverConcentricRemovalAlgo(Context context);
    RedundantCoincidentConstraintsOverConcentricRemovalAlgo(
        const RedundantCoincidentConstraintsOverConcentricRemovalAlgo&) = default;
    RedundantCoincidentConstraintsOverConcentricRemovalAlgo(RedundantCoincidentConstraintsOverConcentricRemovalAlgo&&) =
        default;
    ~RedundantCoincidentConstraintsOverConcentricRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;

private:
    // The concentric constraint makes the coincident one redundant: the coincident constraint's two geometries
    // are the centres of the concentric constraint's two curves, in either order.
    static bool isImpliedByConcentric(const ConcentricConstraint& concentric, const CoincidentConstraint& coincident);
};

}  // namespace Vemo
