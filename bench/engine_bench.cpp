// Benchmarks of DimensionEngine::initialize on sketch views of 1e3, 1e4 and 1e5 points, in which the
// analysis of the views' points (the dimension point generation) is the main work.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "BenchSupport.h"

namespace {

using namespace Vemo;

using BenchSupport::ensureHost;

// n points on a square grid of unit spacing, listed in a scrambled order; every fourth position is
// listed twice, so that some dimension points hold two view points.
std::shared_ptr<View> gridSketch(std::size_t n)
{
    auto view = std::make_shared<View>();
    std::size_t side = 1;
    while (side * side < n) {
        ++side;
    }
    // A multiplier coprime to every power of two scrambles the order of the positions.
    const std::uint64_t cells = static_cast<std::uint64_t>(side) * side;
    std::size_t listed = 0;
    for (std::uint64_t k = 0; listed < n; ++k) {
        const std::uint64_t cell = (k * 2654435761ULL) % cells;
        const KrGePoint3d position(static_cast<double>(cell % side), static_cast<double>(cell / side), 0.0);
        View::makePoint(view, position, listed++);
        if (cell % 4 == 0 && listed < n) {
            View::makePoint(view, position, listed++);
        }
    }
    return view;
}

void BM_Initialize(benchmark::State& state)
{
    ensureHost();
    const auto view = gridSketch(static_cast<std::size_t>(state.range(0)));
    DimensionEngine engine(view);
    std::size_t dimensionPoints = 0;
    for (auto _ : state) {
        engine.initialize();
        dimensionPoints = engine.viewChainInfo().viewData.front().getDimensionPoints().size();
        benchmark::DoNotOptimize(dimensionPoints);
    }
    state.counters["dimensionPoints"] = static_cast<double>(dimensionPoints);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Initialize)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
