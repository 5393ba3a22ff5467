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
#include "vemo/trell/CellmapUtils.h"

namespace Vemo {

namespace {

// How far from a point's raster cell the point test can find a cell of a map: one cell of clamping at the
// map's border plus the ring of neighbours.
constexpr int64_t kTestReach = 2;

// Which loop cellmaps have an alive cell at each raster index, so that a point is tested only against the
// maps that can hold it rather than against every map. Raster indices are those of the point test: the
// map's origin plus the row or column.
class LoopCellmapIndex {
public:
    explicit LoopCellmapIndex(double cellSize) : mCellSize(cellSize) {}

    void add(uint32_t mapIndex, const Trell::Cellmap& map)
    {
        for (uint32_t row = 0; row < map.rows; ++row) {
            for (uint32_t col = 0; col < map.cols; ++col) {
                if (!map.getCell(row, col).any()) {
                    continue;
                }
                const int64_t globalRow = int64_t(map.originY) + row;
                const int64_t globalCol = int64_t(map.originX) + col;
                if (fitsIndex(globalRow) && fitsIndex(globalCol)) {
                    std::vector<uint32_t>& maps = mCells[key(globalRow, globalCol)];
                    if (maps.empty() || maps.back() != mapIndex) {
                        maps.push_back(mapIndex);
                    }
                }
            }
        }
    }

    // The maps that may hold a point tested at the position, in ascending index.
    std::vector<uint32_t> candidates(const KrGePoint3d& position) const
    {
        std::vector<uint32_t> found;
        int32_t col = 0;
        int32_t row = 0;
        if (!cellIndexOf(position.x, mCellSize, col) || !cellIndexOf(position.y, mCellSize, row)) {
            return found;
        }
        for (int64_t r = int64_t(row) - kTestReach; r <= int64_t(row) + kTestReach; ++r) {
            for (int64_t c = int64_t(col) - kTestReach; c <= int64_t(col) + kTestReach; ++c) {
                if (!fitsIndex(r) || !fitsIndex(c)) {
                    continue;
                }
                const auto entry = mCells.find(key(r, c));
                if (entry != mCells.end()) {
                    found.insert(found.end(), entry->second.begin(), entry->second.end());
                }
            }
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    static bool fitsIndex(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }
    static uint64_t key(int64_t row, int64_t col)
    {
        return (uint64_t(uint32_t(int32_t(row))) << 32) | uint64_t(uint32_t(int32_t(col)));
    }

    double mCellSize;
    std::unordered_map<uint64_t, std::vector<uint32_t>> mCells;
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

void createLoopsFromCellmaps(AutoDimensionViewData& viewData, LoopCellmaps& loopCellmaps, double cellSize)
{
    LoopCellmapIndex index(cellSize);
    for (std::size_t i = 0; i < loopCellmaps.size(); ++i) {
        if (loopCellmaps[i]) {
            index.add(static_cast<uint32_t>(i), *loopCellmaps[i]);
        }
    }

    std::vector<Loop::Points> buckets(loopCellmaps.size());
    const Trell::Resolution resolution(cellSize, Trell::kMapStrategyDefault, Trell::kBBoxStrategyDefault);
    for (const auto& point : viewData.getDimensionPoints()) {
        if (!point) {
            continue;
        }
        KrGePoint3d position;
        if (cellmapTestPosition(point, position)) {
            // A point with curves joins the first map that holds it, or no loop at all.
            for (uint32_t candidate : index.candidates(position)) {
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
        index.add(static_cast<uint32_t>(loopCellmaps.size()), *pointMap);
        loopCellmaps.push_back(std::move(pointMap));
        buckets.push_back(Loop::Points{point});
    }

    std::vector<std::shared_ptr<Loop>> loops;
    loops.reserve(buckets.size());
    for (const auto& bucket : buckets) {
        loops.push_back(std::make_shared<Loop>(bucket));
    }
    viewData.setLoops(std::move(loops));
}

void computeUniqueLoops(AutoDimensionViewData& viewData, const LoopCellmaps& loopCellmaps)
{
    std::map<uint32_t, std::shared_ptr<Trell::Cellmap>> remaining;
    for (std::size_t i = 0; i < loopCellmaps.size(); ++i) {
        remaining.emplace(static_cast<uint32_t>(i), loopCellmaps[i]);
    }
    std::vector<std::vector<uint32_t>> groups;
    for (std::size_t i = 0; i < loopCellmaps.size() && !remaining.empty(); ++i) {
        std::vector<uint32_t> group;
        for (auto it = remaining.begin(); it != remaining.end();) {
            // A map is the same as itself, even one the library cannot compare.
            bool same = it->first == i;
            if (!same) {
                Trell::CellmapUtils::isSame(loopCellmaps[i], it->second, same, false);
            }
            if (same) {
                group.push_back(it->first);
                it = remaining.erase(it);
            } else {
                ++it;
            }
        }
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }
    viewData.setUniqueLoops(std::move(groups));
}

void computeLoopSymmetryInfo(AutoDimensionViewData& viewData, const LoopCellmaps& loopCellmaps)
{
    std::vector<unsigned char> masks;
    masks.reserve(loopCellmaps.size());
    for (const auto& map : loopCellmaps) {
        unsigned char mask = 0;
        std::shared_ptr<Trell::Cellmap> mirrored;
        Trell::CellmapUtils::isSymmetric(map, mask, mirrored, false);
        masks.push_back(mask);
    }
    viewData.setLoopSymmetryInfo(std::move(masks));
}

}  // namespace Vemo
