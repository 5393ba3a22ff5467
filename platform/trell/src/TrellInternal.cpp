// Box queries, alive boxes and piece labelling shared by the cellmap operations.
#include "TrellInternal.h"

#include <algorithm>

namespace Trell {

BoxCounter::BoxCounter(uint32_t rows, uint32_t cols, const std::vector<uint8_t>& alive)
    : mRows(rows),
      mCols(cols),
      mSum((static_cast<size_t>(rows) + 1) * (static_cast<size_t>(cols) + 1), 0)
{
    const size_t stride = static_cast<size_t>(cols) + 1;
    for (uint32_t r = 0; r < rows; ++r) {
        uint32_t rowSum = 0;
        for (uint32_t c = 0; c < cols; ++c) {
            rowSum += alive[static_cast<size_t>(r) * cols + c] ? 1u : 0u;
            mSum[(r + 1) * stride + c + 1] = mSum[r * stride + c + 1] + rowSum;
        }
    }
}

bool BoxCounter::any(int64_t r0, int64_t r1, int64_t c0, int64_t c1) const
{
    r0 = std::max<int64_t>(r0, 0);
    c0 = std::max<int64_t>(c0, 0);
    r1 = std::min<int64_t>(r1, mRows - 1);
    c1 = std::min<int64_t>(c1, mCols - 1);
    if (r0 > r1 || c0 > c1)
        return false;
    const int64_t stride = mCols + 1;
    const int64_t total = static_cast<int64_t>(mSum[(r1 + 1) * stride + c1 + 1]) - mSum[r0 * stride + c1 + 1] -
                          mSum[(r1 + 1) * stride + c0] + mSum[r0 * stride + c0];
    return total > 0;
}

AliveBox aliveBox(const Cellmap& m)
{
    // Scanned inwards from the four sides, so that a tight map (a piece) costs its sides only.
    AliveBox box;
    const auto& cells = CellmapAccess::cells(m);
    const auto alive = [&](uint32_t r, uint32_t c) { return cells[static_cast<size_t>(r) * m.cols + c].any(); };
    const auto rowAlive = [&](uint32_t r) {
        for (uint32_t c = 0; c < m.cols; ++c)
            if (alive(r, c))
                return true;
        return false;
    };
    uint32_t r0 = 0;
    while (r0 < m.rows && !rowAlive(r0))
        ++r0;
    if (r0 == m.rows)
        return box;
    uint32_t r1 = m.rows - 1;
    while (!rowAlive(r1))
        --r1;
    const auto colAlive = [&](uint32_t c) {
        for (uint32_t r = r0; r <= r1; ++r)
            if (alive(r, c))
                return true;
        return false;
    };
    uint32_t c0 = 0;
    while (!colAlive(c0))
        ++c0;
    uint32_t c1 = m.cols - 1;
    while (!colAlive(c1))
        --c1;
    return AliveBox{false, r0, r1, c0, c1};
}

std::vector<uint8_t> occupancy(const Cellmap& m, const AliveBox& box)
{
    std::vector<uint8_t> grid(static_cast<size_t>(box.rows()) * box.cols(), 0);
    const auto& cells = CellmapAccess::cells(m);
    for (uint32_t r = 0; r < box.rows(); ++r)
        for (uint32_t c = 0; c < box.cols(); ++c)
            grid[static_cast<size_t>(r) * box.cols() + c] =
                cells[static_cast<size_t>(r + box.r0) * m.cols + c + box.c0].any() ? 1 : 0;
    return grid;
}

CentreIndex boxCentre(const Cellmap& m)
{
    return CentreIndex{(static_cast<double>(m.cols) - 1.0) / 2.0, (static_cast<double>(m.rows) - 1.0) / 2.0};
}

bool halfTurnSymmetric(const Cellmap& m)
{
    const auto& cells = CellmapAccess::cells(m);
    std::vector<uint8_t> grid(cells.size(), 0);
    for (size_t i = 0; i < cells.size(); ++i)
        grid[i] = cells[i].any() ? 1 : 0;
    const BoxCounter counter(m.rows, m.cols, grid);
    for (uint32_t r = 0; r < m.rows; ++r) {
        for (uint32_t c = 0; c < m.cols; ++c) {
            if (!grid[static_cast<size_t>(r) * m.cols + c])
                continue;
            const int64_t tr = int64_t(m.rows) - 1 - r;
            const int64_t tc = int64_t(m.cols) - 1 - c;
            if (!counter.any(tr - 1, tr + 1, tc - 1, tc + 1))
                return false;
        }
    }
    return true;
}

CentreIndex enclosedCentroid(const Cellmap& m)
{
    // Dead cells joined to the outside, found on the map with a dead border of one cell.
    const size_t rows = static_cast<size_t>(m.rows) + 2;
    const size_t cols = static_cast<size_t>(m.cols) + 2;
    const auto& cells = CellmapAccess::cells(m);
    const auto alive = [&](size_t r, size_t c) {
        return r >= 1 && c >= 1 && r <= m.rows && c <= m.cols && cells[(r - 1) * m.cols + (c - 1)].any();
    };
    std::vector<uint8_t> outside(rows * cols, 0);
    std::vector<size_t> stack{0};
    outside[0] = 1;
    while (!stack.empty()) {
        const size_t k = stack.back();
        stack.pop_back();
        const size_t r = k / cols, c = k % cols;
        const size_t next[4][2] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
        for (const auto& n : next) {
            // Unsigned wrap below zero lands beyond the last row or column.
            if (n[0] >= rows || n[1] >= cols)
                continue;
            const size_t j = n[0] * cols + n[1];
            if (outside[j] || alive(n[0], n[1]))
                continue;
            outside[j] = 1;
            stack.push_back(j);
        }
    }
    double sumCol = 0.0, sumRow = 0.0;
    size_t count = 0;
    for (uint32_t r = 0; r < m.rows; ++r) {
        for (uint32_t c = 0; c < m.cols; ++c) {
            if (outside[(static_cast<size_t>(r) + 1) * cols + c + 1])
                continue;
            sumCol += c;
            sumRow += r;
            ++count;
        }
    }
    if (count == 0)
        return boxCentre(m);
    return CentreIndex{sumCol / static_cast<double>(count), sumRow / static_cast<double>(count)};
}

CentreIndex mapCentre(const Cellmap& m)
{
    return halfTurnSymmetric(m) ? boxCentre(m) : enclosedCentroid(m);
}

int32_t labelPieces(uint32_t rows, uint32_t cols, const std::vector<uint8_t>& alive, bool cyclicColumns,
                    std::vector<int32_t>& labels)
{
    const size_t n = static_cast<size_t>(rows) * cols;
    labels.assign(n, -1);
    int32_t count = 0;
    std::vector<size_t> stack;
    for (size_t seed = 0; seed < n; ++seed) {
        if (!alive[seed] || labels[seed] >= 0)
            continue;
        const int32_t label = count++;
        labels[seed] = label;
        stack.push_back(seed);
        while (!stack.empty()) {
            const size_t k = stack.back();
            stack.pop_back();
            const int64_t r = static_cast<int64_t>(k / cols);
            const int64_t c = static_cast<int64_t>(k % cols);
            for (int64_t dr = -1; dr <= 1; ++dr) {
                const int64_t nr = r + dr;
                if (nr < 0 || nr >= rows)
                    continue;
                for (int64_t dc = -1; dc <= 1; ++dc) {
                    int64_t nc = c + dc;
                    if (cyclicColumns)
                        nc = (nc + cols) % cols;
                    else if (nc < 0 || nc >= cols)
                        continue;
                    const size_t j = static_cast<size_t>(nr) * cols + static_cast<size_t>(nc);
                    if (alive[j] && labels[j] < 0) {
                        labels[j] = label;
                        stack.push_back(j);
                    }
                }
            }
        }
    }
    return count;
}

}  // namespace Trell
