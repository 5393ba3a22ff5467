// Speed of the cellmap library on view-sized rasters: building a map from alive cells,
// splitting it into pieces, and comparing and mirroring the pieces. Every benchmark runs at
// several view sizes and reports its growth against the number of cells. The cog benchmarks time
// the repetition tests around a centre on one cog outline of 6 or 12 teeth, 500 cells across.
#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/trell/TrellTestSupport.h"

namespace {

using TrellTest::Raster;

// A square view of side x side cells (cell size 1) holding a grid of rectangle and circle
// outlines: about 200 pieces at a side of 500 cells, proportionally more or fewer otherwise.
Raster makeView(int side)
{
    Raster raster(1.0);
    const int perRow = std::max(1, int(std::lround(std::sqrt(200.0) * side / 500.0)));
    const double tile = double(side) / perRow;
    for (int i = 0; i < perRow; ++i) {
        for (int j = 0; j < perRow; ++j) {
            const double x = (i + 0.5) * tile, y = (j + 0.5) * tile, half = 0.3 * tile;
            if ((i + j) % 2 == 0)
                raster.addRectangle(x - half, y - 0.6 * half, x + half, y + 0.6 * half);
            else
                raster.addCircle(x + 0.1 * (i % 3), y + 0.05 * (j % 4), half);
        }
    }
    raster.addRectangle(0.0, 0.0, side, side);  // the outline of the part
    return raster;
}

std::vector<std::shared_ptr<Trell::Cellmap>> splitView(const std::shared_ptr<Trell::Cellmap>& map)
{
    std::shared_ptr<Trell::Cellmap> labelled;
    Trell::CellmapUtils::explodeCellmapIntoConnectedLoops(map, labelled);
    std::vector<std::shared_ptr<Trell::Cellmap>> pieces;
    Trell::CellmapUtils::splitIntoUniqueCellmaps(labelled, pieces);
    return pieces;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (const int side : {125, 250, 500, 1000})
        b->Arg(side);
    b->Complexity(benchmark::oN);
}

void BM_Rasterise(benchmark::State& state)
{
    const int side = int(state.range(0));
    const Raster view = makeView(side);
    const Trell::Resolution resolution(1.0);
    for (auto _ : state) {
        Trell::Cellmap map(resolution, view.cells(), false);
        benchmark::DoNotOptimize(map.rows);
    }
    state.SetComplexityN(int64_t(side) * side);
    state.counters["aliveCells"] = double(view.cells().size());
}
BENCHMARK(BM_Rasterise)->Apply(sizes);

void BM_Split(benchmark::State& state)
{
    const int side = int(state.range(0));
    const auto map = makeView(side).maskedMap();
    size_t pieces = 0;
    for (auto _ : state) {
        const auto out = splitView(map);
        pieces = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(int64_t(side) * side);
    state.counters["pieces"] = double(pieces);
}
BENCHMARK(BM_Split)->Apply(sizes);

// Each piece against the next, as the congruent-loop grouping asks.
void BM_IsSameOnPieces(benchmark::State& state)
{
    const int side = int(state.range(0));
    const auto pieces = splitView(makeView(side).maskedMap());
    for (auto _ : state) {
        size_t same = 0;
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            bool result = false;
            Trell::CellmapUtils::isSame(pieces[i], pieces[i + 1], result, false);
            same += result ? 1 : 0;
        }
        benchmark::DoNotOptimize(same);
    }
    state.SetComplexityN(int64_t(side) * side);
}
BENCHMARK(BM_IsSameOnPieces)->Apply(sizes);

// Every piece, then the whole view, as the loop symmetry bytes and the symmetric recipe ask.
void BM_IsSymmetric(benchmark::State& state)
{
    const int side = int(state.range(0));
    const auto map = makeView(side).maskedMap();
    const auto pieces = splitView(map);
    for (auto _ : state) {
        unsigned mask = 0;
        std::shared_ptr<Trell::Cellmap> out;
        for (const auto& piece : pieces) {
            unsigned char bits = 0;
            Trell::CellmapUtils::isSymmetric(piece, bits, out, false);
            mask |= bits;
        }
        unsigned char bits = 0;
        Trell::CellmapUtils::isSymmetric(map, bits, out, false);
        benchmark::DoNotOptimize(mask | bits);
    }
    state.SetComplexityN(int64_t(side) * side);
}
BENCHMARK(BM_IsSymmetric)->Apply(sizes);

// A cog outline of the given teeth between radii 40 and 50, at a cell size of 0.2: about the piece
// the loop analysis hands to the repetition tests for a cog of that size.
std::shared_ptr<Trell::Cellmap> cogMap(int teeth)
{
    Raster raster(0.2);
    raster.addPolyline(TrellTest::cogOutline(teeth, 0.0, 0.5, 0.0, 0.0, 40.0, 50.0), true);
    return raster.maskedMap();
}

void cogTeeth(benchmark::internal::Benchmark* b)
{
    b->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);
}

void BM_IsCircularCog(benchmark::State& state)
{
    const auto map = cogMap(int(state.range(0)));
    bool circular = false;
    for (auto _ : state) {
        double angle = 0.0;
        Trell::CircularCheckTolarance tolerance = 4;
        Trell::CellmapUtils::isCircular(map, circular, angle, tolerance, Trell::kCircularLogicDefault,
                                        Trell::Cell(TrellTest::kCircleFlag), Trell::Cell(TrellTest::kEndFlag));
        benchmark::DoNotOptimize(angle);
    }
    state.counters["circular"] = circular ? 1.0 : 0.0;
}
BENCHMARK(BM_IsCircularCog)->Apply(cogTeeth);

void BM_UnwrapCog(benchmark::State& state)
{
    const auto map = cogMap(int(state.range(0)));
    for (auto _ : state) {
        std::shared_ptr<Trell::Cellmap> unrolled;
        Trell::CellmapUtils::unwrap(map, unrolled, true);
        benchmark::DoNotOptimize(unrolled.get());
    }
}
BENCHMARK(BM_UnwrapCog)->Apply(cogTeeth);

// The unique section of the unrolled cog, as the section search around a centre asks.
void BM_SectionOfUnrolledCog(benchmark::State& state)
{
    std::shared_ptr<Trell::Cellmap> unrolled;
    Trell::CellmapUtils::unwrap(cogMap(int(state.range(0))), unrolled, true);
    uint32_t period = 0;
    for (auto _ : state) {
        Trell::UniqueSectionResult result;
        Trell::CellmapUtils::findUniqueSectionHZ(unrolled, result, -1, 1);
        period = std::get<0>(result);
        benchmark::DoNotOptimize(period);
    }
    state.counters["period"] = double(period);
}
BENCHMARK(BM_SectionOfUnrolledCog)->Apply(cogTeeth);

}  // namespace
