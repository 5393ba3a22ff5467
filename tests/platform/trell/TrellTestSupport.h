// Test helpers for the cellmap library: the system's point test, a rasteriser of simple curves
// made the way the system rasterises view curves, and map comparisons.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/trell/Trell.h"

namespace TrellTest {

constexpr double kPi = 3.14159265358979323846;

// Cell flags the system's rasteriser sets.
constexpr uint64_t kEndFlag = 2;
constexpr uint64_t kSampleFlag = 4;
constexpr uint64_t kLineFlag = 512;
constexpr uint64_t kCircleFlag = 2048;
constexpr uint64_t kArcFlag = 4096;
constexpr uint64_t kSplineFlag = 8192;

// The system's test whether a model point lies in a map: its cell, or one of the eight around
// it, is alive; a point up to one cell outside is tested against the border.
inline bool pointInMap(Trell::Cellmap& map, double x, double y, double cellSize)
{
    int32_t col = static_cast<int32_t>(std::lround(x / cellSize));
    int32_t row = static_cast<int32_t>(std::lround(y / cellSize));
    col -= map.originX;
    row -= map.originY;
    const int32_t cols = static_cast<int32_t>(map.cols);
    const int32_t rows = static_cast<int32_t>(map.rows);
    if (col == -1)
        col = 0;
    if (row == -1)
        row = 0;
    if (col == cols)
        col = cols - 1;
    if (row == rows)
        row = rows - 1;
    if (col < 0 || row < 0 || col >= cols || row >= rows)
        return false;
    if (map.getCell(static_cast<uint32_t>(row), static_cast<uint32_t>(col)).any())
        return true;
    for (Trell::Cell& cell : map.getAdjecentCells(static_cast<uint32_t>(row), static_cast<uint32_t>(col), 1))
        if (cell.any())
            return true;
    return false;
}

struct Point {
    double x;
    double y;
};

// Rasterises curves as the system does: an end cell (flag 2) at each end, 2n samples (flag 4)
// at equal arc length with n = ceil(length / cell size), adjacent duplicates dropped, nearly
// axis-aligned lines filled over their box at half-cell steps, and the kind flag on every cell.
class Raster {
public:
    explicit Raster(double cellSize) : mCellSize(cellSize) {}

    double cellSize() const { return mCellSize; }
    const std::vector<Trell::AliveCell>& cells() const { return mCells; }

    // A curve given by an arc-length parameterisation on [0, length].
    void addCurve(const std::function<Point(double)>& at, double length, uint64_t kind)
    {
        std::vector<Trell::AliveCell> list = sample(at, length);
        finish(list, kind);
    }

    void addLine(double x0, double y0, double x1, double y1)
    {
        const double length = std::hypot(x1 - x0, y1 - y0);
        std::vector<Trell::AliveCell> list = sample(
            [=](double s) {
                const double t = length > 0.0 ? s / length : 0.0;
                return Point{x0 + t * (x1 - x0), y0 + t * (y1 - y0)};
            },
            length);
        if (std::fabs(x1 - x0) < mCellSize || std::fabs(y1 - y0) < mCellSize)
            addStrip(list, std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1));
        finish(list, kLineFlag);
    }

    void addPolyline(const std::vector<Point>& points, bool closed)
    {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            addLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
        if (closed && points.size() > 2)
            addLine(points.back().x, points.back().y, points.front().x, points.front().y);
    }

    void addArc(double cx, double cy, double r, double a0, double a1)
    {
        const bool full = a1 - a0 >= 2.0 * kPi;
        const double sweep = a1 - a0;
        addCurve(
            [=](double s) {
                const double a = a0 + s / r;
                return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
            },
            r * sweep, full ? kCircleFlag : kArcFlag);
    }

