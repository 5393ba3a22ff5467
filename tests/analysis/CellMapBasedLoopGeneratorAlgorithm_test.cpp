// Tests of the cellmap-based loop generator run through its definition: loops of raster pieces with their
// points and shapes, congruent loops placed off the grid, point loops, pieces without points, the
// agreement of the three lists it writes, loops drawn closer than the standard cells, and the raster it
// keeps for the analyses after it.
#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/LoopCellmapUtils.h"
#include "vemo/analysis/UniqueSectionGeneratorAlgorithm.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/GeometryUtils.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/trell/ResolutionUtil.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Groups = std::vector<std::vector<uint32_t>>;

bool runLoops(AutoDimensionViewChainInfo& chain)
{
    return AnalysisFixtures::run<CellMapBasedLoopGeneratorAlgorithmDef>(chain, AlgorithmType::DimensionLoopGenerator);
}

// The three lists always describe the same loops.
void expectConsistent(const AutoDimensionViewData& data)
{
    std::size_t indices = 0;
    for (const auto& group : data.getUniqueLoops()) {
        indices += group.size();
    }
    EXPECT_EQ(data.getLoopSymmetryInfo().size(), data.loops().size());
    EXPECT_EQ(indices, data.loops().size());
}

std::vector<VemoCanonicalShapeType> shapesOf(const AutoDimensionViewData& data)
{
    std::vector<VemoCanonicalShapeType> shapes;
    for (const auto& loop : data.loops()) {
        shapes.push_back(loop->getShapeType());
    }
    return shapes;
}

TEST(CellMapBasedLoopGeneratorAlgorithm, RectangleWithAHoleGivesTwoLoops)
{
    auto view = SketchFixtures::makeView();
    const auto plate = SketchFixtures::addRectangleWithHole(view, 0, 0, 40, 20, 12, 9, 4);
    auto chain = AnalysisFixtures::makeChain(view);
    EXPECT_TRUE(runLoops(*chain));

    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 2u);
    // The outline's lowest row comes first.
    const auto& outline = *data.loops()[0];
    const auto& hole = *data.loops()[1];
    EXPECT_EQ(outline.getShapeType(), VemoCanonicalShapeType::TwoPointRectangle);
    ASSERT_EQ(outline.points().size(), 4u);
    for (const auto& corner : plate.outline.corners) {
        EXPECT_NE(std::find(outline.points().begin(), outline.points().end(), NonFungibleDimensionPoint::get(corner)),
                  outline.points().end());
    }
    // The hole's centre joins the hole: it is tested at the circle's start point.
    EXPECT_EQ(hole.getShapeType(), VemoCanonicalShapeType::Circle);
    ASSERT_EQ(hole.points().size(), 1u);
    EXPECT_EQ(hole.points().front(), NonFungibleDimensionPoint::get(plate.holeCentre));
    EXPECT_EQ(data.getUniqueLoops(), (Groups{{0}, {1}}));
    EXPECT_EQ(data.getLoopSymmetryInfo(), (std::vector<unsigned char>{3, 3}));
    expectConsistent(data);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, CongruentLoopsOffTheGridFormOneGroup)
{
    struct Case {
        std::string name;
        KrGePoint3d second;  // centre of the second circle; the first lies at the origin
    };
    const std::vector<Case> cases{
        {"sub-cell offset", {23.37, -11.81, 0}},
        {"another offset", {-17.053, -13.4471, 0}},
        {"whole cells apart", {20, -12, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 0, 0), 5);
        SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, c.second.x, c.second.y), 5);
        SketchFixtures::addRectangle(view, 30, 10, 40, 20);
        auto chain = AnalysisFixtures::makeChain(view);
        runLoops(*chain);
        const AutoDimensionViewData& data = chain->viewData.front();
        ASSERT_EQ(data.loops().size(), 3u);
        // The lower circle comes first, then the other circle, then the square.
        EXPECT_EQ(shapesOf(data),
                  (std::vector<VemoCanonicalShapeType>{VemoCanonicalShapeType::Circle, VemoCanonicalShapeType::Circle,
                                                       VemoCanonicalShapeType::TwoPointRectangle}));
        EXPECT_EQ(data.getUniqueLoops(), (Groups{{0, 1}, {2}}));
        expectConsistent(data);
    }
}

