// A raster of cell flags: rows run along y, columns along x, stored densely in row-major order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

class Cellmap {
public:
    Cellmap();
    // The raster of the alive cells: the cell given at model (x, y) sits at column index
    // round(x / cell size) and row index round(y / cell size), rounded half away from zero;
    // originX and originY are the smallest of these indices, so cell (row, col) stands for the
    // index (originY + row, originX + col). Cells falling into one raster cell OR their flags.
    // padded adds a dead border of one cell on every side.
    Cellmap(const Resolution& resolution, const std::vector<AliveCell>& cells, bool padded);
    Cellmap(const Cellmap& other);
    Cellmap& operator=(const Cellmap& other);
    virtual ~Cellmap();

    // Read by callers; every operation of this library keeps them consistent with the cells.
    uint32_t rows = 0;
    uint32_t cols = 0;
    int32_t originX = 0;
    int32_t originY = 0;

    // Throws std::out_of_range outside the map.
    Cell& getCell(uint32_t row, uint32_t col);
    const Cell& getCell(uint32_t row, uint32_t col) const;

    // Every cell of the map at Chebyshev distance 1 to distance from (row, col), in row-major
    // order; the cell itself is never among them.
    std::vector<std::reference_wrapper<Cell>> getAdjecentCells(uint32_t row, uint32_t col, uint32_t distance);

    // Kills every cell that shares no flag with the mask; a kept cell keeps all its flags.
    Status runMask(const Cell& mask);

    const Resolution& resolution() const;
    size_t aliveCount() const;
    // Model coordinate of the centre of a column or a row.
    double cellCentreX(uint32_t col) const;
    double cellCentreY(uint32_t row) const;
    // The polar frame of a map made by unwrap (its centre and angle step); empty on other maps.
    const std::optional<PolarFrame>& polarFrame() const;

private:
    friend class CellmapUtils;
    friend struct CellmapAccess;

    Resolution mResolution;
    std::vector<Cell> mCells;            // rows * cols, row-major
    std::vector<int32_t> mLabels;        // component per cell (-1 dead), empty until labelled
    std::optional<PolarFrame> mPolar;    // set on unrolled maps, read by wrap
    std::optional<double> mWrapCentreX;  // set on wrapped maps: the centre they came from
    std::optional<double> mWrapCentreY;
};

}  // namespace Trell
