// The alive cells of maps as sorted lists, box queries on them, alive boxes, map centres and piece
// labelling, shared by the cellmap operations. Everything here costs the alive cells, not the box.
#include "TrellInternal.h"

#include <algorithm>
#include <numeric>

namespace Trell {

namespace {

// A table of row offsets is kept when it is no larger than this many times the cells.
constexpr uint64_t kRowTableFactor = 4;
constexpr uint64_t kRowTableFloor = 1024;
// A bitmap of the grid is kept when it has no more bits than this many per cell, or than a floor of
// 64 kilobytes: its bytes then stay within those of the cell list, or small.
constexpr uint64_t kBitsPerCell = 64;
constexpr uint64_t kBitsFloor = uint64_t(1) << 19;

// Union-find over indices, with path halving and union by index (the smaller index is the root), so
// that the root of a set is its first member.
class DisjointSets {
public:
    explicit DisjointSets(size_t count) : mParent(count) { std::iota(mParent.begin(), mParent.end(), size_t(0)); }

    size_t find(size_t i)
    {
        while (mParent[i] != i) {
            mParent[i] = mParent[mParent[i]];
            i = mParent[i];
        }
        return i;
    }

    void unite(size_t a, size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return;
        if (a < b)
            mParent[b] = a;
        else
            mParent[a] = b;
    }

private:
    std::vector<size_t> mParent;
};

}  // namespace

void Grid::normalise()
{
    const bool withCells = cells.size() == keys.size();
    if (std::is_sorted(keys.begin(), keys.end()) && std::adjacent_find(keys.begin(), keys.end()) == keys.end())
        return;
    if (!withCells) {
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        cells.clear();
        return;
    }
    // Cells of one key are ORed, so their order does not matter. Keys are sorted by radix when the grid
    // is small enough for its cells to be numbered row by row in 64 bits.
    std::vector<std::pair<uint64_t, uint64_t>> pairs(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        pairs[i] = {keys[i], cells[i].bits()};
    constexpr size_t kRadixFrom = 512;
    if (pairs.size() >= kRadixFrom && cols > 0) {
        constexpr unsigned kDigitBits = 11;
        constexpr uint64_t kDigitMask = (uint64_t(1) << kDigitBits) - 1;
        const uint64_t largest = uint64_t(rows) * cols;
        std::vector<uint64_t> number(pairs.size());
        for (size_t i = 0; i < pairs.size(); ++i)
            number[i] = uint64_t(keyRow(pairs[i].first)) * cols + keyCol(pairs[i].first);
        std::vector<std::pair<uint64_t, uint64_t>> sortedPairs(pairs.size());
        std::vector<uint64_t> sortedNumber(pairs.size());
        std::vector<size_t> counts(size_t(1) << kDigitBits);
        for (unsigned shift = 0; shift < 64 && (largest >> shift) != 0; shift += kDigitBits) {
            std::fill(counts.begin(), counts.end(), size_t(0));
            for (uint64_t value : number)
                ++counts[(value >> shift) & kDigitMask];
            size_t total = 0;
            for (size_t& count : counts) {
                const size_t here = count;
                count = total;
                total += here;
            }
            for (size_t i = 0; i < pairs.size(); ++i) {
                const size_t at = counts[(number[i] >> shift) & kDigitMask]++;
                sortedPairs[at] = pairs[i];
                sortedNumber[at] = number[i];
            }
            pairs.swap(sortedPairs);
            number.swap(sortedNumber);
        }
    } else {
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    keys.clear();
    cells.clear();
    for (const auto& pair : pairs) {
        if (!keys.empty() && keys.back() == pair.first) {
            cells.back() |= Cell(pair.second);
            continue;
        }
        keys.push_back(pair.first);
        cells.push_back(Cell(pair.second));
    }
}

Grid flaggedGridOf(const Cellmap& m, const Cell& flags, bool withCells)
{
    Grid grid;
    grid.rows = m.rows;
    grid.cols = m.cols;
    const auto& keys = CellmapAccess::keys(m);
    const auto& cells = CellmapAccess::cells(m);
    const auto& touched = CellmapAccess::touched(m);
    if (touched.empty() && withCells && flags == Cell(~uint64_t(0))) {
        // Every alive stored cell, as stored: copied whole, then the dead ones (cells killed in place) taken
        // out.
        grid.keys = keys;
        grid.cells.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(keys.size()));
        if (std::any_of(grid.cells.begin(), grid.cells.end(), [](const Cell& cell) { return cell.none(); })) {
            size_t kept = 0;
            for (size_t i = 0; i < grid.keys.size(); ++i) {
                if (grid.cells[i].none())
                    continue;
                grid.keys[kept] = grid.keys[i];
                grid.cells[kept] = grid.cells[i];
                ++kept;
            }
            grid.keys.resize(kept);
            grid.cells.resize(kept);
        }
        return grid;
    }
    grid.keys.reserve(keys.size());
    if (withCells)
        grid.cells.reserve(keys.size());
    // The touched cells are few and never among the stored keys: merged in key order.
    auto extra = touched.begin();
    const auto take = [&](uint64_t key, const Cell& cell) {
        if ((cell & flags).none())
            return;
        grid.keys.push_back(key);
        if (withCells)
            grid.cells.push_back(cell);
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        for (; extra != touched.end() && extra->first < keys[i]; ++extra)
            take(extra->first, extra->second);
        take(keys[i], cells[i]);
    }
    for (; extra != touched.end(); ++extra)
        take(extra->first, extra->second);
    return grid;
}

Grid gridOf(const Cellmap& m)
{
    return flaggedGridOf(m, Cell(~uint64_t(0)), true);
}

GridLookup::GridLookup(const Grid& grid) : mKeys(&grid.keys), mRows(grid.rows), mCols(grid.cols)
{
    const uint64_t words = (uint64_t(grid.cols) + 63) / 64;
    if (uint64_t(grid.rows) * words * 64 <= std::max(kBitsPerCell * grid.size(), kBitsFloor)) {
        mWordsPerRow = words;
        mBits.assign(static_cast<size_t>(grid.rows * words), 0);
        for (uint64_t key : grid.keys)
            mBits[keyRow(key) * words + keyCol(key) / 64] |= uint64_t(1) << (keyCol(key) % 64);
    }
    if (uint64_t(grid.rows) <= kRowTableFactor * grid.size() + kRowTableFloor) {
        mRowStart.assign(static_cast<size_t>(grid.rows) + 1, 0);
        for (uint64_t key : grid.keys)
            ++mRowStart[keyRow(key) + 1];
        for (uint32_t r = 0; r < grid.rows; ++r)
            mRowStart[r + 1] += mRowStart[r];
    }
}

void GridLookup::rowRange(uint32_t row, size_t& begin, size_t& end) const
{
    if (!mRowStart.empty()) {
        begin = mRowStart[row];
        end = mRowStart[row + 1];
        return;
    }
    const auto first = std::lower_bound(mKeys->begin(), mKeys->end(), cellKey(row, 0));
    const auto last = std::lower_bound(first, mKeys->end(), uint64_t(row + 1) << 32);
    begin = static_cast<size_t>(first - mKeys->begin());
    end = static_cast<size_t>(last - mKeys->begin());
}

int64_t GridLookup::find(int64_t row, int64_t col) const
{
    if (mKeys == nullptr || row < 0 || col < 0 || row >= mRows || col >= mCols)
        return -1;
    size_t begin = 0, end = 0;
    rowRange(static_cast<uint32_t>(row), begin, end);
    const uint64_t key = cellKey(static_cast<uint32_t>(row), static_cast<uint32_t>(col));
    const auto at = std::lower_bound(mKeys->begin() + begin, mKeys->begin() + end, key);
    if (at == mKeys->begin() + end || *at != key)
        return -1;
    return at - mKeys->begin();
}

bool GridLookup::any(int64_t r0, int64_t r1, int64_t c0, int64_t c1) const
{
    if (mKeys == nullptr)
        return false;
    r0 = std::max<int64_t>(r0, 0);
    c0 = std::max<int64_t>(c0, 0);
    r1 = std::min<int64_t>(r1, mRows - 1);
    c1 = std::min<int64_t>(c1, mCols - 1);
    if (r0 > r1 || c0 > c1)
        return false;
    if (!mBits.empty()) {
        for (int64_t r = r0; r <= r1; ++r) {
            const uint64_t* row = mBits.data() + static_cast<size_t>(r) * mWordsPerRow;
            for (int64_t w = c0 / 64; w <= c1 / 64; ++w) {
                uint64_t bits = row[w];
                if (w == c0 / 64)
                    bits &= ~uint64_t(0) << (c0 % 64);
                if (w == c1 / 64 && c1 % 64 != 63)
                    bits &= (uint64_t(1) << (c1 % 64 + 1)) - 1;
                if (bits != 0)
                    return true;
            }
        }
        return false;
    }
    for (int64_t r = r0; r <= r1; ++r) {
        size_t begin = 0, end = 0;
        rowRange(static_cast<uint32_t>(r), begin, end);
        if (begin == end)
            continue;
        const auto at = std::lower_bound(mKeys->begin() + begin, mKeys->begin() + end,
                                         cellKey(static_cast<uint32_t>(r), static_cast<uint32_t>(c0)));
        if (at != mKeys->begin() + end && keyCol(*at) <= c1)
            return true;
    }
    return false;
}

namespace {

// The first index from `from` on whose key is at least value: a galloping search, so that a step over a
// few keys costs a few comparisons, not a search of the whole list.
size_t firstAtLeast(const std::vector<uint64_t>& keys, size_t from, uint64_t value)
{
    size_t low = from;
    size_t step = 1;
    while (low + step < keys.size() && keys[low + step - 1] < value) {
        low += step;
        step *= 2;
    }
    const size_t high = std::min(keys.size(), low + step);
    return static_cast<size_t>(std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(low),
                                                keys.begin() + static_cast<std::ptrdiff_t>(high), value) -
                               keys.begin());
}

// The first index before `to` (to > 0) whose key is at least value, for a value no larger than the key at
// to - 1: the same search, backwards.
size_t firstAtLeastBefore(const std::vector<uint64_t>& keys, size_t to, uint64_t value)
{
    size_t high = to;
    size_t step = 1;
    while (high >= step && keys[high - step] >= value) {
        high -= step;
        step *= 2;
    }
    const size_t low = high >= step ? high - step : 0;
    return static_cast<size_t>(std::lower_bound(keys.begin() + static_cast<std::ptrdiff_t>(low),
                                                keys.begin() + static_cast<std::ptrdiff_t>(high), value) -
                               keys.begin());
}

// One past the last index of the cells of the row that holds cell i of the keys.
size_t rowEnd(const std::vector<uint64_t>& keys, size_t i)
{
    return firstAtLeast(keys, i, (uint64_t(keyRow(keys[i])) + 1) << 32);
}

// The first index of the cells of the row that holds cell i - 1 of the keys (i > 0).
size_t rowBegin(const std::vector<uint64_t>& keys, size_t i)
{
    return firstAtLeastBefore(keys, i, uint64_t(keyRow(keys[i - 1])) << 32);
}

}  // namespace

bool everyImageNear(const Grid& grid, const Grid& target, bool flipRows, bool flipCols, int64_t dr, int64_t dc,
                    int64_t reach)
{
    if (grid.empty())
        return true;
    if (target.empty() || reach < 0)
        return false;
    const std::vector<uint64_t>& own = grid.keys;
    const std::vector<uint64_t>& keys = target.keys;
    // A cursor per target row within reach; each moves forward only, as the images of a row's cells come
    // in ascending columns.
    struct Cursor {
        size_t at;
        size_t end;
    };
    std::vector<Cursor> cursors;
    // The source rows are taken so that their images come in ascending rows (in reverse when flipped), so
    // the first target cell within reach only moves forward too.
    size_t firstTarget = 0;
    size_t taken = 0;
    while (taken < own.size()) {
        size_t begin = 0, end = 0;
        if (flipRows) {
            end = own.size() - taken;
            begin = rowBegin(own, end);
        } else {
            begin = taken;
            end = rowEnd(own, begin);
        }
        taken += end - begin;
        const int64_t sourceRow = keyRow(own[begin]);
        const int64_t row = (flipRows ? int64_t(grid.rows) - 1 - sourceRow : sourceRow) + dr;
        // The box within reach, clamped to the target's frame.
        const int64_t lowRow = std::max<int64_t>(row - reach, 0);
        const int64_t highRow = std::min<int64_t>(row + reach, int64_t(target.rows) - 1);
        if (lowRow > highRow)
            return false;
        firstTarget = firstAtLeast(keys, firstTarget, uint64_t(lowRow) << 32);
        cursors.clear();
        for (size_t t = firstTarget; t < keys.size() && int64_t(keyRow(keys[t])) <= highRow;) {
            const size_t rowStop = rowEnd(keys, t);
            cursors.push_back(Cursor{t, rowStop});
            t = rowStop;
        }
        if (cursors.empty())
            return false;
        for (size_t n = 0; n < end - begin; ++n) {
            const size_t i = flipCols ? end - 1 - n : begin + n;
            const int64_t col = (flipCols ? int64_t(grid.cols) - 1 - keyCol(own[i]) : keyCol(own[i])) + dc;
            const int64_t lowCol = std::max<int64_t>(col - reach, 0);
            const int64_t highCol = std::min<int64_t>(col + reach, int64_t(target.cols) - 1);
            bool near = false;
            for (Cursor& cursor : cursors) {
                while (cursor.at < cursor.end && int64_t(keyCol(keys[cursor.at])) < lowCol)
                    ++cursor.at;
                if (cursor.at < cursor.end && int64_t(keyCol(keys[cursor.at])) <= highCol) {
                    near = true;
                    break;
                }
            }
            if (!near)
                return false;
        }
    }
    return true;
}

bool everyImageNear(const Grid& grid, const Grid& target, const GridLookup& lookup, bool flipRows, bool flipCols,
                    int64_t dr, int64_t dc, int64_t reach)
{
    if (!lookup.hasBits())
        return everyImageNear(grid, target, flipRows, flipCols, dr, dc, reach);
    for (uint64_t key : grid.keys) {
        const int64_t r = (flipRows ? int64_t(grid.rows) - 1 - keyRow(key) : int64_t(keyRow(key))) + dr;
        const int64_t c = (flipCols ? int64_t(grid.cols) - 1 - keyCol(key) : int64_t(keyCol(key))) + dc;
        if (!lookup.any(r - reach, r + reach, c - reach, c + reach))
            return false;
    }
    return true;
}

AliveBox aliveBox(const Grid& grid)
{
    AliveBox box;
    if (grid.empty())
        return box;
    box.empty = false;
    box.r0 = keyRow(grid.keys.front());
    box.r1 = keyRow(grid.keys.back());
    box.c0 = keyCol(grid.keys.front());
    box.c1 = box.c0;
    for (uint64_t key : grid.keys) {
        box.c0 = std::min(box.c0, keyCol(key));
        box.c1 = std::max(box.c1, keyCol(key));
    }
    return box;
}

Grid cropped(const Grid& grid, const AliveBox& box)
{
    Grid out;
    out.rows = box.rows();
    out.cols = box.cols();
    out.keys.reserve(grid.size());
    for (uint64_t key : grid.keys)
        out.keys.push_back(cellKey(keyRow(key) - box.r0, keyCol(key) - box.c0));
    out.cells = grid.cells;
    return out;
}

CentreIndex boxCentre(uint32_t rows, uint32_t cols)
{
    return CentreIndex{(static_cast<double>(cols) - 1.0) / 2.0, (static_cast<double>(rows) - 1.0) / 2.0};
}

bool halfTurnSymmetric(const Grid& grid)
{
    const GridLookup lookup(grid);
    return everyImageNear(grid, grid, lookup, true, true, 0, 0, 1);
}

CentreIndex enclosedCentroid(const Grid& grid)
{
    // The dead cells of each row that holds alive cells form runs between them; a run that reaches
    // past the first or the last column, lies in the first or the last row, or lies next to a row
    // without alive cells is joined to the outside, and so is every run that shares a column with
    // such a run in the row above or below. Rows without alive cells are outside as a whole.
    struct Run {
        uint32_t row;
        int64_t from;  // first column (-1 for the border beyond column 0)
        int64_t to;    // last column (cols for the border beyond the last column)
    };
    std::vector<Run> runs;
    std::vector<size_t> rowFirstRun;  // per row holding cells: index of its first run
    std::vector<uint32_t> rowsHeld;
    const int64_t cols = grid.cols;
    size_t i = 0;
    while (i < grid.size()) {
        const uint32_t row = keyRow(grid.keys[i]);
        rowsHeld.push_back(row);
        rowFirstRun.push_back(runs.size());
        bool first = true;
        int64_t previous = 0;
        for (; i < grid.size() && keyRow(grid.keys[i]) == row; ++i) {
            const int64_t col = keyCol(grid.keys[i]);
            if (first)
                runs.push_back(Run{row, -1, col - 1});
            else if (col > previous + 1)
                runs.push_back(Run{row, previous + 1, col - 1});
            previous = col;
            first = false;
        }
        runs.push_back(Run{row, previous + 1, cols});
    }
    rowFirstRun.push_back(runs.size());

    std::vector<uint8_t> outside(runs.size(), 0);
    std::vector<size_t> stack;
    const auto mark = [&](size_t k) {
        if (!outside[k]) {
            outside[k] = 1;
            stack.push_back(k);
        }
    };
    for (size_t h = 0; h < rowsHeld.size(); ++h) {
        const uint32_t row = rowsHeld[h];
        const bool edgeRow = row == 0 || row + 1 == grid.rows;
        const bool openAbove = h == 0 || rowsHeld[h - 1] + 1 != row;
        const bool openBelow = h + 1 == rowsHeld.size() || rowsHeld[h + 1] != row + 1;
        for (size_t k = rowFirstRun[h]; k < rowFirstRun[h + 1]; ++k)
            if (edgeRow || openAbove || openBelow || runs[k].from < 0 || runs[k].to >= cols)
                mark(k);
    }
    // Runs sharing a column with a run of the neighbouring held row, found by walking both rows.
    std::vector<std::vector<size_t>> touching(runs.size());
    for (size_t h = 0; h + 1 < rowsHeld.size(); ++h) {
        if (rowsHeld[h] + 1 != rowsHeld[h + 1])
            continue;
        size_t a = rowFirstRun[h], b = rowFirstRun[h + 1];
        const size_t aEnd = rowFirstRun[h + 1], bEnd = rowFirstRun[h + 2];
        while (a < aEnd && b < bEnd) {
            if (std::max(runs[a].from, runs[b].from) <= std::min(runs[a].to, runs[b].to)) {
                touching[a].push_back(b);
                touching[b].push_back(a);
            }
            if (runs[a].to < runs[b].to)
                ++a;
            else
                ++b;
        }
    }
    while (!stack.empty()) {
        const size_t k = stack.back();
        stack.pop_back();
        for (size_t j : touching[k])
            mark(j);
    }

    // Exact integer sums, as a cell-by-cell sum in doubles is exact too for maps of this size.
    unsigned __int128 sumCol = 0, sumRow = 0;
    uint64_t count = 0;
    for (uint64_t key : grid.keys) {
        sumCol += keyCol(key);
        sumRow += keyRow(key);
        ++count;
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        if (outside[k] || runs[k].from > runs[k].to)
            continue;
        const uint64_t n = static_cast<uint64_t>(runs[k].to - runs[k].from + 1);
        sumCol += static_cast<unsigned __int128>(runs[k].from + runs[k].to) * n / 2;
        sumRow += static_cast<unsigned __int128>(runs[k].row) * n;
        count += n;
    }
    if (count == 0)
        return boxCentre(grid.rows, grid.cols);
    return CentreIndex{static_cast<double>(sumCol) / static_cast<double>(count),
                       static_cast<double>(sumRow) / static_cast<double>(count)};
}

CentreIndex mapCentre(const Grid& grid)
{
    return halfTurnSymmetric(grid) ? boxCentre(grid.rows, grid.cols) : enclosedCentroid(grid);
}

int32_t labelPieces(const Grid& grid, bool cyclicColumns, std::vector<int32_t>& labels)
{
    const size_t n = grid.size();
    labels.assign(n, -1);
    if (n == 0)
        return 0;
    const GridLookup lookup(grid);
    DisjointSets sets(n);
    const int64_t cols = grid.cols;
    // Each pair of neighbours is met once, from the cell of the pair that comes first in row-major
    // order (across the seam of cyclic columns, from either side: uniting twice is harmless).
    const int64_t offsets[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (size_t i = 0; i < n; ++i) {
        const int64_t r = keyRow(grid.keys[i]);
        const int64_t c = keyCol(grid.keys[i]);
        for (const auto& offset : offsets) {
            int64_t nc = c + offset[1];
            if (cyclicColumns)
                nc = ((nc % cols) + cols) % cols;
            const int64_t j = lookup.find(r + offset[0], nc);
            if (j >= 0)
                sets.unite(i, static_cast<size_t>(j));
        }
    }
    // The root of a set is its first cell in row-major order: labels follow the roots in order.
    int32_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t root = sets.find(i);
        if (root == i)
            labels[i] = count++;
        else
            labels[i] = labels[root];
    }
    return count;
}

}  // namespace Trell