TEST(CellMapBasedLoopGeneratorAlgorithm, DifferentShapesStayApart)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 0, 0), 5);
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 20, 0), 5.8);
    SketchFixtures::addRectangle(view, 30, -4, 40, 0);
    SketchFixtures::addRectangle(view, 50, -10, 54, 0);
    auto chain = AnalysisFixtures::makeChain(view);
    runLoops(*chain);
    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 4u);
    EXPECT_EQ(data.getUniqueLoops(), (Groups{{0}, {1}, {2}, {3}}));
    expectConsistent(data);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, PointsWithoutCurvesBecomePointLoops)
{
    auto view = SketchFixtures::makeView();
    auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 10);
    auto first = SketchFixtures::addPoint(view, 20, 3);
    auto second = SketchFixtures::addPoint(view, 5, 5);  // inside the rectangle, still a loop of its own
    auto chain = AnalysisFixtures::makeChain(view);
    runLoops(*chain);

    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 3u);
    EXPECT_EQ(data.loops()[0]->points().size(), 4u);
    // Point loops follow the raster loops, in the order of the dimension points (ascending x).
    EXPECT_TRUE(data.loops()[1]->isStandalonePointLoop());
    EXPECT_EQ(data.loops()[1]->points().front(), NonFungibleDimensionPoint::get(second));
    EXPECT_TRUE(data.loops()[2]->isStandalonePointLoop());
    EXPECT_EQ(data.loops()[2]->points().front(), NonFungibleDimensionPoint::get(first));
    // The one-cell maps of the point loops have the same shape.
    EXPECT_EQ(data.getUniqueLoops(), (Groups{{0}, {1, 2}}));
    expectConsistent(data);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, PieceWithoutPointsAndPointOutsideEveryPiece)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 10);
    // A circle whose centre is no point of the view: a piece without dimension points.
    auto hiddenCentre = View::makePoint(nullptr, KrGePoint3d(30, 5, 0), 100);
    SketchFixtures::addCircle(view, hiddenCentre, 3);
    // A point whose only curve has no geometry: it has curves but lies on no piece.
    auto stray = SketchFixtures::addPoint(view, 50, 50);
    SketchFixtures::linkCurve(stray, View::makeLine(view, nullptr, 101));

    auto chain = AnalysisFixtures::makeChain(view);
    runLoops(*chain);
    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 2u);
    EXPECT_EQ(data.loops()[0]->points().size(), 4u);
    EXPECT_TRUE(data.loops()[1]->points().empty());
    EXPECT_EQ(data.loops()[1]->getShapeType(), VemoCanonicalShapeType::Unknown);
    for (const auto& loop : data.loops()) {
        EXPECT_EQ(std::find(loop->points().begin(), loop->points().end(), NonFungibleDimensionPoint::get(stray)),
                  loop->points().end());
    }
    expectConsistent(data);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, EveryViewOfTheChainGetsItsOwnLoops)
{
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 10, 10);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addCircle(child, SketchFixtures::addPoint(child, 0, 0), 4);
    SketchFixtures::addCircle(child, SketchFixtures::addPoint(child, 20, 0), 4);
    SketchFixtures::addChildView(base, child);

    auto chain = AnalysisFixtures::makeChain(base);
    ASSERT_EQ(chain->viewData.size(), 2u);
    runLoops(*chain);
    EXPECT_EQ(shapesOf(chain->viewData[0]),
              (std::vector<VemoCanonicalShapeType>{VemoCanonicalShapeType::TwoPointRectangle}));
    EXPECT_EQ(shapesOf(chain->viewData[1]),
              (std::vector<VemoCanonicalShapeType>{VemoCanonicalShapeType::Circle, VemoCanonicalShapeType::Circle}));
    EXPECT_EQ(chain->viewData[1].getUniqueLoops(), (Groups{{0, 1}}));
    SketchFixtures::clearChildViews(base);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, ViewWithoutGeometryGetsEmptyLists)
{
    auto view = SketchFixtures::makeView();
    auto chain = AnalysisFixtures::makeChain(view);
    EXPECT_TRUE(runLoops(*chain));
    const AutoDimensionViewData& data = chain->viewData.front();
    EXPECT_TRUE(data.loops().empty());
    EXPECT_TRUE(data.getUniqueLoops().empty());
    EXPECT_TRUE(data.getLoopSymmetryInfo().empty());
}

