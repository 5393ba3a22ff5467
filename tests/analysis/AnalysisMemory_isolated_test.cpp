// The memory DimensionEngine::initialize takes for the analysis of inputs whose curves pile up, measured
// by a counting allocator: it follows the view's raster, within its budget, not the total length of the
// curves. A program of its own, since it counts every allocation of the process.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include <gtest/gtest.h>
#include <malloc.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/CellmapRasterizer.h"
#include "vemo/engine/views/SketchView.h"

#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace {

std::atomic<int64_t> gLiveBytes{0};
std::atomic<int64_t> gPeakBytes{0};

void* counted(std::size_t size) noexcept
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr) {
        const int64_t bytes = static_cast<int64_t>(malloc_usable_size(block));
        const int64_t live = gLiveBytes.fetch_add(bytes) + bytes;
        int64_t peak = gPeakBytes.load();
        while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
        }
    }
    return block;
}

void* countedOrThrow(std::size_t size)
{
    if (void* block = counted(size)) {
        return block;
    }
    throw std::bad_alloc();
}

void released(void* block) noexcept
{
    if (block != nullptr) {
        gLiveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)));
        std::free(block);
    }
}

}  // namespace

// Every form of the plain allocation functions goes through the counter to malloc and back to free.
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
void operator delete(void* block) noexcept
{
    released(block);
}
void operator delete[](void* block) noexcept
{
    released(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    released(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    released(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    released(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    released(block);
}

namespace Vemo {
namespace {

// The peak of live heap bytes above the level before, during one initialize of a fresh engine.
int64_t peakOfInitialize(const std::shared_ptr<View>& view, std::size_t& loops)
{
    TestHost::globalInterface();
    DimensionEngine engine(view);
    const int64_t before = gLiveBytes.load();
    gPeakBytes.store(before);
    engine.initialize();
    loops = engine.viewChainInfo().viewData.front().loops().size();
    return gPeakBytes.load() - before;
}

constexpr int64_t kMegabyte = int64_t(1) << 20;

TEST(AnalysisMemory, CopiesOfACurveCostOneCurve)
{
    // 20,000 circles about one centre: sampling every one would hold about 1.5 GB of cells.
    auto view = SketchFixtures::makeView();
    const auto centre = SketchFixtures::addPoint(view, 0, 0);
    for (int i = 0; i < 20000; ++i) {
        SketchFixtures::addCircle(view, centre, 10.0);
    }
    std::size_t loops = 0;
    EXPECT_LT(peakOfInitialize(view, loops), 32 * kMegabyte);
    EXPECT_EQ(loops, 1u);
}

TEST(AnalysisMemory, CurvesBeyondTheBudgetCostTheBudget)
{
    // 2,500 distinct circles about one centre, each as wide as the view: at 512 cells across they would
    // take 8 million samples, above the budget; the raster is made coarser to fit it, and memory stays
    // within about 48 bytes a sample of the budget.
    auto view = SketchFixtures::makeView();
    const auto centre = SketchFixtures::addPoint(view, 0, 0);
    for (int i = 0; i < 2500; ++i) {
        SketchFixtures::addCircle(view, centre, 10.0 + 1e-4 * i);
    }
    std::size_t loops = 0;
    const int64_t peak = peakOfInitialize(view, loops);
    RecordProperty("peakBytes", std::to_string(peak));
    EXPECT_LT(peak, static_cast<int64_t>(kViewSampleBudget) * 48);
    EXPECT_EQ(loops, 1u);  // the circles meet at their centre point
}

}  // namespace
}  // namespace Vemo
