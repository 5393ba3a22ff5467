// Benchmarks of the redundant dimension removal on its own, on a plate with N holes and on a comb with N
// teeth (N = 10, 100, 1000): each sketch is analysed once and one recipe is filled once by the built-in
// table without the removal and without a limit of proposals; every iteration then runs the removal on
// that recipe. Its work is the walk along the axes over every point and linear dimension, the angular
// selection and the demotion, so the growth with N shows whether the walk stays near-linear.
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
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "BenchSupport.h"

namespace {

using namespace Vemo;

using BenchSupport::comb;
using BenchSupport::ensureHost;
using BenchSupport::plateWithHoles;

void runRemoval(benchmark::State& state, const std::shared_ptr<View>& view)
{
    ensureHost();
    DimensionEngine engine(view);
    engine.initialize();
    const std::uint64_t id = engine.createRecipe("bench", false, false);
    DimensionRecipe& recipe = engine.recipe(id);
    engine.setDatumData(recipe);
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = std::numeric_limits<std::uint64_t>::max();
    RedundantDimensionRemovalAlgorithmDef def;
    recipe.settings().algoSettings.setAlgoSetting(def.createAlgorithmSettings(TurnOff{}));
    engine.executeForOneRecipe(recipe);

    // The engine hands its own (non-const) chain info to the algorithms it creates; so does this program.
    auto& chainInfo = const_cast<AutoDimensionViewChainInfo&>(engine.viewChainInfo());
    const auto settings = std::make_shared<AlgoSettings<RedundantDimensionRemovalAlgorithmDef>>(50, 1e-6, 1e-4);
    for (auto _ : state) {
        auto algorithm = def.createAlgorithm(chainInfo, recipe, settings);
        benchmark::DoNotOptimize(algorithm->execute());
    }
    std::size_t proposals = 0;
    for (const auto& requirement : recipe.getDimensions()) {
        proposals += requirement->fungibleConstraints().size();
    }
    state.counters["requirements"] = static_cast<double>(recipe.getDimensions().size());
    state.counters["proposals"] = static_cast<double>(proposals);
    state.counters["points"] = static_cast<double>(chainInfo.viewData.front().getPoints().size());
    state.SetComplexityN(state.range(0));
}

void BM_RemovalPlateWithHoles(benchmark::State& state)
{
    runRemoval(state, plateWithHoles(static_cast<int>(state.range(0))));
}

void BM_RemovalComb(benchmark::State& state)
{
    runRemoval(state, comb(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_RemovalPlateWithHoles)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RemovalComb)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
