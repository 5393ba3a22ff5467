// Tests of the rasteriser: the flags each curve kind gets, the strip of nearly axis-aligned lines, masking,
// skipped curves, the cell size of a view and the point-in-cellmap test with its one-cell clamp; the raster
// of a whole view, whose cell size follows its content within the budget.
#include "vemo/engine/utils/CellmapRasterizer.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeEllipArc3d.h"
#include "vemo/trell/CellmapUtils.h"
#include "vemo/trell/ResolutionUtil.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Curves = std::vector<std::shared_ptr<IViewCurve>>;

constexpr uint64_t kKindFlags =
    CellFlags::kLine | CellFlags::kPolyline | CellFlags::kFullCircle | CellFlags::kArc | CellFlags::kSpline;

Trell::Resolution resolutionOf(double cellSize)
{
    return Trell::Resolution(cellSize, Trell::kMapStrategyDefault, Trell::kBBoxStrategyDefault);
}

// Every alive cell of the map with its (row, col).
struct AliveAt {
    uint32_t row;
    uint32_t col;
    uint64_t bits;
};
std::vector<AliveAt> aliveCells(const Trell::Cellmap& map)
{
    std::vector<AliveAt> cells;
    for (uint32_t row = 0; row < map.rows; ++row) {
        for (uint32_t col = 0; col < map.cols; ++col) {
            if (map.getCell(row, col).any()) {
                cells.push_back({row, col, map.getCell(row, col).bits()});
            }
        }
    }
    return cells;
}

// Whether the cell standing for the model point (x, y) is alive, the map placing cells at round(x / size).
bool aliveAtModel(const Trell::Cellmap& map, double x, double y, double cellSize)
{
    const long col = std::lround(x / cellSize) - map.originX;
    const long row = std::lround(y / cellSize) - map.originY;
    if (col < 0 || row < 0 || col >= long(map.cols) || row >= long(map.rows)) {
        return false;
    }
    return map.getCell(static_cast<uint32_t>(row), static_cast<uint32_t>(col)).any();
}

TEST(CellmapRasterizer, EachCurveKindCarriesItsFlagOnEveryCell)
{
    struct Case {
        std::string name;
        std::function<std::shared_ptr<IViewCurve>(const std::shared_ptr<View>&)> build;
        uint64_t kindFlag;
    };
    const std::vector<Case> cases{
        {"line",
         [](const auto& v) {
             return SketchFixtures::addLine(v, SketchFixtures::addPoint(v, 0, 0), SketchFixtures::addPoint(v, 7, 3));
         },
         CellFlags::kLine},
        {"full circle",
         [](const auto& v) { return SketchFixtures::addCircle(v, SketchFixtures::addPoint(v, 0, 0), 4); },
         CellFlags::kFullCircle},
        {"half circle",
         [](const auto& v) {
             return SketchFixtures::addArc(v, SketchFixtures::addPoint(v, 0, 0), SketchFixtures::addPoint(v, 4, 0),
                                           SketchFixtures::addPoint(v, -4, 0));
         },
         CellFlags::kArc},
        {"elliptical arc",
         [](const auto& v) { return SketchFixtures::addEllipse(v, SketchFixtures::addPoint(v, 0, 0), 6, 3); }, 0},
        {"spline",
         [](const auto& v) {
             return SketchFixtures::addSpline(v, {SketchFixtures::addPoint(v, 0, 0), SketchFixtures::addPoint(v, 3, 2),
                                                  SketchFixtures::addPoint(v, 6, 0)});
         },
         CellFlags::kSpline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        const auto map = getCellmap(resolutionOf(0.25), {c.build(view)});
        ASSERT_TRUE(map);
        const auto cells = aliveCells(*map);
        ASSERT_GT(cells.size(), 10u);
        for (const auto& cell : cells) {
            EXPECT_EQ(cell.bits & kKindFlags, c.kindFlag);
            EXPECT_NE(cell.bits & (CellFlags::kEndPoint | CellFlags::kSample), 0u);
            EXPECT_EQ(cell.bits & ~(kKindFlags | CellFlags::kEndPoint | CellFlags::kSample), 0u);
        }
    }
}

TEST(CellmapRasterizer, SamplesCoverTheCurveAtHalfCellSpacing)
{
    // A circle of radius 10 at cell size 1, sampled about every half cell: each point of the circle lies
    // within a quarter cell of a sample, so the cell of the point or one next to it is alive; and every
    // alive cell holds a sample, so its centre lies within half a cell diagonal of the circle.
    auto view = SketchFixtures::makeView();
    const double cx = 0.3;
    const double cy = -0.2;
    const auto circle = SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, cx, cy), 10);
    const auto map = getCellmap(resolutionOf(1.0), {circle});
    ASSERT_TRUE(map);
    for (int degree = 0; degree < 360; ++degree) {
        const double angle = degree * M_PI / 180.0;
        const double x = cx + 10 * std::cos(angle);
        const double y = cy + 10 * std::sin(angle);
        bool near = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                near = near || aliveAtModel(*map, std::round(x) + dx, std::round(y) + dy, 1.0);
            }
        }
        EXPECT_TRUE(near) << degree;
    }
    for (const auto& cell : aliveCells(*map)) {
        const double x = map->originX + double(cell.col);
        const double y = map->originY + double(cell.row);
        EXPECT_LE(std::fabs(std::hypot(x - cx, y - cy) - 10.0), std::sqrt(0.5) + 1e-9);
    }
    EXPECT_FALSE(aliveAtModel(*map, cx, cy, 1.0));
}

