// A remover a host registers: lowers the priority of a parallel constraint between two lines that an offset
// dimension between them already makes parallel; no zone changes.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantParallelConstraintOverOffsetDimRemovalAlgo,
//                    AlgoSettings<RedundantParallelConstraintOverOffsetDimRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 79); it lowers by the settings' priorityValue.
//
// For every offset dimension of the recipe not in the red zone, the first parallel constraint among the proposals
// common to all its geometries is lowered by priorityValue and gets bit 79. Each view of the chain makes one pass
// over the whole recipe, so the decrease is applied once per view of the chain. Zones are never looked at (Dominant
// and red proposals are lowered like any other), except that red offset dimensions lower nothing.
class RedundantParallelConstraintOverOffsetDimRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantParallelConstraintOverOffsetDimRemovalAlgo, 79> {
public:
    explicit RedundantParallelConstraintOverOffsetDimRemovalAlgo(Context context);
    RedundantParallelConstraintOverOffsetDimRemovalAlgo(const RedundantParallelConstraintOverOffsetDimRemovalAlgo&) =
        default;
    RedundantParallelConstraintOverOffsetDimRemovalAlgo(RedundantParallelConstraintOverOffsetDimRemovalAlgo&&) =
        default;
    ~RedundantParallelConstraintOverOffsetDimRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