TEST(CellMapBasedLoopGeneratorAlgorithm, RunsReplaceTheListsAndSkipMissingViewData)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 10);
    auto chain = AnalysisFixtures::makeChain(view);
    runLoops(*chain);
    runLoops(*chain);
    EXPECT_EQ(chain->viewData.front().loops().size(), 1u);
    EXPECT_EQ(chain->viewData.front().getUniqueLoops(), (Groups{{0}}));

    // The public constructor over a context with a missing element.
    CellMapBasedLoopGeneratorAlgorithm algorithm(IDimensionLoopGeneratorAlgorithm::Context(
        {ViewDimensionLoopGeneratorContext{nullptr}, ViewDimensionLoopGeneratorContext{&chain->viewData.front()}},
        chain.get(), nullptr));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(chain->viewData.front().loops().size(), 1u);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, LoopsFoundAreTheLoopsDrawnAtAnyDensity)
{
    // Features closer than the cells of a raster of 512 across the drawing: the pieces of such a raster
    // merge them; the loops found are still the loops drawn.
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<View>&)> draw;
        std::size_t loops;  // loops drawn, with the points that stand on their own
    };
    constexpr int kSide = 24;
    const Case cases[] = {
        {"plate with 576 holes a tenth apart",
         [](const auto& view) { AnalysisFixtures::addPlateWithHoles(view, 2.1 * (kSide + 1), kSide * kSide, 1.0); },
         kSide * kSide + 1},
        {"576 rectangles a tenth apart",
         [](const auto& view) {
             for (int i = 0; i < kSide * kSide; ++i) {
                 const double x = 2.1 * (i % kSide), y = 1.1 * (i / kSide);
                 SketchFixtures::addRectangle(view, x, y, x + 2.0, y + 1.0);
             }
         },
         kSide * kSide},
        {"plate with 576 hexagonal holes",
         [](const auto& view) {
             SketchFixtures::addRectangle(view, 0, 0, 2.1 * (kSide + 1), 2.1 * (kSide + 1));
             for (int i = 0; i < kSide * kSide; ++i) {
                 const double cx = 2.1 * (1 + i % kSide), cy = 2.1 * (1 + i / kSide);
                 std::vector<KrGePoint3d> corners;
                 for (int k = 0; k < 6; ++k) {
                     corners.emplace_back(cx + std::cos(k * M_PI / 3), cy + std::sin(k * M_PI / 3), 0.0);
                 }
                 AnalysisFixtures::addPolyline(view, corners);
                 SketchFixtures::addPoint(view, cx, cy);
             }
         },
         2 * kSide * kSide + 1},
        {"comb outline of 2000 lines",
         [](const auto& view) { AnalysisFixtures::addComb(view, 0, 0, 499, 2, 4, 3, 2, 3); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        c.draw(view);
        auto chain = AnalysisFixtures::makeChain(view);
        ASSERT_TRUE(runLoops(*chain));
        const AutoDimensionViewData& data = chain->viewData.front();
        EXPECT_EQ(data.loops().size(), c.loops);
        if (c.loops > 1) {
            // The fault of cells fixed by the extent: at 512 across, the pieces merge the loops.
            const Extents extents = getViewExtents(view);
            const double box[2][2] = {{extents.minPoint().x, extents.minPoint().y},
                                      {extents.maxPoint().x, extents.maxPoint().y}};
            const Trell::Resolution standard(Trell::ResolutionUtil::calculateResolution(box, Trell::kCellSizeStandard));
            EXPECT_LT(getLoopCellmaps(standard, view).size() * 2, c.loops);
        }
        expectConsistent(data);
        // Every loop of the plates and rectangles holds its own curves only.
        for (const auto& loop : data.loops()) {
            EXPECT_LE(loop->curves().size(), c.loops == 1 ? 2000u : 6u);
        }
    }
}

TEST(CellMapBasedLoopGeneratorAlgorithm, KeepsTheViewRasterForTheAnalysesAfterIt)
{
    auto view = SketchFixtures::makeView();
    AnalysisFixtures::addComb(view, 0, 0, 5, 2, 4, 3, 2, 3);
    auto chain = AnalysisFixtures::makeChain(view);
    AutoDimensionViewData& data = chain->viewData.front();
    EXPECT_FALSE(data.viewRaster());
    ASSERT_TRUE(runLoops(*chain));
    const auto raster = data.viewRaster();
    ASSERT_TRUE(raster);
    ASSERT_EQ(raster->loopMaps.size(), data.loops().size());
    // The unique sections read the same raster; a new loop run makes a new one.
    ASSERT_TRUE(
        AnalysisFixtures::run<UniqueSectionGeneratorAlgorithmDef>(*chain, AlgorithmType::UniqueSectionGenerator));
    EXPECT_EQ(data.viewRaster(), raster);
    EXPECT_EQ(&viewRasterOf(data), raster.get());
    ASSERT_TRUE(runLoops(*chain));
    EXPECT_NE(data.viewRaster(), raster);
    EXPECT_EQ(data.viewRaster()->cellSize, raster->cellSize);
}

TEST(CellMapBasedLoopGeneratorAlgorithm, NearlyTouchingLoopsAreTheLoopsDrawn)
{
    // Loops a small fraction of a standard cell apart: each loop holds its own curves and points, and
    // curves that touch stay one loop.
    using F = SketchFixtures;
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<View>&)> draw;
        std::vector<std::size_t> curvesOfLoops;  // in loop order
    };
    const Case cases[] = {
        {"a line a 2000th above a circle",
         [](const auto& view) {
             F::addCircle(view, F::addPoint(view, 0, 0), 10);
             F::addLine(view, F::addPoint(view, -10, 10.0005), F::addPoint(view, 10, 10.0005));
         },
         {1, 1}},
        {"a hole a 2000th from the side of its plate",
         [](const auto& view) { F::addRectangleWithHole(view, 0, 0, 40, 20, 5.0005, 10, 5); },
         {4, 1}},
        {"two rectangles 1e-4 apart",
         [](const auto& view) {
             F::addRectangle(view, 0, 0, 10, 10);
             F::addRectangle(view, 10.0001, 0, 20.0001, 10);
         },
         {4, 4}},
        {"a circle between a line it touches and a line it nearly touches",
         [](const auto& view) {
             F::addLine(view, F::addPoint(view, -10, -0.0005), F::addPoint(view, 10, -0.0005));
             F::addCircle(view, F::addPoint(view, 0, 5), 5);
             F::addLine(view, F::addPoint(view, -10, 10), F::addPoint(view, 10, 10));
         },
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = F::makeView();
        c.draw(view);
        auto chain = AnalysisFixtures::makeChain(view);
        ASSERT_TRUE(runLoops(*chain));
        const AutoDimensionViewData& data = chain->viewData.front();
        ASSERT_EQ(data.loops().size(), c.curvesOfLoops.size());
        std::size_t points = 0;
        for (std::size_t i = 0; i < data.loops().size(); ++i) {
            EXPECT_EQ(data.loops()[i]->curves().size(), c.curvesOfLoops[i]) << i;
            points += data.loops()[i]->points().size();
        }
        // Every dimension point lies in exactly one loop.
        EXPECT_EQ(points, data.getDimensionPoints().size());
        expectConsistent(data);
    }
}

}  // namespace
}  // namespace Vemo