TEST(CellmapRasterizer, NearlyAxisAlignedLinesFillTheirBox)
{
    struct Case {
        std::string name;
        KrGePoint3d start, end;
        // A model point of the box that the samples alone do not reach, and whether it is alive.
        KrGePoint3d probe;
        bool probeAlive;
    };
    const std::vector<Case> cases{
        // Rising by 0.9 over 10: samples reach row 1 only from x = 5.6 on; the strip fills rows 0 and 1.
        {"almost horizontal", {0, 0, 0}, {10, 0.9, 0}, {0, 1, 0}, true},
        {"almost vertical", {0, 0, 0}, {0.9, 10, 0}, {1, 0, 0}, true},
        // Both extents reach the cell size: no strip, the corner of the box stays dead.
        {"inclined", {0, 0, 0}, {10, 10, 0}, {10, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        const auto line = SketchFixtures::addLine(view, SketchFixtures::addPoint(view, c.start.x, c.start.y),
                                                  SketchFixtures::addPoint(view, c.end.x, c.end.y));
        const auto map = getCellmap(resolutionOf(1.0), {line});
        ASSERT_TRUE(map);
        EXPECT_EQ(aliveAtModel(*map, c.probe.x, c.probe.y, 1.0), c.probeAlive);
        EXPECT_TRUE(aliveAtModel(*map, c.start.x, c.start.y, 1.0));
        EXPECT_TRUE(aliveAtModel(*map, c.end.x, c.end.y, 1.0));
    }
}

TEST(CellmapRasterizer, HorizontalLineGivesOneRowOfCells)
{
    auto view = SketchFixtures::makeView();
    const auto line =
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 10, 0));
    const auto map = getCellmap(resolutionOf(1.0), {line});
    ASSERT_TRUE(map);
    EXPECT_EQ(map->rows, 1u);
    EXPECT_EQ(map->cols, 11u);
    EXPECT_EQ(aliveCells(*map).size(), 11u);
}

TEST(CellmapRasterizer, MaskKeepsOnlyCellsCarryingItsFlags)
{
    auto view = SketchFixtures::makeView();
    const auto line =
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 10, 0));
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 5), SketchFixtures::addPoint(view, 10, 5));

    // Only the end cells carry flag 2.
    const auto ends = getMaskedCellmap(resolutionOf(1.0), {line}, Trell::Cell(CellFlags::kEndPoint));
    ASSERT_TRUE(ends);
    const auto cells = aliveCells(*ends);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].col, 0u);
    EXPECT_EQ(cells[1].col, 10u);

    // The view mask keeps every cell of the view's curves (each holds a sample).
    const auto masked = getMaskedViewCellmap(resolutionOf(1.0), view, viewCellmapMask());
    const auto plain = getViewCellmap(resolutionOf(1.0), view);
    ASSERT_TRUE(masked && plain);
    EXPECT_EQ(aliveCells(*masked).size(), aliveCells(*plain).size());
    EXPECT_EQ(aliveCells(*plain).size(), 22u);
}

