// Tests of the separation of a raster into its connected pieces.
#include <gtest/gtest.h>

#include "TrellTestSupport.h"

using namespace TrellTest;
using Trell::AliveCell;
using Trell::Cell;
using Trell::Cellmap;
using Trell::CellmapUtils;
using Trell::Resolution;

namespace {

// Labels the map and then splits it. The status handed back is the split's alone: when labelling
// fails it leaves a null map, which the split then reports as not successful.
std::vector<std::shared_ptr<Cellmap>> pieces(const std::shared_ptr<Cellmap>& map, Trell::Status* status = nullptr)
{
    std::shared_ptr<Cellmap> labelled;
    CellmapUtils::explodeCellmapIntoConnectedLoops(map, labelled);
    std::vector<std::shared_ptr<Cellmap>> out;
    const Trell::Status s = CellmapUtils::splitIntoUniqueCellmaps(labelled, out);
    if (status)
        *status = s;
    return out;
}

}  // namespace

TEST(CellmapPieces, RectangleWithCircleInside)
{
    const double cellSize = 0.5;
    // The view holds both shapes, while the other two rasters hold one shape each and serve as the
    // expected pieces. The gap is narrowest at the top, where the circle reaches 0.2 + 4.3 = 4.5
    // and the rectangle lies at 6.
    Raster rectangle(cellSize), circle(cellSize), view(cellSize);
    // The circle keeps 3 cells (1.5 units) from the rectangle.
    for (Raster* r : {&rectangle, &view})
        r->addRectangle(-10.0, -6.0, 10.0, 6.0);
    for (Raster* r : {&circle, &view})
        r->addCircle(1.3, 0.2, 4.3);
    // Starts as a failure value, so the check for success passes only if the helper wrote the
    // status.
    Trell::Status status = Trell::kInvalidInput;
    const auto out = pieces(view.maskedMap(), &status);
    EXPECT_EQ(status, Trell::kSuccess);
    ASSERT_EQ(out.size(), 2u);
    // The rectangle's bottom edge comes first in a row-major scan from the lowest row.
    Cellmap& rectanglePiece = *out[0];
    Cellmap& circlePiece = *out[1];
    // Equal counts alone would not show that the right cells were kept. Together with the loops
    // below, which look up each drawn cell in both pieces, they rule out missing, extra and shared
    // cells.
    EXPECT_EQ(rectanglePiece.aliveCount(), rectangle.maskedMap()->aliveCount());
    EXPECT_EQ(circlePiece.aliveCount(), circle.maskedMap()->aliveCount());
    for (const AliveCell& cell : rectangle.cells()) {
        EXPECT_TRUE(pointInMap(rectanglePiece, cell.x, cell.y, cellSize));
        EXPECT_FALSE(pointInMap(circlePiece, cell.x, cell.y, cellSize));
    }
    for (const AliveCell& cell : circle.cells()) {
        EXPECT_TRUE(pointInMap(circlePiece, cell.x, cell.y, cellSize));
        EXPECT_FALSE(pointInMap(rectanglePiece, cell.x, cell.y, cellSize));
    }
    // Flags survive: every circle cell still says full circle.
    for (uint32_t r = 0; r < circlePiece.rows; ++r)
        for (uint32_t c = 0; c < circlePiece.cols; ++c)
            if (circlePiece.getCell(r, c).any()) {
                EXPECT_TRUE((circlePiece.getCell(r, c) & Cell(kCircleFlag)).any());
            }
    // Pieces are trimmed to their cells.
    EXPECT_EQ(circlePiece.cols, circle.map()->cols);
    EXPECT_EQ(circlePiece.originX, circle.map()->originX);
    EXPECT_EQ(circlePiece.originY, circle.map()->originY);
}

TEST(CellmapPieces, ConnectivityAndOrder)
{
    // The last string of a picture is its lowest row. In the ordering case the scan therefore
    // meets the single cell first, then the pair, then the bar of three, which gives the counts 1,
    // 2, 3.
    struct Case {
        const char* name;
        std::vector<const char*> picture;
        size_t count;
        std::vector<size_t> aliveCounts;  // in output order
    };
    const Case cases[] = {
        {"diagonal joint is one piece", {".#", "#."}, 1, {2}},
        {"long diagonal", {"...#", "..#.", ".#..", "#..."}, 1, {4}},
        {"gap of one cell separates", {"#.#"}, 2, {1, 1}},
        {"order by first cell from the lowest row", {"###.....", "........", "......##", "#......."}, 3, {1, 2, 3}},
        {"nested rings", {"#####", "#...#", "#.#.#", "#...#", "#####"}, 2, {16, 1}},
        {"U shape joined at the bottom", {"#...#", "#...#", "#####"}, 1, {9}},
    };
    for (const Case& c : cases) {
        const auto out = pieces(fromPicture(c.picture, -7.0, 3.0));
        // Stops here on a wrong number of pieces, because the loop below indexes aliveCounts by
        // piece. Each case must list exactly count entries.
        ASSERT_EQ(out.size(), c.count) << c.name;
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i]->aliveCount(), c.aliveCounts[i]) << c.name << " piece " << i;
    }
}

