// A remover a host registers: sends to the red zone every proposal that refers only to geometry the host
// already holds in place (fixed, or linked from outside the view), since it constrains nothing still free.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class IViewGeometry;

// The geometry is held in place: it is fixed or linked itself; or it is a line both of whose end points are
// fixed or linked; or it is an open circular arc whose start, end and centre points all are. False for a null
// geometry, a full circle and every other curve kind that is not itself fixed or linked.
bool isFixedOrProjected(const std::shared_ptr<IViewGeometry>& geometry);

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantConstraintsOverFixedProjectedRemovalAlgo,
//                    AlgoSettings<RedundantConstraintsOverFixedProjectedRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 78); no settings value is read.
//
// Every alternative of the recipe, of any type and in any zone, all of whose geometries pass
// isFixedOrProjected (a proposal without geometry passes) goes to the red zone with bit 78; a Dominant one
// stays Dominant and gets the bit. Each view of the chain makes one pass over the whole recipe; the passes
// after the first change nothing.
class RedundantConstraintsOverFixedProjectedRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantConstraintsOverFixedProjectedRemovalAlgo, 78> {
public:
    explicit RedundantConstraintsOverFixedProjectedRemovalAlgo(Context context);
    RedundantConstraintsOverFixedProjectedRemovalAlgo(const RedundantConstraintsOverFixedProjectedRemovalAlgo&) =
        default;
    RedundantConstraintsOverFixedProjectedRemovalAlgo(RedundantConstraintsOverFixedProjectedRemovalAlgo&&) = default;
    ~RedundantConstraintsOverFixedProjectedRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
