// The strategy modifier and its definition's factory.
#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"

#include <cstdint>
#include <utility>

#include "vemo/engine/model/BitSet.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

namespace {

// The strategies that keep one kind: 1 keeps the chain dimensions, 2 the baseline dimensions.
constexpr std::uint16_t kKeepChain = 1;
constexpr std::uint16_t kKeepBaseline = 2;

// Made by the chain generators alone: exactly the horizontal or the vertical chain generator, the tangency
// point generator, or one of the two with the tangency point generator.
bool isChainMade(const BitSet<2>& generators)
{
    const BitSet<2>& horizontal = HorizontalChainDimGenAlgorithmDef::footPrint();
    const BitSet<2>& vertical = VerticalChainDimGenAlgorithmDef::footPrint();
    const BitSet<2>& tangency = TangencyPointDimGenAlgoDef::footPrint();
    return generators == horizontal || generators == vertical || generators == tangency ||
           generators == (horizontal | tangency) || generators == (vertical | tangency);
}

// Made by exactly one of the baseline generators.
bool isBaselineMade(const BitSet<2>& generators)
{
    return generators == HorizontalBaseLineDimGenAlgorithmDef::footPrint() ||
           generators == VerticalBaseLineDimGenAlgorithmDef::footPrint();
}

}  // namespace

DimensionPriorityModifierByStrategyAlgo::DimensionPriorityModifierByStrategyAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

DimensionPriorityModifierByStrategyAlgo::~DimensionPriorityModifierByStrategyAlgo() = default;

bool DimensionPriorityModifierByStrategyAlgo::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    const std::uint16_t strategy = mContext.recipe->settings().strategy;
    // Only the bits of registered generators say who made a proposal; modifier bits are masked away.
    const BitSet<2>& generatorMask = AutoDimensionAlgoManager::getManager().getDimGeneratorFootprint();
    forEachProposal(mContext.recipe, [strategy, &generatorMask](const std::shared_ptr<FungibleConstraint>& proposal) {
        if (proposal->type() != ConstraintType::LinearDimension) {
            return;
        }
        const BitSet<2> generators = proposal->footPrintValue() & generatorMask;
        const bool chainMade = isChainMade(generators);
        const bool baselineMade = isBaselineMade(generators);
        const bool toRed = strategy == kKeepChain      ? baselineMade
                           : strategy == kKeepBaseline ? chainMade
                                                       : chainMade || baselineMade;
        if (toRed) {
            proposal->setZone(DimensionZone::Red);
        }
        proposal->setFootPrint(DimensionPriorityModifierByStrategyAlgoDef::footPrint());
    });
    return true;
}

// The create code of the built-in definition DimensionPriorityModifierByStrategyAlgoDef.
template struct AlgorithmFactory<DimensionPriorityModifierByStrategyAlgo>;

}  // namespace Vemo
