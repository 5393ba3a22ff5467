// Choice of the raster cell size from the extents of the geometry.
#pragma once

#include "vemo/trell/Resolution.h"

namespace Trell {

class ResolutionUtil {
public:
    ResolutionUtil() = delete;

    // extents = {{min x, min y}, {max x, max y}}. Returns the larger extent divided by 128, 512
    // or 1024 cells for CellSize 0, 1 or 2 (other values act as 1); 1.0 when that is not
    // positive and finite (no extent, inverted extents).
    static double calculateResolution(const double (&extents)[2][2], CellSize cellSize);
};

}  // namespace Trell
