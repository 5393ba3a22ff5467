// Tests of shape comparison, mirror symmetry, transposition and map alignment.
#include <gtest/gtest.h>

#include "TrellTestSupport.h"

using namespace TrellTest;
using Trell::Cell;
using Trell::Cellmap;
using Trell::CellmapUtils;
using Trell::Resolution;

namespace {

// Sizes are in the units of the centre and radius, not in cells: radius 5 at cell size 0.5 reaches
// about ten cells from the centre.
std::shared_ptr<Cellmap> circleMap(double cx, double cy, double r, double cellSize)
{
    Raster raster(cellSize);
    raster.addCircle(cx, cy, r);
    return raster.maskedMap();
}

// With the default cell size of 1.0 both end coordinates get a cell, so 0 to 8 gives nine columns,
// not eight.
std::shared_ptr<Cellmap> rectangleMap(double x0, double y0, double x1, double y1, double cellSize = 1.0)
{
    Raster raster(cellSize);
    raster.addRectangle(x0, y0, x1, y1);
    return raster.maskedMap();
}

// Sets every index from 0 to side - 1 on both axes. A side of 9 fills the same box as
// rectangleMap(0, 0, 8, 8), so only the interior can tell the two apart.
std::shared_ptr<Cellmap> filledSquare(int side)
{
    std::vector<Trell::AliveCell> cells;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            CellmapUtils::addAliveCell(cells, x, y, Cell(4));
    return std::make_shared<Cellmap>(Resolution(1.0), cells, false);
}

// The status and the answer are separate: two different shapes still have to return kSuccess. The
// result starts as false, so a call that fails without writing it cannot pass for a match.
bool same(const std::shared_ptr<Cellmap>& a, const std::shared_ptr<Cellmap>& b, bool rotations = false)
{
    bool result = false;
    EXPECT_EQ(CellmapUtils::isSame(a, b, result, rotations), Trell::kSuccess);
    return result;
}

// Returns the mask and checks on every call that a mirrored map comes back exactly when some bit
// is set. The status is not looked at here; MirroredMapAndEmptyInput covers it.
unsigned char symmetry(const std::shared_ptr<Cellmap>& map, bool exact = false)
{
    unsigned char mask = 0;
    std::shared_ptr<Cellmap> out;
    CellmapUtils::isSymmetric(map, mask, out, exact);
    EXPECT_EQ(out != nullptr, mask != 0);
    return mask;
}

}  // namespace

