// The missing offset-curve dimension generator over the requirements of the recipe being run.
#include "vemo/constraints/MissingOffsetCurveDimensionGeneratorAlgo.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/constraints/ConstraintGeneratorSupportInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/OffsetCurveDimension.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

// One pass: the offset constraints of the snapshot that no existing offset-curve dimension refers to get
// a dimension each. The list of dimensioned constraints is not extended during the pass.
void addMissingDimensions(AutoDimensionViewDataDimGeneratorContext& element, std::int64_t priority)
{
    // Held by value, so proposals added further down cannot disturb the loops over the
    // requirements.
    const DimensionRecipe::RequirementList snapshot = element.recipe->getDimensions();
    std::vector<std::shared_ptr<OffsetConstraint>> dimensioned;
    // All requirements are searched before anything is proposed, because a dimension may sit in a
    // later requirement than the constraint it refers to.
    for (const auto& requirement : snapshot) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->type() != ConstraintType::OffsetCurveDimension) {
                continue;
            }
            if (const auto dimension = std::dynamic_pointer_cast<OffsetCurveDimension>(proposal)) {
                // The dimension refers to its constraint weakly. A reference whose constraint is
                // gone adds nothing to the list, and a live one is kept alive by the list for the
                // rest of the pass.
                if (auto constraint = dimension->getOffsetConstraint().lock()) {
                    dimensioned.push_back(std::move(constraint));
                }
            }
        }
    }
    for (const auto& requirement : snapshot) {
        if (!requirement) {
            continue;
        }
        // A copy: adding may change the requirement's own list.
        const std::vector<std::shared_ptr<FungibleConstraint>> proposals = requirement->fungibleConstraints();
        for (const auto& proposal : proposals) {
            if (!proposal || proposal->type() != ConstraintType::OffsetConstraint) {
                continue;
            }
            const auto constraint = std::dynamic_pointer_cast<OffsetConstraint>(proposal);
            if (!constraint) {
                continue;
            }
            // Compared with isEqual rather than by address, so a constraint also counts as
            // dimensioned when the existing dimension refers to a different but equal object.
            const bool isDimensioned = std::any_of(dimensioned.begin(), dimensioned.end(),
                                                   [&constraint](const std::shared_ptr<OffsetConstraint>& existing) {
                                                       return existing->isEqual(*constraint);
                                                   });
            // With constraints A and B in the snapshot and one dimension referring to A, only B
            // gets past this test.
            if (!isDimensioned) {
                // The new dimension receives only a weak reference, so it does not keep the
                // constraint alive; the recipe's requirements have to do that.
                ConstraintGeneratorSupport::addProposal(
                    element, std::make_shared<OffsetCurveDimension>(std::weak_ptr<OffsetConstraint>(constraint)),
                    priority, MissingOffsetCurveDimensionGeneratorAlgo::footPrint());
            }
        }
    }
}

}  // namespace

MissingOffsetCurveDimensionGeneratorAlgo::MissingOffsetCurveDimensionGeneratorAlgo(Context context)
    : IConstraintGeneratorAlgorithm(std::move(context))
{}

MissingOffsetCurveDimensionGeneratorAlgo::~MissingOffsetCurveDimensionGeneratorAlgo() = default;

const BitSet<2>& MissingOffsetCurveDimensionGeneratorAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

bool MissingOffsetCurveDimensionGeneratorAlgo::execute()
{
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::int64_t priority = ConstraintGeneratorSupport::priorityOf(algoSettings());
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        // An element without a recipe is skipped and does not change the result. The snapshot is
        // taken anew on each pass, so dimensions that an earlier pass put into the same recipe are
        // found as existing ones.
        if (element.recipe != nullptr) {
            addMissingDimensions(element, priority);
        }
    }
    return true;
}

}  // namespace Vemo
