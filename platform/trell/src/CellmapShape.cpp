// Shape comparison, mirror symmetry, transposition and the alignment of one map with another.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vemo/trell/CellmapUtils.h"

#include "TrellInternal.h"

namespace Trell {

namespace {

struct RC {
    int64_t r;
    int64_t c;
};

// The alive cells of an occupancy grid, row-major.
std::vector<RC> aliveCells(uint32_t rows, uint32_t cols, const std::vector<uint8_t>& grid)
{
    std::vector<RC> list;
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < cols; ++c)
            if (grid[static_cast<size_t>(r) * cols + c])
                list.push_back(RC{r, c});
    return list;
}

// One of the eight orientations of a rows x cols grid (identity, mirrors, quarter turns).
std::vector<uint8_t> orient(uint32_t rows, uint32_t cols, const std::vector<uint8_t>& grid, int orientation,
                            uint32_t& outRows, uint32_t& outCols)
{
    const bool swap = orientation >= 4;
    outRows = swap ? cols : rows;
    outCols = swap ? rows : cols;
    std::vector<uint8_t> result(grid.size(), 0);
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < cols; ++c) {
            if (!grid[static_cast<size_t>(r) * cols + c])
                continue;
            uint32_t nr = swap ? c : r;
            uint32_t nc = swap ? r : c;
            if (orientation & 1)
                nc = outCols - 1 - nc;
            if (orientation & 2)
                nr = outRows - 1 - nr;
            result[static_cast<size_t>(nr) * outCols + nc] = 1;
        }
    }
    return result;
}

// Every cell of the list, moved by (dr, dc), has an alive cell of the counter within one cell.
bool covered(const std::vector<RC>& cells, const BoxCounter& other, int64_t dr, int64_t dc)
{
    for (const RC& p : cells)
        if (!other.any(p.r + dr - 1, p.r + dr + 1, p.c + dc - 1, p.c + dc + 1))
            return false;
    return true;
}

// Whether every alive cell mirrored about the middle of the box has an alive cell at (exact) or
// within one cell of (tolerant) its mirror image.
bool mirrorHolds(const std::vector<RC>& cells, const BoxCounter& counter, uint32_t rows, uint32_t cols, bool aboutRow,
                 bool exact)
{
    const int64_t reach = exact ? 0 : 1;
    for (const RC& p : cells) {
        const int64_t r = aboutRow ? int64_t(rows) - 1 - p.r : p.r;
        const int64_t c = aboutRow ? p.c : int64_t(cols) - 1 - p.c;
        if (!counter.any(r - reach, r + reach, c - reach, c + reach))
            return false;
    }
    return true;
}

// Model centre of a map: the centre it was wrapped around, or the centre unwrap unrolls it about.
void modelCentre(const Cellmap& m, double& x, double& y)
{
    if (CellmapAccess::hasWrapCentre(m)) {
        x = CellmapAccess::wrapCentreX(m);
        y = CellmapAccess::wrapCentreY(m);
        return;
    }
    const double cellSize = m.resolution().cellSize;
    const CentreIndex centre = mapCentre(m);
    x = (static_cast<double>(m.originX) + centre.col) * cellSize;
    y = (static_cast<double>(m.originY) + centre.row) * cellSize;
}

bool fitsInt32(int64_t v)
{
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Cells within one cell of a cell, itself included.
constexpr uint64_t kNeighbourhood = 9;

// Alive cells of a map inside its alive box.
uint64_t aliveIn(const Cellmap& m, const AliveBox& box)
{
    const auto& cells = CellmapAccess::cells(m);
    uint64_t count = 0;
    for (uint32_t r = box.r0; r <= box.r1; ++r)
        for (uint32_t c = box.c0; c <= box.c1; ++c)
            count += cells[static_cast<size_t>(r) * m.cols + c].any() ? 1 : 0;
    return count;
}

}  // namespace

