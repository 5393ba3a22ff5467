// A remover a host registers: merges the requirements of two horizontal (or two vertical) constraints on the
// same geometries, which state one requirement twice.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantHorizontalAndVerticalConstraintRemovalAlgo,
//                    AlgoSettings<RedundantHorizontalAndVerticalConstraintRemovalAlgoDef>>
// (a redundant-dimension remover, AlgorithmType 18, number 119); no settings value is read.
//
// For every two horizontal constraints, or two vertical constraints, of the recipe (any zone, the earlier in
// recipe order first) where every geometry of the earlier is among the later one's (the same object, or view
// points of one dimension point), the later one's requirement is merged into the earlier one's and both get
// bit 119; a refused merge (one requirement already, or both holding a Dominant proposal) still leaves the
// bits. Each view of the chain makes one pass over the whole recipe; the later passes find the pairs merged.
class RedundantHorizontalAndVerticalConstraintRemovalAlgo
    : public IRedundantDimensionRemovalAlgorithm,
      public RemoverFootPrint<RedundantHorizontalAndVerticalConstraintRemovalAlgo, 119> {
public:
    explicit RedundantHorizontalAndVerticalConstraintRemovalAlgo(Context context);
    RedundantHorizontalAndVerticalConstraintRemovalAlgo(const RedundantHorizontalAndVerticalConstraintRemovalAlgo&) =
        default;
    RedundantHorizontalAndVerticalConstraintRemovalAlgo(RedundantHorizontalAndVerticalConstraintRemovalAlgo&&) =
        default;
    ~RedundantHorizontalAndVerticalConstraintRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