TEST(CellmapRasterizer, NullCurvesAndCurvesWithoutGeometryAreSkipped)
{
    auto view = SketchFixtures::makeView();
    const auto line =
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 4, 3));
    const std::shared_ptr<IViewCurve> withoutGeometry = View::makeLine(view, nullptr, 99);

    const auto reference = getCellmap(resolutionOf(0.5), {line});
    const auto mixed = getCellmap(resolutionOf(0.5), {nullptr, withoutGeometry, line, nullptr});
    ASSERT_TRUE(reference && mixed);
    EXPECT_EQ(mixed->rows, reference->rows);
    EXPECT_EQ(mixed->cols, reference->cols);
    EXPECT_EQ(mixed->originX, reference->originX);
    EXPECT_EQ(mixed->originY, reference->originY);
    const auto a = aliveCells(*reference);
    const auto b = aliveCells(*mixed);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].bits, b[i].bits);
    }

    EXPECT_EQ(getCellmap(resolutionOf(0.5), {nullptr, withoutGeometry}), nullptr);
    EXPECT_EQ(getMaskedCellmap(resolutionOf(0.5), {}, viewCellmapMask()), nullptr);
}

TEST(CellmapRasterizer, UnusableResolutionsGiveNoSamples)
{
    auto view = SketchFixtures::makeView();
    const auto line =
        SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 10, 0.5));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A cell size that would ask for billions of samples, and sizes that are no sizes: the end points
    // still make cells, the library decides what map they give, and nothing hangs or overflows.
    for (double cellSize : {1e-9, 0.0, -1.0, nan}) {
        SCOPED_TRACE(cellSize);
        const auto map = getCellmap(resolutionOf(cellSize), {line});
        ASSERT_TRUE(map);
        EXPECT_LE(aliveCells(*map).size(), 2u);
    }
}

TEST(CellmapRasterizer, ViewWithoutEdgesGivesNoMap)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addPoint(view, 1, 1);
    EXPECT_EQ(getViewCellmap(resolutionOf(1.0), view), nullptr);
    EXPECT_EQ(getMaskedViewCellmap(resolutionOf(1.0), view, viewCellmapMask()), nullptr);
    EXPECT_EQ(getViewCellmap(resolutionOf(1.0), nullptr), nullptr);
}

TEST(CellmapRasterizer, CellSizeFollowsTheLargerExtentOfTheView)
{
    auto wide = SketchFixtures::makeView();
    SketchFixtures::addRectangle(wide, -10, 0, 41.2, 10);  // 51.2 wide: 512 cells of 0.1
    EXPECT_NEAR(calculateResolution(wide, Trell::kCellSizeStandard), 0.1, 1e-12);
    EXPECT_NEAR(viewResolution(wide).cellSize, 0.1, 1e-12);

    auto tall = SketchFixtures::makeView();
    SketchFixtures::addRectangle(tall, 0, 0, 1, 102.4);
    EXPECT_NEAR(calculateResolution(tall, Trell::kCellSizeStandard), 0.2, 1e-12);

    // Without curves the extents are inverted; the library still gives a usable size.
    auto empty = SketchFixtures::makeView();
    EXPECT_GT(calculateResolution(empty, Trell::kCellSizeStandard), 0.0);
}

