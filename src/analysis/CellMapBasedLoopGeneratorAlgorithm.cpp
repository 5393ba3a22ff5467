// The cellmap-based loop generator and its definition's factory.
#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"

#include <utility>

#include "vemo/analysis/LoopCellmapUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

CellMapBasedLoopGeneratorAlgorithm::CellMapBasedLoopGeneratorAlgorithm(Context context)
    : IDimensionLoopGeneratorAlgorithm(std::move(context))
{}

CellMapBasedLoopGeneratorAlgorithm::~CellMapBasedLoopGeneratorAlgorithm() = default;

bool CellMapBasedLoopGeneratorAlgorithm::execute()
{
    for (const ViewDimensionLoopGeneratorContext& element : mContext.viewContexts) {
        if (element.viewData == nullptr) {
            continue;
        }
        AutoDimensionViewData& viewData = *element.viewData;
        // The view's one raster of this run, kept for the analyses after this one.
        const ViewRaster& raster = renewViewRaster(viewData);
        LoopCellmaps loopCellmaps = raster.loopMaps;
        createLoopsFromCellmaps(viewData, loopCellmaps, raster.cellSize, raster);
        computeUniqueLoops(viewData, loopCellmaps);
        computeLoopSymmetryInfo(viewData, loopCellmaps);
    }
    return true;
}

// The create code of the built-in definition CellMapBasedLoopGeneratorAlgorithmDef.
template struct AlgorithmFactory<CellMapBasedLoopGeneratorAlgorithm>;

}  // namespace Vemo
