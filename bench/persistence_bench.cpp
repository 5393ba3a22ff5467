// Benchmarks of saving and restoring an engine on a plate with N holes (N = 10, 100, 1000) in each of the
// three forms: initialised, and executed with a baseline recipe run through the built-in pipeline. The
// counters give the size of the saved state (and the requirements of the executed recipe).
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/EngineSerializer.h"

namespace {

using namespace Vemo;

// Host with an operation that does nothing. ensureHost() creates it and hands it to nobody, so its
// construction is the whole effect.
class BenchHost : public GlobalInterface {
public:
    void hostOperation() override {}
};

void ensureHost()
{
    // A function-local static is built on the first call and lives until the program ends, so
    // repeated calls never make a second host.
    static BenchHost host;
}

std::uint64_t nextId(const View& view)
{
    // Points and curves share one numbering: the next id is the count of both so far. On a plate
    // the corners take 0 to 3, the outline 4 to 7, the first centre 8 and its circle 9. The id
    // must therefore be taken before the new element joins the view.
    return view.points().size() + view.edges().size();
}

std::shared_ptr<ViewPoint> addPoint(const std::shared_ptr<View>& view, double x, double y)
{
    return View::makePoint(view, KrGePoint3d(x, y, 0.0), nextId(*view));
}

// A square outline, and holes of radius 1 on a square grid inside it, each with its centre point, linked
// the way the JSON sketch reader links them.
std::shared_ptr<View> plateWithHoles(double size, int holes)
{
    auto view = std::make_shared<View>();
    const std::shared_ptr<ViewPoint> corners[] = {addPoint(view, 0, 0), addPoint(view, size, 0),
                                                  addPoint(view, size, size), addPoint(view, 0, size)};
    for (int i = 0; i < 4; ++i) {
        const auto& start = corners[i];
        // The modulo closes the outline: for i = 3 the line runs from corner 3 back to corner 0.
        const auto& end = corners[(i + 1) % 4];
        auto line =
            View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), nextId(*view));
        // The link is made in both directions, line to points and point to line, so each corner
        // ends up linked to two lines.
        line->setEndPoints(start, end);
        start->linkCurve(line);
        end->linkCurve(line);
    }
    // Smallest square grid that takes all the holes; the last rows may stay partly empty. For 10
    // holes perRow is 4 and the pitch at size 1000 is 1000 / 5 = 200; for 1000 holes they are 32
    // and about 30.3, still far more than the hole diameter of 2.
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(holes))));
    const double pitch = size / (perRow + 1);
    for (int i = 0; i < holes; ++i) {
        // Column is i % perRow and row is i / perRow, both counted from 1 to keep the first holes
        // one pitch away from the sides. With 4 per row and a pitch of 200, hole 5 lands at (400,
        // 400).
        const auto centre = addPoint(view, pitch * (1 + i % perRow), pitch * (1 + i / perRow));
        auto circle = View::makeCircArc(
            view, std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, 1.0), nextId(*view));
        circle->setCenterPoint(centre);
        centre->linkCurve(circle);
    }
    return view;
}

// A 1000 x 1000 plate whose holes of radius 1 fill a square grid, with its initialised engine.
struct Plate {
    std::shared_ptr<View> view;
    // Declared after the view, so it is destroyed before the plate lets go of its view.
    std::unique_ptr<DimensionEngine> engine;
};

const Plate& plate(int holes)
{
    // One plate per hole count, built on first request and shared by the save and load benchmarks.
    // References into a std::map survive later insertions, so a returned plate stays valid when
    // other sizes are added.
    static std::map<int, Plate> plates;
    auto found = plates.find(holes);
    if (found == plates.end()) {
        ensureHost();
        Plate made;
        made.view = plateWithHoles(1000.0, holes);
        made.engine = std::make_unique<DimensionEngine>(made.view);
        made.engine->initialize();
        found = plates.emplace(holes, std::move(made)).first;
    }
    return found->second;
}

// The same plate with a baseline recipe run through the built-in pipeline.
const Plate& executedPlate(int holes)
{
    // Kept apart from the cache in plate(), because executing a recipe there would change the
    // engines that are measured as merely initialised.
    static std::map<int, Plate> plates;
    auto found = plates.find(holes);
    if (found == plates.end()) {
        ensureHost();
        Plate made;
        made.view = plateWithHoles(1000.0, holes);
        made.engine = std::make_unique<DimensionEngine>(made.view);
        made.engine->initialize();
        // The recipe has to exist before datum data can be set for it, and both steps precede
        // execute().
        const std::uint64_t id = made.engine->createRecipe("Baseline", true, false);
        made.engine->setDatumData(made.engine->recipe(id));
        made.engine->execute();
        found = plates.emplace(holes, std::move(made)).first;
    }
    return found->second;
}