    // A curve given by any parameterisation on [0, 1]: its length is measured along a fine
    // polyline and the samples are taken at equal arc length on it.
    void addParametric(const std::function<Point(double)>& at, uint64_t kind)
    {
        constexpr int kSteps = 4000;
        std::vector<Point> polyline;
        std::vector<double> lengths{0.0};
        for (int i = 0; i <= kSteps; ++i) {
            polyline.push_back(at(double(i) / kSteps));
            if (i > 0)
                lengths.push_back(lengths.back() +
                                  std::hypot(polyline[i].x - polyline[i - 1].x, polyline[i].y - polyline[i - 1].y));
        }
        const double total = lengths.back();
        addCurve(
            [polyline, lengths, total](double s) {
                const size_t i = std::min<size_t>(
                    polyline.size() - 1,
                    size_t(std::lower_bound(lengths.begin(), lengths.end(), std::min(s, total)) - lengths.begin()));
                if (i == 0)
                    return polyline.front();
                const double t = (s - lengths[i - 1]) / std::max(1e-300, lengths[i] - lengths[i - 1]);
                return Point{polyline[i - 1].x + t * (polyline[i].x - polyline[i - 1].x),
                             polyline[i - 1].y + t * (polyline[i].y - polyline[i - 1].y)};
            },
            total, kind);
    }

    void addCircle(double cx, double cy, double r) { addArc(cx, cy, r, 0.0, 2.0 * kPi); }

    void addRectangle(double x0, double y0, double x1, double y1)
    {
        addPolyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
    }

    std::shared_ptr<Trell::Cellmap> map() const
    {
        return std::make_shared<Trell::Cellmap>(Trell::Resolution(mCellSize), mCells, false);
    }

    // The map masked as the view analysis masks it.
    std::shared_ptr<Trell::Cellmap> maskedMap() const
    {
        auto m = map();
        m->runMask(Trell::Cell(20));
        return m;
    }

private:
    std::vector<Trell::AliveCell> sample(const std::function<Point(double)>& at, double length) const
    {
        std::vector<Trell::AliveCell> list;
        const Point start = at(0.0), end = at(length);
        Trell::CellmapUtils::addAliveCell(list, start.x, start.y, Trell::Cell(kEndFlag));
        const int samples = 2 * static_cast<int>(std::ceil(length / mCellSize));
        for (int i = 0; i < samples; ++i) {
            const Point p = at(samples == 1 ? 0.0 : length * i / (samples - 1));
            Trell::CellmapUtils::addAliveCell(list, p.x, p.y, Trell::Cell(kSampleFlag));
        }
        Trell::CellmapUtils::addAliveCell(list, end.x, end.y, Trell::Cell(kEndFlag));
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }

    void addStrip(std::vector<Trell::AliveCell>& list, double x0, double x1, double y0, double y1)
    {
        const double h = mCellSize / 2.0;
        const auto values = [h](double lo, double hi) {
            std::vector<double> v;
            for (double x = lo; x < hi; x += h)
                v.push_back(x);
            v.push_back(hi);
            return v;
        };
        std::vector<Trell::AliveCell> box;
        for (double x : values(x0, x1)) {
            std::vector<Trell::AliveCell> column;
            for (double y : values(y0, y1))
                Trell::CellmapUtils::addAliveCell(column, x, y, Trell::Cell(kSampleFlag));
            column.erase(std::unique(column.begin(), column.end()), column.end());
            box.insert(box.end(), column.begin(), column.end());
        }
        std::stable_sort(box.begin(), box.end(),
                         [](const Trell::AliveCell& a, const Trell::AliveCell& b) { return a.y < b.y; });
        box.erase(std::unique(box.begin(), box.end()), box.end());
        list.insert(list.end(), box.begin(), box.end());
    }

    void finish(std::vector<Trell::AliveCell>& list, uint64_t kind)
    {
        for (Trell::AliveCell& cell : list)
            cell.cell |= Trell::Cell(kind);
        mCells.insert(mCells.end(), list.begin(), list.end());
    }

    double mCellSize;
    std::vector<Trell::AliveCell> mCells;
};

