// Tests of unrolling a raster from polar to row form and back, and of the circular
// unique-section flow that wraps a section back onto its piece.
#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "TrellTestSupport.h"

using namespace TrellTest;
using Trell::Cell;
using Trell::Cellmap;
using Trell::CellmapUtils;
using Trell::Resolution;

namespace {

std::shared_ptr<Cellmap> ring(double cx, double cy, double r, double cellSize)
{
    Raster raster(cellSize);
    raster.addCircle(cx, cy, r);
    return raster.maskedMap();
}

// Distance from (x, y) to the segment from a to b.
double distanceToSegment(double x, double y, const Point& a, const Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

}  // namespace

TEST(CellmapPolar, UnwrapThenWrapStaysWithinOneCell)
{
    Raster lopsided(1.0);
    lopsided.addRectangle(-15, -4, 12, 9);
    lopsided.addCircle(20, 3, 5);
    struct Case {
        const char* name;
        std::shared_ptr<Cellmap> map;
        bool aboutCentre;
    };
    const Case cases[] = {
        {"ring of radius 20 cells", ring(0, 0, 20, 1.0), true},
        {"ring of radius 20 cells off the origin", ring(-37.3, 12.6, 10, 0.5), true},
        {"ring about its centroid", ring(5.5, 5.5, 20, 1.0), false},
        {"lopsided shape about its centre", lopsided.maskedMap(), true},
        {"lopsided shape about its centroid", lopsided.maskedMap(), false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Cellmap> unrolled, wrapped;
        ASSERT_EQ(CellmapUtils::unwrap(c.map, unrolled, c.aboutCentre), Trell::kSuccess) << c.name;
        EXPECT_EQ(unrolled->originX, 0);
        EXPECT_EQ(unrolled->originY, 0);
        EXPECT_GE(unrolled->cols, 8u);
        ASSERT_EQ(CellmapUtils::wrap(unrolled, wrapped), Trell::kSuccess) << c.name;
        EXPECT_EQ(wrapped->resolution().cellSize, c.map->resolution().cellSize);
        EXPECT_LE(farthestFrom(*wrapped, *c.map), 1) << c.name;
        EXPECT_LE(farthestFrom(*c.map, *wrapped), 1) << c.name;
    }
}

TEST(CellmapPolar, RingUnrollsToARow)
{
    const auto map = ring(0, 0, 20, 1.0);
    std::shared_ptr<Cellmap> unrolled;
    ASSERT_EQ(CellmapUtils::unwrap(map, unrolled, true), Trell::kSuccess);
    // Radii 0 up to the farthest cell of the ring, which lies between 20 and 21 cells out.
    EXPECT_GE(unrolled->rows, 21u);
    EXPECT_LE(unrolled->rows, 22u);
    EXPECT_GE(unrolled->cols, uint32_t(2 * kPi * 20));
    // Every angle column holds the ring, and only near radius 20.
    for (uint32_t c = 0; c < unrolled->cols; ++c) {
        bool found = false;
        for (uint32_t r = 0; r < unrolled->rows; ++r) {
            if (unrolled->getCell(r, c).none())
                continue;
            found = true;
            EXPECT_GE(r, 19u);
            EXPECT_LE(r, 21u);
            EXPECT_TRUE((unrolled->getCell(r, c) & Cell(kCircleFlag)).any());  // flags kept
        }
        EXPECT_TRUE(found) << "angle column " << c;
    }
}

TEST(CellmapPolar, FrameIsNeededToWrap)
{
    const auto map = ring(0, 0, 6, 1.0);
    std::shared_ptr<Cellmap> out = map;
    EXPECT_EQ(CellmapUtils::wrap(map, out), Trell::kInvalidInput);
    EXPECT_EQ(out, nullptr);
    std::shared_ptr<Cellmap> unrolled, transposed, copy;
    ASSERT_EQ(CellmapUtils::unwrap(map, unrolled, true), Trell::kSuccess);
    copy = std::make_shared<Cellmap>(*unrolled);  // the frame travels with a copy
    EXPECT_EQ(CellmapUtils::wrap(copy, out), Trell::kSuccess);
    ASSERT_EQ(CellmapUtils::transpose(unrolled, transposed), Trell::kSuccess);
    EXPECT_EQ(CellmapUtils::wrap(transposed, out), Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::unwrap(nullptr, out, true), Trell::kInvalidInput);
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(CellmapUtils::unwrap(std::make_shared<Cellmap>(), out, true), Trell::kSuccess);
}

TEST(CellmapPolar, CircularSectionWrapsOntoItsPiece)
{
    // The unique-section flow for a piece that repeats around its centre: unroll, find the
    // period along the angle columns, roll the section back and align it with the piece.
    const double cellSize = 0.25;
    Raster raster(cellSize);
    for (int k = 0; k < 12; ++k) {
        const double t0 = k * kPi / 6.0, t1 = t0 + kPi / 6.0;
        raster.addParametric(
            [=](double u) {
                const double t = t0 + u * (t1 - t0);
                const double r = 10 + 1.5 * std::cos(6.0 * t);
                return Point{4.2 + r * std::cos(t), -1.7 + r * std::sin(t)};
            },
            kSplineFlag);
    }
    const auto piece = raster.maskedMap();
    std::shared_ptr<Cellmap> unrolled;
    ASSERT_EQ(CellmapUtils::unwrap(piece, unrolled, true), Trell::kSuccess);
    Trell::UniqueSectionResult result;
    ASSERT_EQ(CellmapUtils::findUniqueSectionHZ(unrolled, result, -1, 1), Trell::kSuccess);
    const auto& [period, sectionMap, repeats, periodic] = result;
    ASSERT_NE(repeats, nullptr);
    EXPECT_NEAR(double(period), unrolled->cols / 6.0, 1.0);
    EXPECT_GE(periodic.size(), 2u);

    std::shared_ptr<Cellmap> wrapped;
    ASSERT_EQ(CellmapUtils::wrap(sectionMap, wrapped), Trell::kSuccess);
    const int32_t originX = wrapped->originX, originY = wrapped->originY;
    ASSERT_EQ(CellmapUtils::makeCenterSame(piece, wrapped), Trell::kSuccess);
    EXPECT_EQ(wrapped->originX, originX);  // already on the piece's centre
    EXPECT_EQ(wrapped->originY, originY);
    auto frame = std::make_shared<Cellmap>(*piece);
    ASSERT_EQ(CellmapUtils::makeOriginSame(frame, wrapped), Trell::kSuccess);
    EXPECT_EQ(wrapped->originX, piece->originX);
    EXPECT_EQ(wrapped->rows, piece->rows);
    EXPECT_LE(farthestFrom(*wrapped, *piece), 1);

    // The section is the first period of angles (from the +x direction) and the rest of the
    // piece is not in it.
    const double sectorEnd = 360.0 * period / unrolled->cols;
    for (const double degrees : {5.0, 20.0, 40.0, 120.0, 200.0, 260.0, 320.0}) {
        const double t = degrees * kPi / 180.0, r = 10 + 1.5 * std::cos(6.0 * t);
        const bool inside = pointInMap(*wrapped, 4.2 + r * std::cos(t), -1.7 + r * std::sin(t), cellSize);
        EXPECT_EQ(inside, degrees < sectorEnd - 3.0) << degrees;
    }
}

TEST(CellmapPolar, OddCogUnrollsAboutItsOwnCentre)
{
    // Teeth a third of a pitch wide: for an odd number of them the box of the cog is off its
    // centre by many cells, and unrolled about the box centre its teeth would lie at radii that
    // differ from tooth to tooth. Unrolled about the cog's centre every cell lies between the
    // nearest and the farthest point of the outline, and the section found is one tooth.
    struct Case {
        int teeth;
        double cx, cy;
    };
    const Case cases[] = {{3, 0, 0}, {5, 3.1, -2.7}, {7, -40.2, 17.5}};
    for (const Case& c : cases) {
        const std::vector<Point> corners = cogOutline(c.teeth, 20, 1.0 / 3, c.cx, c.cy);
        const double cellSize = viewCellSize(corners);
        Raster raster(cellSize);
        raster.addPolyline(corners, true);
        const auto piece = raster.maskedMap();
        double nearest = 1e300;
        for (size_t i = 0; i < corners.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(c.cx, c.cy, corners[i], corners[(i + 1) % corners.size()]));
        std::shared_ptr<Cellmap> unrolled;
        ASSERT_EQ(CellmapUtils::unwrap(piece, unrolled, true), Trell::kSuccess) << c.teeth;
        uint32_t lowest = unrolled->rows, highest = 0;
        for (uint32_t r = 0; r < unrolled->rows; ++r)
            for (uint32_t col = 0; col < unrolled->cols; ++col)
                if (unrolled->getCell(r, col).any()) {
                    lowest = std::min(lowest, r);
                    highest = std::max(highest, r);
                }
        EXPECT_GE(double(lowest), nearest / cellSize - 2.0) << c.teeth;
        EXPECT_LE(double(highest), 12.0 / cellSize + 2.0) << c.teeth;

        Trell::UniqueSectionResult result;
        ASSERT_EQ(CellmapUtils::findUniqueSectionHZ(unrolled, result, -1, 1), Trell::kSuccess) << c.teeth;
        const auto& [period, sectionMap, repeats, periodic] = result;
        EXPECT_NEAR(double(period), double(unrolled->cols) / c.teeth, 1.0) << c.teeth;
        std::shared_ptr<Cellmap> wrapped;
        ASSERT_EQ(CellmapUtils::wrap(sectionMap, wrapped), Trell::kSuccess);
        const int32_t originX = wrapped->originX, originY = wrapped->originY;
        ASSERT_EQ(CellmapUtils::makeCenterSame(piece, wrapped), Trell::kSuccess);
        EXPECT_EQ(wrapped->originX, originX) << c.teeth;  // the piece's centre is the one unrolled about
        EXPECT_EQ(wrapped->originY, originY) << c.teeth;
        // The first tooth's corners are in the section, no other tooth's.
        for (size_t i = 0; i < corners.size(); ++i)
            EXPECT_EQ(pointInMap(*wrapped, corners[i].x, corners[i].y, cellSize), i < 4)
                << c.teeth << " teeth, corner " << i;
    }
}

TEST(CellmapPolar, UnrolledMapReportsItsFrame)
{
    const auto map = ring(-37.3, 12.6, 10, 0.5);
    EXPECT_FALSE(map->polarFrame().has_value());

    std::shared_ptr<Cellmap> unrolled;
    ASSERT_EQ(CellmapUtils::unwrap(map, unrolled, true), Trell::kSuccess);
    const auto& frame = unrolled->polarFrame();
    ASSERT_TRUE(frame.has_value());
    // About the ring's own centre, one column per angle step around the full turn.
    EXPECT_NEAR(frame->centreX, -37.3, 0.5);
    EXPECT_NEAR(frame->centreY, 12.6, 0.5);
    EXPECT_NEAR(frame->angleStep * unrolled->cols, 2.0 * std::acos(-1.0), 1e-9);

    // A copy keeps the frame, so wrap works on copies too.
    const Cellmap copy(*unrolled);
    EXPECT_TRUE(copy.polarFrame().has_value());
}

namespace {

// The alive cells of a map as (row, col, flags), in row-major order.
std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> cellsOf(const Cellmap& map)
{
    std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> cells;
    for (const Trell::CellAt& at : map.aliveCells())
        cells.emplace_back(at.row, at.col, at.cell.bits());
    return cells;
}

}  // namespace

TEST(CellmapPolar, UnwrapAfterACircularityTestIsTheUnwrapOfTheMapAsItIsThen)
{
    // A circularity test that finds a repetition may keep its unrolling for the unwrap that follows; the
    // unwrap is the same as on a map that was never tested, and a map changed in between (a cell made
    // alive or killed, the same map tested twice) is unrolled as it is.
    const auto cog = [] {
        Raster raster(0.05);
        raster.addPolyline(cogOutline(6, 20, 0.5), true);
        return raster.maskedMap();
    };
    struct Case {
        const char* name;
        int tests;                             // circularity tests before the unwrap
        std::function<void(Cellmap&)> change;  // made after the tests
    };
    const Case cases[] = {
        {"untested", 0, nullptr},
        {"tested", 1, nullptr},
        {"tested twice", 2, nullptr},
        {"tested, then a cell made alive", 1, [](Cellmap& map) { map.getCell(0, 0) = Cell(kLineFlag); }},
        {"tested, then a cell killed", 1,
         [](Cellmap& map) {
             const Trell::CellAt first = map.aliveCells().front();
             map.getCell(first.row, first.col) = Cell();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tested = cog();
        for (int k = 0; k < c.tests; ++k) {
            bool circular = false;
            double angle = 0.0;
            Trell::CircularCheckTolarance tolerance = 4;
            ASSERT_EQ(CellmapUtils::isCircular(tested, circular, angle, tolerance, Trell::kCircularLogicDefault,
                                               Cell(kCircleFlag), Cell(kEndFlag)),
                      Trell::kSuccess);
            ASSERT_TRUE(circular);
        }
        // The same changes on a map that was never tested.
        const auto fresh = cog();
        if (c.change) {
            c.change(*tested);
            c.change(*fresh);
        }
        std::shared_ptr<Cellmap> unrolled, expected;
        ASSERT_EQ(CellmapUtils::unwrap(tested, unrolled, true), Trell::kSuccess);
        ASSERT_EQ(CellmapUtils::unwrap(fresh, expected, true), Trell::kSuccess);
        EXPECT_EQ(unrolled->rows, expected->rows);
        EXPECT_EQ(unrolled->cols, expected->cols);
        EXPECT_EQ(cellsOf(*unrolled), cellsOf(*expected));
        ASSERT_TRUE(unrolled->polarFrame() && expected->polarFrame());
        EXPECT_EQ(unrolled->polarFrame()->centreX, expected->polarFrame()->centreX);
        EXPECT_EQ(unrolled->polarFrame()->centreY, expected->polarFrame()->centreY);
        EXPECT_EQ(unrolled->polarFrame()->angleStep, expected->polarFrame()->angleStep);
        // A second unwrap of the tested map gives the same again.
        std::shared_ptr<Cellmap> again;
        ASSERT_EQ(CellmapUtils::unwrap(tested, again, true), Trell::kSuccess);
        EXPECT_EQ(cellsOf(*again), cellsOf(*expected));
    }
}
