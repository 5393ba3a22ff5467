// Loops from raster pieces, groups of congruent loops and loop symmetry.
#include "vemo/analysis/LoopCellmapUtils.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

// How far from a point's raster cell the point test can find a cell of a map: one cell of clamping at the
// map's border plus the ring of neighbours.
constexpr int64_t kTestReach = 2;

bool fitsIndex(int64_t value)
{
    return value >= INT32_MIN && value <= INT32_MAX;
}

uint64_t indexKey(int64_t row, int64_t col)
{
    return (uint64_t(uint32_t(int32_t(row)) ^ 0x80000000u) << 32) | uint64_t(uint32_t(int32_t(col)) ^ 0x80000000u);
}

// Which loop cellmaps have an alive cell at each raster index, so that a point is tested only against the
// maps that can hold it rather than against every map. Raster indices are those of the point test: the
// map's origin plus the row or column. Sorted (index, map) pairs, so that it costs a few words per cell.
class LoopCellmapIndex {
public:
    explicit LoopCellmapIndex(double cellSize) : mCellSize(cellSize) {}

    // Adds the maps of the list that take, then keeps the index sorted.
    template <class Take>
    void addAll(const LoopCellmaps& maps, Take&& take)
    {
        for (std::size_t i = 0; i < maps.size(); ++i) {
            if (maps[i] && take(i)) {
                append(static_cast<uint32_t>(i), *maps[i], mCells);
            }
        }
        sortByKey(mCells);
    }

    // A map added later (a point loop's): kept apart, since the sorted list is not rebuilt.
    void addLate(uint32_t mapIndex, const Trell::Cellmap& map)
    {
        std::vector<std::pair<uint64_t, uint32_t>> cells;
        append(mapIndex, map, cells);
        for (const auto& cell : cells) {
            mLate.emplace(cell.first, cell.second);
        }
    }

    // The maps that may hold a point tested at the position, in ascending index.
    void candidates(const KrGePoint3d& position, std::vector<uint32_t>& found) const
    {
        found.clear();
        int32_t col = 0;
        int32_t row = 0;
        if (!cellIndexOf(position.x, mCellSize, col) || !cellIndexOf(position.y, mCellSize, row)) {
            return;
        }
        for (int64_t r = int64_t(row) - kTestReach; r <= int64_t(row) + kTestReach; ++r) {
            for (int64_t c = int64_t(col) - kTestReach; c <= int64_t(col) + kTestReach; ++c) {
                if (!fitsIndex(r) || !fitsIndex(c)) {
                    continue;
                }
                const uint64_t key = indexKey(r, c);
                auto at = std::lower_bound(
                    mCells.begin(), mCells.end(), key,
                    [](const std::pair<uint64_t, uint32_t>& cell, uint64_t value) { return cell.first < value; });
                for (; at != mCells.end() && at->first == key; ++at) {
                    found.push_back(at->second);
                }
                const auto late = mLate.equal_range(key);
                for (auto it = late.first; it != late.second; ++it) {
                    found.push_back(it->second);
                }
            }
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }

private:
    // Sorts by key, keeping the order of the maps within a key: a radix sort, eleven bits a pass over the
    // bits the keys use.
    static void sortByKey(std::vector<std::pair<uint64_t, uint32_t>>& cells)
    {
        if (cells.size() < 256) {
            std::stable_sort(cells.begin(), cells.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            return;
        }
        uint64_t low = cells.front().first, high = low;
        for (const auto& cell : cells) {
            low = std::min(low, cell.first);
            high = std::max(high, cell.first);
        }
        // Keys differ in their rows (high half) and columns (low half): each half is taken relative to
        // its smallest value and the two are packed as tightly as their ranges allow.
        uint32_t rowLow = uint32_t(low >> 32), rowHigh = rowLow, colLow = uint32_t(low), colHigh = colLow;
        for (const auto& cell : cells) {
            rowLow = std::min(rowLow, uint32_t(cell.first >> 32));
            rowHigh = std::max(rowHigh, uint32_t(cell.first >> 32));
            colLow = std::min(colLow, uint32_t(cell.first));
            colHigh = std::max(colHigh, uint32_t(cell.first));
        }
        const uint64_t width = uint64_t(colHigh - colLow) + 1;
        const uint64_t largest = uint64_t(rowHigh - rowLow) * width + (width - 1);
        std::vector<uint64_t> local(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            local[i] = uint64_t(uint32_t(cells[i].first >> 32) - rowLow) * width + (uint32_t(cells[i].first) - colLow);
        }
        constexpr unsigned kDigitBits = 11;
        constexpr uint64_t kDigitMask = (uint64_t(1) << kDigitBits) - 1;
        std::vector<std::pair<uint64_t, uint32_t>> sortedCells(cells.size());
        std::vector<uint64_t> sortedLocal(cells.size());
        std::vector<std::size_t> counts(std::size_t(1) << kDigitBits);
        for (unsigned shift = 0; shift < 64 && (largest >> shift) != 0; shift += kDigitBits) {
            std::fill(counts.begin(), counts.end(), std::size_t(0));
            for (uint64_t value : local) {
                ++counts[(value >> shift) & kDigitMask];
            }
            std::size_t total = 0;
            for (std::size_t& count : counts) {
                const std::size_t here = count;
                count = total;
                total += here;
            }
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const std::size_t at = counts[(local[i] >> shift) & kDigitMask]++;
                sortedCells[at] = cells[i];
                sortedLocal[at] = local[i];
            }
            cells.swap(sortedCells);
            local.swap(sortedLocal);
        }
    }

    static void append(uint32_t mapIndex, const Trell::Cellmap& map, std::vector<std::pair<uint64_t, uint32_t>>& out)
    {
        map.forEachAliveCell([&](uint32_t row, uint32_t col, const Trell::Cell&) {
            const int64_t globalRow = int64_t(map.originY) + row;
            const int64_t globalCol = int64_t(map.originX) + col;
            if (fitsIndex(globalRow) && fitsIndex(globalCol)) {
                out.emplace_back(indexKey(globalRow, globalCol), mapIndex);
            }
        });
    }

    double mCellSize;
    std::vector<std::pair<uint64_t, uint32_t>> mCells;
    std::unordered_multimap<uint64_t, uint32_t> mLate;
};

// Cellmaps sorted into classes of one pattern of alive cells (flags and placement aside): every operation
// of the cellmap library that reads only the pattern answers the same for all maps of a class.
class CellmapPatterns {
public:
    static constexpr uint32_t kNone = 0xffffffffu;

