// A remover a host registers: lowers the priority of a parallel constraint between two lines that are both
// perpendicular to one third line; no zone changes.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantParallelConstraintsOverPerpendicularRemovalAlgo,
//                    AlgoSettings<RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 73); it lowers by the settings' priorityValue.
//
// Per view, for every line of the view with exactly two perpendicular constraints, the first parallel constraint
// among the proposals common to the two partner lines is lowered by priorityValue and gets bit 73. Zones are never
// looked at (Dominant and red proposals are lowered like any other).
class RedundantParallelConstraintsOverPerpendicularRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantParallelConstraintsOverPerpendicularRemovalAlgo, 73> {
public:
    explicit RedundantParallelConstraintsOverPerpendicularRemovalAlgo(Context context);
    RedundantParallelConstraintsOverPerpendicularRemovalAlgo(
        const RedundantParallelConstraintsOverPerpendicularRemovalAlgo&) = default;
    RedundantParallelConstraintsOverPerpendicularRemovalAlgo(
        RedundantParallelConstraintsOverPerpendicularRemovalAlgo&&) = default;
    ~RedundantParallelConstraintsOverPerpendicularRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
