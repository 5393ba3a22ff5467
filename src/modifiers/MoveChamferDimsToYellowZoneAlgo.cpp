// The chamfer dimension mover and its definition's factory.
#include "vemo/modifiers/MoveChamferDimsToYellowZoneAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Walks all proposals of the recipe, moves those that bear the footprint of the chamfer dimension
// generator to the yellow zone and adds this modifier's own footprint to them.
MoveChamferDimsToYellowZoneAlgo::MoveChamferDimsToYellowZoneAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MoveChamferDimsToYellowZoneAlgo::~MoveChamferDimsToYellowZoneAlgo() = default;

bool MoveChamferDimsToYellowZoneAlgo::execute()
{
    forEachProposal(mContext.recipe, [](const std::shared_ptr<FungibleConstraint>& proposal) {
        // The footprint alone decides, not the type or geometry of the proposal, so the generator
        // has to run earlier; without its mark nothing changes.
        if (proposal->hasFootPrintOf(ChamferDimGenAlgoDef::footPrint())) {
            proposal->setZone(DimensionZone::Yellow);
            proposal->setFootPrint(MoveChamferDimsToYellowZoneAlgoDef::footPrint());
        }
    });
    return true;
}

// The create code of the built-in definition MoveChamferDimsToYellowZoneAlgoDef.
template struct AlgorithmFactory<MoveChamferDimsToYellowZoneAlgo>;

}  // namespace Vemo
