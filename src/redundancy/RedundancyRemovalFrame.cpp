// The actions every redundancy remover takes on proposals.
#include "vemo/redundancy/RedundancyRemovalFrame.h"

#include "vemo/framework/AlgoSettings.h"

namespace Vemo {

// The footprint is stamped unconditionally, so a Dominant proposal whose zone stays as it was is
// marked too.
void moveToRedZone(FungibleConstraint& proposal, const BitSet<2>& footPrint)
{
    proposal.setZone(DimensionZone::Red);
    proposal.setFootPrint(footPrint);
}

void moveToYellowZone(FungibleConstraint& proposal, const BitSet<2>& footPrint)
{
    proposal.setZone(DimensionZone::Yellow);
    proposal.setFootPrint(footPrint);
}

// An amount of 0, which removerPriorityValue returns without settings, still leaves the footprint.
void lowerPriority(FungibleConstraint& proposal, std::int64_t amount, const BitSet<2>& footPrint)
{
    proposal.decreasePriority(amount);
    proposal.setFootPrint(footPrint);
}

void raisePriority(FungibleConstraint& proposal, std::int64_t amount, const BitSet<2>& footPrint)
{
    proposal.increasePriority(amount);
    proposal.setFootPrint(footPrint);
}

void stampFootPrint(FungibleConstraint& proposal, const BitSet<2>& footPrint)
{
    proposal.setFootPrint(footPrint);
}

bool mergeRequirementsOf(DimensionRecipe& recipe, FungibleConstraint& kept, FungibleConstraint& merged,
                         const BitSet<2>& footPrint)
{
    // Holding both requirements by shared pointer keeps the kept one alive throughout the merge;
    // the merged one is handed over to the recipe.
    const std::shared_ptr<NonFungibleConstraint> keptRequirement = kept.nonFungibleConstraint();
    std::shared_ptr<NonFungibleConstraint> mergedRequirement = merged.nonFungibleConstraint();
    if (!keptRequirement || !mergedRequirement) {
        return false;
    }
    // Stamping waits for the merge to succeed, so after a refusal neither proposal carries a
    // footprint for a change that did not happen.
    if (!recipe.merge(keptRequirement, std::move(mergedRequirement))) {
        return false;
    }
    kept.setFootPrint(footPrint);
    merged.setFootPrint(footPrint);
    return true;
}

// The settings may be null, hence the test before reading the value.
std::int64_t removerPriorityValue(const IAutoDimensionAlgorithm& remover)
{
    const auto& settings = remover.algoSettings();
    return settings ? settings->priorityValue() : 0;
}

}  // namespace Vemo
