// Helpers shared by the sources of the cellmap library: access to a map's storage, the alive cells of a
// map as a sorted list with box queries, piece labelling and the centres of maps.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vemo/trell/Cellmap.h"
#include "vemo/trell/CellmapUtils.h"

namespace Trell {

// The largest box the constructor from alive cells builds; larger requests give no map.
constexpr uint64_t kMaxCells = uint64_t(1) << 24;

// Raster indices beyond this either way give no map: they would not fit the 32-bit origin and counts.
constexpr double kMaxIndex = 1073741824.0;  // 2^30

// Raster index of a model coordinate, rounded half away from zero; false when out of range.
inline bool rasterIndex(double coordinate, double cellSize, int64_t& index)
{
    const double rounded = std::round(coordinate / cellSize);
    if (!(std::fabs(rounded) <= kMaxIndex))  // also refuses NaN
        return false;
    index = static_cast<int64_t>(rounded);
    return true;
}

// Keys of cells in row-major order: the row in the high half, the column in the low half.
inline uint64_t cellKey(uint32_t row, uint32_t col)
{
    return (uint64_t(row) << 32) | col;
}
inline uint32_t keyRow(uint64_t key)
{
    return static_cast<uint32_t>(key >> 32);
}
inline uint32_t keyCol(uint64_t key)
{
    return static_cast<uint32_t>(key & 0xffffffffu);
}

// The alive cells of a rows x cols grid in row-major order, with their cells (cells may be left
// empty where only the occupancy is needed).
struct Grid {
    uint32_t rows = 0;
    uint32_t cols = 0;
    std::vector<uint64_t> keys;
    std::vector<Cell> cells;

    size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
    // Sorts the keys (and cells) and ORs the cells of equal keys into one.
    void normalise();
};

struct CellmapAccess {
    static std::vector<uint64_t>& keys(Cellmap& m) { return m.mKeys; }
    static const std::vector<uint64_t>& keys(const Cellmap& m) { return m.mKeys; }
    static std::vector<Cell>& cells(Cellmap& m) { return m.mCells; }
    static const std::vector<Cell>& cells(const Cellmap& m) { return m.mCells; }
    static std::map<uint64_t, Cell>& touched(Cellmap& m) { return m.mTouched; }
    static const std::map<uint64_t, Cell>& touched(const Cellmap& m) { return m.mTouched; }
    static std::vector<int32_t>& labels(Cellmap& m) { return m.mLabels; }
    static std::optional<PolarFrame>& polar(Cellmap& m) { return m.mPolar; }
    static const std::optional<PolarFrame>& polar(const Cellmap& m) { return m.mPolar; }
    static Resolution& resolution(Cellmap& m) { return m.mResolution; }

    // The unrolling kept with a map: read and replaced whole, so that concurrent readers of a map each see
    // one complete unrolling or none.
    static std::shared_ptr<const UnrollCache> unrollCache(const Cellmap& m)
    {
        return std::atomic_load(&m.mUnrollCache);
    }
    static void setUnrollCache(const Cellmap& m, std::shared_ptr<const UnrollCache> cache)
    {
        std::atomic_store(&m.mUnrollCache, std::move(cache));
    }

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
    static bool consistent(const Cellmap& m) { return m.rows == m.mStoredRows && m.cols == m.mStoredCols; }

    // Replaces the map's cells with the grid's (alive cells, sorted and distinct) and its counts.
    static void assign(Cellmap& m, Grid&& grid)
    {
        m.rows = grid.rows;
        m.cols = grid.cols;
        m.mStoredRows = grid.rows;
        m.mStoredCols = grid.cols;
        m.mKeys = std::move(grid.keys);
        m.mCells = std::move(grid.cells);
        m.mCells.resize(m.mKeys.size());
        m.mTouched.clear();
        m.mLabels.clear();
        m.mUnrollCache.reset();
    }

    // A fresh map with the given frame and the grid's cells (which must lie in the frame).
    static std::shared_ptr<Cellmap> make(const Resolution& resolution, Grid&& grid, int32_t originX, int32_t originY)
    {
        auto m = std::make_shared<Cellmap>();
        m->mResolution = resolution;
        m->originX = originX;
        m->originY = originY;
        assign(*m, std::move(grid));
        return m;
    }

    // A fresh map of dead cells with the given frame.
    static std::shared_ptr<Cellmap> make(const Resolution& resolution, uint32_t rows, uint32_t cols, int32_t originX,
                                         int32_t originY)
    {
        Grid grid;
        grid.rows = rows;
        grid.cols = cols;
        return make(resolution, std::move(grid), originX, originY);
    }
};

inline bool validCellSize(double cellSize)
{
    return cellSize > 0.0 && std::isfinite(cellSize);
}

// The alive cells of a map (stored cells that carry a flag, and cells handed out by reference that
// were made alive), in row-major order.
Grid gridOf(const Cellmap& m);
// The same with the cells that share a flag with flags; with cells false the cells are left out.
Grid flaggedGridOf(const Cellmap& m, const Cell& flags, bool withCells);

// Which cells of a grid are alive, answered by a binary search within the row.
class GridLookup {
public:
    GridLookup() = default;
    // Keeps a reference to the grid's keys, which must outlive the lookup.
    explicit GridLookup(const Grid& grid);

    // The index of the cell (row, col) in the grid's list, or -1 when it is dead or outside.
    int64_t find(int64_t row, int64_t col) const;
    // Whether any cell of the inclusive box [r0, r1] x [c0, c1], clamped to the grid, is alive.
    bool any(int64_t r0, int64_t r1, int64_t c0, int64_t c1) const;
    // Whether the lookup answers from a bit per cell (a box small against its cells): then a query costs
    // a few words, and a sweep (everyImageNear) gains nothing over a query per cell.
    bool hasBits() const { return !mBits.empty(); }

private:
    // First and one-past-last index of the row's cells.
    void rowRange(uint32_t row, size_t& begin, size_t& end) const;

