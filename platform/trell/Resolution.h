// Resolution of a raster map: the cell size in model units and the two build strategies.
#pragma once

#include <cstdint>

namespace Trell {

// Fineness of the raster that ResolutionUtil::calculateResolution derives from extents.
enum CellSize : int32_t { kCellSizeCoarse = 0, kCellSizeStandard = 1, kCellSizeFine = 2 };

// How a map is built; only the default exists, any other value acts as the default.
enum MapStrategy : int32_t { kMapStrategyDefault = 0 };

// How a map's box is found; only the default exists, any other value acts as the default.
enum BBoxStrategy : int32_t { kBBoxStrategyDefault = 0 };

struct Resolution {
    constexpr Resolution(double cellSize = 1.0, MapStrategy mapStrategy = kMapStrategyDefault,
                         BBoxStrategy bboxStrategy = kBBoxStrategyDefault) noexcept
        : cellSize(cellSize),
          mapStrategy(mapStrategy),
          bboxStrategy(bboxStrategy)
    {}

    double cellSize;  // model units per cell
    MapStrategy mapStrategy;
    BBoxStrategy bboxStrategy;
};

}  // namespace Trell
