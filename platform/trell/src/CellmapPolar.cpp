// Unrolling a raster from polar to row form about a centre, and rolling it back.
#include <algorithm>
#include <cmath>

#include "vemo/trell/CellmapBuilder.h"
#include "vemo/trell/CellmapUtils.h"

#include "TrellInternal.h"

namespace Trell {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr uint32_t kMinAngleColumns = 8;
// Spacing of the points that roll one polar cell back, in cells, so that no gaps open.
constexpr double kWrapSpacing = 0.5;
constexpr uint32_t kMaxWrapSamples = 64;
constexpr double kPi = kTwoPi / 2.0;
// Half the length along its circle that one cell covers when unrolled, in cells.
constexpr double kCoverHalfWidth = 0.75;
// No unrolled map holds more cells than this; a larger one is refused (cells near the centre
// cover many angle columns each).
constexpr uint64_t kMaxUnrolledCells = uint64_t(1) << 26;
// Nor more radii or angle columns than fit the counts.
constexpr uint64_t kMaxUnrolledSide = uint64_t(1) << 30;

double angleOf(double dx, double dy)
{
    double theta = std::atan2(dy, dx);
    if (theta < 0.0)
        theta += kTwoPi;
    return theta;
}

// std::floor and std::round of values well inside the 64-bit range, without a library call: the
// truncated value, one less for a negative value with a fraction; one more for a fraction of a half
// or more (the fraction of such a value is exact).
constexpr double kExactBelow = 4503599627370496.0;  // 2^52
inline int64_t floorOf(double x)
{
    if (!(std::fabs(x) < kExactBelow))
        return static_cast<int64_t>(std::floor(x));
    const int64_t t = static_cast<int64_t>(x);
    return static_cast<double>(t) > x ? t - 1 : t;
}
inline int64_t roundOf(double x)
{
    if (!(x >= 0.0 && x < kExactBelow))
        return static_cast<int64_t>(std::round(x));
    const int64_t t = static_cast<int64_t>(x);
    return x - static_cast<double>(t) >= 0.5 ? t + 1 : t;
}

}  // namespace

Status unrollFrame(const Grid& grid, const CentreIndex& centre, UnrollFrame& frame)
{
    if (grid.empty())
        return kNotFound;
    // Work in cell index units; the frame stores model coordinates.
    double maxRadius = 0.0;
    for (uint64_t key : grid.keys)
        maxRadius = std::max(maxRadius, std::hypot(keyCol(key) - centre.col, keyRow(key) - centre.row));
    const uint64_t radii = static_cast<uint64_t>(std::round(maxRadius)) + 1;
    const uint64_t angles =
        std::max<uint64_t>(kMinAngleColumns, static_cast<uint64_t>(std::ceil(kTwoPi * maxRadius - 1e-9)));
    if (radii > kMaxUnrolledSide || angles > kMaxUnrolledSide)
        return kInvalidInput;
    frame.rows = static_cast<uint32_t>(radii);
    frame.cols = static_cast<uint32_t>(angles);
    frame.angleStep = kTwoPi / static_cast<double>(angles);
    return kSuccess;
}

