// Collecting the cells of a raster one at a time, merging cells of one raster cell as they come.
#include "vemo/trell/CellmapBuilder.h"

#include <algorithm>
#include <cmath>

#include "TrellInternal.h"

namespace Trell {

namespace {

// Entries are merged once the unmerged tail is as long as the merged head, and never for fewer
// than this many: the memory held stays within twice the distinct cells plus this.
constexpr size_t kMergeFloor = 4096;

// Key of a signed raster index in row-major order: offsetting by 2^31 keeps the order of signed values.
uint64_t signedKey(int64_t row, int64_t col)
{
    return (uint64_t(uint32_t(row + (int64_t(1) << 31))) << 32) | uint64_t(uint32_t(col + (int64_t(1) << 31)));
}
int64_t signedRow(uint64_t key)
{
    return int64_t(key >> 32) - (int64_t(1) << 31);
}
int64_t signedCol(uint64_t key)
{
    return int64_t(key & 0xffffffffu) - (int64_t(1) << 31);
}

}  // namespace

CellmapBuilder::CellmapBuilder(const Resolution& resolution)
    : mResolution(resolution),
      mUsable(validCellSize(resolution.cellSize))
{}

bool CellmapBuilder::add(double x, double y, const Cell& flags)
{
    if (!mUsable || flags.none())
        return false;
    int64_t col = 0, row = 0;
    if (!rasterIndex(x, mResolution.cellSize, col) || !rasterIndex(y, mResolution.cellSize, row))
        return false;
    return addIndex(col, row, flags);
}

bool CellmapBuilder::addIndex(int64_t col, int64_t row, const Cell& flags)
{
    const int64_t limit = static_cast<int64_t>(kMaxIndex);
    if (flags.none() || col < -limit || col > limit || row < -limit || row > limit)
        return false;
    const uint64_t key = signedKey(row, col);
    // Runs of one cell (neighbouring samples of a curve) are merged on the spot.
    if (mEntries.size() > mMerged && mEntries.back().first == key) {
        mEntries.back().second |= flags;
        return true;
    }
    mEntries.emplace_back(key, flags);
    if (mEntries.size() - mMerged >= std::max(kMergeFloor, mMerged))
        merge();
    return true;
}

void CellmapBuilder::merge()
{
    const auto byKey = [](const std::pair<uint64_t, Cell>& a, const std::pair<uint64_t, Cell>& b) {
        return a.first < b.first;
    };
    const auto tail = mEntries.begin() + static_cast<std::ptrdiff_t>(mMerged);
    // Cells added in order (a map read cell by cell) need no sorting.
    const bool inOrder = std::is_sorted(tail, mEntries.end(), byKey) &&
                         (mMerged == 0 || tail == mEntries.end() || (tail - 1)->first < tail->first);
    if (!inOrder) {
        std::sort(tail, mEntries.end(), byKey);
        std::inplace_merge(mEntries.begin(), tail, mEntries.end(), byKey);
    }
    size_t out = 0;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (out > 0 && mEntries[out - 1].first == mEntries[i].first)
            mEntries[out - 1].second |= mEntries[i].second;
        else
            mEntries[out++] = mEntries[i];
    }
    mEntries.resize(out);
    mMerged = out;
}

std::shared_ptr<Cellmap> CellmapBuilder::build(const Cell& keep)
{
    merge();
    std::vector<std::pair<uint64_t, Cell>> entries;
    entries.swap(mEntries);
    mMerged = 0;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&keep](const std::pair<uint64_t, Cell>& e) { return (e.second & keep).none(); }),
                  entries.end());
    if (entries.empty())
        return nullptr;
    const int64_t minRow = signedRow(entries.front().first);
    const int64_t maxRow = signedRow(entries.back().first);
    int64_t minCol = signedCol(entries.front().first);
    int64_t maxCol = minCol;
    for (const auto& entry : entries) {
        minCol = std::min(minCol, signedCol(entry.first));
        maxCol = std::max(maxCol, signedCol(entry.first));
    }
    Grid grid;
    grid.rows = static_cast<uint32_t>(maxRow - minRow + 1);
    grid.cols = static_cast<uint32_t>(maxCol - minCol + 1);
    grid.keys.reserve(entries.size());
    grid.cells.reserve(entries.size());
    for (const auto& entry : entries) {
        grid.keys.push_back(cellKey(static_cast<uint32_t>(signedRow(entry.first) - minRow),
                                    static_cast<uint32_t>(signedCol(entry.first) - minCol)));
        grid.cells.push_back(entry.second);
    }
    entries.clear();
    entries.shrink_to_fit();
    return CellmapAccess::make(mResolution, std::move(grid), static_cast<int32_t>(minCol),
                               static_cast<int32_t>(minRow));
}

void CellmapBuilder::clear()
{
    mEntries.clear();
    mMerged = 0;
}

}  // namespace Trell
