// What comparing shapes costs, measured as the memory it takes: pieces whose sizes or alive counts
// rule out a match are told apart before any grid is built. A program of its own, since it counts
// every allocation of the process.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "TrellTestSupport.h"

namespace {

std::atomic<uint64_t> gAllocatedBytes{0};

void* counted(std::size_t size) noexcept
{
    gAllocatedBytes += size;
    return std::malloc(size == 0 ? 1 : size);
}

void* countedOrThrow(std::size_t size)
{
    if (void* p = counted(size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

// Every form of the plain allocation functions goes through the counter to malloc and back to
// free, so that no allocation is released by a function that did not make it.
void* operator new(std::size_t size)
{
    return countedOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return countedOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return counted(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

using namespace TrellTest;
using Trell::Cellmap;
using Trell::CellmapUtils;

namespace {

// Bytes allocated while comparing a with b.
uint64_t bytesToCompare(const std::shared_ptr<Cellmap>& a, const std::shared_ptr<Cellmap>& b, bool allowRotation,
                        bool& same)
{
    const uint64_t before = gAllocatedBytes;
    CellmapUtils::isSame(a, b, same, allowRotation);
    return gAllocatedBytes - before;
}

}  // namespace

TEST(CellmapSameCost, SmallPieceAgainstLargeOneBuildsNoGrid)
{
    // A plate with a grid of holes, split into pieces as the loop analysis splits a view.
    Raster raster(0.1);
    raster.addRectangle(0, 0, 40, 40);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            raster.addCircle(10.0 * (i + 1), 10.0 * (j + 1), 0.5);
    std::vector<std::shared_ptr<Cellmap>> pieces;
    ASSERT_EQ(CellmapUtils::splitIntoUniqueCellmaps(raster.maskedMap(), pieces), Trell::kSuccess);
    ASSERT_EQ(pieces.size(), 10u);
    const std::shared_ptr<Cellmap>& plate = pieces.front();
    const uint64_t plateCells = uint64_t(plate->rows) * plate->cols;
    ASSERT_GT(plateCells, 150000u);
    for (size_t i = 1; i < pieces.size(); ++i) {
        for (const bool allowRotation : {false, true}) {
            bool same = true;
            // A grid of the plate takes a byte per cell and its box counts four more.
            EXPECT_LT(bytesToCompare(plate, pieces[i], allowRotation, same), plateCells / 8) << i;
            EXPECT_FALSE(same);
            same = true;
            EXPECT_LT(bytesToCompare(pieces[i], plate, allowRotation, same), plateCells / 8) << i;
            EXPECT_FALSE(same);
        }
    }
    // The holes are compared in full, and are the same.
    bool same = false;
    bytesToCompare(pieces[1], pieces[2], false, same);
    EXPECT_TRUE(same);
}

TEST(CellmapSameCost, AliveCountsFarApartBuildNoGrid)
{
    // A filled square and the outline of the same square: the boxes agree, but the square holds
    // more than nine times the outline's cells, so no cell neighbourhood can cover it.
    std::vector<Trell::AliveCell> filled, outline;
    constexpr int kSide = 60;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            CellmapUtils::addAliveCell(filled, c, r, Trell::Cell(kSampleFlag));
            if (r == 0 || c == 0 || r == kSide - 1 || c == kSide - 1)
                CellmapUtils::addAliveCell(outline, c + 100.0, r - 7.0, Trell::Cell(kSampleFlag));
        }
    const auto square = std::make_shared<Cellmap>(Trell::Resolution(1.0), filled, false);
    const auto frame = std::make_shared<Cellmap>(Trell::Resolution(1.0), outline, false);
    ASSERT_EQ(square->rows, frame->rows);
    ASSERT_EQ(square->cols, frame->cols);
    ASSERT_GT(square->aliveCount(), 9 * frame->aliveCount());
    for (const bool allowRotation : {false, true}) {
        bool same = true;
        EXPECT_LT(bytesToCompare(square, frame, allowRotation, same), uint64_t(kSide) * kSide / 8);
        EXPECT_FALSE(same);
        same = true;
        EXPECT_LT(bytesToCompare(frame, square, allowRotation, same), uint64_t(kSide) * kSide / 8);
        EXPECT_FALSE(same);
    }
}
