// The user-deleted constraint mover and its definition's factory.
#include "vemo/modifiers/MoveUserDeletedConstraintsToRedZoneAlgo.h"

#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

MoveUserDeletedConstraintsToRedZoneAlgo::MoveUserDeletedConstraintsToRedZoneAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MoveUserDeletedConstraintsToRedZoneAlgo::~MoveUserDeletedConstraintsToRedZoneAlgo() = default;

bool MoveUserDeletedConstraintsToRedZoneAlgo::execute()
{
    if (mContext.recipe == nullptr) {
        return true;
    }
    for (const auto& proposal : mContext.recipe->userDeletedConstraints()) {
        if (!proposal) {
            continue;
        }
        // Dominant first: setZone would otherwise collapse the set back to Dominant alone.
        proposal->removeZone(DimensionZone::Dominant);
        proposal->setZone(DimensionZone::Red);
        proposal->setFootPrint(MoveUserDeletedConstraintsToRedZoneAlgoDef::footPrint());
    }
    return true;
}

// The create code of the built-in definition MoveUserDeletedConstraintsToRedZoneAlgoDef.
template struct AlgorithmFactory<MoveUserDeletedConstraintsToRedZoneAlgo>;

}  // namespace Vemo