// Sums the dimensions over all recipes of the engine; an engine without recipes gives 0. It is a
// double because benchmark counters are.
double requirementsOf(const Plate& p)
{
    double count = 0;
    for (const auto& entry : p.engine->recipes()) {
        count += static_cast<double>(entry.second->getDimensions().size());
    }
    return count;
}

using PlateMaker = const Plate& (*)(int);

void saveEngine(benchmark::State& state, SerializeFormat format, PlateMaker make = plate)
{
    // Fetched ahead of the loop, so building, and for executedPlate executing, the plate is not
    // timed.
    const Plate& p = make(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new serializer is made on each pass, so its construction and the release of the string
        // are part of the measured time.
        const std::string data = EngineSerializer(*p.engine, format).serialize();
        bytes = data.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["requirements"] = requirementsOf(p);
    // Growth is fitted against the number of holes, not against the bytes written.
    state.SetComplexityN(state.range(0));
}

void loadEngine(benchmark::State& state, SerializeFormat format, PlateMaker make = plate)
{
    const Plate& p = make(static_cast<int>(state.range(0)));
    const std::string data = EngineSerializer(*p.engine, format).serialize();
    // A separate engine on the same view receives the data, which leaves the cached engine
    // untouched for other benchmarks. The same target is reused, so from the second iteration on
    // each load goes over the result of the one before.
    DimensionEngine target(p.view);
    for (auto _ : state) {
        EngineDeserializer(target, data, format).deserialize();
        // No result is handed to the benchmark library here, so this makes the compiler treat the
        // writes to memory as needed.
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(data.size());
    state.counters["requirements"] = requirementsOf(p);
    state.SetComplexityN(state.range(0));
}

// Without a maker argument the default plate() applies, so this and the next five work on engines
// whose recipe was never run.
void BM_SaveText(benchmark::State& state)
{
    saveEngine(state, SerializeFormat::Text);
}
void BM_SaveBinary(benchmark::State& state)
{
    saveEngine(state, SerializeFormat::Binary);
}
void BM_SaveXml(benchmark::State& state)
{
    saveEngine(state, SerializeFormat::Xml);
}
void BM_LoadText(benchmark::State& state)
{
    loadEngine(state, SerializeFormat::Text);
}
void BM_LoadBinary(benchmark::State& state)
{
    loadEngine(state, SerializeFormat::Binary);
}
void BM_LoadXml(benchmark::State& state)
{
    loadEngine(state, SerializeFormat::Xml);
}

// From here on executedPlate supplies the engine, so the saved state includes the executed
// baseline recipe.
void BM_SaveExecutedText(benchmark::State& state)
{
    saveEngine(state, SerializeFormat::Text, executedPlate);
}
void BM_SaveExecutedBinary(benchmark::State& state)
{
    saveEngine(state, SerializeFormat::Binary, executedPlate);
}
void BM_SaveExecutedXml(benchmark::State& state)
{
    saveEngine(state, SerializeFormat::Xml, executedPlate);
}
void BM_LoadExecutedText(benchmark::State& state)
{
    loadEngine(state, SerializeFormat::Text, executedPlate);
}
void BM_LoadExecutedBinary(benchmark::State& state)
{
    loadEngine(state, SerializeFormat::Binary, executedPlate);
}
void BM_LoadExecutedXml(benchmark::State& state)
{
    loadEngine(state, SerializeFormat::Xml, executedPlate);
}

// The arguments are hole counts, read back through state.range(0). Complexity() without an
// argument lets the library pick the best fitting growth curve.
#define VEMO_PERSISTENCE_BENCHMARK(name)                                                                               \
    BENCHMARK(name)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity()

VEMO_PERSISTENCE_BENCHMARK(BM_SaveText);
VEMO_PERSISTENCE_BENCHMARK(BM_SaveBinary);
VEMO_PERSISTENCE_BENCHMARK(BM_SaveXml);
VEMO_PERSISTENCE_BENCHMARK(BM_LoadText);
VEMO_PERSISTENCE_BENCHMARK(BM_LoadBinary);
VEMO_PERSISTENCE_BENCHMARK(BM_LoadXml);
VEMO_PERSISTENCE_BENCHMARK(BM_SaveExecutedText);
VEMO_PERSISTENCE_BENCHMARK(BM_SaveExecutedBinary);
VEMO_PERSISTENCE_BENCHMARK(BM_SaveExecutedXml);
VEMO_PERSISTENCE_BENCHMARK(BM_LoadExecutedText);
VEMO_PERSISTENCE_BENCHMARK(BM_LoadExecutedBinary);
VEMO_PERSISTENCE_BENCHMARK(BM_LoadExecutedXml);

}  // namespace