TEST(CellmapRasterizer, PointTestClampsByOneCell)
{
    // Three alive cells in a row at columns 0, 1, 2 of row 0 (cell size 1).
    std::vector<Trell::AliveCell> cells;
    for (double x : {0.0, 1.0, 2.0}) {
        Trell::CellmapUtils::addAliveCell(cells, x, 0.0, Trell::Cell(CellFlags::kSample));
    }
    Trell::Cellmap map(resolutionOf(1.0), cells, false);
    ASSERT_EQ(map.cols, 3u);
    ASSERT_EQ(map.rows, 1u);

    struct Case {
        double x, y;
        bool inside;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases{
        {1, 0, true},       {1.4, 0.3, true}, {-1, 0, true},  // one cell left: tested against column 0
        {-2, 0, false},     {3, 0, true},     {4, 0, false},  // one cell right: the last column
        {1, 1, true},       {1, -1, true},    {1, 2, false},   {1, -2, false},  {1e300, 0, false},
        {-1e300, 0, false}, {inf, 0, false},  {nan, 0, false}, {0, nan, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkIfPointLiesInCellMap(map, KrGePoint3d(c.x, c.y, 0), 1.0), c.inside) << c.x << ", " << c.y;
    }
    // A cell size of zero places every point at an infinite index.
    EXPECT_FALSE(checkIfPointLiesInCellMap(map, KrGePoint3d(1, 0, 0), 0.0));
    EXPECT_FALSE(checkIfPointLiesInCellMap(map, KrGePoint3d(0, 0, 0), 0.0));
}

TEST(CellmapRasterizer, PointTestAcceptsANeighbouringCell)
{
    // Alive cells at (0, 0) and (3, 3) of a 4 x 4 map: the dead cells next to them count as inside, the
    // dead corners (3, 0) and (0, 3), whose neighbours are all dead, do not.
    std::vector<Trell::AliveCell> cells;
    Trell::CellmapUtils::addAliveCell(cells, 0, 0, Trell::Cell(CellFlags::kSample));
    Trell::CellmapUtils::addAliveCell(cells, 3, 3, Trell::Cell(CellFlags::kSample));
    Trell::Cellmap map(resolutionOf(1.0), cells, false);
    EXPECT_TRUE(checkIfPointLiesInCellMap(map, KrGePoint3d(1, 1, 0), 1.0));
    EXPECT_TRUE(checkIfPointLiesInCellMap(map, KrGePoint3d(2, 2, 0), 1.0));
    EXPECT_FALSE(checkIfPointLiesInCellMap(map, KrGePoint3d(3, 0, 0), 1.0));
    EXPECT_FALSE(checkIfPointLiesInCellMap(map, KrGePoint3d(0, 3, 0), 1.0));
}

TEST(CellmapRasterizer, DimensionPointIsTestedWhereItsFirstCurveStarts)
{
    auto view = SketchFixtures::makeView();
    auto circleCentre = SketchFixtures::addPoint(view, 0, 0);
    const auto circle = SketchFixtures::addCircle(view, circleCentre, 5);
    auto ellipseCentre = SketchFixtures::addPoint(view, 30, 0);
    const auto ellipse = SketchFixtures::addEllipse(view, ellipseCentre, 6, 3);
    auto loose = SketchFixtures::addPoint(view, 5, 0);  // on the circle, but without curves

    struct Case {
        std::string name;
        std::shared_ptr<IViewCurve> curve;
        std::shared_ptr<ViewPoint> point;
        bool inside;
    };
    const std::vector<Case> cases{
        {"circle centre", circle, circleCentre, true},
        {"ellipse centre", ellipse, ellipseCentre, true},
        {"point without curves", circle, loose, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = getCellmap(resolutionOf(0.5), {c.curve});
        ASSERT_TRUE(map);
        const auto dimensionPoint = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(c.point));
        EXPECT_EQ(checkIfPointLiesInCellMap(*map, dimensionPoint, 0.5), c.inside);
        // The position itself lies off the curve's raster.
        if (c.point != loose) {
            EXPECT_FALSE(checkIfPointLiesInCellMap(*map, c.point->position(), 0.5));
        }
    }
    auto anyMap = getCellmap(resolutionOf(0.5), {circle});
    EXPECT_FALSE(checkIfPointLiesInCellMap(*anyMap, std::shared_ptr<NonFungibleDimensionPoint>(), 0.5));
}

// ---------------------------------------------------------------------------------------------
// The raster of a view.

// The alive cells of a map at their raster indices (origin added), for comparing maps wherever they lie.
std::vector<std::vector<int64_t>> placedCells(const Trell::Cellmap& map)
{
    std::vector<std::vector<int64_t>> cells;
    for (const AliveAt& cell : aliveCells(map)) {
        cells.push_back({int64_t(map.originY) + cell.row, int64_t(map.originX) + cell.col, int64_t(cell.bits)});
    }
    return cells;
}

// The pieces of the view's masked map at the resolution, as the cellmap library splits them.
std::vector<std::shared_ptr<Trell::Cellmap>> piecesOf(const Trell::Resolution& resolution,
                                                      const std::shared_ptr<IView>& view)
{
    std::shared_ptr<Trell::Cellmap> exploded;
    Trell::CellmapUtils::explodeCellmapIntoConnectedLoops(getMaskedViewCellmap(resolution, view, viewCellmapMask()),
                                                          exploded);
    std::vector<std::shared_ptr<Trell::Cellmap>> pieces;
    Trell::CellmapUtils::splitIntoUniqueCellmaps(exploded, pieces);
    return pieces;
}

// The standard cell size of the view's extents.
double standardCellSize(const std::shared_ptr<IView>& view)
{
    const Extents extents = getViewExtents(view);
    const double box[2][2] = {{extents.minPoint().x, extents.minPoint().y},
                              {extents.maxPoint().x, extents.maxPoint().y}};
    return Trell::ResolutionUtil::calculateResolution(box, Trell::kCellSizeStandard);
}

// Two squares of side 10 with a gap between them, each drawn from its own points.
std::shared_ptr<View> twoSquares(double gap)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 10);
    SketchFixtures::addRectangle(view, 10 + gap, 0, 20 + gap, 10);
    return view;
}

