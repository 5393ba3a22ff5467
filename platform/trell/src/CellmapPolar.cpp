// Unrolling a raster from polar to row form about a centre, and rolling it back.
#include <algorithm>
#include <cmath>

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

double angleOf(double dx, double dy)
{
    double theta = std::atan2(dy, dx);
    if (theta < 0.0)
        theta += kTwoPi;
    return theta;
}

}  // namespace

Status unrollAbout(const Cellmap& map, const CentreIndex& centre, std::shared_ptr<Cellmap>& out)
{
    out.reset();
    const auto& cells = CellmapAccess::cells(map);
    const double localX = centre.col;
    const double localY = centre.row;

    // Work in cell index units; the frame stores model coordinates.
    bool any = false;
    double maxRadius = 0.0;
    for (uint32_t r = 0; r < map.rows; ++r)
        for (uint32_t c = 0; c < map.cols; ++c)
            if (cells[static_cast<size_t>(r) * map.cols + c].any()) {
                any = true;
                maxRadius = std::max(maxRadius, std::hypot(c - localX, r - localY));
            }
    if (!any)
        return kNotFound;

    const uint64_t radii = static_cast<uint64_t>(std::round(maxRadius)) + 1;
    const uint64_t angles =
        std::max<uint64_t>(kMinAngleColumns, static_cast<uint64_t>(std::ceil(kTwoPi * maxRadius - 1e-9)));
    if (radii * angles > kMaxCells)
        return kInvalidInput;
    const double angleStep = kTwoPi / static_cast<double>(angles);
    const uint32_t rows = static_cast<uint32_t>(radii);
    const uint32_t cols = static_cast<uint32_t>(angles);
    auto unrolled = CellmapAccess::make(map.resolution(), rows, cols, 0, 0);
    auto& target = CellmapAccess::cells(*unrolled);

    // Every alive cell goes to the row of its radius and to every angle column it covers: a cell
    // spans about one cell along its circle, widened to the diagonal step of an 8-connected curve
    // so that the unrolled curve has no gaps. Near the centre one cell spans many columns.
    for (uint32_t r = 0; r < map.rows; ++r) {
        for (uint32_t c = 0; c < map.cols; ++c) {
            const Cell& cell = cells[static_cast<size_t>(r) * map.cols + c];
            if (cell.none())
                continue;
            const double dx = c - localX, dy = r - localY;
            const double radius = std::hypot(dx, dy);
            const uint32_t row = static_cast<uint32_t>(std::round(radius));
            const double halfSpan = radius > kCoverHalfWidth / kPi ? kCoverHalfWidth / radius : kPi;
            const double theta = angleOf(dx, dy);
            const int64_t from = static_cast<int64_t>(std::floor((theta - halfSpan) / angleStep));
            const int64_t to =
                std::min<int64_t>(from + cols - 1, static_cast<int64_t>(std::floor((theta + halfSpan) / angleStep)));
            for (int64_t j = from; j <= to; ++j) {
                const int64_t col = ((j % int64_t(cols)) + cols) % cols;
                target[static_cast<size_t>(row) * cols + static_cast<size_t>(col)] |= cell;
            }
        }
    }

    const double cellSize = map.resolution().cellSize;
    PolarFrame frame;
    frame.centreX = (static_cast<double>(map.originX) + localX) * cellSize;
    frame.centreY = (static_cast<double>(map.originY) + localY) * cellSize;
    frame.angleStep = angleStep;
    frame.source = map.resolution();
    CellmapAccess::polar(*unrolled) = frame;
    out = std::move(unrolled);
    return kSuccess;
}

Status CellmapUtils::unwrap(const std::shared_ptr<Cellmap>& input, std::shared_ptr<Cellmap>& out, bool aboutCentre)
{
    const std::shared_ptr<Cellmap> in = input;  // out may be the very pointer handed in
    out.reset();
    if (!in || !CellmapAccess::consistent(*in) || !validCellSize(in->resolution().cellSize))
        return kInvalidInput;
    const Cellmap& map = *in;
    if (aboutCentre)
        return unrollAbout(map, mapCentre(map), out);

    const auto& cells = CellmapAccess::cells(map);
    size_t alive = 0;
    CentreIndex centroid;
    for (uint32_t r = 0; r < map.rows; ++r)
        for (uint32_t c = 0; c < map.cols; ++c)
            if (cells[static_cast<size_t>(r) * map.cols + c].any()) {
                ++alive;
                centroid.col += c;
                centroid.row += r;
            }
    if (alive == 0)
        return kNotFound;
    centroid.col /= static_cast<double>(alive);
    centroid.row /= static_cast<double>(alive);
    return unrollAbout(map, centroid, out);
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

    const Cellmap& map = *in;
    const auto& cells = CellmapAccess::cells(map);
    std::vector<AliveCell> points;
    for (uint32_t i = 0; i < map.rows; ++i) {
        const double radius = static_cast<double>(i);
        const double arc = radius * frame.angleStep;
        const uint32_t samples = std::min<uint32_t>(
            kMaxWrapSamples, std::max<uint32_t>(1, static_cast<uint32_t>(std::ceil(arc / kWrapSpacing))));
        for (uint32_t j = 0; j < map.cols; ++j) {
            const Cell& cell = cells[static_cast<size_t>(i) * map.cols + j];
            if (cell.none())
                continue;
            for (uint32_t s = 0; s < samples; ++s) {
                const double theta = (j + (s + 0.5) / samples) * frame.angleStep;
                points.push_back(AliveCell{cell, frame.centreX + radius * cellSize * std::cos(theta),
                                           frame.centreY + radius * cellSize * std::sin(theta)});
            }
        }
    }
    auto wrapped = std::make_shared<Cellmap>(frame.source, points, false);
    CellmapAccess::setWrapCentre(*wrapped, frame.centreX, frame.centreY);
    out = std::move(wrapped);
    return kSuccess;
}

}  // namespace Trell
