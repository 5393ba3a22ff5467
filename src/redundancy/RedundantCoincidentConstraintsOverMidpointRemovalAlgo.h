// A remover a host registers: sends to the red zone a coincident constraint between the point and the curve
// of a midpoint constraint, which already holds the point on the curve.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantCoincidentConstraintsOverMidpointRemovalAlgo,
//                    AlgoSettings<RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 77); no settings value is read.
//
// For every midpoint constraint of the recipe not in the red zone whose first geometry is a view point, the
// coincident constraints listed under that point, or under another view point of the point's dimension
// point, are examined: one between the same geometries (areConstraintsBetweenSameGeometries: every geometry
// of the midpoint constraint among the coincident one's, view points matching through their dimension
// point) whose point lies at the same position (1e-6) goes to the red zone with bit 77, or, when it is
// Dominant, the midpoint constraint does instead. Each view of the chain makes one pass over the whole
// recipe; the passes after the first change nothing.
class RedundantCoincidentConstraintsOverMidpointRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantCoincidentConstraintsOverMidpointRemovalAlgo, 77> {
public:
    explicit RedundantCoincidentConstraintsOverMidpointRemovalAlgo(Context context);
    RedundantCoincidentConstraintsOverMidpointRemovalAlgo(
        const RedundantCoincidentConstraintsOverMidpointRemovalAlgo&) = default;
    RedundantCoincidentConstraintsOverMidpointRemovalAlgo(RedundantCoincidentConstraintsOverMidpointRemovalAlgo&&) =
        default;
    ~RedundantCoincidentConstraintsOverMidpointRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
