// A remover a host registers: sends to the red zone a horizontal or vertical constraint between two points
// when a line at one point and a line at the other lie on one straight and touch or overlap.
#pragma once

#include <memory>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;

// Registered by a host, for example as
//   HostAlgorithmDef<ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo,
//                    AlgoSettings<ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 88); no settings value is read.
//
// Two lines overlap when their segments are colinear and an end point of one lies on the other (a line
// overlaps itself); a line without a segment geometry overlaps nothing. Every horizontal or vertical
// constraint between two view points whose zone is not exactly red, with a line at one point overlapping a
// line at the other, goes to the red zone with bit 88 (a Dominant one stays Dominant). Each view of the chain
// makes one pass over the whole recipe; the passes after the first change nothing.
class ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo, 88> {
public:
    explicit ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo(Context context);
    ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo(
        const ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo&) = default;
    ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo(
        ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo&&) = default;
    ~ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;

private:
    // Every horizontal and vertical constraint of the requirements, in order.
    static std::vector<std::shared_ptr<FungibleConstraint>>
    getHorizontalAndVerticalConstraints(const DimensionRecipe& recipe);
    static void checkAndMarkOverlappingLines(const std::vector<std::shared_ptr<FungibleConstraint>>& constraints);
};

}  // namespace Vemo