Status unrollCells(const Grid& grid, const CentreIndex& centre, const UnrollFrame& frame, Grid& out, const Cell& only)
{
    // Every alive cell goes to the row of its radius and to every angle column it covers: a cell
    // spans about one cell along its circle, widened to the diagonal step of an 8-connected curve
    // so that the unrolled curve has no gaps. Near the centre one cell spans many columns.
    const uint32_t cols = frame.cols;
    out = Grid();
    out.rows = frame.rows;
    out.cols = cols;
    // The row, the first column (taken around the seam into [0, cols)) and the number of columns of
    // each cell taken.
    struct Span {
        uint32_t cell;
        uint32_t row;
        uint32_t first;
        uint32_t count;
    };
    std::vector<Span> spans;
    spans.reserve(grid.size());
    uint64_t total = 0;
    uint32_t lastRow = 0;
    for (size_t i = 0; i < grid.size(); ++i) {
        const Cell& cell = grid.cells[i];
        if ((cell & only).none())
            continue;
        const double dx = keyCol(grid.keys[i]) - centre.col, dy = keyRow(grid.keys[i]) - centre.row;
        const double radius = std::hypot(dx, dy);
        const uint32_t row = static_cast<uint32_t>(roundOf(radius));
        const double halfSpan = radius > kCoverHalfWidth / kPi ? kCoverHalfWidth / radius : kPi;
        const double theta = angleOf(dx, dy);
        const int64_t from = floorOf((theta - halfSpan) / frame.angleStep);
        const int64_t to = std::min<int64_t>(from + cols - 1, floorOf((theta + halfSpan) / frame.angleStep));
        const uint64_t count = static_cast<uint64_t>(to - from + 1);
        if (total + count > kMaxUnrolledCells)
            return kInvalidInput;
        total += count;
        lastRow = std::max(lastRow, row);
        // from lies within a turn of column 0 but for rounding: one turn added or taken is enough.
        int64_t first = from < 0 ? from + cols : from >= int64_t(cols) ? from - cols : from;
        if (first < 0 || first >= int64_t(cols))
            first = ((from % int64_t(cols)) + cols) % cols;
        spans.push_back(
            Span{static_cast<uint32_t>(i), row, static_cast<uint32_t>(first), static_cast<uint32_t>(count)});
    }
    if (spans.empty())
        return kSuccess;
    // The spans row by row (in the order of the cells within a row); each row is then laid over one
    // row of cells, where the cells that fall on one column are ORed into one, and read out in the
    // order of the columns.
    std::vector<uint32_t> rowStart(static_cast<size_t>(lastRow) + 2, 0);
    for (const Span& span : spans)
        ++rowStart[span.row + 1];
    for (size_t r = 1; r < rowStart.size(); ++r)
        rowStart[r] += rowStart[r - 1];
    std::vector<uint32_t> byRow(spans.size());
    {
        std::vector<uint32_t> fill(rowStart.begin(), rowStart.end() - 1);
        for (size_t s = 0; s < spans.size(); ++s)
            byRow[fill[spans[s].row]++] = static_cast<uint32_t>(s);
    }
    const size_t words = (size_t(cols) + 63) / 64;
    std::vector<uint64_t> taken(words, 0);
    std::vector<Cell> line(cols);
    out.keys.reserve(total);
    out.cells.reserve(total);
    for (uint32_t r = 0; r <= lastRow; ++r) {
        if (rowStart[r] == rowStart[r + 1])
            continue;
        for (uint32_t k = rowStart[r]; k < rowStart[r + 1]; ++k) {
            const Span& span = spans[byRow[k]];
            const Cell& cell = grid.cells[span.cell];
            uint32_t col = span.first;
            for (uint32_t n = 0; n < span.count; ++n) {
                uint64_t& word = taken[col / 64];
                const uint64_t bit = uint64_t(1) << (col % 64);
                if (word & bit) {
                    line[col] |= cell;
                } else {
                    word |= bit;
                    line[col] = cell;
                }
                if (++col == cols)
                    col = 0;
            }
        }
        for (size_t w = 0; w < words; ++w) {
            uint64_t word = taken[w];
            taken[w] = 0;
            while (word != 0) {
                const uint32_t col = static_cast<uint32_t>(w * 64) + static_cast<uint32_t>(__builtin_ctzll(word));
                word &= word - 1;
                out.keys.push_back(cellKey(r, col));
                out.cells.push_back(line[col]);
            }
        }
    }
    return kSuccess;
}

namespace {

// The map of cells unrolled about the centre into the frame, for a map of the given resolution and origin.
std::shared_ptr<Cellmap> unrolledMap(Grid&& unrolledCells, const UnrollFrame& frame, const Resolution& resolution,
                                     int32_t originX, int32_t originY, const CentreIndex& centre)
{
    const double cellSize = resolution.cellSize;
    auto unrolled = CellmapAccess::make(resolution, std::move(unrolledCells), 0, 0);
    PolarFrame polar;
    polar.centreX = (static_cast<double>(originX) + centre.col) * cellSize;
    polar.centreY = (static_cast<double>(originY) + centre.row) * cellSize;
    polar.angleStep = frame.angleStep;
    polar.source = resolution;
    CellmapAccess::polar(*unrolled) = polar;
    return unrolled;
}

// Whether an unrolling kept with a map was made from these cells (the map's whole grid), and so stands for
// the one made from them.
bool cachedFor(const UnrollCache& cache, const Grid& grid)
{
    return cache.source.rows == grid.rows && cache.source.cols == grid.cols && cache.source.keys == grid.keys &&
           cache.source.cells == grid.cells;
}

}  // namespace