Status CellmapUtils::isSame(const std::shared_ptr<Cellmap>& a, const std::shared_ptr<Cellmap>& b, bool& same,
                            bool allowRotation)
{
    same = false;
    if (!a || !b || !CellmapAccess::consistent(*a) || !CellmapAccess::consistent(*b))
        return kInvalidInput;
    const AliveBox boxA = aliveBox(*a);
    const AliveBox boxB = aliveBox(*b);
    if (boxA.empty || boxB.empty) {
        same = boxA.empty && boxB.empty;
        return kSuccess;
    }
    // Cheap tests first, before any grid is built: the counts of rows and columns, in one of the
    // orientations tried, differ by one at most; and the alive counts cannot differ more than a
    // cell's neighbourhood allows, since every cell of one lies within one cell of the other.
    const auto within = [](uint32_t x, uint32_t y) { return std::llabs(int64_t(x) - int64_t(y)) <= 1; };
    const bool upright = within(boxA.rows(), boxB.rows()) && within(boxA.cols(), boxB.cols());
    const bool turned = allowRotation && within(boxA.rows(), boxB.cols()) && within(boxA.cols(), boxB.rows());
    if (!upright && !turned)
        return kSuccess;
    const uint64_t aliveA = aliveIn(*a, boxA);
    const uint64_t aliveB = aliveIn(*b, boxB);
    if (aliveA > kNeighbourhood * aliveB || aliveB > kNeighbourhood * aliveA)
        return kSuccess;

    // Both shapes are compared from the lower-left corners of their alive boxes.
    const std::vector<uint8_t> gridA = occupancy(*a, boxA);
    const std::vector<uint8_t> gridB = occupancy(*b, boxB);
    const std::vector<RC> cellsA = aliveCells(boxA.rows(), boxA.cols(), gridA);
    const BoxCounter counterA(boxA.rows(), boxA.cols(), gridA);

    const int orientations = allowRotation ? 8 : 1;
    for (int orientation = 0; orientation < orientations; ++orientation) {
        uint32_t rowsB = 0, colsB = 0;
        const std::vector<uint8_t> oriented = orient(boxB.rows(), boxB.cols(), gridB, orientation, rowsB, colsB);
        if (std::llabs(int64_t(rowsB) - int64_t(boxA.rows())) > 1 ||
            std::llabs(int64_t(colsB) - int64_t(boxA.cols())) > 1)
            continue;
        const std::vector<RC> cellsB = aliveCells(rowsB, colsB, oriented);
        const BoxCounter counterB(rowsB, colsB, oriented);
        // b's cell (r, c) is laid onto a's cell (r + dr, c + dc).
        for (int64_t dr = -1; dr <= 1; ++dr) {
            for (int64_t dc = -1; dc <= 1; ++dc) {
                if (covered(cellsA, counterB, -dr, -dc) && covered(cellsB, counterA, dr, dc)) {
                    same = true;
                    return kSuccess;
                }
            }
        }
    }
    return kSuccess;
}

Status CellmapUtils::isSymmetric(std::shared_ptr<Cellmap> map, unsigned char& mask, std::shared_ptr<Cellmap>& out,
                                 bool exact)
{
    mask = 0;
    out.reset();
    if (!map || !CellmapAccess::consistent(*map))
        return kInvalidInput;
    const AliveBox box = aliveBox(*map);
    if (box.empty)
        return kNotFound;
    // The axes are the middles of the alive box, so a dead border does not shift them.
    const std::vector<uint8_t> grid = occupancy(*map, box);
    const std::vector<RC> cells = aliveCells(box.rows(), box.cols(), grid);
    const BoxCounter counter(box.rows(), box.cols(), grid);
    const bool aboutRow = mirrorHolds(cells, counter, box.rows(), box.cols(), true, exact);
    const bool aboutCol = mirrorHolds(cells, counter, box.rows(), box.cols(), false, exact);
    mask = static_cast<unsigned char>((aboutRow ? 1 : 0) | (aboutCol ? 2 : 0));
    if (mask == 0)
        return kSuccess;

    auto mirrored = CellmapAccess::make(map->resolution(), map->rows, map->cols, map->originX, map->originY);
    const auto& source = CellmapAccess::cells(*map);
    auto& target = CellmapAccess::cells(*mirrored);
    for (uint32_t r = box.r0; r <= box.r1; ++r) {
        for (uint32_t c = box.c0; c <= box.c1; ++c) {
            const uint32_t mr = aboutRow ? box.r0 + box.r1 - r : r;
            const uint32_t mc = aboutRow ? c : box.c0 + box.c1 - c;
            target[static_cast<size_t>(mr) * map->cols + mc] = source[static_cast<size_t>(r) * map->cols + c];
        }
    }
    out = std::move(mirrored);
    return kSuccess;
}

