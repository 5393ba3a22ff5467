// The offset-ends priority reducer and its definition's factory.
#include "vemo/modifiers/DiffenentXYPriorityReducingAlgo.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/modifiers/LinearDimensionEndsInternal.h"

namespace Vemo {

namespace {

// The amount taken off without settings: the priority of enabled default settings.
constexpr std::int64_t kTurnOnPriority = 1;

}  // namespace

DiffenentXYPriorityReducingAlgo::DiffenentXYPriorityReducingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

DiffenentXYPriorityReducingAlgo::~DiffenentXYPriorityReducingAlgo() = default;

bool DiffenentXYPriorityReducingAlgo::execute()
{
    // With no recipe there is nothing to walk, and that still counts as success.
    if (mContext.recipe == nullptr) {
        return true;
    }
    // Read once before the walk, so every proposal loses the same amount in this run.
    const std::int64_t amount = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    forEachProposalOfType<LinearDimension>(
        mContext.recipe, ConstraintType::LinearDimension,
        [amount](const std::shared_ptr<FungibleConstraint>& proposal, const LinearDimension& dimension) {
            // The first test relies on the stamp a generator left on the proposal, so stamps must
            // be in place before this runs. A horizontal dimension from (0, 0) to (10, 5) passes
            // on to the reduction, while one from (0, 5) to (10, 5) leaves here because its ends
            // are level.
            if (proposal->hasFootPrintOf(InterLoopDimGeneratorDef::footPrint()) ||
                !LinearDimensionEnds::isAlongXOrY(dimension) || !LinearDimensionEnds::hasOffsetEnds(dimension)) {
                return;
            }
            proposal->decreasePriority(amount);
            // Only lowered proposals get the stamp. It is not consulted above, so a second run
            // would take the amount off again.
            proposal->setFootPrint(DiffenentXYPriorityReducingAlgoDef::footPrint());
        });
    return true;
}

// The create code of the built-in definition DiffenentXYPriorityReducingAlgoDef.
template struct AlgorithmFactory<DiffenentXYPriorityReducingAlgo>;

}  // namespace Vemo
