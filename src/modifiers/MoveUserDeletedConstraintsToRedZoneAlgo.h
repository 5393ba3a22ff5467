// Keeps the user's deletions: whatever the generators proposed again that is equivalent to a constraint
// the user deleted goes to the red zone and loses the Dominant zone.
#pragma once

#include "vemo/framework/AlgorithmFamilies.h"

namespace Vemo {

class MoveUserDeletedConstraintsToRedZoneAlgo : public IAutoDimensionPriorityModifierAlgorithm {
public:
    explicit MoveUserDeletedConstraintsToRedZoneAlgo(Context context);
    MoveUserDeletedConstraintsToRedZoneAlgo(const MoveUserDeletedConstraintsToRedZoneAlgo&) = default;
    MoveUserDeletedConstraintsToRedZoneAlgo(MoveUserDeletedConstraintsToRedZoneAlgo&&) = default;
    ~MoveUserDeletedConstraintsToRedZoneAlgo() override;

    // Every proposal of the recipe equivalent to a deleted constraint: the Dominant zone is removed first,
    // then the red zone added, other zones stay. Priorities stay; nothing is merged or removed. Returns
    // true.
    bool execute() override;
};

}  // namespace Vemo