    explicit CellmapPatterns(const LoopCellmaps& maps) : mClassOf(maps.size(), kNone)
    {
        std::unordered_map<uint64_t, std::vector<uint32_t>> byHash;
        for (std::size_t i = 0; i < maps.size(); ++i) {
            const auto& map = maps[i];
            if (!map || !map->consistent()) {
                continue;  // a class of its own: the library compares it with nothing
            }
            Pattern pattern = patternOf(*map);
            const uint64_t hash = hashOf(pattern);
            std::vector<uint32_t>& sameHash = byHash[hash];
            uint32_t found = kNone;
            for (uint32_t candidate : sameHash) {
                if (mClasses[candidate].pattern.keys == pattern.keys &&
                    mClasses[candidate].pattern.rows == pattern.rows &&
                    mClasses[candidate].pattern.cols == pattern.cols) {
                    found = candidate;
                    break;
                }
            }
            if (found == kNone) {
                found = static_cast<uint32_t>(mClasses.size());
                sameHash.push_back(found);
                Class entry;
                entry.representative = static_cast<uint32_t>(i);
                entry.pattern = std::move(pattern);
                mClasses.push_back(std::move(entry));
            }
            mClasses[found].members.push_back(static_cast<uint32_t>(i));
            mClassOf[i] = found;
        }
    }

    uint32_t classOf(std::size_t map) const { return mClassOf[map]; }
    std::size_t classCount() const { return mClasses.size(); }
    uint32_t representative(uint32_t c) const { return mClasses[c].representative; }
    const std::vector<uint32_t>& members(uint32_t c) const { return mClasses[c].members; }
    uint32_t rows(uint32_t c) const { return mClasses[c].pattern.rows; }
    uint32_t cols(uint32_t c) const { return mClasses[c].pattern.cols; }
    bool empty(uint32_t c) const { return mClasses[c].pattern.keys.empty(); }

private:
    // The alive cells relative to the corner of their box, and the box's counts.
    struct Pattern {
        uint32_t rows = 0;
        uint32_t cols = 0;
        std::vector<uint64_t> keys;
    };
    struct Class {
        uint32_t representative = 0;
        Pattern pattern;
        std::vector<uint32_t> members;  // ascending
    };

    static Pattern patternOf(const Trell::Cellmap& map)
    {
        Pattern pattern;
        uint32_t r0 = 0, c0 = 0, c1 = 0;
        bool first = true;
        map.forEachAliveCell([&](uint32_t row, uint32_t col, const Trell::Cell&) {
            if (first) {
                r0 = row;
                c0 = c1 = col;
                first = false;
            }
            c0 = std::min(c0, col);
            c1 = std::max(c1, col);
            pattern.keys.push_back((uint64_t(row) << 32) | col);
        });
        if (pattern.keys.empty()) {
            return pattern;
        }
        pattern.rows = static_cast<uint32_t>(pattern.keys.back() >> 32) - r0 + 1;
        pattern.cols = c1 - c0 + 1;
        for (uint64_t& key : pattern.keys) {
            key -= (uint64_t(r0) << 32) + c0;
        }
        return pattern;
    }