    const std::vector<uint64_t>* mKeys = nullptr;
    int64_t mRows = 0;
    int64_t mCols = 0;
    // rows + 1 offsets when the rows are few enough for a table, else empty (binary search over all).
    std::vector<uint32_t> mRowStart;
    // One bit per cell of the grid, row after row, when the box is small enough against the cells for
    // the bits to cost no more than the list does; else empty.
    std::vector<uint64_t> mBits;
    uint64_t mWordsPerRow = 0;
};

// Whether every cell (row, col) of the grid, taken to (rows - 1 - row when flipRows, else row) + dr and
// (cols - 1 - col when flipCols, else col) + dc in the grid's frame, has an alive cell of target within
// Chebyshev distance reach (clamped to the target's frame, as GridLookup::any clamps). One sweep over the
// rows of both, the cells of each row met in column order: it answers what a GridLookup::any per cell
// would, without a search per cell and without building anything the size of the grids.
bool everyImageNear(const Grid& grid, const Grid& target, bool flipRows, bool flipCols, int64_t dr, int64_t dc,
                    int64_t reach);
// The same, answered by the lookup of the target (made from target) a cell at a time where it holds a
// bit per cell, else by the sweep.
bool everyImageNear(const Grid& grid, const Grid& target, const GridLookup& lookup, bool flipRows, bool flipCols,
                    int64_t dr, int64_t dc, int64_t reach);

// Alive box of a map: smallest and largest row and column holding an alive cell.
struct AliveBox {
    bool empty = true;
    uint32_t r0 = 0, r1 = 0, c0 = 0, c1 = 0;
    uint32_t rows() const { return empty ? 0 : r1 - r0 + 1; }
    uint32_t cols() const { return empty ? 0 : c1 - c0 + 1; }
};
AliveBox aliveBox(const Grid& grid);

// The cells of the grid inside the box, moved to the box's corner: a grid of box.rows() x box.cols().
Grid cropped(const Grid& grid, const AliveBox& box);

// The centre about which a map is unrolled, in cell index units of the map (column, row).
struct CentreIndex {
    double col = 0.0;
    double row = 0.0;
};

// The centre of the grid's box.
CentreIndex boxCentre(uint32_t rows, uint32_t cols);

// Whether every alive cell turned half round about the centre of the box lies within one cell of
// an alive cell.
bool halfTurnSymmetric(const Grid& grid);

// The centroid of the alive cells together with the dead cells they enclose (those that no path
// of dead cells through edge neighbours joins to the outside of the map); the centroid of the
// alive cells when they enclose nothing. The box centre for a map without alive cells.
CentreIndex enclosedCentroid(const Grid& grid);

// The centre of a map: the centre of its box when the map is symmetric under a half turn about
// it, else the centroid of the area its cells enclose. A piece that repeats n >= 2 times around a
// centre has that centre as the centroid of the area it encloses, whatever n; its box centre is
// that centre only when n is even or the box happens to be symmetric.
CentreIndex mapCentre(const Grid& grid);

// The rows (radii) and columns (angles) of the grid unrolled about the centre, from its farthest cell.
struct UnrollFrame {
    uint32_t rows = 0;
    uint32_t cols = 0;
    double angleStep = 0.0;
};
// The cells of a map unrolled about a centre into a frame, with the alive cells of the map they came from.
struct UnrollCache {
    Grid source;
    CentreIndex centre;
    UnrollFrame frame;
    Grid unrolled;
};

// kNotFound without alive cells, kInvalidInput when too large.
Status unrollFrame(const Grid& grid, const CentreIndex& centre, UnrollFrame& frame);

// The cells of the grid (all of them, or those carrying a flag of only) unrolled into the frame.
Status unrollCells(const Grid& grid, const CentreIndex& centre, const UnrollFrame& frame, Grid& out,
                   const Cell& only = Cell(~uint64_t(0)));

// Unrolls the grid (the cells of a map with the given resolution and origin) from polar to row form
// about the centre (cell index units of the grid); out carries the polar frame. kNotFound without
// alive cells, kInvalidInput when too large.
Status unrollAbout(const Grid& grid, const Resolution& resolution, int32_t originX, int32_t originY,
                   const CentreIndex& centre, std::shared_ptr<Cellmap>& out);

// Labels the 8-connected pieces of the grid's cells in row-major order of their first cell;
// labels[i] is the piece of cell i. With cyclicColumns the last column touches the first. Returns the
// number of pieces.
int32_t labelPieces(const Grid& grid, bool cyclicColumns, std::vector<int32_t>& labels);

// The order in which the period searches try their periods. kByBound: by a bound on each period's
// score, highest first, until no period left can beat the best found; kAscending: every period from the
// shortest on, until fewer columns are left than the best score. Both find the same period; the
// searches of CellmapUtils take kByBound.
enum class PeriodOrder { kByBound, kAscending };

// CellmapUtils::findUniqueSectionHZ and CellmapUtils::isCircular with the order of the periods given.
Status findUniqueSectionHZ(const std::shared_ptr<Cellmap>& in, UniqueSectionResult& result, int32_t maxPeriod,
                           int32_t rowTolerance, PeriodOrder order);
Status isCircular(const std::shared_ptr<Cellmap>& map, bool& circular, double& angle,
                  const CircularCheckTolarance& tolerance, CircularCheckLogic logic, const Cell& first,
                  const Cell& second, PeriodOrder order);

}  // namespace Trell
