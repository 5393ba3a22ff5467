// The merger of linear dimensions into the requirements of offset dimensions.
#include "vemo/modifiers/MergeLinearDimWithOffsetDimAlgo.h"

#include <algorithm>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/modifiers/ProposalsOfViewInternal.h"

namespace Vemo {

namespace {

// The linear tolerance of settings made from TurnOn, used when the algorithm has no settings.
constexpr double kDefaultLinearTolerance = 1e-6;
// The equal-vector value of the point-on-line test.
constexpr double kPointOnLineVectorTolerance = 1e-12;

}  // namespace

// Merges linear dimensions into the offset dimensions that measure the same distance, one view
// context at a time. For each offset dimension of a view, the ends of its line are paired with the
// ends of its other line or with its point, and the recipe's geometry index is asked which linear
// dimensions join such a pair. Those that measure at right angles to the line are stamped together
// with the offset dimension, and their requirement is merged into that of the offset dimension. A
// later view reads the recipe as the merges of the earlier views left it.
const BitSet<2>& MergeLinearDimWithOffsetDimAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

MergeLinearDimWithOffsetDimAlgo::MergeLinearDimWithOffsetDimAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MergeLinearDimWithOffsetDimAlgo::~MergeLinearDimWithOffsetDimAlgo() = default;

bool MergeLinearDimWithOffsetDimAlgo::execute()
{
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

std::vector<std::shared_ptr<OffsetDimension>> MergeLinearDimWithOffsetDimAlgo::getOffsetDimensionsForView(
    AutoDimensionViewDataDimPriorityModifierContext& element) const
{
    return proposalsOfTypeForView<OffsetDimension>(mContext, element.viewData->view(), ConstraintType::OffsetDimension);
}

std::vector<std::vector<std::shared_ptr<IViewGeometry>>>
MergeLinearDimWithOffsetDimAlgo::getPossibleLinearDimsGeometries(const std::shared_ptr<OffsetDimension>& offset) const
{
    std::vector<std::vector<std::shared_ptr<IViewGeometry>>> pairs;
    const auto& line = offset->line();
    // Without a line there are no ends to pair, and the empty list leaves the caller with nothing
    // to look up.
    if (!line) {
        return pairs;
    }
    const std::shared_ptr<IViewGeometry> a = line->startPoint();
    const std::shared_ptr<IViewGeometry> b = line->endPoint();
    if (const auto other = std::dynamic_pointer_cast<IViewLine>(offset->geometry())) {
        const std::shared_ptr<IViewGeometry> c = other->startPoint();
        const std::shared_ptr<IViewGeometry> d = other->endPoint();
        // Between parallel lines all four pairs can carry the same distance. With a (0,0), b
        // (10,0), c (0,5) and d (10,5), a dimension along Y reads 5 on (a, c) and also on the
        // diagonal pair (a, d). The measuring direction is not known here, so
        // getMergableDimensions tests it.
        pairs = {{a, c}, {a, d}, {b, c}, {b, d}};
    } else if (const auto point = IViewPoint::cast(offset->geometry())) {
        const double linearTolerance = algoSettings() ? algoSettings()->linearTolerance() : kDefaultLinearTolerance;
        const KrGeCurve3d* curve = line->curve();
        // A point on the line is at distance zero from it, so there is no offset to match and the
        // list stays empty.
        if (curve != nullptr && curve->isOn(point->position(), KrGeTol(linearTolerance, kPointOnLineVectorTolerance))) {
            return pairs;
        }
        pairs = {{a, point}, {b, point}};
    }
    // A pair with a missing end refers to nothing.
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), [](const auto& pair) { return !pair[0] || !pair[1]; }),
                pairs.end());
    return pairs;
}

std::vector<std::shared_ptr<LinearDimension>>
MergeLinearDimWithOffsetDimAlgo::getMergableDimensions(const std::shared_ptr<OffsetDimension>& offset) const
{
    std::vector<std::shared_ptr<LinearDimension>> result;
    // The direction test needs a straight line, so an offset dimension whose line is missing or
    // has a curve of another kind merges nothing.
    const auto* lineGeometry = offset->line() ? dynamic_cast<const KrGeLinearEnt3d*>(offset->line()->curve()) : nullptr;
    if (lineGeometry == nullptr) {
        return result;
    }
    // This is the direction along the offset's line; a linear dimension qualifies when its own
    // direction is perpendicular to it.
    const KrGeVector3d across = lineGeometry->direction();
    // The point tolerance goes first and the vector tolerance second. Both come from the members,
    // not from the settings.
    const KrGeTol tol(mLinearTolerance, mAngularTolerance);
    const GeomToConstraintsMap& index = mContext.recipe->geomToConstraintsMap();
    for (const auto& pair : getPossibleLinearDimsGeometries(offset)) {
        for (const auto& proposal : index.getCommonConstraints(pair)) {
            if (!proposal || proposal->type() != ConstraintType::LinearDimension) {
                continue;
            }
            auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal);
            // For a line along (1,0,0), a dimension along (0,1,0) passes and one along (1,0,0)
            // does not. The search in the result keeps a dimension found under several pairs from
            // being stamped and merged again.
            if (linear && linear->direction().isPerpendicularTo(across, tol) &&
                std::find(result.begin(), result.end(), linear) == result.end()) {
                result.push_back(std::move(linear));
            }
        }
    }
    return result;
}

void MergeLinearDimWithOffsetDimAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    // This test must come first, because getOffsetDimensionsForView dereferences the view data
    // unchecked.
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    for (const auto& offset : getOffsetDimensionsForView(element)) {
        for (const auto& linear : getMergableDimensions(offset)) {
            // Both footprints are set before the requirements are looked up, so a matched pair is
            // marked even when a missing requirement prevents the merge.
            linear->setFootPrint(footPrint());
            offset->setFootPrint(footPrint());
            // The requirements are read anew for each pair, since a merge in an earlier round may
            // have changed which requirement a dimension belongs to.
            const auto target = offset->nonFungibleConstraint();
            const auto absorbed = linear->nonFungibleConstraint();
            if (target && absorbed) {
                element.recipe->merge(target, absorbed);
            }
        }
    }
}

}  // namespace Vemo
