// Benchmarks of recipes: adding N linear dimensions (each added twice, so that every second one is
// absorbed by its equivalent) and the geometry index look-ups, for N = 1e3, 1e4 and 1e5.
#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/GeomToConstraintsMap.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/views/SketchView.h"

namespace {

using namespace Vemo;

// A sketch with N + 1 points in a row, each the only view point of its dimension point, and the 2N
// horizontal dimensions between neighbours: dimension i, then its equivalent with the ends swapped.
struct Chain {
    // For n = 3 this gives 4 points and 6 proposals.
    explicit Chain(std::size_t n) : view(std::make_shared<View>())
    {
        for (std::size_t i = 0; i <= n; ++i) {
            // The height cycles through 0 to 3 in steps of 0.5, while neighbours stay exactly 1
            // apart in x. The index doubles as the id.
            auto point =
                View::makePoint(view, KrGePoint3d(static_cast<double>(i), 0.5 * static_cast<double>(i % 7), 0.0), i);
            auto dimensionPoint = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(point));
            NonFungibleDimensionPoint::set(point, dimensionPoint);
            points.push_back(point);
            dimensionPoints.push_back(dimensionPoint);
        }
        // Runs after the first loop, so every point already has its dimension point when the
        // dimensions are made. Equivalents sit next to each other, at 2i and 2i + 1, so each one
        // is added right after its twin.
        for (std::size_t i = 0; i < n; ++i) {
            proposals.push_back(
                std::make_shared<LinearDimension>(points[i], points[i + 1], LinearDimension::Horizontal));
            proposals.push_back(
                std::make_shared<LinearDimension>(points[i + 1], points[i], LinearDimension::Horizontal));
        }
    }

    // Each call fills a new recipe, but the proposal objects are shared between all recipes made
    // from this chain.
    std::unique_ptr<DimensionRecipe> filledRecipe() const
    {
        auto recipe = std::make_unique<DimensionRecipe>("bench", false, false, false);
        // Raised to the full number of proposals before the first is added, so that the limit does
        // not cut the filling short.
        recipe->settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = proposals.size();
        for (const auto& proposal : proposals) {
            recipe->addDimension(proposal, nullptr);
        }
        return recipe;
    }

    std::shared_ptr<View> view;
    std::vector<std::shared_ptr<ViewPoint>> points;
    std::vector<std::shared_ptr<NonFungibleDimensionPoint>> dimensionPoints;
    std::vector<std::shared_ptr<FungibleConstraint>> proposals;
};

void BM_AddDimensionsWithAbsorption(benchmark::State& state)
{
    const Chain chain(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto recipe = chain.filledRecipe();
        benchmark::DoNotOptimize(recipe->getDimensions().size());
        // Freeing a large recipe would otherwise count as adding time. The explicit reset keeps
        // the destruction inside the pause instead of at the end of the scope.
        state.PauseTiming();
        recipe.reset();
        state.ResumeTiming();
    }
    // Items are proposals, absorbed ones included: 2000 per iteration for N = 1000.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chain.proposals.size()));
    state.SetComplexityN(state.range(0));
}

void BM_GetConstraints(benchmark::State& state)
{
    const Chain chain(static_cast<std::size_t>(state.range(0)));
    const auto recipe = chain.filledRecipe();
    // A reference into the recipe, which therefore has to outlive the loop.
    const GeomToConstraintsMap& index = recipe->geomToConstraintsMap();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.getConstraints(chain.points[i]).size());
        // Steps through all N + 1 points and wraps round, so the timing does not rest on one
        // repeated key.
        i = (i + 1) % chain.points.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}

void BM_GetCommonConstraints(benchmark::State& state)
{
    const Chain chain(static_cast<std::size_t>(state.range(0)));
    const auto recipe = chain.filledRecipe();
    const GeomToConstraintsMap& index = recipe->geomToConstraintsMap();
    std::vector<GeomToConstraintsMap::GeometryList> queries;
    // The N neighbour pairs are built beforehand, so the loop times the look-up and not the making
    // of the lists. Each pair has the two equivalent proposals between its points.
    for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
        queries.push_back({chain.points[i], chain.points[i + 1]});
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.getCommonConstraints(queries[i]).size());
        i = (i + 1) % queries.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}

// The range yields 1000, 10000 and 100000. Filling is fitted to linear growth in N.
BENCHMARK(BM_AddDimensionsWithAbsorption)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
// Look-ups are fitted to constant time, so a poor fit points to a cost that depends on the size of
// the index.
BENCHMARK(BM_GetConstraints)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);
BENCHMARK(BM_GetCommonConstraints)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::o1);

}  // namespace
