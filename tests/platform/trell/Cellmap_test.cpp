// Tests of the raster map: placement of alive cells, agreement with the point test, masking,
// neighbourhoods and cell access.
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TrellTestSupport.h"

using namespace TrellTest;
using Trell::AliveCell;
using Trell::Cell;
using Trell::Cellmap;
using Trell::CellmapUtils;
using Trell::Resolution;

namespace {

// Half away from zero, written independently of std::round.
int64_t roundHalfAway(double v)
{
    // Negative values are mirrored, rounded and mirrored back: -0.5 gives -floor(1.0) = -1, where
    // floor(v + 0.5) alone would give 0. The expected indices in the tests below rest on this.
    return v < 0 ? -int64_t(std::floor(-v + 0.5)) : int64_t(std::floor(v + 0.5));
}

}  // namespace

// The origin is the smallest rounded index on each axis, and the size is the largest minus the
// smallest plus one. In the first case x rounds to 0, 3 and -1, giving origin -1 and five columns;
// y rounds to 0, -2 and 1, giving origin -2 and four rows.
TEST(CellmapPlacement, OriginAndCountsFollowRoundedIndices)
{
    struct Case {
        const char* name;
        double cellSize;
        std::vector<Point> points;
        int32_t originX, originY;
        uint32_t cols, rows;
    };
    const Case cases[] = {
        {"halves round away from zero", 1.0, {{0, 0}, {2.5, -1.5}, {-0.5, 0.5}}, -1, -2, 5, 4},
        {"round, not floor", 1.0, {{0.7, 0.7}, {1.4, 2.6}}, 1, 1, 1, 3},
        {"coarse cells", 0.25, {{0.1, -0.1}, {1.0, 1.0}}, 0, 0, 5, 5},
        {"negative place", 2.0, {{-10.9, -7.1}, {-9.1, -7.9}}, -5, -4, 1, 1},
        {"single cell", 1.0, {{3.2, -4.4}}, 3, -4, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<AliveCell> cells;
        for (const Point& p : c.points)
            CellmapUtils::addAliveCell(cells, p.x, p.y, Cell(4));
        Cellmap map(Resolution(c.cellSize), cells, false);
        EXPECT_EQ(map.originX, c.originX) << c.name;
        EXPECT_EQ(map.originY, c.originY) << c.name;
        EXPECT_EQ(map.cols, c.cols) << c.name;
        EXPECT_EQ(map.rows, c.rows) << c.name;
        for (const Point& p : c.points) {
            EXPECT_TRUE(pointInMap(map, p.x, p.y, c.cellSize)) << c.name;
            // Subtracting the origin turns a raster index into a position in the map: 2.5 rounds
            // to 3, and 3 - (-1) = 4 is the last of five columns. If the origin were too large,
            // the negative difference would wrap in the cast and getCell would throw.
            const int64_t col = roundHalfAway(p.x / c.cellSize) - map.originX;
            const int64_t row = roundHalfAway(p.y / c.cellSize) - map.originY;
            EXPECT_TRUE(map.getCell(uint32_t(row), uint32_t(col)).any()) << c.name;
        }
    }
}

// The seed is fixed, so a failure can be repeated with the same standard library. The set collects
// the expected indices: points that share a raster cell count once, which is why its size has to
// equal the alive count.
TEST(CellmapPlacement, RandomCellsAreFoundWhereTheyWereGiven)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-40.0, 40.0);
    for (const double cellSize : {0.3, 1.0, 2.7}) {
        std::vector<AliveCell> cells;
        std::set<std::pair<int64_t, int64_t>> indices;
        for (int i = 0; i < 300; ++i) {
            const double x = coordinate(random), y = coordinate(random);
            CellmapUtils::addAliveCell(cells, x, y, Cell(uint64_t(1) << (i % 8)));
            indices.emplace(roundHalfAway(x / cellSize), roundHalfAway(y / cellSize));
        }
        Cellmap map(Resolution(cellSize), cells, false);
        EXPECT_EQ(map.aliveCount(), indices.size());
        // Pairs sort by column first, so the first element holds the smallest column. The smallest
        // row cannot be read from the set in this way.
        EXPECT_EQ(map.originX, indices.begin()->first);
        for (const AliveCell& cell : cells) {
            EXPECT_TRUE(pointInMap(map, cell.x, cell.y, cellSize));
            const int64_t col = roundHalfAway(cell.x / cellSize) - map.originX;
            const int64_t row = roundHalfAway(cell.y / cellSize) - map.originY;
            // Checks only that the point's own flag is present, since other points may have added
            // theirs to the same raster cell.
            EXPECT_EQ((map.getCell(uint32_t(row), uint32_t(col)) & cell.cell), cell.cell);
            // A cell's centre lies at its raster index times the cell size, with no half cell
            // added. This follows from rounding to the nearest index rather than taking the floor.
            EXPECT_DOUBLE_EQ(map.cellCentreX(uint32_t(col)), double(col + map.originX) * cellSize);
            EXPECT_DOUBLE_EQ(map.cellCentreY(uint32_t(row)), double(row + map.originY) * cellSize);
        }
    }
}

