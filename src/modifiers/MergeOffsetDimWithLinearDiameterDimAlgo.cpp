// The merger of offset dimensions into the requirements of linear diameter dimensions.
#include "vemo/modifiers/MergeOffsetDimWithLinearDiameterDimAlgo.h"

#include <algorithm>
#include <utility>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Merges offset dimensions into the linear diameter dimensions that rest on the same geometry, one
// view context at a time. The linear diameter dimensions of the view are gathered from the
// recipe's requirements, and each is turned into short lists of two geometries an offset dimension
// could join. The recipe's geometry index yields the offset dimensions on such a list; both
// partners are stamped and the requirement of the offset dimension goes into that of the linear
// diameter dimension.
const BitSet<2>& MergeOffsetDimWithLinearDiameterDimAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

MergeOffsetDimWithLinearDiameterDimAlgo::MergeOffsetDimWithLinearDiameterDimAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

MergeOffsetDimWithLinearDiameterDimAlgo::~MergeOffsetDimWithLinearDiameterDimAlgo() = default;

bool MergeOffsetDimWithLinearDiameterDimAlgo::execute()
{
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

std::vector<std::shared_ptr<LinearDiameterDimension>>
MergeOffsetDimWithLinearDiameterDimAlgo::getLinearDiameterDimensionsForView(
    AutoDimensionViewDataDimPriorityModifierContext& element) const
{
    std::vector<std::shared_ptr<LinearDiameterDimension>> result;
    // The view data is dereferenced without a test here; executeForView has already turned away an
    // element that lacks it or the recipe.
    const std::shared_ptr<IView>& view = element.viewData->view();
    for (const auto& requirement : element.recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            // The proposals of one requirement may belong to different views, so the view is
            // compared for each proposal and not once per requirement.
            if (proposal && proposal->view() == view && proposal->type() == ConstraintType::LinearDiameterDimension) {
                if (auto dimension = std::dynamic_pointer_cast<LinearDiameterDimension>(proposal)) {
                    result.push_back(std::move(dimension));
                }
            }
        }
    }
    return result;
}

std::vector<std::vector<std::shared_ptr<IViewGeometry>>>
MergeOffsetDimWithLinearDiameterDimAlgo::getPossibleOffsetDimsGeometries(
    const std::shared_ptr<LinearDiameterDimension>& dimension) const
{
    std::vector<std::vector<std::shared_ptr<IViewGeometry>>> lists;
    // A missing centre line leaves every list below with an empty entry, so all of them are erased
    // and nothing merges.
    const std::shared_ptr<IViewGeometry> centre = dimension->line();
    if (const auto other = std::dynamic_pointer_cast<IViewLine>(dimension->geometry())) {
        const std::shared_ptr<IViewGeometry> line = other;
        // With the centre line on y = 0 and a parallel line on y = 5, each of these five lists
        // describes an offset of 5. Lists of two end points are left out because an offset
        // dimension needs a line as one of its partners.
        lists = {{centre, line},
                 {centre, other->startPoint()},
                 {centre, other->endPoint()},
                 {line, dimension->line() ? dimension->line()->startPoint() : nullptr},
                 {line, dimension->line() ? dimension->line()->endPoint() : nullptr}};
    } else if (const auto point = IViewPoint::cast(dimension->geometry())) {
        // The ends of the centre line are not paired with the point, as that would again be two
        // points without a line.
        lists = {{centre, point}};
    }
    // A list with a missing geometry refers to nothing.
    lists.erase(std::remove_if(lists.begin(), lists.end(), [](const auto& list) { return !list[0] || !list[1]; }),
                lists.end());
    return lists;
}

std::vector<std::shared_ptr<OffsetDimension>> MergeOffsetDimWithLinearDiameterDimAlgo::getMergableDimensions(
    const std::shared_ptr<LinearDiameterDimension>& dimension) const
{
    std::vector<std::shared_ptr<OffsetDimension>> result;
    const GeomToConstraintsMap& index = mContext.recipe->geomToConstraintsMap();
    for (const auto& list : getPossibleOffsetDimsGeometries(dimension)) {
        // The index returns proposals of any type that refer to both geometries, hence the filter
        // by type. No measuring direction is tested: sharing the two geometries is enough.
        for (const auto& proposal : index.getCommonConstraints(list)) {
            if (!proposal || proposal->type() != ConstraintType::OffsetDimension) {
                continue;
            }
            auto offset = std::dynamic_pointer_cast<OffsetDimension>(proposal);
            // An offset dimension found under more than one list is kept once, so that it is not
            // merged repeatedly.
            if (offset && std::find(result.begin(), result.end(), offset) == result.end()) {
                result.push_back(std::move(offset));
            }
        }
    }
    return result;
}

void MergeOffsetDimWithLinearDiameterDimAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    // The dimensions are collected into a vector before the first merge, so merging does not
    // disturb the walk over the requirements.
    for (const auto& dimension : getLinearDiameterDimensionsForView(element)) {
        for (const auto& offset : getMergableDimensions(dimension)) {
            // Stamping does not depend on the merge: the pair keeps its marks even if one side has
            // no requirement.
            offset->setFootPrint(footPrint());
            dimension->setFootPrint(footPrint());
            const auto target = dimension->nonFungibleConstraint();
            const auto absorbed = offset->nonFungibleConstraint();
            if (target && absorbed) {
                // The first argument is the requirement that stays, the second the one it takes
                // in; swapping them would reverse the direction of the merge.
                element.recipe->merge(target, absorbed);
            }
        }
    }
}

}  // namespace Vemo
