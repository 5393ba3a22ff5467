// Building a raster from alive cells, cell access, neighbourhoods and masking.
#include "vemo/trell/Cellmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "TrellInternal.h"

namespace Trell {

namespace {

constexpr const char* kCellOutsideMessage = "Trell::Cellmap::getCell: cell outside the map";

// Indices beyond this give no map: the raster would not fit the 32-bit origin and counts.
constexpr double kMaxIndex = 1073741824.0;  // 2^30

// Raster index of a model coordinate, rounded half away from zero; false when out of range.
bool rasterIndex(double coordinate, double cellSize, int64_t& index)
{
    const double rounded = std::round(coordinate / cellSize);
    if (!(std::fabs(rounded) <= kMaxIndex))  // also refuses NaN
        return false;
    index = static_cast<int64_t>(rounded);
    return true;
}

}  // namespace

Cellmap::Cellmap() = default;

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
        if (!rasterIndex(alive.x, cellSize, col) || !rasterIndex(alive.y, cellSize, row))
            return;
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
    if (colCount * rowCount > kMaxCells)
        return;

    rows = static_cast<uint32_t>(rowCount);
    cols = static_cast<uint32_t>(colCount);
    originX = static_cast<int32_t>(minCol - pad);
    originY = static_cast<int32_t>(minRow - pad);
    mCells.assign(static_cast<size_t>(rowCount * colCount), Cell());
    for (const AliveCell& alive : cells) {
        if (alive.cell.none())
            continue;
        int64_t col = 0, row = 0;
        rasterIndex(alive.x, cellSize, col);
        rasterIndex(alive.y, cellSize, row);
        mCells[static_cast<size_t>(row - originY) * cols + static_cast<size_t>(col - originX)] |= alive.cell;
    }
}

Cellmap::Cellmap(const Cellmap& other) = default;
Cellmap& Cellmap::operator=(const Cellmap& other) = default;
Cellmap::~Cellmap() = default;

Cell& Cellmap::getCell(uint32_t row, uint32_t col)
{
    const size_t index = static_cast<size_t>(row) * cols + col;
    if (row >= rows || col >= cols || index >= mCells.size())
        throw std::out_of_range(kCellOutsideMessage);
    return mCells[index];
}

const Cell& Cellmap::getCell(uint32_t row, uint32_t col) const
{
    const size_t index = static_cast<size_t>(row) * cols + col;
    if (row >= rows || col >= cols || index >= mCells.size())
        throw std::out_of_range(kCellOutsideMessage);
    return mCells[index];
}

std::vector<std::reference_wrapper<Cell>> Cellmap::getAdjecentCells(uint32_t row, uint32_t col, uint32_t distance)
{
    std::vector<std::reference_wrapper<Cell>> around;
    if (distance == 0 || rows == 0 || cols == 0 || !CellmapAccess::consistent(*this))
        return around;
    const int64_t d = distance;
    const int64_t r0 = std::max<int64_t>(0, int64_t(row) - d);
    const int64_t r1 = std::min<int64_t>(int64_t(rows) - 1, int64_t(row) + d);
    const int64_t c0 = std::max<int64_t>(0, int64_t(col) - d);
    const int64_t c1 = std::min<int64_t>(int64_t(cols) - 1, int64_t(col) + d);
    for (int64_t r = r0; r <= r1; ++r) {
        for (int64_t c = c0; c <= c1; ++c) {
            if (r == row && c == col)
                continue;
            around.push_back(std::ref(mCells[static_cast<size_t>(r) * cols + static_cast<size_t>(c)]));
        }
    }
    return around;
}

Status Cellmap::runMask(const Cell& mask)
{
    if (!CellmapAccess::consistent(*this))
        return kInvalidInput;
    for (Cell& cell : mCells)
        if ((cell & mask).none())
            cell = Cell::zero();
    mLabels.clear();  // pieces may have changed
    return kSuccess;
}

const Resolution& Cellmap::resolution() const
{
    return mResolution;
}

size_t Cellmap::aliveCount() const
{
    return static_cast<size_t>(std::count_if(mCells.begin(), mCells.end(), [](const Cell& c) { return c.any(); }));
}

double Cellmap::cellCentreX(uint32_t col) const
{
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