    static uint64_t hashOf(const Pattern& pattern)
    {
        uint64_t h = 1469598103934665603ull ^ (uint64_t(pattern.rows) << 32 | pattern.cols);
        for (uint64_t key : pattern.keys) {
            h = (h ^ key) * 1099511628211ull;
        }
        return h;
    }

    std::vector<uint32_t> mClassOf;
    std::vector<Class> mClasses;
};

}  // namespace

LoopCellmaps getLoopCellmaps(const Trell::Resolution& resolution, const std::shared_ptr<IView>& view)
{
    const std::shared_ptr<Trell::Cellmap> viewMap = getMaskedViewCellmap(resolution, view, viewCellmapMask());
    std::shared_ptr<Trell::Cellmap> exploded;
    Trell::CellmapUtils::explodeCellmapIntoConnectedLoops(viewMap, exploded);
    LoopCellmaps pieces;
    Trell::CellmapUtils::splitIntoUniqueCellmaps(exploded, pieces);
    return pieces;
}

namespace {

void createLoops(AutoDimensionViewData& viewData, LoopCellmaps& loopCellmaps, double cellSize, const ViewRaster* raster)
{
    // Loop cellmaps made for one curve group hold only points of that group: they are found through
    // the group of the point's curves, the other maps through the index of their cells.
    const bool grouped = raster != nullptr && !raster->groupOfCurve.empty();
    const auto isGroupMap = [&](std::size_t map) {
        return grouped && map < raster->loopGroups.size() && raster->loopGroups[map] != ViewRaster::kWholePiece;
    };
    LoopCellmapIndex index(cellSize);
    index.addAll(loopCellmaps, [&](std::size_t map) { return !isGroupMap(map); });
    std::unordered_map<uint32_t, std::vector<uint32_t>> mapsOfGroup;
    if (grouped) {
        for (std::size_t map = 0; map < raster->loopGroups.size(); ++map) {
            if (isGroupMap(map)) {
                mapsOfGroup[raster->loopGroups[map]].push_back(static_cast<uint32_t>(map));
            }
        }
    }
    std::vector<uint32_t> groupsOfPoint;
    const auto addGroupMaps = [&](const std::shared_ptr<NonFungibleDimensionPoint>& point,
                                  std::vector<uint32_t>& found) {
        if (!grouped) {
            return;
        }
        groupsOfPoint.clear();
        for (const auto& curve : point->edges()) {
            const auto group = raster->groupOfCurve.find(curve.get());
            if (group != raster->groupOfCurve.end()) {
                groupsOfPoint.push_back(group->second);
            }
        }
        std::sort(groupsOfPoint.begin(), groupsOfPoint.end());
        groupsOfPoint.erase(std::unique(groupsOfPoint.begin(), groupsOfPoint.end()), groupsOfPoint.end());
        for (uint32_t group : groupsOfPoint) {
            const auto maps = mapsOfGroup.find(group);
            if (maps != mapsOfGroup.end()) {
                found.insert(found.end(), maps->second.begin(), maps->second.end());
            }
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    };

    std::vector<Loop::Points> buckets(loopCellmaps.size());
    const Trell::Resolution resolution(cellSize, Trell::kMapStrategyDefault, Trell::kBBoxStrategyDefault);
    std::vector<uint32_t> candidates;
    for (const auto& point : viewData.getDimensionPoints()) {
        if (!point) {
            continue;
        }
        KrGePoint3d position;
        if (cellmapTestPosition(point, position)) {
            // A point with curves joins the first map that holds it, or no loop at all.
            index.candidates(position, candidates);
            addGroupMaps(point, candidates);
            for (uint32_t candidate : candidates) {
                if (checkIfPointLiesInCellMap(*loopCellmaps[candidate], position, cellSize)) {
                    buckets[candidate].push_back(point);
                    break;
                }
            }
            continue;
        }
        // A point without curves lies in no map: it forms a loop of its own with a one-cell map.
        const KrGePoint3d at = point->projectedPoint();
        std::vector<Trell::AliveCell> cell;
        Trell::CellmapUtils::addAliveCell(cell, at.x, at.y, Trell::Cell(CellFlags::kSample));
        auto pointMap = std::make_shared<Trell::Cellmap>(resolution, cell, false);
        index.addLate(static_cast<uint32_t>(loopCellmaps.size()), *pointMap);
        loopCellmaps.push_back(std::move(pointMap));
        buckets.push_back(Loop::Points{point});
    }

    // The shape tests look up view points by position: one index for the whole view.
    const ViewPointLocator locator(viewData.view());
    std::vector<std::shared_ptr<Loop>> loops;
    loops.reserve(buckets.size());
    for (const auto& bucket : buckets) {
        loops.push_back(std::make_shared<Loop>(bucket, &locator));
    }
    viewData.setLoops(std::move(loops));
}

}  // namespace

void createLoopsFromCellmaps(AutoDimensionViewData& viewData, LoopCellmaps& loopCellmaps, double cellSize)
{
    createLoops(viewData, loopCellmaps, cellSize, nullptr);
}

void createLoopsFromCellmaps(AutoDimensionViewData& viewData, LoopCellmaps& loopCellmaps, double cellSize,
                             const ViewRaster& raster)
{
    createLoops(viewData, loopCellmaps, cellSize, &raster);
}

void computeUniqueLoops(AutoDimensionViewData& viewData, const LoopCellmaps& loopCellmaps)
{
    // Each map in index order takes every remaining map the library calls the same shape. The library
    // answers alike for maps of one pattern, and only for maps whose alive boxes differ by a row and a
    // column at most (or that are both empty): so each remaining class of patterns near the map's box is
    // asked once, and joins the group whole.
    const CellmapPatterns patterns(loopCellmaps);
    std::vector<uint8_t> classLeft(patterns.classCount(), 1);
    std::vector<uint8_t> mapLeft(loopCellmaps.size(), 1);
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> byBox;  // (rows, cols) -> classes
    for (uint32_t c = 0; c < patterns.classCount(); ++c) {
        byBox[{patterns.rows(c), patterns.cols(c)}].push_back(c);
    }
    std::size_t remaining = loopCellmaps.size();
    std::vector<std::vector<uint32_t>> groups;
    for (std::size_t i = 0; i < loopCellmaps.size() && remaining > 0; ++i) {
        std::vector<uint32_t> group;
        const uint32_t own = patterns.classOf(i);
        if (own == CellmapPatterns::kNone) {
            // A map the library cannot read is the same as itself only.
            if (mapLeft[i]) {
                group.push_back(static_cast<uint32_t>(i));
                mapLeft[i] = 0;
                --remaining;
            }
        } else {
            const uint32_t rows = patterns.rows(own);
            const uint32_t cols = patterns.cols(own);
            const bool empty = patterns.empty(own);
            for (int64_t dr = -1; dr <= 1; ++dr) {
                for (int64_t dc = -1; dc <= 1; ++dc) {
                    if (empty && (dr != 0 || dc != 0)) {
                        continue;
                    }
                    if (int64_t(rows) + dr < 0 || int64_t(cols) + dc < 0) {
                        continue;
                    }
                    const auto bucket = byBox.find({uint32_t(int64_t(rows) + dr), uint32_t(int64_t(cols) + dc)});
                    if (bucket == byBox.end()) {
                        continue;
                    }
                    for (uint32_t c : bucket->second) {
                        if (!classLeft[c]) {
                            continue;
                        }
                        bool same = c == own;
                        if (!same) {
                            Trell::CellmapUtils::isSame(loopCellmaps[i], loopCellmaps[patterns.representative(c)], same,
                                                        false);
                        }
                        if (!same) {
                            continue;
                        }
                        classLeft[c] = 0;
                        for (uint32_t member : patterns.members(c)) {
                            group.push_back(member);
                            mapLeft[member] = 0;
                            --remaining;
                        }
                    }
                }
            }
        }
        if (!group.empty()) {
            std::sort(group.begin(), group.end());
            groups.push_back(std::move(group));
        }
    }
    viewData.setUniqueLoops(std::move(groups));
}

void computeLoopSymmetryInfo(AutoDimensionViewData& viewData, const LoopCellmaps& loopCellmaps)
{
    const CellmapPatterns patterns(loopCellmaps);
    std::vector<int> maskOfClass(patterns.classCount(), -1);
    std::vector<unsigned char> masks;
    masks.reserve(loopCellmaps.size());
    for (std::size_t i = 0; i < loopCellmaps.size(); ++i) {
        const uint32_t own = patterns.classOf(i);
        if (own != CellmapPatterns::kNone && maskOfClass[own] >= 0) {
            masks.push_back(static_cast<unsigned char>(maskOfClass[own]));
            continue;
        }
        unsigned char mask = 0;
        std::shared_ptr<Trell::Cellmap> mirrored;
        Trell::CellmapUtils::isSymmetric(loopCellmaps[i], mask, mirrored, false);
        masks.push_back(mask);
        if (own != CellmapPatterns::kNone) {
            maskOfClass[own] = mask;
        }
    }
    viewData.setLoopSymmetryInfo(std::move(masks));
}

}  // namespace Vemo
