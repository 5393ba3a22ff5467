// Tests of the shared loop routines on hand-made cellmaps: which map a point joins (the first that holds
// it, including the one-cell maps of earlier point loops), the grouping of congruent maps and the
// symmetry bytes, with maps the library cannot read.
#include "vemo/analysis/LoopCellmapUtils.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/trell/CellmapUtils.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Groups = std::vector<std::vector<uint32_t>>;

// A map of alive cells at the model points (cell size 1).
std::shared_ptr<Trell::Cellmap> mapOf(const std::vector<KrGePoint3d>& points)
{
    std::vector<Trell::AliveCell> cells;
    for (const auto& point : points) {
        Trell::CellmapUtils::addAliveCell(cells, point.x, point.y, Trell::Cell(CellFlags::kSample));
    }
    return std::make_shared<Trell::Cellmap>(Trell::Resolution(1.0), cells, false);
}

// A dimension point at (x, y) whose view point has a curve without geometry (so it is tested at its own
// position), or no curve at all.
std::shared_ptr<NonFungibleDimensionPoint> pointAt(const std::shared_ptr<View>& view, double x, double y,
                                                   bool withCurve)
{
    auto point = SketchFixtures::addPoint(view, x, y);
    if (withCurve) {
        SketchFixtures::linkCurve(point, View::makeLine(view, nullptr, 1000 + view->points().size()));
    }
    return std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(point));
}

TEST(LoopCellmapUtils, PointJoinsTheFirstMapThatHoldsIt)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    // Map 0 holds columns 0..2, map 1 columns 4..6, both in row 0.
    LoopCellmaps maps{mapOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), mapOf({{4, 0, 0}, {5, 0, 0}, {6, 0, 0}})};

    const auto between = pointAt(view, 3, 0, true);       // within reach of both: the first wins
    const auto leftOfFirst = pointAt(view, -1, 0, true);  // one cell outside map 0
    const auto rightOfSecond = pointAt(view, 7, 0, true);
    const auto farRight = pointAt(view, 8, 0, true);       // two cells outside: no loop
    const auto above = pointAt(view, 1, 2, true);          // two rows above: no loop
    const auto lonely = pointAt(view, 20, 0, false);       // no curves: a point loop of its own
    const auto nextToLonely = pointAt(view, 21, 0, true);  // lies in the point loop's one-cell map
    for (const auto& point : {between, leftOfFirst, rightOfSecond, farRight, above, lonely, nextToLonely}) {
        data.addDimensionPoint(point);
    }
    data.addDimensionPoint(nullptr);

    createLoopsFromCellmaps(data, maps, 1.0);
    ASSERT_EQ(data.loops().size(), 3u);
    ASSERT_EQ(maps.size(), 3u);
    using P = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    EXPECT_EQ(data.loops()[0]->points(), (P{between, leftOfFirst}));
    EXPECT_EQ(data.loops()[1]->points(), (P{rightOfSecond}));
    EXPECT_EQ(data.loops()[2]->points(), (P{lonely, nextToLonely}));
    // The point loop's map is one cell at the point.
    EXPECT_EQ(maps[2]->rows, 1u);
    EXPECT_EQ(maps[2]->cols, 1u);
    EXPECT_EQ(maps[2]->originX, 20);
    EXPECT_EQ(maps[2]->getCell(0, 0).bits(), CellFlags::kSample);
}

TEST(LoopCellmapUtils, EmptyMapsStillGiveLoops)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    LoopCellmaps maps{mapOf({{0, 0, 0}}), nullptr};
    data.addDimensionPoint(pointAt(view, 0, 0, true));
    createLoopsFromCellmaps(data, maps, 1.0);
    ASSERT_EQ(data.loops().size(), 2u);
    EXPECT_EQ(data.loops()[0]->points().size(), 1u);
    EXPECT_TRUE(data.loops()[1]->points().empty());
}

