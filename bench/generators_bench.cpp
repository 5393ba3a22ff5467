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

namespace {

using namespace Vemo;

class BenchHost : public GlobalInterface {
public:
    void hostOperation() override {}
};

// The one global interface of the program.
void ensureHost()
{
    static BenchHost host;
}

std::uint64_t nextId(const View& view)
{
    return static_cast<std::uint64_t>(view.points().size() + view.edges().size());
}

std::shared_ptr<ViewPoint> addPoint(const std::shared_ptr<View>& view, double x, double y)
{
    return View::makePoint(view, KrGePoint3d(x, y, 0.0), nextId(*view));
}

void addLine(const std::shared_ptr<View>& view, const std::shared_ptr<ViewPoint>& start,
             const std::shared_ptr<ViewPoint>& end)
{
    auto line =
        View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), nextId(*view));
    line->setEndPoints(start, end);
    start->linkCurve(line);
    end->linkCurve(line);
}

void addPolyline(const std::shared_ptr<View>& view, const std::vector<KrGePoint3d>& vertices)
{
    std::vector<std::shared_ptr<ViewPoint>> points;
    for (const auto& vertex : vertices) {
        points.push_back(addPoint(view, vertex.x, vertex.y));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        addLine(view, points[i], points[(i + 1) % points.size()]);
    }
}

// A square plate with n circular holes of radius 2 on a square grid of pitch 10.
std::shared_ptr<View> plateWithHoles(int n)
{
    auto view = std::make_shared<View>();
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const double pitch = 10.0;
    const double size = pitch * (perRow + 1);
    addPolyline(view, {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
    for (int i = 0; i < n; ++i) {
        auto centre = addPoint(view, pitch * (1 + i % perRow), pitch * (1 + i / perRow));
        auto circle = View::makeCircArc(
            view, std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, 2.0), nextId(*view));
        circle->setCenterPoint(centre);
        centre->linkCurve(circle);
    }
    return view;
}

// A comb: a bar 5 high with n teeth 2 wide and 10 high on top, at a pitch of 4, with a margin of 3.
std::shared_ptr<View> comb(int n)
{
    auto view = std::make_shared<View>();
    const double width = 2.0;
    const double pitch = 4.0;
    const double margin = 3.0;
    const double bar = 5.0;
    const double tooth = 10.0;
    const double length = 2 * margin + (n - 1) * pitch + width;
    std::vector<KrGePoint3d> vertices{{0, 0, 0}, {length, 0, 0}, {length, bar, 0}};
    for (int i = n - 1; i >= 0; --i) {
        const double left = margin + i * pitch;
        vertices.push_back({left + width, bar, 0});
        vertices.push_back({left + width, bar + tooth, 0});
        vertices.push_back({left, bar + tooth, 0});
        vertices.push_back({left, bar, 0});
    }
    vertices.push_back({0, bar, 0});
    addPolyline(view, vertices);
    return view;
}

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
