// Shape comparison, mirror symmetry, transposition and the alignment of one map with another.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vemo/trell/CellmapUtils.h"

#include "TrellInternal.h"

namespace Trell {

namespace {

// The alive box and the alive count of a map, read from its storage without copying it.
AliveBox aliveBoxOf(const Cellmap& m, uint64_t& alive)
{
    AliveBox box;
    alive = 0;
    const auto note = [&](uint64_t key, const Cell& cell) {
        if (cell.none())
            return;
        const uint32_t r = keyRow(key), c = keyCol(key);
        if (box.empty) {
            box = AliveBox{false, r, r, c, c};
        } else {
            box.r0 = std::min(box.r0, r);
            box.r1 = std::max(box.r1, r);
            box.c0 = std::min(box.c0, c);
            box.c1 = std::max(box.c1, c);
        }
        ++alive;
    };
    const auto& keys = CellmapAccess::keys(m);
    const auto& cells = CellmapAccess::cells(m);
    for (size_t i = 0; i < keys.size(); ++i)
        note(keys[i], cells[i]);
    for (const auto& touched : CellmapAccess::touched(m))
        note(touched.first, touched.second);
    return box;
}

// One of the eight orientations of a grid (identity, mirrors, quarter turns); cells are left out.
Grid orient(const Grid& grid, int orientation)
{
    const bool swap = orientation >= 4;
    Grid result;
    result.rows = swap ? grid.cols : grid.rows;
    result.cols = swap ? grid.rows : grid.cols;
    result.keys.reserve(grid.size());
    for (uint64_t key : grid.keys) {
        uint32_t nr = swap ? keyCol(key) : keyRow(key);
        uint32_t nc = swap ? keyRow(key) : keyCol(key);
        if (orientation & 1)
            nc = result.cols - 1 - nc;
        if (orientation & 2)
            nr = result.rows - 1 - nr;
        result.keys.push_back(cellKey(nr, nc));
    }
    std::sort(result.keys.begin(), result.keys.end());
    return result;
}

// Every cell of the list, moved by (dr, dc), has an alive cell of the other grid within one cell.
bool covered(const Grid& cells, const Grid& other, const GridLookup& lookup, int64_t dr, int64_t dc)
{
    return everyImageNear(cells, other, lookup, false, false, dr, dc, 1);
}

// Whether every alive cell mirrored about the middle of the box has an alive cell at (exact) or
// within one cell of (tolerant) its mirror image.
bool mirrorHolds(const Grid& grid, const GridLookup& lookup, bool aboutRow, bool exact)
{
    return everyImageNear(grid, grid, lookup, aboutRow, !aboutRow, 0, 0, exact ? 0 : 1);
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
    const CentreIndex centre = mapCentre(gridOf(m));
    x = (static_cast<double>(m.originX) + centre.col) * cellSize;
    y = (static_cast<double>(m.originY) + centre.row) * cellSize;
}

bool fitsInt32(int64_t v)
{
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Cells within one cell of a cell, itself included.
constexpr uint64_t kNeighbourhood = 9;

// Transposing sorts the cells by column with a table of the columns when the columns are at most this
// many a cell (plus the floor), so that the table never costs much more than the cells do.
constexpr uint64_t kCountingColumnsPerCell = 4;
constexpr uint64_t kCountingFloor = 1024;

}  // namespace

Status CellmapUtils::isSame(const std::shared_ptr<Cellmap>& a, const std::shared_ptr<Cellmap>& b, bool& same,
                            bool allowRotation)
{
    same = false;
    if (!a || !b || !CellmapAccess::consistent(*a) || !CellmapAccess::consistent(*b))
        return kInvalidInput;
    uint64_t aliveA = 0, aliveB = 0;
    const AliveBox boxA = aliveBoxOf(*a, aliveA);
    const AliveBox boxB = aliveBoxOf(*b, aliveB);
    if (boxA.empty || boxB.empty) {
        same = boxA.empty && boxB.empty;
        return kSuccess;
    }
    // Cheap tests first, before any list is built: the counts of rows and columns, in one of the
    // orientations tried, differ by one at most; and the alive counts cannot differ more than a
    // cell's neighbourhood allows, since every cell of one lies within one cell of the other.
    const auto within = [](uint32_t x, uint32_t y) { return std::llabs(int64_t(x) - int64_t(y)) <= 1; };
    const bool upright = within(boxA.rows(), boxB.rows()) && within(boxA.cols(), boxB.cols());
    const bool turned = allowRotation && within(boxA.rows(), boxB.cols()) && within(boxA.cols(), boxB.rows());
    if (!upright && !turned)
        return kSuccess;
    if (aliveA > kNeighbourhood * aliveB || aliveB > kNeighbourhood * aliveA)
        return kSuccess;

    // Both shapes are compared from the lower-left corners of their alive boxes.
    const Grid gridA = cropped(flaggedGridOf(*a, Cell(~uint64_t(0)), false), boxA);
    const Grid gridB = cropped(flaggedGridOf(*b, Cell(~uint64_t(0)), false), boxB);
    const GridLookup lookupA(gridA);

    const int orientations = allowRotation ? 8 : 1;
    for (int orientation = 0; orientation < orientations; ++orientation) {
        const uint32_t rowsB = orientation >= 4 ? gridB.cols : gridB.rows;
        const uint32_t colsB = orientation >= 4 ? gridB.rows : gridB.cols;
        if (std::llabs(int64_t(rowsB) - int64_t(boxA.rows())) > 1 ||
            std::llabs(int64_t(colsB) - int64_t(boxA.cols())) > 1)
            continue;
        const Grid oriented = orientation == 0 ? gridB : orient(gridB, orientation);
        const GridLookup lookupB(oriented);
        // b's cell (r, c) is laid onto a's cell (r + dr, c + dc).
        for (int64_t dr = -1; dr <= 1; ++dr) {
            for (int64_t dc = -1; dc <= 1; ++dc) {
                if (covered(gridA, oriented, lookupB, -dr, -dc) && covered(oriented, gridA, lookupA, dr, dc)) {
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
    const Grid grid = gridOf(*map);
    const AliveBox box = aliveBox(grid);
    if (box.empty)
        return kNotFound;
    // The axes are the middles of the alive box, so a dead border does not shift them.
    const Grid inBox = cropped(grid, box);
    const GridLookup lookup(inBox);
    const bool aboutRow = mirrorHolds(inBox, lookup, true, exact);
    const bool aboutCol = mirrorHolds(inBox, lookup, false, exact);
    mask = static_cast<unsigned char>((aboutRow ? 1 : 0) | (aboutCol ? 2 : 0));
    if (mask == 0)
        return kSuccess;

    // Mirrored row by row in an order that keeps the keys sorted: the rows in reverse about a
    // horizontal axis, each row's cells in reverse about a vertical one.
    Grid mirrored;
    mirrored.rows = map->rows;
    mirrored.cols = map->cols;
    mirrored.keys.reserve(grid.size());
    mirrored.cells.reserve(grid.size());
    std::vector<size_t> rowStarts;
    for (size_t i = 0; i < grid.size(); ++i)
        if (i == 0 || keyRow(grid.keys[i]) != keyRow(grid.keys[i - 1]))
            rowStarts.push_back(i);
    rowStarts.push_back(grid.size());
    const size_t rowCount = rowStarts.size() - 1;
    for (size_t n = 0; n < rowCount; ++n) {
        const size_t k = aboutRow ? rowCount - 1 - n : n;
        for (size_t m = rowStarts[k]; m < rowStarts[k + 1]; ++m) {
            const size_t i = aboutRow ? m : rowStarts[k + 1] - 1 - (m - rowStarts[k]);
            const uint32_t r = keyRow(grid.keys[i]), c = keyCol(grid.keys[i]);
            const uint32_t mr = aboutRow ? box.r0 + box.r1 - r : r;
            const uint32_t mc = aboutRow ? c : box.c0 + box.c1 - c;
            mirrored.keys.push_back(cellKey(mr, mc));
            mirrored.cells.push_back(grid.cells[i]);
        }
    }
    out = CellmapAccess::make(map->resolution(), std::move(mirrored), map->originX, map->originY);
    return kSuccess;
}

Status CellmapUtils::transpose(const std::shared_ptr<Cellmap>& input, std::shared_ptr<Cellmap>& out)
{
    const std::shared_ptr<Cellmap> in = input;  // out may be the very pointer handed in
    out.reset();
    if (!in || !CellmapAccess::consistent(*in))
        return kInvalidInput;
    const Cellmap& map = *in;
    Grid grid = gridOf(map);
    Grid swapped;
    swapped.rows = map.cols;
    swapped.cols = map.rows;
    const bool inFrame =
        std::all_of(grid.keys.begin(), grid.keys.end(), [&map](uint64_t key) { return keyCol(key) < map.cols; });
    if (inFrame && grid.cells.size() == grid.size() &&
        uint64_t(map.cols) <= kCountingColumnsPerCell * grid.size() + kCountingFloor) {
        // The grid's cells are distinct and in row-major order: sorted by column with a counting sort, the
        // cells of each column keep their row order, which is the row-major order of the turned map.
        std::vector<uint32_t> start(size_t(map.cols) + 1, 0);
        for (uint64_t key : grid.keys)
            ++start[keyCol(key) + 1];
        for (size_t c = 0; c < map.cols; ++c)
            start[c + 1] += start[c];
        swapped.keys.resize(grid.size());
        swapped.cells.resize(grid.size());
        for (size_t i = 0; i < grid.size(); ++i) {
            const uint32_t at = start[keyCol(grid.keys[i])]++;
            swapped.keys[at] = cellKey(keyCol(grid.keys[i]), keyRow(grid.keys[i]));
            swapped.cells[at] = grid.cells[i];
        }
    } else {
        swapped.keys.reserve(grid.size());
        for (uint64_t key : grid.keys)
            swapped.keys.push_back(cellKey(keyCol(key), keyRow(key)));
        swapped.cells = std::move(grid.cells);
        swapped.normalise();
    }
    out = CellmapAccess::make(map.resolution(), std::move(swapped), map.originY, map.originX);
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
    const Grid source = gridOf(*map);
    Grid moved;
    moved.rows = ref.rows;
    moved.cols = ref.cols;
    moved.keys.reserve(source.size());
    moved.cells.reserve(source.size());
    const bool sameSize = refSize == mapSize;
    for (size_t i = 0; i < source.size(); ++i) {
        int64_t col = int64_t(map->originX) + keyCol(source.keys[i]);
        int64_t row = int64_t(map->originY) + keyRow(source.keys[i]);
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
        moved.keys.push_back(cellKey(static_cast<uint32_t>(row), static_cast<uint32_t>(col)));
        moved.cells.push_back(source.cells[i]);
    }
    moved.normalise();
    CellmapAccess::assign(*map, std::move(moved));
    CellmapAccess::resolution(*map) = ref.resolution();
    map->originX = ref.originX;
    map->originY = ref.originY;
    CellmapAccess::polar(*map).reset();
    return kSuccess;
}

}  // namespace Trell
