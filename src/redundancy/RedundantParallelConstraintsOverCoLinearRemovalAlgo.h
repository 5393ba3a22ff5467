// A remover a host registers: lowers the priority of a parallel constraint between two lines that a collinear
// constraint already makes parallel; no zone changes.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantParallelConstraintsOverCoLinearRemovalAlgo,
//                    AlgoSettings<RedundantParallelConstraintsOverCoLinearRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 75); it lowers by the settings' priorityValue.
//
// Per view, for every line of the view and every collinear constraint on it, the first parallel constraint among
// the proposals common to all the collinear constraint's geometries is lowered by priorityValue and gets bit 75. A
// collinear constraint between two lines of the view is reached from both, so its parallel constraint is lowered
// twice in one run. Zones are never looked at (Dominant and red proposals are lowered like any other).
class RedundantParallelConstraintsOverCoLinearRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantParallelConstraintsOverCoLinearRemovalAlgo, 75> {
public:
    explicit RedundantParallelConstraintsOverCoLinearRemovalAlgo(Context context);
    RedundantParallelConstraintsOverCoLinearRemovalAlgo(const RedundantParallelConstraintsOverCoLinearRemovalAlgo&) =
        default;
    RedundantParallelConstraintsOverCoLinearRemovalAlgo(RedundantParallelConstraintsOverCoLinearRemovalAlgo&&) =
        default;
    ~RedundantParallelConstraintsOverCoLinearRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
