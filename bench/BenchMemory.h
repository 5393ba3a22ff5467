// Heap accounting for a benchmark program: replaces the global allocation functions with counting ones,
// so that a benchmark can report the peak of live heap bytes during one call. Include it in exactly one
// source file of a program (the replacement functions are defined here).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace BenchMemory {

inline std::atomic<int64_t> gLive{0};
inline std::atomic<int64_t> gPeak{0};

inline void noteAllocated(void* block)
{
    const int64_t live = gLive.fetch_add(static_cast<int64_t>(malloc_usable_size(block))) +
                         static_cast<int64_t>(malloc_usable_size(block));
    int64_t peak = gPeak.load(std::memory_order_relaxed);
    while (live > peak && !gPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

inline void noteFreed(void* block)
{
    if (block != nullptr) {
        gLive.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)));
    }
}

inline void* allocate(std::size_t size, std::size_t alignment)
{
    void* block = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        block = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&block, alignment, size == 0 ? alignment : size) != 0) {
        block = nullptr;
    }
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    noteAllocated(block);
    return block;
}

inline void release(void* block)
{
    noteFreed(block);
    std::free(block);
}

// Measures the peak of live heap bytes above the level at construction, for the lifetime of the object.
class PeakScope {
public:
    PeakScope() : mStart(gLive.load()) { gPeak.store(mStart); }
    // Bytes above the starting level at the highest point so far.
    int64_t peakBytes() const { return gPeak.load() - mStart; }
    double peakMegabytes() const { return static_cast<double>(peakBytes()) / (1024.0 * 1024.0); }

private:
    int64_t mStart;
};

}  // namespace BenchMemory

void* operator new(std::size_t size)
{
    return BenchMemory::allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size)
{
    return BenchMemory::allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return BenchMemory::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return BenchMemory::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return BenchMemory::allocate(size, alignof(std::max_align_t));
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return BenchMemory::allocate(size, alignof(std::max_align_t));
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept
{
    BenchMemory::release(block);
}
void operator delete[](void* block) noexcept
{
    BenchMemory::release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    BenchMemory::release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    BenchMemory::release(block);
}
void operator delete(void* block, std::align_val_t) noexcept
{
    BenchMemory::release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept
{
    BenchMemory::release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    BenchMemory::release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    BenchMemory::release(block);
}
