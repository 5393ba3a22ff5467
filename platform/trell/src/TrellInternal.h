// Helpers shared by the sources of the cellmap library: access to a map's storage, box queries
// on alive cells and piece labelling.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vemo/trell/Cellmap.h"

namespace Trell {

// The largest number of cells a map of this library holds; larger requests give no map.
constexpr uint64_t kMaxCells = uint64_t(1) << 24;

struct CellmapAccess {
    static std::vector<Cell>& cells(Cellmap& m) { return m.mCells; }
    static const std::vector<Cell>& cells(const Cellmap& m) { return m.mCells; }
    static std::vector<int32_t>& labels(Cellmap& m) { return m.mLabels; }
    static std::optional<PolarFrame>& polar(Cellmap& m) { return m.mPolar; }
    static const std::optional<PolarFrame>& polar(const Cellmap& m) { return m.mPolar; }
    static Resolution& resolution(Cellmap& m) { return m.mResolution; }

    static bool hasWrapCentre(const Cellmap& m) { return m.mWrapCentreX.has_value() && m.mWrapCentreY.has_value(); }
    static double wrapCentreX(const Cellmap& m) { return m.mWrapCentreX.value_or(0.0); }
    static double wrapCentreY(const Cellmap& m) { return m.mWrapCentreY.value_or(0.0); }
    static void setWrapCentre(Cellmap& m, double x, double y)
    {
        m.mWrapCentreX = x;
        m.mWrapCentreY = y;
    }
    static void clearWrapCentre(Cellmap& m)
    {
        m.mWrapCentreX.reset();
        m.mWrapCentreY.reset();
    }

    // The counts agree with the storage; every operation refuses a map for which this is false.
    static bool consistent(const Cellmap& m) { return m.mCells.size() == static_cast<size_t>(m.rows) * m.cols; }

    // A fresh map of dead cells with the given frame and nothing else.
    static std::shared_ptr<Cellmap> make(const Resolution& resolution, uint32_t rows, uint32_t cols, int32_t originX,
                                         int32_t originY)
    {
        auto m = std::make_shared<Cellmap>();
        m->mResolution = resolution;
        m->rows = rows;
        m->cols = cols;
        m->originX = originX;
        m->originY = originY;
        m->mCells.assign(static_cast<size_t>(rows) * cols, Cell());
        return m;
    }
};

inline bool validCellSize(double cellSize)
{
    return cellSize > 0.0 && std::isfinite(cellSize);
}

// Counts of alive cells over boxes of a rows x cols occupancy grid, answered in constant time.
class BoxCounter {
public:
    BoxCounter() = default;
    BoxCounter(uint32_t rows, uint32_t cols, const std::vector<uint8_t>& alive);

    // Whether any cell of the inclusive box [r0, r1] x [c0, c1], clamped to the grid, is alive.
    bool any(int64_t r0, int64_t r1, int64_t c0, int64_t c1) const;

private:
    int64_t mRows = 0;
    int64_t mCols = 0;
    std::vector<uint32_t> mSum;  // (rows + 1) x (cols + 1) prefix sums
};

// Alive box of a map: smallest and largest row and column holding an alive cell.
struct AliveBox {
    bool empty = true;
    uint32_t r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    uint32_t rows() const { return empty ? 0 : r1 - r0 + 1; }
    uint32_t cols() const { return empty ? 0 : c1 - c0 + 1; }
};
AliveBox aliveBox(const Cellmap& m);

// Occupancy of the alive box of a map: rows() x cols() bytes, row-major, 1 for alive.
std::vector<uint8_t> occupancy(const Cellmap& m, const AliveBox& box);

// The centre about which a map is unrolled, in cell index units of the map (column, row).
struct CentreIndex {
    double col = 0.0;
    double row = 0.0;
};

// The centre of the map's box.
CentreIndex boxCentre(const Cellmap& m);

// Whether every alive cell turned half round about the centre of the box lies within one cell of
// an alive cell.
bool halfTurnSymmetric(const Cellmap& m);

// The centroid of the alive cells together with the dead cells they enclose (those that no path
// of dead cells through edge neighbours joins to the outside of the map); the centroid of the
// alive cells when they enclose nothing. The box centre for a map without alive cells.
CentreIndex enclosedCentroid(const Cellmap& m);

// The centre of a map: the centre of its box when the map is symmetric under a half turn about
// it, else the centroid of the area its cells enclose. A piece that repeats n >= 2 times around a
// centre has that centre as the centroid of the area it encloses, whatever n; its box centre is
// that centre only when n is even or the box happens to be symmetric.
CentreIndex mapCentre(const Cellmap& m);

// Unrolls the map from polar to row form about the centre (cell index units of the map); out
// carries the polar frame. kNotFound without alive cells, kInvalidInput when too large.
Status unrollAbout(const Cellmap& m, const CentreIndex& centre, std::shared_ptr<Cellmap>& out);

// Labels the 8-connected pieces of the alive cells in row-major order of their first cell;
// labels[i] = -1 for a dead cell. Returns the number of pieces.
int32_t labelPieces(uint32_t rows, uint32_t cols, const std::vector<uint8_t>& alive, bool cyclicColumns,
                    std::vector<int32_t>& labels);

}  // namespace Trell
