// Benchmarks of DimensionEngine::execute with the built-in table on a plate with N holes and on a comb with
// N teeth (N = 10, 100, 1000): the recipe run in which the dimension generators of the table do the work.
// Each sketch is analysed once (initialize); every iteration runs a fresh recipe, once with the recipe's
// default limit of proposals and once without a limit, so that the growth of the whole run shows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "BenchSupport.h"

namespace {

using namespace Vemo;

using BenchSupport::comb;
using BenchSupport::ensureHost;
using BenchSupport::plateWithHoles;

// Runs the built-in table on a fresh recipe per iteration; the recipe is made and removed outside the
// timing. Reports the requirements the last run made.
void runExecute(benchmark::State& state, const std::shared_ptr<View>& view, bool unlimited)
{
    ensureHost();
    DimensionEngine engine(view);
    engine.initialize();
    std::size_t requirements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint64_t id = engine.createRecipe("bench", false, false);
        DimensionRecipe& recipe = engine.recipe(id);
        engine.setDatumData(recipe);
        if (unlimited) {
            recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated =
                std::numeric_limits<std::uint64_t>::max();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.execute());
        state.PauseTiming();
        requirements = recipe.getDimensions().size();
        engine.removeRecipeById(id);
        state.ResumeTiming();
    }
    state.counters["requirements"] = static_cast<double>(requirements);
    state.counters["dimensionPoints"] =
        static_cast<double>(engine.viewChainInfo().viewData.front().getDimensionPoints().size());
    state.SetComplexityN(state.range(0));
}

void BM_ExecutePlateWithHoles(benchmark::State& state)
{
    runExecute(state, plateWithHoles(static_cast<int>(state.range(0))), false);
}

void BM_ExecutePlateWithHolesUnlimited(benchmark::State& state)
{
    runExecute(state, plateWithHoles(static_cast<int>(state.range(0))), true);
}

void BM_ExecuteComb(benchmark::State& state)
{
    runExecute(state, comb(static_cast<int>(state.range(0))), false);
}

void BM_ExecuteCombUnlimited(benchmark::State& state)
{
    runExecute(state, comb(static_cast<int>(state.range(0))), true);
}

BENCHMARK(BM_ExecutePlateWithHoles)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ExecutePlateWithHolesUnlimited)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ExecuteComb)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ExecuteCombUnlimited)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
