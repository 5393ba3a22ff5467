// DimensionEngine::initialize at every scale: small parts and cogs of up to 50 curves, plates with N round or
// hexagonal holes, N separate rectangles and a comb outline of N lines (N counts curves), and inputs whose
// curves pile up: coincident circles, concentric circles and a long hatch. Counters: the loops found and
// the loops drawn, and the peak of live heap bytes during one initialize (MB).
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
using BenchSketches::Sketch;

using BenchSupport::ensureHost;

std::size_t loopsOf(const DimensionEngine& engine)
{
    return engine.viewChainInfo().viewData.front().loops().size();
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
        loops = loopsOf(engine);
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
    state.SetComplexityN(static_cast<benchmark::IterationCount>(sketch.curves));
}

void BM_InitializeSmallPart(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::smallPart(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_InitializeSmallPart)->Arg(1)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// A cog outline of 4 lines a tooth around a bore: 12 teeth make 49 curves.
void BM_InitializeSmallCog(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::cog(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_InitializeSmallCog)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_InitializePlateWithHoles(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::plateWithHoles(static_cast<std::size_t>(state.range(0))));
}
void BM_InitializeRectangles(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::separateRectangles(static_cast<std::size_t>(state.range(0)) / 4));
}
void BM_InitializePlateWithHexagons(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::plateWithHexagons(static_cast<std::size_t>(state.range(0)) / 6));
}
void BM_InitializeComb(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::comb(static_cast<std::size_t>(state.range(0))));
}

// N = curves: 1e3, 1e4, 3e4 and 1e5.
#define VEMO_SCALE_ARGS ->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_InitializePlateWithHoles) VEMO_SCALE_ARGS->Complexity(benchmark::oNLogN);
BENCHMARK(BM_InitializeRectangles) VEMO_SCALE_ARGS->Complexity(benchmark::oNLogN);
BENCHMARK(BM_InitializePlateWithHexagons) VEMO_SCALE_ARGS->Complexity(benchmark::oNLogN);
BENCHMARK(BM_InitializeComb) VEMO_SCALE_ARGS->Complexity(benchmark::oNLogN);
#undef VEMO_SCALE_ARGS

void BM_InitializeCoincidentCircles(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::identicalCircles(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_InitializeCoincidentCircles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_InitializeConcentricCircles(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::concentricCircles(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_InitializeConcentricCircles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_InitializeHatch(benchmark::State& state)
{
    initializeSketch(state, BenchSketches::hatch(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_InitializeHatch)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
