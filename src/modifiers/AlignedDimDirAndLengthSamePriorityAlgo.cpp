// The merger of inclined dimensions of equal length and direction and its definition's factory.
#include "vemo/modifiers/AlignedDimDirAndLengthSamePriorityAlgo.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/LoopUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLine3d.h"
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/modifiers/LinearDimensionEndsInternal.h"

namespace Vemo {

namespace {

// Lengths within this distance are equal.
constexpr double kLengthTolerance = 1e-6;

using LinearDimensionEnds::isInclined;

// The dimension matches the key: the same length and direction, all four dimension points present, and
// the perpendiculars through the dimension's start and end each hold an end of the key.
bool matchesKey(const LinearDimension& dimension, const LinearDimension& key)
{
    if (std::fabs(dimension.measuringDistance() - key.measuringDistance()) > kLengthTolerance) {
        return false;
    }
    const KrGeVector3d direction = dimension.direction();
    if (!direction.normal().isParallelTo(key.direction().normal(), KrGeContext::gTol)) {
        return false;
    }
    const auto start = dimension.nonFungStartPoint();
    const auto end = dimension.nonFungEndPoint();
    const auto keyStart = key.nonFungStartPoint();
    const auto keyEnd = key.nonFungEndPoint();
    if (!start || !end || !keyStart || !keyEnd) {
        return false;
    }
    const KrGeVector3d across = direction.perpVector();
    const auto holdsAnEndOfKey = [&](const KrGePoint3d& through) {
        const KrGeLine3d perpendicular(through, across);
        return perpendicular.isOn(keyStart->projectedPoint(), KrGeContext::gTol) ||
               perpendicular.isOn(keyEnd->projectedPoint(), KrGeContext::gTol);
    };
    return holdsAnEndOfKey(start->projectedPoint()) && holdsAnEndOfKey(end->projectedPoint());
}

}  // namespace

AlignedDimDirAndLengthSamePriorityAlgo::AlignedDimDirAndLengthSamePriorityAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

AlignedDimDirAndLengthSamePriorityAlgo::~AlignedDimDirAndLengthSamePriorityAlgo() = default;

bool AlignedDimDirAndLengthSamePriorityAlgo::execute()
{
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

void AlignedDimDirAndLengthSamePriorityAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    // Only inclined dimensions take part, so only they are split by loop. The proposals are held alive
    // by the recipe for the whole step: merging only moves them.
    std::vector<std::shared_ptr<FungibleConstraint>> inclined;
    for (const auto& proposal : getFungibleConstraintsForView(mContext, element.viewData->view())) {
        const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get());
        if (proposal->type() == ConstraintType::LinearDimension && dimension != nullptr && isInclined(*dimension)) {
            inclined.push_back(proposal);
        }
    }
    if (inclined.size() < 2) {
        return;
    }
    std::vector<std::vector<LinearDimension*>> perLoop;
    dimensionsPerLoop(inclined, element.viewData->loops(), perLoop);

    const BitSet<2>& ownBit = AlignedDimDirAndLengthSamePriorityAlgoDef::footPrint();
    for (const auto& dimensions : perLoop) {
        // Each group starts with its key, the first dimension that matched no earlier key.
        std::vector<std::vector<LinearDimension*>> groups;
        for (LinearDimension* dimension : dimensions) {
            bool placed = false;
            for (auto& group : groups) {
                if (matchesKey(*dimension, *group.front())) {
                    group.push_back(dimension);
                    placed = true;
                    break;
                }
            }
            if (!placed) {
                groups.push_back({dimension});
            }
        }
        for (const auto& group : groups) {
            if (group.size() < 2) {
                continue;
            }
            group.front()->setFootPrint(ownBit);
            for (std::size_t i = 1; i < group.size(); ++i) {
                group[i]->setFootPrint(ownBit);
                const auto target = group.front()->nonFungibleConstraint();
                const auto other = group[i]->nonFungibleConstraint();
                if (target && other) {
                    element.recipe->merge(target, other);
                }
            }
        }
    }
}

// The create code of the built-in definition AlignedDimDirAndLengthSamePriorityAlgoDef.
template struct AlgorithmFactory<AlignedDimDirAndLengthSamePriorityAlgo>;

}  // namespace Vemo