// The alive cells have the indices (0, 0), (3, -2) and (-1, 1), so the map spans columns -1 to 3
// and rows -2 to 1. A point counts as inside if it is at most one cell outside this box and an
// alive cell lies at or next to the place where it is tested.
TEST(CellmapPlacement, PointTestReachesOneCellBeyondTheBorder)
{
    std::vector<AliveCell> cells;
    CellmapUtils::addAliveCell(cells, 0, 0, Cell(4));
    CellmapUtils::addAliveCell(cells, 2.5, -1.5, Cell(4));
    CellmapUtils::addAliveCell(cells, -0.5, 0.5, Cell(4));  // column index -1, row index 1
    Cellmap map(Resolution(1.0), cells, false);
    struct Case {
        double x, y;
        bool inside;
    };
    const Case cases[] = {
        {-2.0, 1.0, true},   // one column left of the map: tested against column 0
        {-3.0, 1.0, false},  // two columns left: outside
        {-1.0, 2.0, true},   // one row above the top row, next to the cell at row index 1
        {-1.0, 3.0, false},  // two rows above
        {1.0, -1.0, true},   // dead cell next to alive ones
        {1.0, 1.0, true},    // dead, touching (0, 0)
        {4.0, 1.0, false},   // one column right, but no alive cell near row index 1
        {4.0, -2.0, true},   // one column right, next to (3, -2)
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointInMap(map, c.x, c.y, 1.0), c.inside) << c.x << ", " << c.y;
}

// All three points round to index (0, 0), so the map has a single cell. Flag 2 is given twice and
// has to be merged, not added: 2 | 516 | 2 is 518, while a sum would be 520.
TEST(CellmapPlacement, CellsInOneRasterCellOrTheirFlags)
{
    std::vector<AliveCell> cells;
    CellmapUtils::addAliveCell(cells, 0.1, 0.0, Cell(2));
    CellmapUtils::addAliveCell(cells, -0.2, 0.3, Cell(4 | 512));
    CellmapUtils::addAliveCell(cells, 0.4, -0.4, Cell(2));
    Cellmap map(Resolution(1.0), cells, false);
    ASSERT_EQ(map.rows, 1u);
    ASSERT_EQ(map.cols, 1u);
    EXPECT_EQ(map.getCell(0, 0), Cell(2 | 4 | 512));
}

// Bad input does not throw; it leaves a map without rows or columns and with origin (0, 0). One
// bad coordinate is enough to empty the whole map, even though the lists for the last three cases
// also hold a good cell.
TEST(CellmapPlacement, DegenerateInputGivesAnEmptyMap)
{
    std::vector<AliveCell> one;
    CellmapUtils::addAliveCell(one, 1.0, 1.0, Cell(4));
    std::vector<AliveCell> far = one;
    CellmapUtils::addAliveCell(far, 2.0e9, 0.0, Cell(4));
    std::vector<AliveCell> notANumber = one;
    CellmapUtils::addAliveCell(notANumber, std::nan(""), 0.0, Cell(4));
    std::vector<AliveCell> huge = one;
    // Both indices are below 2^30, but the box from 1 to 1.0e8 on each axis would need about
    // 1.0e16 cells. The range check alone does not catch this, so the total has to be limited as
    // well.
    CellmapUtils::addAliveCell(huge, 1.0e8, 1.0e8, Cell(4));  // in range, but far too many cells
    std::vector<AliveCell> flagless;
    // A cell with no flags is not alive, so a list made only of such cells counts as empty and its
    // coordinates do not set an origin.
    CellmapUtils::addAliveCell(flagless, 5.0, 5.0, Cell::zero());
    struct Case {
        const char* name;
        double cellSize;
        // The table only points to the lists, so they have to outlive it.
        const std::vector<AliveCell>* cells;
    };
    const std::vector<AliveCell> none;
    const Case cases[] = {
        {"no cells", 1.0, &none},
        {"cells without flags", 1.0, &flagless},
        {"zero cell size", 0.0, &one},
        {"negative cell size", -1.0, &one},
        {"NaN cell size", std::nan(""), &one},
        {"infinite cell size", std::numeric_limits<double>::infinity(), &one},
        {"index beyond 2^30", 1.0, &far},
        {"NaN coordinate", 1.0, &notANumber},
        {"too many cells", 1.0, &huge},
    };
    for (const Case& c : cases) {
        // Padding must not put a border around nothing: an empty map stays 0 x 0 with origin 0
        // instead of becoming 2 x 2 with origin -1.
        for (const bool padded : {false, true}) {
            Cellmap map(Resolution(c.cellSize), *c.cells, padded);
            EXPECT_EQ(map.rows, 0u) << c.name;
            EXPECT_EQ(map.cols, 0u) << c.name;
            EXPECT_EQ(map.originX, 0) << c.name;
            EXPECT_EQ(map.originY, 0) << c.name;
            EXPECT_FALSE(pointInMap(map, 1.0, 1.0, 1.0)) << c.name;
        }
    }
}

