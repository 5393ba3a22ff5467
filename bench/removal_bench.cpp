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

void addPolyline(const std::shared_ptr<View>& view, const std::vector<KrGePoint3d>& vertices)
{
    std::vector<std::shared_ptr<ViewPoint>> points;
    for (const auto& vertex : vertices) {
        points.push_back(addPoint(view, vertex.x, vertex.y));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& start = points[i];
        const auto& end = points[(i + 1) % points.size()];
        auto line =
            View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), nextId(*view));
        line->setEndPoints(start, end);
        start->linkCurve(line);
        end->linkCurve(line);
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