// Corners of a cog outline about (cx, cy): teeth between the radii inner and outer, each the
// given fraction of the pitch wide, the first from firstDegrees on; four corners per tooth in
// counter-clockwise order (inner, outer at the tooth's start, outer, inner at its end).
inline std::vector<Point> cogOutline(int teeth, double firstDegrees, double toothFraction = 0.5, double cx = 0.0,
                                     double cy = 0.0, double inner = 8.0, double outer = 12.0)
{
    std::vector<Point> corners;
    for (int k = 0; k < teeth; ++k) {
        const double a = 2 * kPi * k / teeth + firstDegrees * kPi / 180, b = a + 2 * kPi * toothFraction / teeth;
        corners.push_back({cx + inner * std::cos(a), cy + inner * std::sin(a)});
        corners.push_back({cx + outer * std::cos(a), cy + outer * std::sin(a)});
        corners.push_back({cx + outer * std::cos(b), cy + outer * std::sin(b)});
        corners.push_back({cx + inner * std::cos(b), cy + inner * std::sin(b)});
    }
    return corners;
}

// The cell size the system takes for a view holding only these points.
inline double viewCellSize(const std::vector<Point>& points)
{
    double extents[2][2] = {{points.front().x, points.front().y}, {points.front().x, points.front().y}};
    for (const Point& p : points) {
        extents[0][0] = std::min(extents[0][0], p.x);
        extents[0][1] = std::min(extents[0][1], p.y);
        extents[1][0] = std::max(extents[1][0], p.x);
        extents[1][1] = std::max(extents[1][1], p.y);
    }
    return Trell::ResolutionUtil::calculateResolution(extents, Trell::kCellSizeStandard);
}

// Alive cells of a map as model cell indices (column index, row index).
inline std::vector<std::pair<int64_t, int64_t>> aliveIndices(const Trell::Cellmap& map)
{
    std::vector<std::pair<int64_t, int64_t>> cells;
    for (uint32_t r = 0; r < map.rows; ++r)
        for (uint32_t c = 0; c < map.cols; ++c)
            if (map.getCell(r, c).any())
                cells.emplace_back(int64_t(map.originX) + c, int64_t(map.originY) + r);
    return cells;
}

// Largest Chebyshev distance, in cells, from an alive cell of a to the nearest alive cell of b.
inline int64_t farthestFrom(const Trell::Cellmap& a, const Trell::Cellmap& b)
{
    const auto ca = aliveIndices(a), cb = aliveIndices(b);
    int64_t worst = 0;
    for (const auto& p : ca) {
        int64_t nearest = INT64_MAX;
        for (const auto& q : cb)
            nearest = std::min<int64_t>(
                nearest, std::max<int64_t>(std::llabs(p.first - q.first), std::llabs(p.second - q.second)));
        worst = std::max(worst, nearest);
    }
    return worst;
}

// Same counts, origin and cells.
inline bool identical(const Trell::Cellmap& a, const Trell::Cellmap& b)
{
    if (a.rows != b.rows || a.cols != b.cols || a.originX != b.originX || a.originY != b.originY)
        return false;
    for (uint32_t r = 0; r < a.rows; ++r)
        for (uint32_t c = 0; c < a.cols; ++c)
            if (a.getCell(r, c) != b.getCell(r, c))
                return false;
    return true;
}

// A map from rows of text, the first string being the top row: '#' alive (flag 4), '.' dead.
inline std::shared_ptr<Trell::Cellmap> fromPicture(const std::vector<const char*>& picture, double x0 = 0.0,
                                                   double y0 = 0.0, uint64_t flags = kSampleFlag)
{
    std::vector<Trell::AliveCell> cells;
    const size_t rows = picture.size();
    for (size_t i = 0; i < rows; ++i)
        for (size_t c = 0; picture[i][c] != '\0'; ++c)
            if (picture[i][c] == '#')
                Trell::CellmapUtils::addAliveCell(cells, x0 + double(c), y0 + double(rows - 1 - i), Trell::Cell(flags));
    return std::make_shared<Trell::Cellmap>(Trell::Resolution(1.0), cells, false);
}

}  // namespace TrellTest