TEST(CellmapSame, ShapeWhereverItLies)
{
    const auto circle = circleMap(0.0, 0.0, 5.0, 0.5);
    struct Case {
        const char* name;
        std::shared_ptr<Cellmap> a, b;
        bool rotations;
        bool same;
    };
    // The match tolerates about one cell. Radius 5 against 5.8 differs by 0.8 / 0.5 = 1.6 cells
    // and must fail, while in the tiny shapes the odd end cell touches the full bottom row of the
    // other picture and must pass. The mirrored L shows that the rotation flag has to admit
    // reflections too: a quarter turn makes its 7 x 4 box 4 x 7, and a half turn moves the long
    // bar to the opposite edge, so no turn alone gives the mirror image.
    const Case cases[] = {
        {"congruent circles far apart", circle, circleMap(23.37, -11.81, 5.0, 0.5), false, true},
        {"circle against itself", circle, circle, false, true},
        {"radius 5 against 5.8", circle, circleMap(0.0, 0.0, 5.8, 0.5), false, false},
        {"10 x 4 against 4 x 10", rectangleMap(0, 0, 10, 4), rectangleMap(0, 0, 4, 10), false, false},
        {"10 x 4 against 4 x 10 with rotations", rectangleMap(0, 0, 10, 4), rectangleMap(0, 0, 4, 10), true, true},
        {"same shape, other flags", fromPicture({"##.", ".##"}, 0, 0, 4), fromPicture({"##.", ".##"}, 30, -9, 4 | 8192),
         false, true},
        {"square against circle of its size", rectangleMap(-5, -5, 5, 5, 0.5), circle, false, false},
        {"outline against filled", rectangleMap(0, 0, 8, 8), filledSquare(9), false, false},
        {"mirror image without rotations", fromPicture({"#......", "#......", "#......", "#######"}),
         fromPicture({"......#", "......#", "......#", "#######"}), false, false},
        {"mirror image with rotations", fromPicture({"#......", "#......", "#......", "#######"}),
         fromPicture({"......#", "......#", "......#", "#######"}), true, true},
        {"tiny shapes alike within a cell", fromPicture({"#...", "####"}), fromPicture({"...#", "####"}), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(same(c.a, c.b, c.rotations), c.same) << c.name;
        // The comparison must not depend on which map comes first, so each pair is also asked in
        // reverse.
        EXPECT_EQ(same(c.b, c.a, c.rotations), c.same) << c.name << " (swapped)";
    }
}

// Moving a shape by part of a cell changes how its edges round, so congruent outlines need not
// give equal rasters. At cell size 0.37, edges at x = 0 and x = 1 fall on indices 0 and 3; moved
// by 0.26 they fall on 1 and 3, one column closer together. Such pairs still have to match.
TEST(CellmapSame, CongruentShapesAtSubCellOffsets)
{
    const double cellSize = 0.37;
    const auto reference = circleMap(0.0, 0.0, 3.9, cellSize);
    Raster comb(cellSize);
    comb.addPolyline({{0, 0}, {6, 0}, {6, 2}, {5, 2}, {5, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 1}, {2, 1}, {2, 2}, {0, 2}},
                     true);
    const auto combReference = comb.maskedMap();
    // Most offsets stay below one cell, with 0.185 being exactly half of it, where rounding is
    // most delicate. The last value on each axis adds a move of several whole cells.
    for (const double dx : {0.0, 0.1, 0.185, 0.26, 0.33, 7.777})
        for (const double dy : {0.0, 0.09, 0.2, 0.35, -3.141}) {
            EXPECT_TRUE(same(reference, circleMap(dx, dy, 3.9, cellSize))) << dx << ", " << dy;
            Raster moved(cellSize);
            // These are the twelve vertices of the reference comb in the same order, each moved by
            // (dx, dy). A change to one list has to be made in the other, or the shapes stop being
            // congruent.
            moved.addPolyline({{dx, dy},
                               {6 + dx, dy},
                               {6 + dx, 2 + dy},
                               {5 + dx, 2 + dy},
                               {5 + dx, 1 + dy},
                               {4 + dx, 1 + dy},
                               {4 + dx, 2 + dy},
                               {3 + dx, 2 + dy},
                               {3 + dx, 1 + dy},
                               {2 + dx, 1 + dy},
                               {2 + dx, 2 + dy},
                               {dx, 2 + dy}},
                              true);
            EXPECT_TRUE(same(combReference, moved.maskedMap())) << "comb " << dx << ", " << dy;
        }
}

// A null map is an error, but an empty one is valid input: it equals itself and differs from any
// map with cells. The result is set to true before each null call, so the test sees that the
// failing call really writes false.
TEST(CellmapSame, EmptyAndMissingMaps)
{
    bool result = true;
    EXPECT_NE(CellmapUtils::isSame(nullptr, circleMap(0, 0, 1, 0.5), result, false), Trell::kSuccess);
    EXPECT_FALSE(result);
    result = true;
    EXPECT_NE(CellmapUtils::isSame(circleMap(0, 0, 1, 0.5), nullptr, result, false), Trell::kSuccess);
    EXPECT_FALSE(result);
    auto empty = std::make_shared<Cellmap>();
    EXPECT_TRUE(same(empty, empty));
    EXPECT_FALSE(same(empty, circleMap(0, 0, 1, 0.5)));
}

// Bit 1 stands for a match after swapping top and bottom, bit 2 for a match after swapping left
// and right, and 3 for both. A triangle on a horizontal base therefore gives 2, and one pointing
// right gives 1.
TEST(CellmapSymmetry, MaskBits)
{
    Raster isosceles(0.5), pointingRight(0.5), right(0.5), notched(1.0), bumped(1.0), lShape(1.0);
    isosceles.addPolyline({{-6, 0}, {6, 0}, {0, 9}}, true);
    pointingRight.addPolyline({{0, -6}, {9, 0}, {0, 6}}, true);
    right.addPolyline({{0, 0}, {8, 0}, {0, 5}}, true);
    // The notch runs from x = 8 to 12 in a width of 20, so it is centred and keeps the left-right
    // symmetry. It is four cells deep, well past the one-cell tolerance, and so rules out the
    // top-bottom one.
    notched.addPolyline({{0, 0}, {20, 0}, {20, 10}, {12, 10}, {12, 6}, {8, 6}, {8, 10}, {0, 10}}, true);
    lShape.addPolyline({{0, 0}, {12, 0}, {12, 4}, {4, 4}, {4, 10}, {0, 10}}, true);
    struct Case {
        const char* name;
        std::shared_ptr<Cellmap> map;
        bool exact;
        unsigned char mask;
    };
    // The picture with one corner missing separates the two modes. The cells beside the gap are
    // alive, so the tolerant test finds a partner within one cell and reports 3; the exact test
    // needs cell for cell equality and reports 0.
    const Case cases[] = {
        {"rectangle outline", rectangleMap(-3, 2, 17, 9), false, 3},
        {"rectangle outline, exact", rectangleMap(-3, 2, 17, 9), true, 3},
        {"circle", circleMap(0.3, 0.1, 6.0, 0.5), false, 3},
        {"isosceles triangle on a horizontal base", isosceles.maskedMap(), false, 2},
        {"isosceles triangle pointing right", pointingRight.maskedMap(), false, 1},
        {"right triangle", right.maskedMap(), false, 0},
        {"notch in the top edge only", notched.maskedMap(), false, 2},
        {"L shape", lShape.maskedMap(), false, 0},
        {"one cell off, tolerant", fromPicture({"####.", "#...#", "#...#", "#####"}), false, 3},
        {"one cell off, exact", fromPicture({"####.", "#...#", "#...#", "#####"}), true, 0},
        {"single cell", fromPicture({"#"}), true, 3},
    };
    for (const Case& c : cases) {
        // A copy by value, taken before the call, since the map is passed by shared pointer and a
        // change made inside would show up here.
        const Cellmap before = *c.map;
        EXPECT_EQ(symmetry(c.map, c.exact), c.mask) << c.name;
        EXPECT_TRUE(identical(before, *c.map)) << c.name << ": the input changed";
    }
}

TEST(CellmapSymmetry, MirroredMapAndEmptyInput)
{
    const auto map = fromPicture({"#...", "##..", "####", "##..", "#..."});
    unsigned char mask = 0;
    std::shared_ptr<Cellmap> out;
    EXPECT_EQ(CellmapUtils::isSymmetric(map, mask, out, true), Trell::kSuccess);
    EXPECT_EQ(mask, 1);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(identical(*out, *map));  // mirrored about its horizontal axis, it is itself

    // This picture is symmetric only about its diagonal, which has no bit in the mask. Both mask
    // and out still hold the values of the call before, so the checks also show that a successful
    // call without symmetry resets them.
    const auto lopsided = fromPicture({"##", "#."});
    EXPECT_EQ(CellmapUtils::isSymmetric(lopsided, mask, out, true), Trell::kSuccess);
    EXPECT_EQ(mask, 0);
    EXPECT_EQ(out, nullptr);

    mask = 0;
    // Starting from a non-null pointer shows that the failing call clears the output instead of
    // leaving an old map in it.
    out = map;
    EXPECT_NE(CellmapUtils::isSymmetric(nullptr, mask, out, false), Trell::kSuccess);
    EXPECT_EQ(mask, 0);
    EXPECT_EQ(out, nullptr);
    // Unlike isSame, which accepts empty maps, the symmetry test reports an empty map as an error.
    EXPECT_NE(CellmapUtils::isSymmetric(std::make_shared<Cellmap>(), mask, out, false), Trell::kSuccess);
    EXPECT_EQ(mask, 0);
}

TEST(CellmapTranspose, SwapsAxesAndTwiceIsIdentity)
{
    // Five rows by three columns, with no symmetry and with unequal origins, so that a forgotten
    // swap of sizes, origins or indices shows up. The second flag checks that whole cells are
    // carried over, not just whether they are alive.
    auto map = fromPicture({"#..", "##.", "..#", "...", "#.."}, -4, 7, 4 | 512);
    std::shared_ptr<Cellmap> once, twice;
    ASSERT_EQ(CellmapUtils::transpose(map, once), Trell::kSuccess);
    EXPECT_EQ(once->rows, map->cols);
    EXPECT_EQ(once->cols, map->rows);
    EXPECT_EQ(once->originX, map->originY);
    EXPECT_EQ(once->originY, map->originX);
    for (uint32_t r = 0; r < map->rows; ++r)
        for (uint32_t c = 0; c < map->cols; ++c)
            EXPECT_EQ(once->getCell(c, r), map->getCell(r, c));
    ASSERT_EQ(CellmapUtils::transpose(once, twice), Trell::kSuccess);
    EXPECT_TRUE(identical(*twice, *map));
    std::shared_ptr<Cellmap> none = map;
    EXPECT_NE(CellmapUtils::transpose(nullptr, none), Trell::kSuccess);
    EXPECT_EQ(none, nullptr);
}

// The order matters. makeCenterSame moves the map as a whole, while makeOriginSame keeps the cells
// where they are and drops those outside the reference box. The odd box starts at x = -40 and
// would lose all its cells if it were not centred first.
TEST(CellmapAlign, CentreThenOrigin)
{
    const auto reference = fromPicture({"#######", "#.....#", "#######"}, 10, 20);  // centre index (13, 21)
    struct Case {
        const char* name;
        std::vector<const char*> picture;
        double x0, y0;
        int32_t originX, originY;  // after makeCenterSame
    };
    // The odd box has its centre one cell from its origin, so centre (13, 21) gives origin (12,
    // 20). The even box at 5 has its centre at 5.5 and needs a shift of 7.5 in x; the expected
    // origin 13 means that 8 is applied, not 7.
    const Case cases[] = {
        {"odd box", {"###", "#.#", "###"}, -40, 3, 12, 20},
        {"even box rounds the half cell", {"##", "##"}, 5, 5, 13, 21},  // centre 0.5 off: rounded
        {"already centred", {"#######", "#.....#", "#######"}, 10, 20, 10, 20},
    };
    for (const Case& c : cases) {
        auto map = fromPicture(c.picture, c.x0, c.y0);
        const Cellmap referenceBefore = *reference;
        const size_t alive = map->aliveCount();
        ASSERT_EQ(CellmapUtils::makeCenterSame(reference, map), Trell::kSuccess) << c.name;
        EXPECT_EQ(map->originX, c.originX) << c.name;
        EXPECT_EQ(map->originY, c.originY) << c.name;
        EXPECT_EQ(map->aliveCount(), alive) << c.name;
        EXPECT_TRUE(identical(referenceBefore, *reference)) << c.name;

        // These are indices in the common raster, not positions inside the map's box. They must
        // stay the same although origin, rows and columns all change to those of the reference.
        const auto placed = aliveIndices(*map);
        ASSERT_EQ(CellmapUtils::makeOriginSame(reference, map), Trell::kSuccess) << c.name;
        EXPECT_EQ(map->originX, reference->originX);
        EXPECT_EQ(map->originY, reference->originY);
        EXPECT_EQ(map->rows, reference->rows);
        EXPECT_EQ(map->cols, reference->cols);
        EXPECT_EQ(aliveIndices(*map), placed) << c.name << ": cells moved";  // all inside the reference here
        EXPECT_TRUE(identical(referenceBefore, *reference)) << c.name;
    }
}

// The reference covers columns 0 to 2 and rows 0 to 1, so the cells at columns -1 and 3 are lost
// and the three between them keep their indices. Losing cells this way still counts as success.
TEST(CellmapAlign, OriginDropsCellsOutsideTheReference)
{
    const auto reference = fromPicture({"###", "###"}, 0, 0);
    auto map = fromPicture({"#####"}, -1, 1);  // indices -1 ... 3 on row 1
    ASSERT_EQ(CellmapUtils::makeOriginSame(reference, map), Trell::kSuccess);
    const std::vector<std::pair<int64_t, int64_t>> kept{{0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(aliveIndices(*map), kept);
    EXPECT_NE(CellmapUtils::makeOriginSame(nullptr, map), Trell::kSuccess);
    EXPECT_NE(CellmapUtils::makeCenterSame(reference, nullptr), Trell::kSuccess);
}