// The border adds one cell on each side, so the 4 x 3 map at origin (0, 0) becomes 6 x 5 at (-1,
// -1). Because the origin moves along with it, the alive cells keep their raster indices and the
// point test still finds them.
TEST(CellmapPlacement, PaddedMapHasADeadBorder)
{
    std::vector<AliveCell> cells;
    CellmapUtils::addAliveCell(cells, 0, 0, Cell(4));
    CellmapUtils::addAliveCell(cells, 3, 2, Cell(4));
    Cellmap plain(Resolution(1.0), cells, false);
    Cellmap padded(Resolution(1.0), cells, true);
    EXPECT_EQ(padded.originX, plain.originX - 1);
    EXPECT_EQ(padded.originY, plain.originY - 1);
    EXPECT_EQ(padded.cols, plain.cols + 2);
    EXPECT_EQ(padded.rows, plain.rows + 2);
    EXPECT_EQ(padded.aliveCount(), plain.aliveCount());
    for (uint32_t c = 0; c < padded.cols; ++c) {
        EXPECT_TRUE(padded.getCell(0, c).none());
        EXPECT_TRUE(padded.getCell(padded.rows - 1, c).none());
    }
    for (const AliveCell& cell : cells)
        EXPECT_TRUE(pointInMap(padded, cell.x, cell.y, 1.0));
}

// Equality has no tolerance: std::nextafter gives the closest other double, and even that must
// count as different. Flags are compared as a whole, so 4 and 6 differ although they share a bit.
TEST(AliveCell, EqualityIsExact)
{
    const AliveCell a{Cell(4), 1.0, 2.0};
    struct Case {
        AliveCell other;
        bool equal;
    };
    const Case cases[] = {
        {{Cell(4), 1.0, 2.0}, true},
        {{Cell(6), 1.0, 2.0}, false},
        {{Cell(4), std::nextafter(1.0, 2.0), 2.0}, false},
        {{Cell(4), 1.0, std::nextafter(2.0, 0.0)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a == c.other, c.equal);
        // Both operators are asked for each pair, so that a change to one cannot leave them
        // contradicting each other.
        EXPECT_EQ(a != c.other, !c.equal);
    }
}

// Flags are independent bits: 2 | 2048 gives 2050, which shares no bit with 20 = 4 + 16.
TEST(CellFlags, Operations)
{
    EXPECT_FALSE(Cell::zero().any());
    EXPECT_TRUE(Cell::zero().none());
    Cell c(2);
    c |= Cell(2048);
    EXPECT_EQ(c.bits(), 2050u);
    EXPECT_TRUE((c & Cell(2048)).any());
    EXPECT_FALSE((c & Cell(20)).any());
    EXPECT_EQ((Cell(4) | Cell(16)), Cell(20));
}

// A cell is kept if it shares at least one bit with the mask, here 4 or 16, and then keeps the
// bits outside the mask too, such as 512 or 2048. Other cells become zero as a whole.
TEST(CellmapMask, KeptCellsKeepAllTheirFlags)
{
    struct Case {
        uint64_t flags;
        bool kept;
    };
    const Case cases[] = {{2, false}, {4 | 2048, true}, {2 | 4 | 512, true}, {16, true}, {2 | 8192, false}};
    std::vector<AliveCell> cells;
    // The cells lie in every second column of a single row, so case i is found at row 0, column 2
    // * i.
    for (size_t i = 0; i < std::size(cases); ++i)
        CellmapUtils::addAliveCell(cells, double(2 * i), -3.0, Cell(cases[i].flags));
    Cellmap map(Resolution(1.0), cells, false);
    const uint32_t rows = map.rows, cols = map.cols;
    const int32_t originX = map.originX, originY = map.originY;
    EXPECT_EQ(map.runMask(Cell(20)), Trell::kSuccess);
    // The box must not shrink to the surviving cells. The first and last cells, at columns 0 and
    // 8, are both dropped here, yet the map keeps its nine columns and its origin.
    EXPECT_EQ(map.rows, rows);
    EXPECT_EQ(map.cols, cols);
    EXPECT_EQ(map.originX, originX);
    EXPECT_EQ(map.originY, originY);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(map.getCell(0, uint32_t(2 * i)), cases[i].kept ? Cell(cases[i].flags) : Cell::zero()) << i;
}

// Each of the 20 cells carries a bit of its own, x + 5 * y, so a returned cell reveals where it
// came from.
TEST(CellmapNeighbours, AdjacentCellsInsideTheMapOnly)
{
    std::vector<AliveCell> cells;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y)
            CellmapUtils::addAliveCell(cells, x, y, Cell(uint64_t(1) << (x + 5 * y)));
    Cellmap map(Resolution(1.0), cells, false);
    struct Case {
        uint32_t row, col, distance;
        size_t count;
    };
    // The counts are the cells of the window clipped to five columns and four rows, less the cell
    // itself. Row 1, column 2 at distance 2 covers the whole map, 20 - 1 = 19. Distance 100 checks
    // the clipping, since 2 - 100 would wrap in unsigned arithmetic.
    const Case cases[] = {
        {0, 0, 1, 3}, {0, 2, 1, 5},  {1, 1, 1, 8}, {3, 4, 1, 3},
        {0, 0, 2, 8}, {1, 2, 2, 19}, {0, 0, 0, 0}, {2, 2, 100, 19},
    };
    for (const Case& c : cases) {
        const auto around = map.getAdjecentCells(c.row, c.col, c.distance);
        EXPECT_EQ(around.size(), c.count) << c.row << "," << c.col << "," << c.distance;
        const Cell* self = &map.getCell(c.row, c.col);
        const Cell* previous = nullptr;
        for (const Cell& cell : around) {
            EXPECT_NE(&cell, self);
            EXPECT_TRUE(previous == nullptr || previous < &cell);  // row-major order
            previous = &cell;
            const uint64_t bit = cell.bits();
            // The number of trailing zeros is the bit's index: 13 gives column 3 and row 2. The
            // builtin is undefined for zero, so this relies on every cell having its flag.
            const int index = __builtin_ctzll(bit);
            const int x = index % 5, y = index / 5;
            // Distance is the larger of the two axis differences, so diagonal neighbours count as
            // one step away. The casts to int keep the differences signed.
            EXPECT_LE(std::max(std::abs(x - int(c.col)), std::abs(y - int(c.row))), int(c.distance));
        }
    }
}

