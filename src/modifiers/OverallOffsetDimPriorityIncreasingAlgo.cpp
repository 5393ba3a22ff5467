// The overall offset dimension priority modifier.
#include "vemo/modifiers/OverallOffsetDimPriorityIncreasingAlgo.h"

#include <utility>

#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeLinearEnt3d.h"
#include "vemo/krge/KrGeTol.h"
#include "vemo/modifiers/ProposalsOfViewInternal.h"

namespace Vemo {

namespace {

// The priority of settings made from TurnOn, the raise when the algorithm has no settings.
constexpr std::int64_t kTurnOnPriority = 1;

// Null stands for a missing line, a line without a curve and a curve that is not linear alike, so
// callers need a single null test.
const KrGeLinearEnt3d* linearGeometry(const std::shared_ptr<IViewLine>& line)
{
    return line ? dynamic_cast<const KrGeLinearEnt3d*>(line->curve()) : nullptr;
}

}  // namespace

const BitSet<2>& OverallOffsetDimPriorityIncreasingAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

OverallOffsetDimPriorityIncreasingAlgo::OverallOffsetDimPriorityIncreasingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

OverallOffsetDimPriorityIncreasingAlgo::~OverallOffsetDimPriorityIncreasingAlgo() = default;

bool OverallOffsetDimPriorityIncreasingAlgo::execute()
{
    // Elements are handled independently; one without view data or recipe is dropped inside
    // executeForView and does not stop the others.
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

// Overall dimensions are recognised by the footprint bit their generator left on them, not by
// their geometry. A dimension of the same extent that carries neither bit is therefore left out.
std::vector<std::shared_ptr<LinearDimension>> OverallOffsetDimPriorityIncreasingAlgo::getOverallDimensionsForView(
    AutoDimensionViewDataDimPriorityModifierContext& element) const
{
    std::vector<std::shared_ptr<LinearDimension>> result;
    const std::shared_ptr<IView>& view = element.viewData->view();
    for (const auto& requirement : element.recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            // Views are compared by pointer, so a proposal must belong to this very view object.
            // Either of the two generator footprints will do.
            if (!proposal || proposal->view() != view || proposal->type() != ConstraintType::LinearDimension ||
                !(proposal->hasFootPrintOf(OverallDimsGeneratorAlgoDef::footPrint()) ||
                  proposal->hasFootPrintOf(OverallDimsGeneratorPerLoopAlgo::footPrint()))) {
                continue;
            }
            // The type value and the class must agree; a proposal marked linear that is not a
            // LinearDimension is dropped here.
            if (auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
                result.push_back(std::move(linear));
            }
        }
    }
    return result;
}

std::vector<std::shared_ptr<OffsetDimension>> OverallOffsetDimPriorityIncreasingAlgo::getOffsetDimensionsForView(
    AutoDimensionViewDataDimPriorityModifierContext& element) const
{
    return proposalsOfTypeForView<OffsetDimension>(mContext, element.viewData->view(), ConstraintType::OffsetDimension);
}

bool OverallOffsetDimPriorityIncreasingAlgo::isOffsetDimensionOnOverallDimension(const LinearDimension& overall,
                                                                                 const OffsetDimension& offset,
                                                                                 const KrGeTol& tol)
{
    // The overall dimension measures along its direction, so an offset from this line can cover
    // the same extent only if the line runs across that direction.
    const KrGeLinearEnt3d* line = linearGeometry(offset.line());
    if (line == nullptr || !overall.direction().isPerpendicularTo(line->direction(), tol)) {
        return false;
    }
    // Both end points are dereferenced below, so a dimension lacking one cannot match.
    if (!overall.startPoint() || !overall.endPoint()) {
        return false;
    }
    const KrGePoint3d& start = overall.startPoint()->position();
    const KrGePoint3d& end = overall.endPoint()->position();
    // The far side of an offset is either another line or a point. For an overall dimension from
    // (0, 0) to (10, 0), an offset between the lines x = 0 and x = 10 matches: the first line
    // holds the start, the other the end. Both assignments of ends to lines are tried, as neither
    // dimension has a fixed order of ends.
    if (const auto otherLine = std::dynamic_pointer_cast<IViewLine>(offset.geometry())) {
        const KrGeLinearEnt3d* other = linearGeometry(otherLine);
        return other != nullptr &&
               ((line->isOn(start, tol) && other->isOn(end, tol)) || (line->isOn(end, tol) && other->isOn(start, tol)));
    }
    // Here the far end must coincide with the point: in the same example, the line x = 0 with a
    // point at (10, 0) matches, with a point at (10, 3) it does not.
    if (const auto point = IViewPoint::cast(offset.geometry())) {
        const KrGePoint3d& at = point->position();
        return (line->isOn(start, tol) && at.isEqualTo(end, tol)) || (line->isOn(end, tol) && at.isEqualTo(start, tol));
    }
    return false;
}

void OverallOffsetDimPriorityIncreasingAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.viewData == nullptr || element.recipe == nullptr) {
        return;
    }
    // Overall dimensions are gathered first, so a view without them is left before its offset
    // dimensions are collected.
    const auto overalls = getOverallDimensionsForView(element);
    if (overalls.empty()) {
        return;
    }
    const auto offsets = getOffsetDimensionsForView(element);
    if (offsets.empty()) {
        return;
    }
    const KrGeTol tol(mLinearTolerance, mAngularTolerance);
    // The amount is read once per view and applies to each match in it.
    const std::int64_t raise = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    for (const auto& overall : overalls) {
        for (const auto& offset : offsets) {
            // The first match in list order wins and the break ends the search for this overall
            // dimension. Offsets are not marked as used, so one that matches two overall
            // dimensions is raised for each: by 10 in total with a raise of 5.
            if (isOffsetDimensionOnOverallDimension(*overall, *offset, tol)) {
                overall->setFootPrint(footPrint());
                offset->setFootPrint(footPrint());
                offset->increasePriority(raise);
                break;
            }
        }
    }
}

}  // namespace Vemo
