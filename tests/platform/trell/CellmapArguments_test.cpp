// Tests of how the cellmap operations treat their arguments: an output that is the input
// variable itself, and a map whose public counts were changed by hand.
#include <gtest/gtest.h>

#include "TrellTestSupport.h"

using namespace TrellTest;
using Trell::Cell;
using Trell::Cellmap;
using Trell::CellmapUtils;

namespace {

// Builds a base strip 20 wide and 5 high with five teeth, each 2 wide, spaced 4 apart and reaching
// up to 9. The shape is one connected piece, mirrors about x = 10 and repeats sideways, which the
// checks below depend on.
std::shared_ptr<Cellmap> comb()
{
    Raster raster(1.0);
    raster.addPolyline({{0, 0},  {20, 0}, {20, 5}, {19, 5}, {19, 9}, {17, 9}, {17, 5}, {15, 5},
                        {15, 9}, {13, 9}, {13, 5}, {11, 5}, {11, 9}, {9, 9},  {9, 5},  {7, 5},
                        {7, 9},  {5, 9},  {5, 5},  {3, 5},  {3, 9},  {1, 9},  {1, 5},  {0, 5}},
                       true);
    return raster.maskedMap();
}

}  // namespace

TEST(CellmapArguments, OutputMayBeTheInputVariable)
{
    const auto original = comb();

    // Each step starts from a new copy, because the call before it has put its own result into
    // map.
    auto map = std::make_shared<Cellmap>(*original);
    ASSERT_EQ(CellmapUtils::transpose(map, map), Trell::kSuccess);
    EXPECT_EQ(map->rows, original->cols);

    map = std::make_shared<Cellmap>(*original);
    ASSERT_EQ(CellmapUtils::explodeCellmapIntoConnectedLoops(map, map), Trell::kSuccess);
    EXPECT_TRUE(identical(*map, *original));

    std::vector<std::shared_ptr<Cellmap>> pieces{std::make_shared<Cellmap>(*original)};
    // The input is an element of the output list, so clearing or refilling the list too early
    // could take the input away while it is being read. The size is asserted before pieces[0] is
    // used.
    ASSERT_EQ(CellmapUtils::splitIntoUniqueCellmaps(pieces[0], pieces), Trell::kSuccess);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(identical(*pieces[0], *original));

    map = std::make_shared<Cellmap>(*original);
    ASSERT_EQ(CellmapUtils::unwrap(map, map, true), Trell::kSuccess);
    ASSERT_EQ(CellmapUtils::wrap(map, map), Trell::kSuccess);
    // Unwrapping and wrapping again is only held to a farthestFrom of at most 1, not to identical
    // cells.
    EXPECT_LE(farthestFrom(*map, *original), 1);

    Trell::UniqueSectionResult result;
    ASSERT_EQ(CellmapUtils::findUniqueSectionHZ(original, result, -1, 1), Trell::kSuccess);
    const auto section = std::get<1>(result);
    // The input now sits inside the result tuple that the call writes to. The section found first
    // contains no shorter repeat, so the second search is expected to end with kNotFound.
    EXPECT_EQ(CellmapUtils::findUniqueSectionHZ(std::get<1>(result), result, -1, 1), Trell::kNotFound);

    unsigned char mask = 0;
    map = std::make_shared<Cellmap>(*original);
    CellmapUtils::isSymmetric(map, mask, map, false);
    EXPECT_EQ(mask, 2);  // the comb is symmetric about its vertical middle
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(farthestFrom(*map, *original), 0);
}

TEST(CellmapArguments, CountsChangedByHandAreRefused)
{
    auto map = comb();
    map->rows += 3;  // the storage no longer matches
    std::shared_ptr<Cellmap> out;
    std::vector<std::shared_ptr<Cellmap>> list;
    // The flag and the mask start with values a refused call must not leave behind, so the later
    // checks for false and 0 show that they were reset.
    bool flag = true;
    double angle = 1.0;
    unsigned char mask = 7;
    Trell::CircularCheckTolarance tolerance = 4;
    Trell::UniqueSectionResult result;
    // An intact partner for the calls that take two maps, so that a refusal can only come from the
    // altered one.
    const auto good = comb();
    EXPECT_EQ(map->runMask(Cell(20)), Trell::kInvalidInput);
    EXPECT_TRUE(map->getAdjecentCells(1, 1, 1).empty());
    // The last row by the changed count is one of the three added by hand and has no storage, so
    // checking the index against rows alone would let it through.
    EXPECT_THROW(map->getCell(map->rows - 1, 0), std::out_of_range);
    EXPECT_EQ(CellmapUtils::explodeCellmapIntoConnectedLoops(map, out), Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::splitIntoUniqueCellmaps(map, list), Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::isSame(map, good, flag, false), Trell::kInvalidInput);
    EXPECT_FALSE(flag);
    EXPECT_EQ(CellmapUtils::isSymmetric(map, mask, out, false), Trell::kInvalidInput);
    EXPECT_EQ(mask, 0);
    EXPECT_EQ(CellmapUtils::isCircular(map, flag, angle, tolerance, Trell::kCircularLogicDefault, Cell(2048), Cell(2)),
              Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::transpose(map, out), Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::unwrap(map, out, true), Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::findUniqueSectionHZ(map, result, -1, 1), Trell::kInvalidInput);
    // The altered map is the second argument here and the first in the next call, so between them
    // the two calls cover both positions.
    EXPECT_EQ(CellmapUtils::makeCenterSame(good, map), Trell::kInvalidInput);
    EXPECT_EQ(CellmapUtils::makeOriginSame(map, good), Trell::kInvalidInput);
    // None of the refused calls may have stored a map in out or added one to the list.
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(list.empty());
}