// The map has two rows and three columns, so (1, 2) is the last valid position. Column 3 of row 0
// must throw although a row-major offset of 3 would still lie within the six cells; row and column
// therefore need separate checks.
TEST(CellmapAccess, OutsideThrowsOutOfRange)
{
    std::vector<AliveCell> cells;
    CellmapUtils::addAliveCell(cells, 0, 0, Cell(4));
    CellmapUtils::addAliveCell(cells, 2, 1, Cell(4));
    Cellmap map(Resolution(1.0), cells, false);
    const Cellmap& constMap = map;
    EXPECT_NO_THROW(map.getCell(1, 2));
    EXPECT_THROW(map.getCell(2, 0), std::out_of_range);
    EXPECT_THROW(map.getCell(0, 3), std::out_of_range);
    EXPECT_THROW(constMap.getCell(0, 3), std::out_of_range);
    Cellmap empty;
    EXPECT_THROW(empty.getCell(0, 0), std::out_of_range);
    // Asking for neighbours in an empty map gives an empty result, whereas getCell throws for the
    // same position.
    EXPECT_TRUE(empty.getAdjecentCells(0, 0, 1).empty());
}

// Covers both the copy constructor and assignment to a default-built map, which has to take over
// the cell size along with the cells.
TEST(CellmapCopy, CopiesAreDeep)
{
    std::vector<AliveCell> cells;
    CellmapUtils::addAliveCell(cells, 0, 0, Cell(4));
    CellmapUtils::addAliveCell(cells, 1, 1, Cell(4));
    auto original = std::make_shared<Cellmap>(Resolution(0.5), cells, false);
    Cellmap copy(*original);
    Cellmap assigned;
    assigned = *original;
    // getCell on a non-const map returns a reference, so this writes into the original. If a copy
    // shared its cells, it would now read 8 instead of 4.
    original->getCell(0, 0) = Cell(8);
    EXPECT_EQ(copy.getCell(0, 0), Cell(4));
    EXPECT_EQ(assigned.getCell(0, 0), Cell(4));
    EXPECT_EQ(assigned.resolution().cellSize, 0.5);
    EXPECT_TRUE(identical(copy, assigned));
}
