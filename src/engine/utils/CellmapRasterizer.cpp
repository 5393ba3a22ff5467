// Rasterisation of view curves into cellmaps and the point-in-cellmap test.
#include "vemo/engine/utils/CellmapRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/views/Extents.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrArray.h"
#include "vemo/krge/KrGeBoundBlock3d.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeCurve3d.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/krge/KrGeEntityId.h"
#include "vemo/krge/KrGeInterval.h"
#include "vemo/trell/CellmapUtils.h"
#include "vemo/trell/ResolutionUtil.h"

namespace Vemo {

namespace {

// Tolerance of the parameter interval the sampling reads.
constexpr double kIntervalTolerance = 1e-12;

// No curve is sampled with more points than this (about a million cells of length); it keeps a
// resolution far finer than the curve from exhausting memory.
constexpr double kMaxSamplesPerCurve = 1 << 21;
// Nor does the strip of a nearly axis-aligned line take more cells than this.
constexpr double kMaxStripCells = 1 << 21;

using AliveCells = std::vector<Trell::AliveCell>;

bool isLineKind(const KrGeCurve3d& curve)
{
    for (KrGe::EntityId id :
         {KrGe::kLine2d, KrGe::kLine3d, KrGe::kLinearEnt3d, KrGe::kLinearEnt2d, KrGe::kLineSeg2d, KrGe::kLineSeg3d}) {
        if (curve.isKindOf(id)) {
            return true;
        }
    }
    return false;
}

// The curve-kind flag of a curve (0 for none).
uint64_t kindFlag(const KrGeCurve3d& curve)
{
    if (isLineKind(curve)) {
        return CellFlags::kLine;
    }
    if (curve.isKindOf(KrGe::kPolyline2d) || curve.isKindOf(KrGe::kPolyline3d)) {
        return CellFlags::kPolyline;
    }
    if (curve.isKindOf(KrGe::kCircArc2d) || curve.isKindOf(KrGe::kCircArc3d)) {
        KrGePoint3d start;
        KrGePoint3d end;
        if (!curve.hasStartPoint(start) || !curve.hasEndPoint(end)) {
            return 0;
        }
        return start.isEqualTo(end, KrGeContext::gTol) ? CellFlags::kFullCircle : CellFlags::kArc;
    }
    if (curve.isKindOf(KrGe::kSplineEnt2d) || curve.isKindOf(KrGe::kSplineEnt3d) ||
        curve.isKindOf(KrGe::kNurbCurve3d)) {
        return CellFlags::kSpline;
    }
    return 0;
}

void dropAdjacentDuplicates(AliveCells& cells)
{
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

// minimum, minimum + step, ... while below the maximum, then the maximum itself.
std::vector<double> stripValues(double minimum, double maximum, double step)
{
    std::vector<double> values;
    for (double k = 0.0;; k += 1.0) {
        const double value = minimum + k * step;
        if (!(value < maximum)) {
            break;
        }
        values.push_back(value);
    }
    values.push_back(maximum);
    return values;
}

// Fills the bounding box of a nearly axis-aligned line with sample cells at half-cell steps.
void addStrip(const KrGeCurve3d& curve, double cellSize, AliveCells& cells)
{
    KrGePoint3d minPoint;
    KrGePoint3d maxPoint;
    curve.boundBlock().getMinMaxPoints(minPoint, maxPoint);
    const double step = cellSize / 2.0;
    const double columns = std::floor((maxPoint.x - minPoint.x) / step) + 2.0;
    const double rows = std::floor((maxPoint.y - minPoint.y) / step) + 2.0;
    if (!(columns * rows <= kMaxStripCells)) {
        return;  // an inverted, unbounded or absurdly fine box
    }
    const std::vector<double> xs = stripValues(minPoint.x, maxPoint.x, step);
    const std::vector<double> ys = stripValues(minPoint.y, maxPoint.y, step);
    const Trell::Cell flag(CellFlags::kSample);

    AliveCells box;
    for (double x : xs) {
        AliveCells column;
        for (double y : ys) {
            Trell::CellmapUtils::addAliveCell(column, x, y, flag);
        }
        dropAdjacentDuplicates(column);
        box.insert(box.end(), column.begin(), column.end());
    }
    std::stable_sort(box.begin(), box.end(),
                     [](const Trell::AliveCell& a, const Trell::AliveCell& b) { return a.y < b.y; });
    dropAdjacentDuplicates(box);
    cells.insert(cells.end(), box.begin(), box.end());
}

// The alive cells of one curve, appended to cells.
void rasteriseCurve(const KrGeCurve3d& curve, double cellSize, AliveCells& cells)
{
    AliveCells own;
    const Trell::Cell endFlag(CellFlags::kEndPoint);

    KrGePoint3d start;
    const bool hasStart = curve.hasStartPoint(start);
    if (hasStart) {
        Trell::CellmapUtils::addAliveCell(own, start.x, start.y, endFlag);
    }

    KrGeInterval interval(kIntervalTolerance);
    curve.getInterval(interval);
    const double length = curve.length(interval.lowerBound(), interval.upperBound(), KrGeContext::gTol.equalPoint());
    const double cellsAlong = std::ceil(length / cellSize);
    if (cellsAlong > 0.0 && cellsAlong * 2.0 <= kMaxSamplesPerCurve) {
        KrGePoint3dArray samples;
        curve.getSamplePoints(static_cast<int32_t>(cellsAlong) * 2, samples);
        const Trell::Cell sampleFlag(CellFlags::kSample);
        for (const KrGePoint3d& sample : samples) {
            Trell::CellmapUtils::addAliveCell(own, sample.x, sample.y, sampleFlag);
        }
    }

    KrGePoint3d end;
    const bool hasEnd = curve.hasEndPoint(end);
    if (hasEnd) {
        Trell::CellmapUtils::addAliveCell(own, end.x, end.y, endFlag);
    }

    dropAdjacentDuplicates(own);

    if ((curve.isKindOf(KrGe::kLinearEnt3d) || curve.isKindOf(KrGe::kLinearEnt2d)) && hasStart && hasEnd &&
        (std::fabs(start.x - end.x) < cellSize || std::fabs(start.y - end.y) < cellSize)) {
        addStrip(curve, cellSize, own);
    }

    const Trell::Cell kind(kindFlag(curve));
    for (Trell::AliveCell& cell : own) {
        cell.cell |= kind;
    }
    cells.insert(cells.end(), own.begin(), own.end());
}

// The first connected curve of a dimension point, when it is present.
const KrGeCurve3d* firstCurveGeometry(const std::vector<std::shared_ptr<IViewCurve>>& curves)
{
    if (curves.empty() || !curves.front()) {
        return nullptr;
    }
    return curves.front()->curve();
}

}  // namespace

double calculateResolution(const std::shared_ptr<IView>& view, Trell::CellSize cellSize)
{
    const Extents extents = getViewExtents(view);
    const double box[2][2] = {{extents.minPoint().x, extents.minPoint().y},
                              {extents.maxPoint().x, extents.maxPoint().y}};
    return Trell::ResolutionUtil::calculateResolution(box, cellSize);
}

Trell::Resolution viewResolution(const std::shared_ptr<IView>& view)
{
    return Trell::Resolution(calculateResolution(view, Trell::kCellSizeStandard), Trell::kMapStrategyDefault,
                             Trell::kBBoxStrategyDefault);
}

std::shared_ptr<Trell::Cellmap> getCellmap(const Trell::Resolution& resolution,
                                           const std::vector<std::shared_ptr<IViewCurve>>& curves)
{
    AliveCells cells;
    for (const auto& curve : curves) {
        const KrGeCurve3d* geometry = curve ? curve->curve() : nullptr;
        if (geometry != nullptr) {
            rasteriseCurve(*geometry, resolution.cellSize, cells);
        }
    }
    if (cells.empty()) {
        return nullptr;
    }
    return std::make_shared<Trell::Cellmap>(resolution, cells, false);
}

std::shared_ptr<Trell::Cellmap> getMaskedCellmap(const Trell::Resolution& resolution,
                                                 const std::vector<std::shared_ptr<IViewCurve>>& curves,
                                                 const Trell::Cell& mask)
{
    auto map = getCellmap(resolution, curves);
    if (map) {
        map->runMask(mask);
    }
    return map;
}

std::shared_ptr<Trell::Cellmap> getViewCellmap(const Trell::Resolution& resolution, const std::shared_ptr<IView>& view)
{
    if (!view) {
        return nullptr;
    }
    return getCellmap(resolution, view->edges());
}

std::shared_ptr<Trell::Cellmap> getMaskedViewCellmap(const Trell::Resolution& resolution,
                                                     const std::shared_ptr<IView>& view, const Trell::Cell& mask)
{
    if (!view) {
        return nullptr;
    }
    return getMaskedCellmap(resolution, view->edges(), mask);
}

bool cellIndexOf(double coordinate, double cellSize, int32_t& index)
{
    const double rounded = std::round(coordinate / cellSize);
    if (std::isnan(rounded)) {
        return false;
    }
    constexpr double kLowest = std::numeric_limits<int32_t>::lowest();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    index = static_cast<int32_t>(std::clamp(rounded, kLowest, kHighest));
    return true;
}

bool checkIfPointLiesInCellMap(Trell::Cellmap& map, const KrGePoint3d& point, double cellSize)
{
    int32_t colIndex = 0;
    int32_t rowIndex = 0;
    if (!cellIndexOf(point.x, cellSize, colIndex) || !cellIndexOf(point.y, cellSize, rowIndex)) {
        return false;
    }
    // 64-bit so that an index far outside the map cannot overflow.
    int64_t col = int64_t(colIndex) - map.originX;
    int64_t row = int64_t(rowIndex) - map.originY;
    const int64_t cols = map.cols;
    const int64_t rows = map.rows;

    if (col == -1) {
        col = 0;
    }
    if (col == cols) {
        col = cols - 1;
    }
    if (row == -1) {
        row = 0;
    }
    if (row == rows) {
        row = rows - 1;
    }
    if (col < 0 || row < 0 || col >= cols || row >= rows) {
        return false;
    }

    const auto r = static_cast<uint32_t>(row);
    const auto c = static_cast<uint32_t>(col);
    if (map.getCell(r, c).any()) {
        return true;
    }
    for (const Trell::Cell& around : map.getAdjecentCells(r, c, 1)) {
        if (around.any()) {
            return true;
        }
    }
    return false;
}

bool cellmapTestPosition(const std::shared_ptr<NonFungibleDimensionPoint>& point, KrGePoint3d& position)
{
    if (!point) {
        return false;
    }
    const std::vector<std::shared_ptr<IViewCurve>> curves = point->edges();
    if (curves.empty()) {
        return false;
    }
    position = point->projectedPoint();
    const KrGeCurve3d* geometry = firstCurveGeometry(curves);
    if (geometry == nullptr) {
        return true;
    }
    // A kind id does not prove the class (a host curve may answer any id), so the cast decides.
    if (geometry->isKindOf(KrGe::kCircArc3d)) {
        if (const auto* arc = dynamic_cast<const KrGeCircArc3d*>(geometry)) {
            position = arc->startPoint();
        }
    } else if (geometry->isKindOf(KrGe::kEllipArc3d)) {
        if (const auto* ellipse = dynamic_cast<const KrGeEllipArc3d*>(geometry)) {
            position = ellipse->startPoint();
        }
    }
    return true;
}

bool checkIfPointLiesInCellMap(Trell::Cellmap& map, const std::shared_ptr<NonFungibleDimensionPoint>& point,
                               double cellSize)
{
    KrGePoint3d position;
    if (!cellmapTestPosition(point, position)) {
        return false;
    }
    return checkIfPointLiesInCellMap(map, position, cellSize);
}

}  // namespace Vemo
