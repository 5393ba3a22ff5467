// The cellmap-based loop generator and its definition's factory.
#include "analysis/CellMapBasedLoopGeneratorAlgorithm.h"

#include <utility>

#include "analysis/CellmapRasterizer.h"
#include "analysis/LoopCellmapUtils.h"
#include "engine/ViewData.h"
#include "framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

CellMapBasedLoopGeneratorAlgorithm::CellMapBasedLoopGeneratorAlgorithm(Context context)
    : IDimensionLoopGeneratorAlgorithm(std::move(context))
{
}

CellMapBasedLoopGeneratorAlgorithm::~CellMapBasedLoopGeneratorAlgorithm() = default;

bool CellMapBasedLoopGeneratorAlgorithm::execute()
{
    for (const ViewDimensionLoopGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        AutoDimensionViewData& viewData = *element.viewData;
        const Trell::Resolution resolution = viewResolution(viewData.view());
        LoopCellmaps loopCellmaps = getLoopCellmaps(resolution, viewData.view());
        createLoopsFromCellmaps(viewData, loopCellmaps, resolution.cellSize);
        computeUniqueLoops(viewData, loopCellmaps);
        computeLoopSymmetryInfo(viewData, loopCellmaps);
    }
    return true;
}

std::unique_ptr<IAutoDimensionAlgorithm> CellMapBasedLoopGeneratorAlgorithmDef::createAlgorithm(
    AutoDimensionViewChainInfo& chainInfo, DimensionRecipe& recipe, std::shared_ptr<IAlgoSettings> settings)
{
    return buildAlgorithm<CellMapBasedLoopGeneratorAlgorithm>(chainInfo, recipe, std::move(settings));
}

}  // namespace Vemo
