// The chamfer offset dimension priority modifier.
#include "vemo/modifiers/ChamferOffsetDimPriorityDecreasingAlgo.h"

#include <unordered_set>
#include <utility>

#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ChamferUtils.h"
#include "vemo/engine/utils/ModifierUtils.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/modifiers/ProposalsOfViewInternal.h"

namespace Vemo {

namespace {

// The priority of settings made from TurnOn, the decrease when the algorithm has no settings.
constexpr std::int64_t kTurnOnPriority = 1;

}  // namespace

const BitSet<2>& ChamferOffsetDimPriorityDecreasingAlgo::footPrint()
{
    // Built once on the first call and shared by later ones, so callers may keep the reference.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

ChamferOffsetDimPriorityDecreasingAlgo::ChamferOffsetDimPriorityDecreasingAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

ChamferOffsetDimPriorityDecreasingAlgo::~ChamferOffsetDimPriorityDecreasingAlgo() = default;

bool ChamferOffsetDimPriorityDecreasingAlgo::execute()
{
    for (auto& element : mContext.viewContexts) {
        executeForView(element);
    }
    return true;
}

std::vector<std::shared_ptr<OffsetDimension>> ChamferOffsetDimPriorityDecreasingAlgo::getOffsetDimensionsForView(
    AutoDimensionViewDataDimPriorityModifierContext& element) const
{
    // Dereferences viewData without a test; executeForView checks it and its view before calling.
    return proposalsOfTypeForView<OffsetDimension>(mContext, element.viewData->view(), ConstraintType::OffsetDimension);
}

void ChamferOffsetDimPriorityDecreasingAlgo::executeForView(AutoDimensionViewDataDimPriorityModifierContext& element)
{
    if (element.viewData == nullptr || !element.viewData->view()) {
        return;
    }
    // The offsets are fetched before the chamfers, so a view without offset dimensions skips the
    // grouping of its edges.
    const auto offsets = getOffsetDimensionsForView(element);
    if (offsets.empty()) {
        return;
    }
    // The pointers serve only as identities for the lookups below; the set does not own the lines
    // and nothing is read through them.
    std::unordered_set<const IViewCurve*> chamferLines;
    for (const auto& group :
         getChamferEdgeGroups(element.viewData->view()->edges(), element.viewData->getDimensionPoints())) {
        // Only a complete group of three curves counts, with the chamfer line in the middle. The
        // size test also guards the access to index 1.
        if (group.size() == 3 && group[1]) {
            chamferLines.insert(group[1].get());
        }
    }
    if (chamferLines.empty()) {
        return;
    }
    const std::int64_t decrease = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    for (const auto& offset : offsets) {
        // The second geometry need not be a line. The cast then gives null, and only the offset's
        // own line can still make it match.
        const auto second = std::dynamic_pointer_cast<IViewLine>(offset->geometry());
        const bool fromChamfer = offset->line() && chamferLines.count(offset->line().get()) != 0;
        const bool toChamfer = second && chamferLines.count(second.get()) != 0;
        // One test covers both sides, so an offset between two chamfer lines loses the value once,
        // not twice: with the default of 1 it is lowered by 1.
        if (fromChamfer || toChamfer) {
            offset->setFootPrint(footPrint());
            offset->decreasePriority(decrease);
        }
    }
}

}  // namespace Vemo