TEST(CellmapPieces, SameOrderEveryTimeAndPlacementKept)
{
    Raster view(1.0);
    // Four columns by three rows of 5 x 4 rectangles, with gaps of 4 units across and 3 up, so
    // none touch at cell size 1. For i = 5 the rectangle spans x from -41 to -36 and y from -13 to
    // -9.
    for (int i = 0; i < 12; ++i)
        view.addRectangle(-50.0 + 9.0 * (i % 4), -20.0 + 7.0 * (i / 4), -45.0 + 9.0 * (i % 4), -16.0 + 7.0 * (i / 4));
    auto map = view.maskedMap();
    // Both runs take the same map object, so a first run that altered its input would show up as a
    // difference in the second.
    const auto first = pieces(map);
    const auto second = pieces(map);
    ASSERT_EQ(first.size(), 12u);
    ASSERT_EQ(second.size(), 12u);
    // An alive index is an (x, y) pair, while getCell takes the row first. Hence second goes with
    // originY and first with originX.
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(identical(*first[i], *second[i]));
        EXPECT_EQ(first[i]->resolution().cellSize, 1.0);
        // Every alive cell of a piece is the alive cell of the view at the same model index.
        for (const auto& index : aliveIndices(*first[i]))
            EXPECT_TRUE(
                map->getCell(uint32_t(index.second - map->originY), uint32_t(index.first - map->originX)).any());
        if (i > 0) {  // rows of pieces from the bottom up, left to right within a row
            EXPECT_TRUE(first[i - 1]->originY < first[i]->originY ||
                        (first[i - 1]->originY == first[i]->originY && first[i - 1]->originX < first[i]->originX));
        }
    }
}

TEST(CellmapPieces, EmptyInput)
{
    std::shared_ptr<Cellmap> none;
    // Starts non-null, so the null check below proves that a failed call resets its output. The
    // list further down starts with one entry for the same reason.
    std::shared_ptr<Cellmap> out = std::make_shared<Cellmap>();
    EXPECT_NE(CellmapUtils::explodeCellmapIntoConnectedLoops(none, out), Trell::kSuccess);
    EXPECT_EQ(out, nullptr);
    std::vector<std::shared_ptr<Cellmap>> list{std::make_shared<Cellmap>()};
    EXPECT_NE(CellmapUtils::splitIntoUniqueCellmaps(none, list), Trell::kSuccess);
    EXPECT_TRUE(list.empty());

    // A map whose cells were all masked away has no piece.
    auto masked = fromPicture({"##"});
    // Picture cells hold the value 4, which shares no bit with the mask 2, so the map keeps its
    // size but has no alive cell.
    masked->runMask(Cell(2));
    // The list was emptied by the call above and needs a stale entry again for the next check to
    // mean anything.
    list.push_back(std::make_shared<Cellmap>());
    EXPECT_NE(CellmapUtils::splitIntoUniqueCellmaps(masked, list), Trell::kSuccess);
    EXPECT_TRUE(list.empty());
}

TEST(CellmapPieces, SplitSeesCellsChangedAfterLabelling)
{
    auto map = fromPicture({"#####"});
    std::shared_ptr<Cellmap> labelled;
    ASSERT_EQ(CellmapUtils::explodeCellmapIntoConnectedLoops(map, labelled), Trell::kSuccess);
    // Only the cell changes, after the labels were made. The split must go by the cells as they
    // are now, giving columns 0-1 and 3-4.
    labelled->getCell(0, 2) = Cell::zero();  // cut the bar in two
    std::vector<std::shared_ptr<Cellmap>> out;
    ASSERT_EQ(CellmapUtils::splitIntoUniqueCellmaps(labelled, out), Trell::kSuccess);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->aliveCount(), 2u);
    // The second piece is trimmed to its first alive column, which is column 3 of the bar.
    EXPECT_EQ(out[1]->originX, map->originX + 3);
    EXPECT_EQ(map->getCell(0, 2), Cell(4));  // explode copied the map
}
