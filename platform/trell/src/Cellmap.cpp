// Building a raster from alive cells, cell access, neighbourhoods and masking, on a storage of the
// given cells in row-major order.
#include "vemo/trell/Cellmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "TrellInternal.h"

namespace Trell {

namespace {

constexpr const char* kCellOutsideMessage = "Trell::Cellmap::getCell: cell outside the map";

// The const getCell returns a reference even for a cell that is not stored, so it needs an object
// that outlives the call; all such references name this single one.
const Cell kDeadCell;

}  // namespace

Cellmap::Cellmap() = default;

// Works in two passes: the first finds the index box, the second turns the cells into keys
// relative to it. An early return leaves a map of 0 rows and 0 columns that still has its
// resolution. With cell size 0.5, cells at x = 1.0 and 2.2 get indices 2 and 4, so originX is 2
// with 3 columns, or 1 with 5 columns when padded.
Cellmap::Cellmap(const Resolution& resolution, const std::vector<AliveCell>& cells, bool padded)
    : mResolution(resolution)
{
    const double cellSize = resolution.cellSize;
    if (!validCellSize(cellSize))
        return;

    bool anyAlive = false;
    int64_t minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
    for (const AliveCell& alive : cells) {
        if (alive.cell.none())
            continue;
        int64_t col = 0, row = 0;
        // One alive cell without a raster index empties the whole map; it is not skipped as a cell
        // without flags is.
        if (!rasterIndex(alive.x, cellSize, col) || !rasterIndex(alive.y, cellSize, row))
            return;
        // The first alive cell sets both ends of the box; starting from the zeros would stretch
        // every box to index 0.
        if (!anyAlive) {
            minCol = maxCol = col;
            minRow = maxRow = row;
            anyAlive = true;
        } else {
            minCol = std::min(minCol, col);
            maxCol = std::max(maxCol, col);
            minRow = std::min(minRow, row);
            maxRow = std::max(maxRow, row);
        }
    }
    if (!anyAlive)
        return;

    const int64_t pad = padded ? 1 : 0;
    const uint64_t colCount = static_cast<uint64_t>(maxCol - minCol + 1 + 2 * pad);
    const uint64_t rowCount = static_cast<uint64_t>(maxRow - minRow + 1 + 2 * pad);
    // Indices stay within 2^30 of zero, so each count is little more than 2^31 and the product
    // fits in 64 bits.
    if (colCount * rowCount > kMaxCells)
        return;

    originX = static_cast<int32_t>(minCol - pad);
    originY = static_cast<int32_t>(minRow - pad);
    Grid grid;
    grid.rows = static_cast<uint32_t>(rowCount);
    grid.cols = static_cast<uint32_t>(colCount);
    grid.keys.reserve(cells.size());
    grid.cells.reserve(cells.size());
    for (const AliveCell& alive : cells) {
        if (alive.cell.none())
            continue;
        int64_t col = 0, row = 0;
        // The results need no check here, since the first pass accepted the same coordinates.
        rasterIndex(alive.x, cellSize, col);
        rasterIndex(alive.y, cellSize, row);
        grid.keys.push_back(cellKey(static_cast<uint32_t>(row - originY), static_cast<uint32_t>(col - originX)));
        grid.cells.push_back(alive.cell);
    }
    // The keys so far follow the input order and may repeat, while the binary searches of getCell
    // need them ascending and distinct.
    grid.normalise();
    CellmapAccess::assign(*this, std::move(grid));
}

// The cells are copied deeply, but copies share one unroll cache through its pointer to const.
Cellmap::Cellmap(const Cellmap& other) = default;
Cellmap& Cellmap::operator=(const Cellmap& other) = default;
Cellmap::~Cellmap() = default;

Cell& Cellmap::getCell(uint32_t row, uint32_t col)
{
    // A map whose counts were changed by hand throws here too, even for a cell within those
    // counts.
    if (row >= rows || col >= cols || !CellmapAccess::consistent(*this))
        throw std::out_of_range(kCellOutsideMessage);
    const uint64_t key = cellKey(row, col);
    const auto at = std::lower_bound(mKeys.begin(), mKeys.end(), key);
    if (at != mKeys.end() && *at == key)
        return mCells[static_cast<size_t>(at - mKeys.begin())];
    // Inserting into mCells would move its cells and break references handed out earlier; map
    // nodes stay put. A second call for the same cell finds the same node.
    return mTouched[key];
}

const Cell& Cellmap::getCell(uint32_t row, uint32_t col) const
{
    if (row >= rows || col >= cols || !CellmapAccess::consistent(*this))
        throw std::out_of_range(kCellOutsideMessage);
    const uint64_t key = cellKey(row, col);
    const auto at = std::lower_bound(mKeys.begin(), mKeys.end(), key);
    if (at != mKeys.end() && *at == key)
        return mCells[static_cast<size_t>(at - mKeys.begin())];
    const auto touched = mTouched.find(key);
    return touched == mTouched.end() ? kDeadCell : touched->second;
}

std::vector<std::reference_wrapper<Cell>> Cellmap::getAdjecentCells(uint32_t row, uint32_t col, uint32_t distance)
{
    std::vector<std::reference_wrapper<Cell>> around;
    if (distance == 0 || rows == 0 || cols == 0 || !CellmapAccess::consistent(*this))
        return around;
    // Signed 64-bit arithmetic lets row 0 minus distance 1 give -1, which is then clipped to 0; in
    // uint32_t it would wrap to 4294967295.
    const int64_t d = distance;
    const int64_t r0 = std::max<int64_t>(0, int64_t(row) - d);
    const int64_t r1 = std::min<int64_t>(int64_t(rows) - 1, int64_t(row) + d);
    const int64_t c0 = std::max<int64_t>(0, int64_t(col) - d);
    const int64_t c1 = std::min<int64_t>(int64_t(cols) - 1, int64_t(col) + d);
    if (r0 > r1 || c0 > c1)
        return around;
    for (int64_t r = r0; r <= r1; ++r) {
        for (int64_t c = c0; c <= c1; ++c) {
            if (r == row && c == col)
                continue;
            // getCell may insert into mTouched on each turn, which leaves the references already
            // collected valid. At a corner of a large enough map, distance 1 gives 3 cells.
            around.push_back(std::ref(getCell(static_cast<uint32_t>(r), static_cast<uint32_t>(c))));
        }
    }
    return around;
}

bool Cellmap::anyAliveWithin(int64_t row, int64_t col, uint32_t distance) const
{
    if (rows == 0 || cols == 0 || !CellmapAccess::consistent(*this))
        return false;
    const int64_t d = distance;
    const int64_t r0 = std::max<int64_t>(0, row - d);
    const int64_t r1 = std::min<int64_t>(int64_t(rows) - 1, row + d);
    const int64_t c0 = std::max<int64_t>(0, col - d);
    const int64_t c1 = std::min<int64_t>(int64_t(cols) - 1, col + d);
    if (r0 > r1 || c0 > c1)
        return false;
    for (int64_t r = r0; r <= r1; ++r) {
        // The keys of one row are contiguous, so one search finds the first stored cell of the
        // window and the walk ends at its last column. Stored cells can be dead, hence the test of
        // each.
        const uint64_t from = cellKey(static_cast<uint32_t>(r), static_cast<uint32_t>(c0));
        const uint64_t to = cellKey(static_cast<uint32_t>(r), static_cast<uint32_t>(c1));
        for (auto at = std::lower_bound(mKeys.begin(), mKeys.end(), from); at != mKeys.end() && *at <= to; ++at)
            if (mCells[static_cast<size_t>(at - mKeys.begin())].any())
                return true;
        for (auto at = mTouched.lower_bound(from); at != mTouched.end() && at->first <= to; ++at)
            if (at->second.any())
                return true;
    }
    return false;
}

std::vector<CellAt> Cellmap::aliveCells() const
{
    std::vector<CellAt> list;
    if (!CellmapAccess::consistent(*this))
        return list;
    const Grid grid = gridOf(*this);
    list.reserve(grid.size());
    for (size_t i = 0; i < grid.size(); ++i)
        list.push_back(CellAt{keyRow(grid.keys[i]), keyCol(grid.keys[i]), grid.cells[i]});
    return list;
}

size_t Cellmap::storageBytes() const
{
    // A node of the touched cells holds its key, its cell and three links with a colour.
    constexpr size_t kTouchedNodeBytes = 48;
    return mKeys.capacity() * sizeof(uint64_t) + mCells.capacity() * sizeof(Cell) +
           mLabels.capacity() * sizeof(int32_t) + mTouched.size() * kTouchedNodeBytes;
}

// Killed cells keep their keys, so mKeys and mCells stay aligned and the box is not trimmed. A
// cell with flags 0b011 under mask 0b010 stays 0b011; an empty mask kills every cell.
Status Cellmap::runMask(const Cell& mask)
{
    if (!CellmapAccess::consistent(*this))
        return kInvalidInput;
    for (Cell& cell : mCells)
        if ((cell & mask).none())
            cell = Cell::zero();
    for (auto& touched : mTouched)
        if ((touched.second & mask).none())
            touched.second = Cell::zero();
    mLabels.clear();  // pieces may have changed
    return kSuccess;
}

const Resolution& Cellmap::resolution() const
{
    return mResolution;
}

// Nothing is counted twice: getCell adds a key to mTouched only when mKeys lacks it.
size_t Cellmap::aliveCount() const
{
    const auto alive = [](const Cell& c) { return c.any(); };
    size_t count = static_cast<size_t>(std::count_if(mCells.begin(), mCells.end(), alive));
    for (const auto& touched : mTouched)
        count += touched.second.any() ? 1 : 0;
    return count;
}

bool Cellmap::consistent() const
{
    return CellmapAccess::consistent(*this);
}

double Cellmap::cellCentreX(uint32_t col) const
{
    // No half cell is added, because the constructor rounds to the nearest index and the index is
    // thus the centre: origin 2, column 1 and cell size 0.5 give 1.5. Both terms become double
    // first, since a negative origin added to an unsigned column would wrap.
    return (static_cast<double>(originX) + static_cast<double>(col)) * mResolution.cellSize;
}

double Cellmap::cellCentreY(uint32_t row) const
{
    return (static_cast<double>(originY) + static_cast<double>(row)) * mResolution.cellSize;
}

const std::optional<PolarFrame>& Cellmap::polarFrame() const
{
    return mPolar;
}

}  // namespace Trell
