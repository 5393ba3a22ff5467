// The per-loop overall dimension generator.
#include "vemo/dimensions/OverallDimsGeneratorPerLoopAlgo.h"

#include <utility>

#include "vemo/dimensions/DimGenSettingsInternal.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/AxisAlignedLinearDimensionCreateHelper.h"
#include "vemo/engine/views/Extents.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

// Runs the inherited overall pass on each loop's own points instead of on all points of the view,
// and compares them with the extents of that loop's curves. execute() makes two helpers per view
// and walks the groups of congruent loops, dimensioning every member and not just the first. The
// footprint is derived from the algorithm's number and reaches the helpers through the
// ownFootPrint() override.
const BitSet<2>& OverallDimsGeneratorPerLoopAlgo::footPrint()
{
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

OverallDimsGeneratorPerLoopAlgo::OverallDimsGeneratorPerLoopAlgo(Context context)
    : OverallDimsGeneratorAlgo(std::move(context))
{}

OverallDimsGeneratorPerLoopAlgo::~OverallDimsGeneratorPerLoopAlgo() = default;

const BitSet<2>& OverallDimsGeneratorPerLoopAlgo::ownFootPrint() const
{
    return footPrint();
}

bool OverallDimsGeneratorPerLoopAlgo::execute()
{
    const OverallValues values = valuesOf(*runSettingsAs<OverallDimsGeneratorPerLoopAlgoSettings>(algoSettings()));
    for (AutoDimensionViewDataDimGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr) {
            continue;
        }
        const auto& loops = element.viewData->loops();
        const bool compareExtents = element.recipe->settings().useActualOverall;
        // One helper per axis serves every loop of the view: each pass sets the priority it needs, and the
        // helpers' grouping of the view's points is made once rather than once per loop.
        AxisAlignedLinearDimensionCreateHelper horizontal(element, 0, ownFootPrint(), values.priority);
        AxisAlignedLinearDimensionCreateHelper vertical(element, 1, ownFootPrint(), values.priority);
        for (const auto& group : element.viewData->getUniqueLoops()) {
            for (const std::uint32_t index : group) {
                // The range test must come first, as the other two read loops[index]; a missing
                // loop or one without points is passed over.
                if (index >= loops.size() || !loops[index] || loops[index]->points().empty()) {
                    continue;
                }
                const Loop& loop = *loops[index];
                // A small loop can therefore earn the actual-overall priority. A rectangle from x
                // = 40 to 50 inside a view 100 wide matches its own extents, though not the
                // view's.
                const Extents extents = compareExtents ? getViewExtents(loop.curves()) : Extents();
                overallPass(horizontal, values, extents, loop.points());
                overallPass(vertical, values, extents, loop.points());
            }
        }
    }
    return true;
}

}  // namespace Vemo
