// Routines the loop analyses share: the raster pieces of a view, loops built from those pieces, groups of
// congruent loops and the mirror symmetry of each loop.
#pragma once

#include <memory>
#include <vector>

#include "vemo/trell/Cellmap.h"
#include "vemo/trell/Resolution.h"

namespace Vemo {

class AutoDimensionViewData;
class IView;
struct ViewRaster;

using LoopCellmaps = std::vector<std::shared_ptr<Trell::Cellmap>>;

// One cellmap per connected piece of the view's masked raster, in the cellmap library's order of pieces;
// empty for a view without curves.
LoopCellmaps getLoopCellmaps(const Trell::Resolution& resolution, const std::shared_ptr<IView>& view);

// Replaces the view data's loops with one loop per loop cellmap, holding the dimension points that lie in
// that cellmap (each point goes to the first cellmap that holds it), followed by one loop per dimension
// point without curves that lies in no cellmap; a one-cell cellmap is appended for each such point loop,
// so that loop i always belongs to cellmap i.
void createLoopsFromCellmaps(AutoDimensionViewData& viewData, LoopCellmaps& loopCellmaps, double cellSize);
// The same on the loop cellmaps of the view's raster (its first raster.loopMaps.size() entries): a loop
// cellmap made for one curve group (where the raster budget cut) holds only points with a curve of that
// group, so that no point joins a neighbouring loop drawn in overlapping cells.
void createLoopsFromCellmaps(AutoDimensionViewData& viewData, LoopCellmaps& loopCellmaps, double cellSize,
                             const ViewRaster& raster);

// Replaces the view data's unique loops with the groups of loop indices whose cellmaps have the same shape,
// each group in ascending index order, the groups ordered by their first index. Cellmaps of one pattern of
// cells (whatever their place) are compared once, and only with cellmaps whose alive boxes the shape test
// could accept.
void computeUniqueLoops(AutoDimensionViewData& viewData, const LoopCellmaps& loopCellmaps);

// Replaces the view data's loop symmetry info with the mirror-symmetry mask of each loop cellmap (worked
// out once per pattern of cells).
void computeLoopSymmetryInfo(AutoDimensionViewData& viewData, const LoopCellmaps& loopCellmaps);

}  // namespace Vemo