TEST(LoopCellmapUtils, GroupsOfCongruentMaps)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    const auto bar = [](double x) { return mapOf({{x, 0, 0}, {x + 1, 0, 0}, {x + 2, 0, 0}}); };
    const auto column = [](double x) { return mapOf({{x, 0, 0}, {x, 1, 0}, {x, 2, 0}, {x, 3, 0}, {x, 4, 0}}); };
    const LoopCellmaps maps{column(0), bar(10), column(20), bar(-7), nullptr, column(5)};
    computeUniqueLoops(data, maps);
    // The map the library cannot read still forms a group of its own.
    EXPECT_EQ(data.getUniqueLoops(), (Groups{{0, 2, 5}, {1, 3}, {4}}));

    computeLoopSymmetryInfo(data, maps);
    EXPECT_EQ(data.getLoopSymmetryInfo(), (std::vector<unsigned char>{3, 3, 3, 3, 0, 3}));

    computeUniqueLoops(data, {});
    EXPECT_TRUE(data.getUniqueLoops().empty());
}

TEST(LoopCellmapUtils, SymmetryBytesNameTheMirrorAxes)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    // An L of cells: no mirror axis; a T: symmetric about its vertical middle only.
    const auto l = mapOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}});
    const auto t =
        mapOf({{0, 4, 0}, {1, 4, 0}, {2, 4, 0}, {3, 4, 0}, {4, 4, 0}, {2, 3, 0}, {2, 2, 0}, {2, 1, 0}, {2, 0, 0}});
    computeLoopSymmetryInfo(data, {l, t});
    EXPECT_EQ(data.getLoopSymmetryInfo(), (std::vector<unsigned char>{0, 2}));
}

TEST(LoopCellmapUtils, LoopsPartedByTheCurveGraphTakeTheirOwnPoints)
{
    // Two lines far closer than any affordable cell: the raster draws both in the same cells, as loops
    // of their own groups. Each line's end points join its own loop, though both maps hold them.
    auto view = SketchFixtures::makeView();
    const auto a0 = SketchFixtures::addPoint(view, 0, 1e-6);
    const auto a1 = SketchFixtures::addPoint(view, 1000, 1e-6);
    const auto b0 = SketchFixtures::addPoint(view, 0, 0);
    const auto b1 = SketchFixtures::addPoint(view, 1000, 0);
    // Both lines fall into the same cells: the loop of the line drawn first comes first.
    const auto upper = SketchFixtures::addLine(view, a0, a1);
    const auto lower = SketchFixtures::addLine(view, b0, b1);
    AutoDimensionViewData data(view);
    for (const auto& point : {b0, b1, a0, a1}) {
        data.addDimensionPoint(std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(point)));
    }
    const auto raster = rasteriseView(view);
    ASSERT_EQ(raster->loopMaps.size(), 2u);
    LoopCellmaps maps = raster->loopMaps;
    createLoopsFromCellmaps(data, maps, raster->cellSize, *raster);
    ASSERT_EQ(data.loops().size(), 2u);
    using Curves = std::vector<std::shared_ptr<IViewCurve>>;
    EXPECT_EQ(data.loops()[0]->curves(), (Curves{upper}));
    EXPECT_EQ(data.loops()[1]->curves(), (Curves{lower}));
    ASSERT_EQ(data.loops()[0]->points().size(), 2u);
    ASSERT_EQ(data.loops()[1]->points().size(), 2u);
    EXPECT_EQ(data.loops()[0]->points()[0]->fungiblePoints().front(), a0);
    EXPECT_EQ(data.loops()[1]->points()[0]->fungiblePoints().front(), b0);

    // Without the raster's groups, every point would join the first map that holds it.
    AutoDimensionViewData plain(view);
    for (const auto& point : data.getDimensionPoints()) {
        plain.addDimensionPoint(point);
    }
    LoopCellmaps plainMaps = raster->loopMaps;
    createLoopsFromCellmaps(plain, plainMaps, raster->cellSize);
    EXPECT_EQ(plain.loops()[0]->points().size(), 4u);
}

}  // namespace
}  // namespace Vemo
