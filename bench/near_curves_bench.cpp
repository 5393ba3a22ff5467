// DimensionEngine::initialize of small sketches whose loops nearly touch: a line just above a circle, a
// hole just inside the side of its plate, two rectangles a hair apart. Counters: the loops found and the
// loops drawn, and the peak of live heap bytes during one initialize (MB).
#include <cstddef>
#include <memory>

#include <benchmark/benchmark.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/ViewData.h"

#include "BenchMemory.h"
#include "BenchSketches.h"
#include "BenchSupport.h"

namespace {

using namespace Vemo;
using BenchSketches::Builder;
using BenchSketches::Sketch;

using BenchSupport::ensureHost;

// A circle of radius 10 about the origin and a line across its top, 0.0005 above it.
Sketch lineAboveCircle()
{
    Builder b;
    b.circle(b.point(0, 0), 10.0);
    b.line(b.point(-10, 10.0005), b.point(10, 10.0005));
    return b.done(2);
}

// A plate of 40 by 20 with a hole of radius 5 whose edge comes within 0.0005 of the plate's left side.
Sketch holeNearItsSide()
{
    Builder b;
    b.rectangle(0, 0, 40, 20);
    b.circle(b.point(5.0005, 10), 5.0);
    return b.done(2);
}

// Two squares of side 10 side by side, 1e-4 apart.
Sketch rectanglesAHairApart()
{
    Builder b;
    b.rectangle(0, 0, 10, 10);
    b.rectangle(10.0001, 0, 20.0001, 10);
    return b.done(2);
}

// Two squares of side 10 side by side, 0.01 apart: a gap the view's raster is refined for (about 31 times
// finer than its standard cells) rather than parted by the curve graph.
Sketch rectanglesARefinedGapApart()
{
    Builder b;
    b.rectangle(0, 0, 10, 10);
    b.rectangle(10.01, 0, 20.01, 10);
    return b.done(2);
}

// Times initialize on the sketch; the counters come from one more initialize of a fresh engine.
void initializeSketch(benchmark::State& state, const Sketch& sketch)
{
    ensureHost();
    double peak = 0.0;
    std::size_t loops = 0;
    {
        DimensionEngine engine(sketch.view);
        const BenchMemory::PeakScope scope;
        engine.initialize();
        peak = scope.peakMegabytes();
        loops = engine.viewChainInfo().viewData.front().loops().size();
    }
    DimensionEngine engine(sketch.view);
    for (auto _ : state) {
        engine.initialize();
        benchmark::DoNotOptimize(engine.viewChainInfo());
    }
    state.counters["curves"] = static_cast<double>(sketch.curves);
    state.counters["loops"] = static_cast<double>(loops);
    state.counters["loopsDrawn"] = static_cast<double>(sketch.loops);
    state.counters["peakMB"] = peak;
}

void BM_InitializeLineAboveCircle(benchmark::State& state)
{
    initializeSketch(state, lineAboveCircle());
}
BENCHMARK(BM_InitializeLineAboveCircle)->Unit(benchmark::kMicrosecond);

void BM_InitializeHoleNearItsSide(benchmark::State& state)
{
    initializeSketch(state, holeNearItsSide());
}
BENCHMARK(BM_InitializeHoleNearItsSide)->Unit(benchmark::kMicrosecond);

void BM_InitializeRectanglesAHairApart(benchmark::State& state)
{
    initializeSketch(state, rectanglesAHairApart());
}
BENCHMARK(BM_InitializeRectanglesAHairApart)->Unit(benchmark::kMicrosecond);

}  // namespace

void BM_InitializeRectanglesARefinedGapApart(benchmark::State& state)
{
    initializeSketch(state, rectanglesARefinedGapApart());
}
BENCHMARK(BM_InitializeRectanglesARefinedGapApart)->Unit(benchmark::kMicrosecond);