TEST(ViewRaster, WhereNothingIsCloseItIsTheStandardRaster)
{
    // A plate with a hole and a slot-like bar apart from everything: the raster of the standard cell
    // size, its pieces in the library's order.
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, -10, 0, 41.2, 30);  // 51.2 wide: cells of 0.1
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 5, 15), 3);
    SketchFixtures::addRectangle(view, 20, 10, 35, 12);
    const auto raster = rasteriseView(view);
    ASSERT_TRUE(raster);
    EXPECT_NEAR(raster->cellSize, 0.1, 1e-12);
    const Trell::Resolution resolution = resolutionOf(raster->cellSize);
    const auto standard = piecesOf(resolution, view);
    ASSERT_EQ(standard.size(), 3u);
    ASSERT_EQ(raster->loopMaps.size(), standard.size());
    for (std::size_t i = 0; i < standard.size(); ++i) {
        EXPECT_EQ(placedCells(*raster->loopMaps[i]), placedCells(*standard[i])) << i;
        EXPECT_EQ(raster->loopGroups[i], ViewRaster::kWholePiece) << i;
    }
    const auto viewMap = getMaskedViewCellmap(resolution, view, viewCellmapMask());
    ASSERT_TRUE(raster->viewMap);
    EXPECT_EQ(placedCells(*raster->viewMap), placedCells(*viewMap));
    EXPECT_TRUE(raster->groupOfCurve.empty());
}

TEST(ViewRaster, LoopsThatDoNotTouchArePartedByFinerCells)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<View>()> build;
        std::size_t loops;
        double gap;  // the smallest distance between curves of two loops
    };
    const Case cases[] = {
        {"two squares a quarter cell apart", [] { return twoSquares(0.01); }, 2, 0.01},
        {"concentric circles",
         [] {
             auto view = SketchFixtures::makeView();
             SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 0, 0), 20);
             SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 0.0, 0.001), 19.95);
             return view;
         },
         2, 0.049},
        {"a row of squares closer than a cell",
         [] {
             auto view = SketchFixtures::makeView();
             for (int i = 0; i < 8; ++i) {
                 SketchFixtures::addRectangle(view, 2.02 * i, 0, 2.02 * i + 2, 2);
             }
             return view;
         },
         8, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = c.build();
        // At the standard size the loops fall into one piece: the fault of a raster fixed by the extent.
        EXPECT_LT(piecesOf(resolutionOf(standardCellSize(view)), view).size(), c.loops);
        const auto raster = rasteriseView(view);
        EXPECT_EQ(raster->loopMaps.size(), c.loops);
        EXPECT_LE(raster->cellSize, c.gap / 8.0 * (1.0 + 1e-9));
        EXPECT_NEAR(viewResolution(view).cellSize, raster->cellSize, 1e-15);
        EXPECT_EQ(piecesOf(resolutionOf(raster->cellSize), view).size(), c.loops);
    }
}

