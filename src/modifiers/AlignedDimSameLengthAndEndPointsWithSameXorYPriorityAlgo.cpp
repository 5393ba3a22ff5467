// The merger of inclined dimensions of equal length shifted along X or Y and its definition's factory.
#include "vemo/modifiers/AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo.h"

#include <algorithm>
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
#include "vemo/krge/KrGeVector3d.h"
#include "vemo/modifiers/LinearDimensionEndsInternal.h"

namespace Vemo {

namespace {

// Lengths within this distance are equal.
constexpr double kLengthTolerance = 1e-6;

using LinearDimensionEnds::isInclined;

bool hasBothDimensionPoints(const LinearDimension& dimension)
{
    return dimension.nonFungStartPoint() && dimension.nonFungEndPoint();
}

// The shifts of the two ends: one of them is none, or both run along X or both along Y.
bool isAxisShift(const KrGeVector3d& u, const KrGeVector3d& w)
{
    if (u.isZeroLength(KrGeContext::gTol) || w.isZeroLength(KrGeContext::gTol)) {
        return true;
    }
    if (!u.isParallelTo(w, KrGeContext::gTol)) {
        return false;
    }
    return (u.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol) &&
            w.isParallelTo(KrGeVector3d::kXAxis, KrGeContext::gTol)) ||
           (u.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol) &&
            w.isParallelTo(KrGeVector3d::kYAxis, KrGeContext::gTol));
}

// Both have their dimension points. Their lengths are equal and the ends of other are those of dimension
// shifted along an axis, start to start and end to end, or else start to end and end to start.
bool isShiftedCopy(const LinearDimension& dimension, const LinearDimension& other)
{
    if (std::fabs(dimension.measuringDistance() - other.measuringDistance()) > kLengthTolerance) {
        return false;
    }
    const KrGePoint3d start = dimension.nonFungStartPoint()->projectedPoint();
    const KrGePoint3d end = dimension.nonFungEndPoint()->projectedPoint();
    const KrGePoint3d otherStart = other.nonFungStartPoint()->projectedPoint();
    const KrGePoint3d otherEnd = other.nonFungEndPoint()->projectedPoint();
    return isAxisShift(otherStart - start, otherEnd - end) || isAxisShift(otherStart - end, otherEnd - start);
}

}  // namespace

AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo::AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo(
    Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo::~AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo() =
    default;

bool AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo::execute()
{
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

void AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo::executeForView(
    AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    // The proposals are held alive by the recipe for the whole step: merging only moves them. A view
    // without an inclined dimension has no pair to find.
    const auto proposals = getFungibleConstraintsForView(mContext, element.viewData->view());
    const bool anyInclined = std::any_of(proposals.begin(), proposals.end(), [](const auto& proposal) {
        const auto* dimension = dynamic_cast<const LinearDimension*>(proposal.get());
        return proposal->type() == ConstraintType::LinearDimension && dimension != nullptr && isInclined(*dimension);
    });
    if (!anyInclined) {
        return;
    }
    std::vector<std::vector<LinearDimension*>> perLoop;
    dimensionsPerLoop(proposals, element.viewData->loops(), perLoop);

    const BitSet<2>& ownBit = AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef::footPrint();
    for (const auto& dimensions : perLoop) {
        std::vector<std::pair<LinearDimension*, LinearDimension*>> pairs;
        for (LinearDimension* dimension : dimensions) {
            if (dimension == nullptr || !isInclined(*dimension) || !hasBothDimensionPoints(*dimension)) {
                continue;
            }
            const auto found = std::find_if(dimensions.begin(), dimensions.end(), [dimension](LinearDimension* other) {
                return other != nullptr && other != dimension && hasBothDimensionPoints(*other) &&
                       isShiftedCopy(*dimension, *other);
            });
            if (found == dimensions.end()) {
                continue;
            }
            LinearDimension* other = *found;
            const bool listed = std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
                return (pair.first == dimension && pair.second == other) ||
                       (pair.first == other && pair.second == dimension);
            });
            if (!listed) {
                pairs.emplace_back(dimension, other);
            }
        }
        for (const auto& [dimension, other] : pairs) {
            dimension->setFootPrint(ownBit);
            other->setFootPrint(ownBit);
            const auto target = dimension->nonFungibleConstraint();
            const auto absorbed = other->nonFungibleConstraint();
            if (target && absorbed) {
                element.recipe->merge(target, absorbed);
            }
        }
    }
}

// The create code of the built-in definition AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef.
template struct AlgorithmFactory<AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo>;

}  // namespace Vemo
