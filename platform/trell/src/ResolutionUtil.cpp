// Cell size of a raster from the extents of the geometry it shows.
#include "vemo/trell/ResolutionUtil.h"

#include <cmath>

namespace Trell {

namespace {
constexpr double kCellsCoarse = 128.0;
constexpr double kCellsStandard = 512.0;
constexpr double kCellsFine = 1024.0;
constexpr double kFallbackCellSize = 1.0;
}  // namespace

double ResolutionUtil::calculateResolution(const double (&extents)[2][2], CellSize cellSize)
{
    double cells = kCellsStandard;
    if (cellSize == kCellSizeCoarse)
        cells = kCellsCoarse;
    else if (cellSize == kCellSizeFine)
        cells = kCellsFine;
    const double width = extents[1][0] - extents[0][0];
    const double height = extents[1][1] - extents[0][1];
    const double size = std::fmax(width, height) / cells;  // fmax ignores a NaN extent
    return (size > 0.0 && std::isfinite(size)) ? size : kFallbackCellSize;
}

}  // namespace Trell