Status CellmapUtils::transpose(const std::shared_ptr<Cellmap>& input, std::shared_ptr<Cellmap>& out)
{
    const std::shared_ptr<Cellmap> in = input;  // out may be the very pointer handed in
    out.reset();
    if (!in || !CellmapAccess::consistent(*in))
        return kInvalidInput;
    const Cellmap& map = *in;
    auto result = CellmapAccess::make(map.resolution(), map.cols, map.rows, map.originY, map.originX);
    const auto& source = CellmapAccess::cells(map);
    auto& target = CellmapAccess::cells(*result);
    for (uint32_t r = 0; r < map.rows; ++r)
        for (uint32_t c = 0; c < map.cols; ++c)
            target[static_cast<size_t>(c) * map.rows + r] = source[static_cast<size_t>(r) * map.cols + c];
    out = std::move(result);
    return kSuccess;
}

Status CellmapUtils::makeCenterSame(const std::shared_ptr<Cellmap>& reference, const std::shared_ptr<Cellmap>& map)
{
    if (!reference || !map || !CellmapAccess::consistent(*reference) || !CellmapAccess::consistent(*map))
        return kInvalidInput;
    if (reference == map)
        return kSuccess;
    const double cellSize = map->resolution().cellSize;
    if (!validCellSize(cellSize) || !validCellSize(reference->resolution().cellSize))
        return kInvalidInput;
    if (reference->rows == 0 || map->rows == 0)
        return kNotFound;  // an empty map has no centre
    double refX = 0, refY = 0, mapX = 0, mapY = 0;
    modelCentre(*reference, refX, refY);
    modelCentre(*map, mapX, mapY);
    const double shiftX = std::round((refX - mapX) / cellSize);
    const double shiftY = std::round((refY - mapY) / cellSize);
    if (!(std::fabs(shiftX) <= INT32_MAX) || !(std::fabs(shiftY) <= INT32_MAX))
        return kInvalidInput;
    const int64_t newX = int64_t(map->originX) + static_cast<int64_t>(shiftX);
    const int64_t newY = int64_t(map->originY) + static_cast<int64_t>(shiftY);
    if (!fitsInt32(newX) || !fitsInt32(newY))
        return kInvalidInput;
    map->originX = static_cast<int32_t>(newX);
    map->originY = static_cast<int32_t>(newY);
    if (CellmapAccess::hasWrapCentre(*map))
        CellmapAccess::setWrapCentre(*map, CellmapAccess::wrapCentreX(*map) + shiftX * cellSize,
                                     CellmapAccess::wrapCentreY(*map) + shiftY * cellSize);
    return kSuccess;
}

Status CellmapUtils::makeOriginSame(const std::shared_ptr<Cellmap>& reference, const std::shared_ptr<Cellmap>& map)
{
    if (!reference || !map || !CellmapAccess::consistent(*reference) || !CellmapAccess::consistent(*map))
        return kInvalidInput;
    if (reference == map)
        return kSuccess;
    const double refSize = reference->resolution().cellSize;
    const double mapSize = map->resolution().cellSize;
    if (!validCellSize(refSize) || !validCellSize(mapSize))
        return kInvalidInput;

    const Cellmap& ref = *reference;
    std::vector<Cell> cells(static_cast<size_t>(ref.rows) * ref.cols);
    const auto& source = CellmapAccess::cells(*map);
    const bool sameSize = refSize == mapSize;
    for (uint32_t r = 0; r < map->rows; ++r) {
        for (uint32_t c = 0; c < map->cols; ++c) {
            const Cell& cell = source[static_cast<size_t>(r) * map->cols + c];
            if (cell.none())
                continue;
            int64_t col = int64_t(map->originX) + c;
            int64_t row = int64_t(map->originY) + r;
            if (!sameSize) {
                const double x = std::round(static_cast<double>(col) * mapSize / refSize);
                const double y = std::round(static_cast<double>(row) * mapSize / refSize);
                if (!(std::fabs(x) <= INT32_MAX) || !(std::fabs(y) <= INT32_MAX))
                    continue;
                col = static_cast<int64_t>(x);
                row = static_cast<int64_t>(y);
            }
            col -= ref.originX;
            row -= ref.originY;
            if (col < 0 || row < 0 || col >= int64_t(ref.cols) || row >= int64_t(ref.rows))
                continue;
            cells[static_cast<size_t>(row) * ref.cols + static_cast<size_t>(col)] |= cell;
        }
    }
    CellmapAccess::cells(*map) = std::move(cells);
    CellmapAccess::resolution(*map) = ref.resolution();
    map->rows = ref.rows;
    map->cols = ref.cols;
    map->originX = ref.originX;
    map->originY = ref.originY;
    CellmapAccess::labels(*map).clear();
    CellmapAccess::polar(*map).reset();
    return kSuccess;
}

}  // namespace Trell
