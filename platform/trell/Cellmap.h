// A raster of cell flags: rows run along y, columns along x. Only the cells that were given (and those
// handed out by reference) are stored, in row-major order, so a map costs its alive cells, not its box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "vemo/trell/Cell.h"
#include "vemo/trell/Resolution.h"
#include "vemo/trell/Status.h"

namespace Trell {

// The frame of a map unrolled from polar to row form: row i holds the radius i * cell size from
// the centre, column j the angles [j, j + 1) * angleStep counter-clockwise from the +x direction.
struct PolarFrame {
    double centreX = 0.0;  // model coordinates of the centre
    double centreY = 0.0;
    double angleStep = 0.0;  // radians per column
    Resolution source;       // resolution of the map that was unrolled
};

class CellmapUtils;
struct CellmapAccess;
struct UnrollCache;

// One cell of a map at its row and column.
struct CellAt {
    uint32_t row = 0;
    uint32_t col = 0;
    Cell cell;
};

class Cellmap {
public:
    Cellmap();
    // The raster of the alive cells: the cell given at model (x, y) sits at column index
    // round(x / cell size) and row index round(y / cell size), rounded half away from zero;
    // originX and originY are the smallest of these indices, so cell (row, col) stands for the
    // index (originY + row, originX + col). Cells falling into one raster cell OR their flags.
    // padded adds a dead border of one cell on every side. A box of more than 2^24 cells gives an empty
    // map here; CellmapBuilder makes maps of any box.
    Cellmap(const Resolution& resolution, const std::vector<AliveCell>& cells, bool padded);
    Cellmap(const Cellmap& other);
    Cellmap& operator=(const Cellmap& other);
    virtual ~Cellmap();

    // Read by callers; every operation of this library keeps them consistent with the cells.
    uint32_t rows = 0;
    uint32_t cols = 0;
    int32_t originX = 0;
    int32_t originY = 0;

    // Throws std::out_of_range outside the map. A dead cell reached through the non-const form is
    // stored from then on (so that what is written through the reference stays), at a few tens of
    // bytes each; readers use the const form or anyAliveWithin.
    Cell& getCell(uint32_t row, uint32_t col);
    const Cell& getCell(uint32_t row, uint32_t col) const;

    // Every cell of the map at Chebyshev distance 1 to distance from (row, col), in row-major
    // order; the cell itself is never among them. Stores the dead ones as getCell does.
    std::vector<std::reference_wrapper<Cell>> getAdjecentCells(uint32_t row, uint32_t col, uint32_t distance);

    // Whether a cell of the map within Chebyshev distance `distance` of (row, col), the cell itself
    // included, is alive; row and col may lie outside the map. Stores nothing.
    bool anyAliveWithin(int64_t row, int64_t col, uint32_t distance) const;
    // The alive cells in row-major order.
    std::vector<CellAt> aliveCells() const;
    // Hands every alive cell to visit (row, col, cell) in row-major order, without copying the map.
    template <class Visit>
    void forEachAliveCell(Visit&& visit) const
    {
        if (rows != mStoredRows || cols != mStoredCols)
            return;
        auto touched = mTouched.begin();
        for (size_t i = 0; i < mKeys.size(); ++i) {
            for (; touched != mTouched.end() && touched->first < mKeys[i]; ++touched)
                if (touched->second.any())
                    visit(uint32_t(touched->first >> 32), uint32_t(touched->first), touched->second);
            if (mCells[i].any())
                visit(uint32_t(mKeys[i] >> 32), uint32_t(mKeys[i]), mCells[i]);
        }
        for (; touched != mTouched.end(); ++touched)
            if (touched->second.any())
                visit(uint32_t(touched->first >> 32), uint32_t(touched->first), touched->second);
    }
    // Bytes the map holds for its cells (its storage, not its box).
    size_t storageBytes() const;

    // Kills every cell that shares no flag with the mask; a kept cell keeps all its flags.
    Status runMask(const Cell& mask);

    const Resolution& resolution() const;
    size_t aliveCount() const;
    // Whether the public counts agree with the storage (they disagree only when changed by hand); every
    // operation refuses a map for which this is false.
    bool consistent() const;
    // Model coordinate of the centre of a column or a row.
    double cellCentreX(uint32_t col) const;
    double cellCentreY(uint32_t row) const;
    // The polar frame of a map made by unwrap (its centre and angle step); empty on other maps.
    const std::optional<PolarFrame>& polarFrame() const;

private:
    friend class CellmapUtils;
    friend struct CellmapAccess;

    Resolution mResolution;
    // The stored cells in row-major order: key (row << 32) | col, ascending, with the cell of each
    // key; a cell killed in place stays stored, dead. Dead cells handed out by reference afterwards
    // are kept apart in mTouched (whose nodes never move) until an operation rebuilds the storage.
    std::vector<uint64_t> mKeys;
    std::vector<Cell> mCells;
    std::map<uint64_t, Cell> mTouched;
    // The counts the storage was made for: a map whose public counts were changed by hand no longer
    // matches them and is refused by every operation.
    uint32_t mStoredRows = 0;
    uint32_t mStoredCols = 0;
    std::vector<int32_t> mLabels;        // piece per stored cell (-1 dead), empty until labelled
    std::optional<PolarFrame> mPolar;    // set on unrolled maps, read by wrap
    std::optional<double> mWrapCentreX;  // set on wrapped maps: the centre they came from
    std::optional<double> mWrapCentreY;
    // The map's cells unrolled about its centre by a circularity test that found a repetition, for the
    // unwrap that follows it; used only while the map's cells are still those it was made from.
    mutable std::shared_ptr<const UnrollCache> mUnrollCache;
};

}  // namespace Trell
