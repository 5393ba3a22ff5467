// A remover a host registers: demotes what an offset constraint already implies between its parent and child
// curve chains: relations tying a parent curve to its own child, the child's radius dimension, dimensions
// within the chains and relations among the child chain's entities.
#pragma once

#include <memory>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantConstraintsOverOffsetConstraintRemovalAlgo,
//                    AlgoSettings<RedundantConstraintsOverOffsetConstraintRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 80); no settings value is read.
//
// For each offset constraint of the recipe, in recipe order (demoting: red zone and bit 80, a Dominant
// proposal staying Dominant):
// - every parallel, equal, concentric, coincident and concentric-circles proposal between the parent curve
//   and the child curve at the same position of the chains is demoted, Dominant or not;
// - of a parent curve and its child that each carry a circular dimension, the child's is demoted, or the
//   parent's when the child's is Dominant; a position the child chain does not reach is passed over;
// - every dimension that is not Dominant and refers to a child curve or a child end point goes to the red
//   zone when all its geometries are curves or end points of the two chains, else to the yellow zone (bit
//   80 either way); offset curve dimensions, which give the offset its distance, are left alone here;
// - every proposal common to two child entities (two end points, two curves at different positions, or an
//   end point and a curve) that is not Dominant and is no offset curve dimension is demoted.
// Empty entries of the chains are passed over. Each view of the chain makes one pass over the whole recipe;
// the passes after the first change nothing.
class RedundantConstraintsOverOffsetConstraintRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantConstraintsOverOffsetConstraintRemovalAlgo, 80> {
public:
    explicit RedundantConstraintsOverOffsetConstraintRemovalAlgo(Context context);
    RedundantConstraintsOverOffsetConstraintRemovalAlgo(const RedundantConstraintsOverOffsetConstraintRemovalAlgo&) =
        default;
    RedundantConstraintsOverOffsetConstraintRemovalAlgo(RedundantConstraintsOverOffsetConstraintRemovalAlgo&&) =
        default;
    ~RedundantConstraintsOverOffsetConstraintRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;

private:
    // The candidate has exactly two geometries, one the parent curve and the other the child curve at one
    // position of the offset's chains.
    static bool isConstraintRedundantDueToOffset(const std::shared_ptr<FungibleConstraint>& offset,
                                                 const std::shared_ptr<FungibleConstraint>& candidate);
    static void markRedundantCircularDimension(const DimensionRecipe& recipe,
                                               const std::shared_ptr<FungibleConstraint>& offset);
    static void markRedundantDimension(const DimensionRecipe& recipe,
                                       const std::shared_ptr<FungibleConstraint>& offset);
    static void markConstraintBetweenChildGeomsAsRedundant(const DimensionRecipe& recipe,
                                                           const std::shared_ptr<FungibleConstraint>& offset);
};

}  // namespace Vemo
