// What every redundancy remover shares: the footprint static of a remover that a host registers, the
// actions a remover takes on proposals (red, yellow, lower, raise, merge, stamp), and the common shape of
// a remover's run (one pass per view of the chain over the recipe's proposals).
//
// A remover derives from one of two families, both in AlgorithmFamilies.h:
// - IAutoDimensionPriorityModifierAlgorithm, whose context elements are
//   AutoDimensionViewDataDimPriorityModifierContext, registered by a host with AlgorithmType 16;
// - IRedundantDimensionRemovalAlgorithm, whose context elements are RedundantDimensionRemovalContext,
//   registered with AlgorithmType 18 (the built-in RedundantDimensionRemovalAlgorithm is of this family).
// Either way the context holds one element per view data of the chain, in chain order, the chain info and
// the recipe; a remover reads and changes the recipe through the context's recipe pointer. A remover
// deletes no proposal and no requirement: it demotes, raises and merges.
//
// A remover a host registers:
//
//   class RedundantXyzRemovalAlgo : public IAutoDimensionPriorityModifierAlgorithm,
//                                   public RemoverFootPrint<RedundantXyzRemovalAlgo, 74> {
//   public:
//       using IAutoDimensionPriorityModifierAlgorithm::IAutoDimensionPriorityModifierAlgorithm;
//       bool execute() override
//       {
//           return runPassPerView(mContext, [&](auto& element) { ... moveToRedZone(*p, footPrint()); });
//       }
//   };
//   using XyzDef = HostAlgorithmDef<RedundantXyzRemovalAlgo, AlgoSettings<RedundantXyzRemovalAlgoDef>>;
//   manager.registerAlgoDef(std::make_unique<XyzDef>(AlgorithmType::PriorityModifier));
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// The fixed identity of a remover without a built-in definition: its algorithm number (kAlgoNum, which
// HostAlgorithmDef takes as the definition's number) and its footprint, the single bit of that number,
// made on first use with thread-safe static initialisation. Numbers 0 to 63 are bits of word 0, 64 to 127
// bits 0 to 63 of word 1. Each remover class names itself as Remover, so each has a static of its own.
template <class Remover, std::uint32_t Number>
class RemoverFootPrint {
public:
    static_assert(Number < 128, "a footprint holds the numbers 0 to 127");

    static constexpr std::uint32_t kAlgoNum = Number;

    static const BitSet<2>& footPrint()
    {
        static const BitSet<2> footPrintBits = footPrintOfAlgoNum(Number);
        return footPrintBits;
    }
};

// ---------------------------------------------------------------------------------------------
// Actions. Each stamps the given footprint (the remover's) on the proposal it changed.

// Red: the zone set gets Red; a proposal holding Dominant stays exactly Dominant.
void moveToRedZone(FungibleConstraint& proposal, const BitSet<2>& footPrint);
// Yellow: the zone set gets Yellow, under the same rule.
void moveToYellowZone(FungibleConstraint& proposal, const BitSet<2>& footPrint);
// Lower: the priority drops by the amount, saturating at the signed 64-bit limits.
void lowerPriority(FungibleConstraint& proposal, std::int64_t amount, const BitSet<2>& footPrint);
// Raise: the priority grows by the amount, saturating at the signed 64-bit limits.
void raisePriority(FungibleConstraint& proposal, std::int64_t amount, const BitSet<2>& footPrint);
// Stamp: the footprint alone.
void stampFootPrint(FungibleConstraint& proposal, const BitSet<2>& footPrint);
// Merge: the requirement of merged becomes part of the requirement of kept (DimensionRecipe::merge), and
// both proposals get the footprint. Refused, changing nothing, when either proposal has no requirement,
// when both have the same one, when merged's is not in the recipe, or when both requirements hold a
// Dominant proposal; returns whether the requirements were merged.
bool mergeRequirementsOf(DimensionRecipe& recipe, FungibleConstraint& kept, FungibleConstraint& merged,
                         const BitSet<2>& footPrint);

// The amount by which a remover lowers or raises priorities: its settings' priorityValue, 0 for a remover
// run without settings.
std::int64_t removerPriorityValue(const IAutoDimensionAlgorithm& remover);

// ---------------------------------------------------------------------------------------------
// The shape of a run.

// Calls visit(proposal, requirement) for every alternative of every requirement of the recipe, requirements
// in recipe order and alternatives in their order; null entries are passed over. The walk lists them all
// before the first call, so visit may merge requirements: every alternative held when the walk began is
// visited once, with the requirement that held it then.
template <class Visit>
void forEachAlternative(const DimensionRecipe& recipe, Visit&& visit)
{
    std::vector<std::pair<std::shared_ptr<FungibleConstraint>, std::shared_ptr<NonFungibleConstraint>>> listed;
    for (const auto& requirement : recipe.getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (proposal) {
                listed.emplace_back(proposal, requirement);
            }
        }
    }
    for (const auto& [proposal, requirement] : listed) {
        visit(proposal, requirement);
    }
}

// What execute does for most removers: false at once when the context holds no element; otherwise
// pass(element) for each element in context order, then true.
template <class Element, class Pass>
bool runPassPerView(AutoDimensionViewChainInfoContext<Element>& context, Pass&& pass)
{
    if (context.viewContexts.empty()) {
        return false;
    }
    for (auto& element : context.viewContexts) {
        pass(element);
    }
    return true;
}

}  // namespace Vemo
