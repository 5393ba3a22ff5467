// The chamfer point modifier: a linear dimension that ends on the end of a chamfer line that lies on the
// wrong leg of the chamfer for its measuring direction is demoted, and merged into the equivalent dimension
// drawn to the other ends of the chamfer lines when the recipe holds one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/modifiers/PointCheckingPriorityAlgo.h"

namespace Vemo {

struct NonFungibleDimensionPoint;

class ChamferDimPriorityAlgo : public PointCheckingPriorityAlgo {
public:
    explicit ChamferDimPriorityAlgo(Context context);
    ChamferDimPriorityAlgo(const ChamferDimPriorityAlgo&) = default;
    ChamferDimPriorityAlgo(ChamferDimPriorityAlgo&&) = default;
    ~ChamferDimPriorityAlgo() override;

protected:
    // Records the two ends of every chamfer line of the view with the direction of the edge that meets
    // each of them.
    void prepareForView(AutoDimensionViewDataDimPriorityModifierContext& element) override;
    // Merges what the view's checks queued.
    void finishView(AutoDimensionViewDataDimPriorityModifierContext& element) override;
    // A linear dimension (not one the chamfer generator made) with one misplaced chamfer end, or an
    // inclined one, goes to the red zone; one with two misplaced ends is queued for merging into the
    // dimension between the other ends of the chamfer lines, which loses the priority value, and goes to
    // the yellow zone, or to the red zone when there is no such dimension.
    void checkDimension(const std::shared_ptr<FungibleConstraint>& proposal) override;

private:
    // The two ends of one chamfer line, each with the direction of the edge meeting it there.
    struct ChamferEnds {
        std::shared_ptr<NonFungibleDimensionPoint> a;
        KrGeVector3d aNeighbourDirection;
        std::shared_ptr<NonFungibleDimensionPoint> b;
        KrGeVector3d bNeighbourDirection;
    };

    // When the point is a chamfer end whose neighbouring edge is not parallel to the normal of the
    // measuring direction (the first record holding the point decides): the other end of its chamfer
    // line, which may be empty; nothing otherwise.
    std::optional<std::shared_ptr<NonFungibleDimensionPoint>>
    misplacedSubstitute(const std::shared_ptr<NonFungibleDimensionPoint>& point, const KrGeVector3d& normal) const;

    // Appended view after view for the whole run; points of different views never match.
    std::vector<ChamferEnds> mChamferEnds;
    MergeGroupList mMergeGroups;
    AutoDimensionViewDataDimPriorityModifierContext* mElement = nullptr;
};

}  // namespace Vemo
