// Making a raster one cell at a time: cells falling into one raster cell are merged as they come, so
// the memory held follows the distinct cells rather than the cells added, and the map made costs its
// alive cells whatever its box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/trell/Cell.h"
#include "vemo/trell/Cellmap.h"
#include "vemo/trell/Resolution.h"

namespace Trell {

class CellmapBuilder {
public:
    explicit CellmapBuilder(const Resolution& resolution);

    const Resolution& resolution() const { return mResolution; }

    // Adds the cell at model (x, y), placed as the Cellmap constructor places it (index round(x / cell
    // size), rounded half away from zero). False, and nothing added, when the flags are empty, the cell
    // size is no size, or the coordinate gives no index (NaN, or more than 2^30 cells from the origin).
    bool add(double x, double y, const Cell& flags);
    // Adds the cell at the raster index (col, row); indices beyond 2^30 either way are refused.
    bool addIndex(int64_t col, int64_t row, const Cell& flags);

    // Stored entries, merged or waiting to be merged: an upper bound of the distinct cells added.
    size_t entryCount() const { return mEntries.size(); }
    // Whether nothing has been added.
    bool empty() const { return mEntries.empty(); }

    // The map of the cells added, keeping only the cells that share a flag with keep after their flags
    // are merged; origin and counts as the Cellmap constructor (not padded) gives them. Null when no cell
    // is left. The builder is empty afterwards.
    std::shared_ptr<Cellmap> build(const Cell& keep = Cell(~uint64_t(0)));

    void clear();

private:
    // Sorts what was added since the last merge and merges it into the sorted, distinct head.
    void merge();

    Resolution mResolution;
    bool mUsable = false;
    // (key of the signed index, flags); the first mMerged entries are sorted and distinct.
    std::vector<std::pair<uint64_t, Cell>> mEntries;
    size_t mMerged = 0;
};

}  // namespace Trell