TEST(ViewRaster, CurvesThatTouchStayOneLoop)
{
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<View>&)> build;
    };
    using F = SketchFixtures;
    const Case cases[] = {
        {"two lines crossing",
         [](const auto& view) {
             F::addLine(view, F::addPoint(view, 0, 0), F::addPoint(view, 10, 10));
             F::addLine(view, F::addPoint(view, 0, 10), F::addPoint(view, 10, 0));
         }},
        {"a line ending on another",
         [](const auto& view) {
             F::addLine(view, F::addPoint(view, 0, 0), F::addPoint(view, 10, 0));
             F::addLine(view, F::addPoint(view, 5, 0), F::addPoint(view, 5, 7));
         }},
        {"two circles crossing",
         [](const auto& view) {
             F::addCircle(view, F::addPoint(view, 0, 0), 5);
             F::addCircle(view, F::addPoint(view, 6, 0), 5);
         }},
        {"a circle touching a line",
         [](const auto& view) {
             F::addCircle(view, F::addPoint(view, 0, 5), 5);
             F::addLine(view, F::addPoint(view, -10, 0), F::addPoint(view, 10, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = F::makeView();
        c.build(view);
        const auto raster = rasteriseView(view);
        ASSERT_EQ(raster->loopMaps.size(), 1u);
        EXPECT_DOUBLE_EQ(raster->cellSize, calculateResolution(view, Trell::kCellSizeStandard));
    }
}

TEST(ViewRaster, BeyondTheBudgetLoopsArePartedByTheCurveGraph)
{
    // Two lines a millionth of a cell apart and a third one apart from both: parting the first two would
    // take cells finer than the budget allows, so the raster stays at its size and those two become loops
    // of their own cells.
    auto view = SketchFixtures::makeView();
    const auto a0 = SketchFixtures::addPoint(view, 0, 0);
    const auto a1 = SketchFixtures::addPoint(view, 1000, 0);
    const auto b0 = SketchFixtures::addPoint(view, 0, 1e-6);
    const auto b1 = SketchFixtures::addPoint(view, 1000, 1e-6);
    const auto lineA = SketchFixtures::addLine(view, a0, a1);
    const auto lineB = SketchFixtures::addLine(view, b0, b1);
    SketchFixtures::addLine(view, SketchFixtures::addPoint(view, 0, 500), SketchFixtures::addPoint(view, 1000, 500));
    const auto raster = rasteriseView(view);
    ASSERT_EQ(raster->loopMaps.size(), 3u);
    EXPECT_DOUBLE_EQ(raster->cellSize, 1000.0 / 512);
    // Ordered by their first cells, then by their curves: the two lines first, then the line above.
    EXPECT_NE(raster->loopGroups[0], ViewRaster::kWholePiece);
    EXPECT_NE(raster->loopGroups[1], ViewRaster::kWholePiece);
    EXPECT_NE(raster->loopGroups[0], raster->loopGroups[1]);
    EXPECT_EQ(raster->loopGroups[2], ViewRaster::kWholePiece);
    EXPECT_EQ(raster->groupOfCurve.at(lineA.get()), raster->loopGroups[0]);
    EXPECT_EQ(raster->groupOfCurve.at(lineB.get()), raster->loopGroups[1]);
    // The two loop maps share their cells; the view map holds both once.
    EXPECT_EQ(placedCells(*raster->loopMaps[0]), placedCells(*raster->loopMaps[1]));
    EXPECT_EQ(raster->viewMap->aliveCount(), raster->loopMaps[0]->aliveCount() + raster->loopMaps[2]->aliveCount());

    // The same input gives the same raster every time.
    const auto again = rasteriseView(view);
    ASSERT_EQ(again->loopMaps.size(), raster->loopMaps.size());
    EXPECT_EQ(again->loopGroups, raster->loopGroups);
    for (std::size_t i = 0; i < again->loopMaps.size(); ++i) {
        EXPECT_EQ(placedCells(*again->loopMaps[i]), placedCells(*raster->loopMaps[i]));
    }
}

// Small sketches whose loops come within a small fraction of a standard cell of each other, with the
// loops drawn.
struct NearSketch {
    const char* name;
    std::function<std::shared_ptr<View>()> build;
    std::size_t loops;
};

std::vector<NearSketch> nearSketches()
{
    using F = SketchFixtures;
    return {
        {"a line a 2000th above a circle",
         [] {
             auto view = F::makeView();
             F::addCircle(view, F::addPoint(view, 0, 0), 10);
             F::addLine(view, F::addPoint(view, -10, 10.0005), F::addPoint(view, 10, 10.0005));
             return view;
         },
         2},
        {"a hole a 2000th from the side of its plate",
         [] {
             auto view = F::makeView();
             F::addRectangleWithHole(view, 0, 0, 40, 20, 5.0005, 10, 5);
             return view;
         },
         2},
        {"two rectangles 1e-4 apart", [] { return twoSquares(1e-4); }, 2},
        {"a circle between a line it touches and a line it nearly touches",
         [] {
             // The line it nearly touches comes first in the raster, the line it touches last.
             auto view = F::makeView();
             F::addLine(view, F::addPoint(view, -10, -0.0005), F::addPoint(view, 10, -0.0005));
             F::addCircle(view, F::addPoint(view, 0, 5), 5);
             F::addLine(view, F::addPoint(view, -10, 10), F::addPoint(view, 10, 10));
             return view;
         },
         2},
    };
}

TEST(ViewRaster, NearlyTouchingLoopsStayApartWithoutAFineRaster)
{
    // Parting these loops by cells would take cells hundreds of times finer than the standard ones: the
    // raster stays within 64 times finer, and its loop cellmaps still part the loops drawn, never merge
    // them, and join the curves that touch.
    for (const NearSketch& c : nearSketches()) {
        SCOPED_TRACE(c.name);
        const auto view = c.build();
        const auto raster = rasteriseView(view);
        ASSERT_TRUE(raster);
        EXPECT_EQ(raster->loopMaps.size(), c.loops);
        EXPECT_EQ(raster->loopGroups.size(), raster->loopMaps.size());
        EXPECT_GE(raster->cellSize, standardCellSize(view) / 64.0);
        EXPECT_DOUBLE_EQ(viewResolution(view).cellSize, raster->cellSize);
        // The same input gives the same raster every time.
        const auto again = rasteriseView(view);
        EXPECT_EQ(again->loopGroups, raster->loopGroups);
        ASSERT_EQ(again->loopMaps.size(), raster->loopMaps.size());
        for (std::size_t i = 0; i < again->loopMaps.size(); ++i) {
            EXPECT_EQ(placedCells(*again->loopMaps[i]), placedCells(*raster->loopMaps[i]));
        }
    }
}

TEST(ViewRaster, CopiesOfACurveAddNothing)
{
    // A hundred copies of one circle about one centre give the raster of a single circle.
    auto one = SketchFixtures::makeView();
    SketchFixtures::addCircle(one, SketchFixtures::addPoint(one, 3, 4), 7);
    auto copies = SketchFixtures::makeView();
    const auto centre = SketchFixtures::addPoint(copies, 3, 4);
    for (int i = 0; i < 100; ++i) {
        SketchFixtures::addCircle(copies, centre, 7);
    }
    const auto single = rasteriseView(one);
    const auto many = rasteriseView(copies);
    ASSERT_EQ(many->loopMaps.size(), 1u);
    EXPECT_DOUBLE_EQ(many->cellSize, single->cellSize);
    EXPECT_EQ(placedCells(*many->loopMaps[0]), placedCells(*single->loopMaps[0]));
}

TEST(ViewRaster, ViewWithoutCellsGivesNoMaps)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addPoint(view, 1, 1);
    for (const auto& candidate : {std::shared_ptr<View>(), view}) {
        const auto raster = rasteriseView(candidate);
        ASSERT_TRUE(raster);
        EXPECT_FALSE(raster->viewMap);
        EXPECT_TRUE(raster->loopMaps.empty());
        EXPECT_GT(raster->cellSize, 0.0);
    }
}

}  // namespace
}  // namespace Vemo
