// A remover a host registers: merges the requirements of two proposals of one kind that tie a third geometry
// to two lines lying on one another, so that the recipe asks for the relation once.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantConstraintsColinearGroupRemovalAlgo,
//                    AlgoSettings<RedundantConstraintsColinearGroupRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 99); it reads the settings' linearTolerance and
// angularTolerance (1e-6 and 1e-4 without settings).
//
// Per view it reads the colinear line groups the colinear lines analysis stored in the view data; a view
// without them is passed over. For each line segment E of the view whose group holds at least two other
// lines overlapping it completely (L[0] .. L[n-1], in group order), and each A = L[i] but the last: a proposal
// C1 on A and a proposal C2 of the same type on one of C1's other geometries G, where C2 also refers to a line
// H (neither G nor A) found among L[i] .. L[n-1], get bit 99, and C2's requirement is merged into C1's. A
// refused merge (one requirement already, or both holding a Dominant proposal) leaves the bits set. Any type,
// any zone; nothing is demoted.
class RedundantConstraintsColinearGroupRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantConstraintsColinearGroupRemovalAlgo, 99> {
public:
    explicit RedundantConstraintsColinearGroupRemovalAlgo(Context context);
    RedundantConstraintsColinearGroupRemovalAlgo(const RedundantConstraintsColinearGroupRemovalAlgo&) = default;
    RedundantConstraintsColinearGroupRemovalAlgo(RedundantConstraintsColinearGroupRemovalAlgo&&) = default;
    ~RedundantConstraintsColinearGroupRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;
};

}  // namespace Vemo
