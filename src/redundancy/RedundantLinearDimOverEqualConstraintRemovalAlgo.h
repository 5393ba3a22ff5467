// A remover a host registers: lowers the priority of a size dimension that an equal constraint repeats (the
// one on the curve whose middle lies farther from the origin), of its partner, or of the equal constraint.
#pragma once

#include <memory>
#include <vector>

#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/redundancy/RedundancyRemovalFrame.h"

namespace Vemo {

class DimensionRecipe;
class FungibleConstraint;
class IViewCurve;

// Registered by a host, for example as
//   HostAlgorithmDef<RedundantLinearDimOverEqualConstraintRemovalAlgo,
//                    AlgoSettings<RedundantLinearDimOverEqualConstraintRemovalAlgoDef>>
// (a priority modifier, AlgorithmType 16, number 72); it lowers by the settings' priorityValue.
//
// For every equal constraint of the recipe not in the red zone, its curves are ordered by the distance of
// their middle points from the origin (Near strictly nearer, else the second curve is Near). The dimensions on
// a curve are the linear dimensions between a line's two end points, or the circular dimensions of any other
// curve, each once in the order met. For every dimension D1 on Near and D2 on Far of one type: both Dominant,
// the equal constraint is lowered; D1 Dominant, D2 is lowered; otherwise D2 is lowered when it is neither
// Dominant nor red, else D1. A lowered proposal gets bit 72; zones never change. Each view of the chain makes
// one pass over the whole recipe, so every decrease is applied once per view of the chain (and once per
// matching partner).
class RedundantLinearDimOverEqualConstraintRemovalAlgo
    : public IAutoDimensionPriorityModifierAlgorithm,
      public RemoverFootPrint<RedundantLinearDimOverEqualConstraintRemovalAlgo, 72> {
public:
    explicit RedundantLinearDimOverEqualConstraintRemovalAlgo(Context context);
    RedundantLinearDimOverEqualConstraintRemovalAlgo(const RedundantLinearDimOverEqualConstraintRemovalAlgo&) = default;
    RedundantLinearDimOverEqualConstraintRemovalAlgo(RedundantLinearDimOverEqualConstraintRemovalAlgo&&) = default;
    ~RedundantLinearDimOverEqualConstraintRemovalAlgo() override;

    // False when the context holds no view, else true.
    bool execute() override;

private:
    // The dimensions on the curve, each once, in the order the recipe's index lists them; empty for a missing
    // curve.
    static std::vector<std::shared_ptr<FungibleConstraint>>
    getDimensionsOnCurve(const DimensionRecipe& recipe, const std::shared_ptr<IViewCurve>& curve);
    // near receives first when its middle point is strictly nearer the origin, else second; far the other one.
    // Unchanged when either curve is missing.
    static void orderEdges(const std::shared_ptr<IViewCurve>& first, const std::shared_ptr<IViewCurve>& second,
                           std::shared_ptr<IViewCurve>& near, std::shared_ptr<IViewCurve>& far);
};

}  // namespace Vemo