Status unrollAbout(const Grid& grid, const Resolution& resolution, int32_t originX, int32_t originY,
                   const CentreIndex& centre, std::shared_ptr<Cellmap>& out)
{
    out.reset();
    UnrollFrame frame;
    const Status framed = unrollFrame(grid, centre, frame);
    if (framed != kSuccess)
        return framed;
    Grid unrolledCells;
    const Status unrolledStatus = unrollCells(grid, centre, frame, unrolledCells);
    if (unrolledStatus != kSuccess)
        return unrolledStatus;
    out = unrolledMap(std::move(unrolledCells), frame, resolution, originX, originY, centre);
    return kSuccess;
}

Status CellmapUtils::unwrap(const std::shared_ptr<Cellmap>& input, std::shared_ptr<Cellmap>& out, bool aboutCentre)
{
    const std::shared_ptr<Cellmap> in = input;  // out may be the very pointer handed in
    out.reset();
    if (!in || !CellmapAccess::consistent(*in) || !validCellSize(in->resolution().cellSize))
        return kInvalidInput;
    const Cellmap& map = *in;
    const Grid grid = gridOf(map);
    if (aboutCentre) {
        // The unrolling a circularity test kept, when the map still has the cells it was made from (taken:
        // the unrolled map holds its cells from now on).
        if (const auto cache = CellmapAccess::unrollCache(map); cache && cachedFor(*cache, grid)) {
            CellmapAccess::setUnrollCache(map, nullptr);
            Grid unrolledCells = cache->unrolled;
            out = unrolledMap(std::move(unrolledCells), cache->frame, map.resolution(), map.originX, map.originY,
                              cache->centre);
            return kSuccess;
        }
        return unrollAbout(grid, map.resolution(), map.originX, map.originY, mapCentre(grid), out);
    }

    if (grid.empty())
        return kNotFound;
    CentreIndex centroid;
    for (uint64_t key : grid.keys) {
        centroid.col += keyCol(key);
        centroid.row += keyRow(key);
    }
    centroid.col /= static_cast<double>(grid.size());
    centroid.row /= static_cast<double>(grid.size());
    return unrollAbout(grid, map.resolution(), map.originX, map.originY, centroid, out);
}

Status CellmapUtils::wrap(const std::shared_ptr<Cellmap>& input, std::shared_ptr<Cellmap>& out)
{
    const std::shared_ptr<Cellmap> in = input;  // out may be the very pointer handed in
    out.reset();
    if (!in || !CellmapAccess::consistent(*in) || !CellmapAccess::polar(*in))
        return kInvalidInput;
    const PolarFrame frame = *CellmapAccess::polar(*in);
    const double cellSize = frame.source.cellSize;
    if (!validCellSize(cellSize) || !(frame.angleStep > 0.0) || !std::isfinite(frame.angleStep) ||
        !std::isfinite(frame.centreX) || !std::isfinite(frame.centreY))
        return kInvalidInput;

    const Grid grid = gridOf(*in);
    CellmapBuilder builder(frame.source);
    bool refused = false;
    for (size_t k = 0; k < grid.size(); ++k) {
        const uint32_t i = keyRow(grid.keys[k]);
        const uint32_t j = keyCol(grid.keys[k]);
        const double radius = static_cast<double>(i);
        const double arc = radius * frame.angleStep;
        const uint32_t samples = std::min<uint32_t>(
            kMaxWrapSamples, std::max<uint32_t>(1, static_cast<uint32_t>(std::ceil(arc / kWrapSpacing))));
        for (uint32_t s = 0; s < samples; ++s) {
            const double theta = (j + (s + 0.5) / samples) * frame.angleStep;
            refused |= !builder.add(frame.centreX + radius * cellSize * std::cos(theta),
                                    frame.centreY + radius * cellSize * std::sin(theta), grid.cells[k]);
        }
    }
    // A cell that has no raster index makes no map, as the constructor from alive cells refuses it.
    std::shared_ptr<Cellmap> wrapped = refused ? nullptr : builder.build();
    if (!wrapped)
        wrapped = std::make_shared<Cellmap>(frame.source, std::vector<AliveCell>(), false);
    CellmapAccess::setWrapCentre(*wrapped, frame.centreX, frame.centreY);
    out = std::move(wrapped);
    return kSuccess;
}

}  // namespace Trell
