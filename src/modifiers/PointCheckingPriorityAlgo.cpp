// The walk shared by the point-checking modifiers.
#include "vemo/modifiers/PointCheckingPriorityAlgo.h"

#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"

namespace Vemo {

// Walks the linear and offset dimensions of each view and leaves the judgement to a subclass,
// which supplies checkDimension and may override the two hooks around it. State a subclass gathers
// in prepareForView is in place for the checks that follow and can be used up or dropped in
// finishView. Views are handled one after another, so such state need only cover one view at a
// time.
PointCheckingPriorityAlgo::PointCheckingPriorityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

PointCheckingPriorityAlgo::~PointCheckingPriorityAlgo() = default;

bool PointCheckingPriorityAlgo::execute()
{
    for (AutoDimensionViewDataDimPriorityModifierContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        const std::shared_ptr<IView>& view = element.viewData->view();
        if (!view) {
            continue;
        }
        // Runs before the requirement list is copied, so a requirement added by this hook is still
        // walked.
        prepareForView(element);
        // A check may change zones, priorities and footprints but must not change the lists walked; the
        // copies keep the walk sound even for a subclass that does.
        const DimensionRecipe::RequirementList requirements = element.recipe->getDimensions();
        for (const auto& requirement : requirements) {
            if (!requirement) {
                continue;
            }
            const std::vector<std::shared_ptr<FungibleConstraint>> proposals = requirement->fungibleConstraints();
            for (const auto& proposal : proposals) {
                // The recipe holds proposals of other views too; comparing view pointers keeps
                // them from the check.
                if (!proposal || proposal->view() != view) {
                    continue;
                }
                const ConstraintType type = proposal->type();
                if (type == ConstraintType::LinearDimension || type == ConstraintType::OffsetDimension) {
                    checkDimension(proposal);
                }
            }
        }
        // Reached for each view that was prepared, even if it had no dimension to check, so the
        // two hooks stay paired.
        finishView(element);
    }
    return true;
}

void PointCheckingPriorityAlgo::prepareForView(AutoDimensionViewDataDimPriorityModifierContext&) {}

void PointCheckingPriorityAlgo::finishView(AutoDimensionViewDataDimPriorityModifierContext&) {}

}  // namespace Vemo
