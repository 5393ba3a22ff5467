// Benchmarks of the constraint generators on a sketch of N lines and arcs (N = 100, 1000, 10000): rows of
// plates of four lines, a fillet arc (tangent to its two lines) and a hole of two concentric circles, plate
// and hole each a loop of their own, and a second sketch of N single points for the collinear point pass.
// The view data (dimension points, loops, colinear groups) is built directly rather than by view analysis,
// so that only the generators are timed; every run gets a fresh recipe with the default limit on
// requirements.
#include "vemo/Constraints.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "vemo/engine/model/ColinearLinesGroup.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeTol.h"

namespace {

using namespace Vemo;

// Times the constraint generators one by one and then all in turn, each on sketches of growing
// size. A benchmark function names an algorithm, its settings and a layout; runGenerator takes the
// matching sketch from sketchOf, which builds it on first use and shares it afterwards, and gives
// each iteration a new recipe to write into. The sketch builders add points and curves first, then
// call finish, which makes the chain that viewData and the generators depend on. Recipes are set
// up and destroyed with the timer paused.
constexpr double kPi = 3.14159265358979323846;
// Plates per row; each row is shifted a little along x, so that plates of different rows share no x.
constexpr std::size_t kPlatesPerRow = 40;

// A sketch with its working data, as view analysis would leave it.
struct BenchSketch {
    // The view is held by a shared_ptr from the start because the View factory functions take one.
    // The chain stays null until finish.
    BenchSketch() : view(std::make_shared<View>()) {}

    // The position in points, not the id, is how loops refer to a point. The two differ because
    // curves draw on the same id counter: in the first plate the hole centre has index 6 but id
    // 11, after six points and five curves.
    std::shared_ptr<ViewPoint> point(double x, double y)
    {
        auto made = View::makePoint(view, KrGePoint3d(x, y, 0.0), nextId++);
        points.push_back(made);
        return made;
    }

    // Links both ways, so that the line knows its ends and each end its line. The line is not
    // added to lines; makePlates does that itself, in the order that the seeders rely on.
    std::shared_ptr<ViewLine> line(const std::shared_ptr<ViewPoint>& start, const std::shared_ptr<ViewPoint>& end)
    {
        auto made = View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()), nextId++);
        made->setEndPoints(start, end);
        start->linkCurve(made);
        end->linkCurve(made);
        return made;
    }

    // The angles are in radians from the x axis, counter-clockwise about z. The caller must pass
    // end points that lie at those angles, as nothing here checks that geometry and points agree.
    std::shared_ptr<ViewCircArc> arc(const std::shared_ptr<ViewPoint>& centre, double radius, double startAngle,
                                     double endAngle, const std::shared_ptr<ViewPoint>& start,
                                     const std::shared_ptr<ViewPoint>& end)
    {
        auto geometry = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, KrGeVector3d::kXAxis,
                                                        radius, startAngle, endAngle);
        auto made = View::makeCircArc(view, std::move(geometry), nextId++);
        made->setEndPoints(start, end);
        made->setCenterPoint(centre);
        start->linkCurve(made);
        end->linkCurve(made);
        centre->linkCurve(made);
        return made;
    }

    // A full circle has no end points, so the centre is its only link to the rest of the sketch.
    // Circles made with the same centre point are connected through it.
    std::shared_ptr<ViewCircArc> circle(const std::shared_ptr<ViewPoint>& centre, double radius)
    {
        auto made = View::makeCircArc(
            view, std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius), nextId++);
        made->setCenterPoint(centre);
        centre->linkCurve(made);
        return made;
    }

    // One dimension point per view point, in creation order, then the chain info over the view.
    void finish(std::vector<std::pair<std::vector<std::shared_ptr<IViewCurve>>, std::vector<std::size_t>>> loops)
    {
        chain = std::make_unique<AutoDimensionViewChainInfo>(view);
        AutoDimensionViewData& viewData = chain->viewData.front();
        std::vector<std::shared_ptr<NonFungibleDimensionPoint>> dimensionPoints;
        for (const auto& viewPoint : points) {
            // The cast to the interface pointer is spelled out because make_shared forwards its
            // argument with the exact type it is given.
            auto dimensionPoint = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(viewPoint));
            viewData.addDimensionPoint(dimensionPoint);
            // Kept in the same order as points, so one index finds a view point and its dimension
            // point. The loops below depend on this.
            dimensionPoints.push_back(dimensionPoint);
        }
        std::vector<std::shared_ptr<Loop>> made;
        for (const auto& [curves, pointIndices] : loops) {
            Loop::Points loopPoints;
            // The indices must be below the number of points, as the lookup is unchecked. A loop
            // may have no curves, which is how single points are described.
            for (const std::size_t index : pointIndices) {
                loopPoints.push_back(dimensionPoints[index]);
            }
            made.push_back(std::make_shared<Loop>(curves, loopPoints));
        }
        viewData.setLoops(std::move(made));
    }

    // Valid only after finish, since the chain is null before that.
    AutoDimensionViewData& viewData() { return chain->viewData.front(); }

    std::shared_ptr<View> view;
    std::vector<std::shared_ptr<ViewPoint>> points;
    // Four entries per plate, in the order bottom, right, top, left. seedOffsetConstraints counts
    // on this stride. Arcs and circles are not listed.
    std::vector<std::shared_ptr<ViewLine>> lines;
    std::unique_ptr<AutoDimensionViewChainInfo> chain;
    std::uint64_t nextId = 0;
};

// Plates of 10 by 5 with the lower right corner rounded (radius 2) and a hole of two concentric circles:
// bottom, fillet, right, top, left and the two circles, so N curves make N / 7 plates. The lines of each
// row lie on shared horizontals; the colinear groups are made as the colinear line analysis makes them.
std::unique_ptr<BenchSketch> makePlates(std::size_t curveCount)
{
    auto sketch = std::make_unique<BenchSketch>();
    std::vector<std::pair<std::vector<std::shared_ptr<IViewCurve>>, std::vector<std::size_t>>> loops;
    // The division rounds down and the remainder is dropped: 100 curves give 14 plates with 98
    // curves, and 10000 give 1428 plates with 9996. Fewer than 7 give an empty sketch.
    const std::size_t plates = curveCount / 7;
    for (std::size_t k = 0; k < plates; ++k) {
        const std::size_t row = k / kPlatesPerRow;
        // The points of a plate lie at whole offsets from x and the columns are 15 apart, so two
        // rows could share an x only if 0.37 times their distance were whole, which first happens
        // at 100 rows. The largest sketch has 36.
        const double x = 15.0 * static_cast<double>(k % kPlatesPerRow) + 0.37 * static_cast<double>(row);
        const double y = 10.0 * static_cast<double>(row);
        // Index of the plate's first point. Each plate adds seven points, so plate 2 starts at 14,
        // and the loops below count on from here in the order of creation.
        const std::size_t first = sketch->points.size();
        const auto p0 = sketch->point(x, y);
        const auto p1 = sketch->point(x + 8, y);
        const auto p2 = sketch->point(x + 10, y + 2);
        const auto p3 = sketch->point(x + 10, y + 5);
        const auto p4 = sketch->point(x, y + 5);
        const auto centre = sketch->point(x + 8, y + 2);
        const auto bottom = sketch->line(p0, p1);
        // A quarter circle about (8, 2) in plate coordinates: 270 degrees gives (8, 0), which is
        // p1, and 360 degrees gives (10, 2), which is p2. It meets the bottom and the right side
        // tangentially.
        const auto fillet = sketch->arc(centre, 2.0, 1.5 * kPi, 2.0 * kPi, p1, p2);
        const auto right = sketch->line(p2, p3);
        const auto top = sketch->line(p3, p4);
        const auto left = sketch->line(p4, p0);
        // At (3, 2.5) the outer circle of radius 1.5 reaches from 1.5 to 4.5 in x and from 1 to 4
        // in y, so the hole stays clear of the outline.
        const auto holeCentre = sketch->point(x + 3, y + 2.5);
        const auto hole = sketch->circle(holeCentre, 1.0);
        const auto counterbore = sketch->circle(holeCentre, 1.5);
        sketch->lines.insert(sketch->lines.end(), {bottom, right, top, left});
        // The fillet centre, first + 5, is listed with the outline because the arc refers to it.
        // The hole centre was created last and is first + 6, the single point of the second loop.
        loops.push_back(
            {{bottom, fillet, right, top, left}, {first, first + 1, first + 2, first + 3, first + 4, first + 5}});
        loops.push_back({{hole, counterbore}, {first + 6}});
    }
    sketch->finish(std::move(loops));
    auto groups = std::make_shared<ColinearLinesGroup>();
    // In a row the bottoms lie on y = 10 * row and the tops 5 higher, so up to 40 lines share each
    // of these horizontals. The vertical sides all have different x, so none is colinear with
    // another.
    for (const auto& line : sketch->lines) {
        groups->addLine(line, KrGeTol(1e-6, 1e-4));
    }
    sketch->viewData().setColinearLines(groups);
    return sketch;
}

// N single points, each a loop of its own: nineteen in twenty evenly spaced on a circle of radius 1000 (no
// three of them on a line, and the directions from one of them to the others a fixed angle apart), one in
// twenty evenly spaced on the horizontal diameter, listed in turn.
std::unique_ptr<BenchSketch> makeSinglePoints(std::size_t pointCount)
{
    auto sketch = std::make_unique<BenchSketch>();
    std::vector<std::pair<std::vector<std::shared_ptr<IViewCurve>>, std::vector<std::size_t>>> loops;
    // The number of k below N with k % 20 == 19 is N / 20 rounded down, so the two counters end
    // exactly at onDiameter and onCircle. For 100 points that is 5 and 95.
    const std::size_t onDiameter = pointCount / 20;
    const std::size_t onCircle = pointCount - onDiameter;
    std::size_t circleIndex = 0;
    std::size_t diameterIndex = 0;
    for (std::size_t k = 0; k < pointCount; ++k) {
        if (k % 20 == 19 && diameterIndex < onDiameter) {
            // The half step keeps the points inside -900 to 900 and centred: five points lie at
            // -720, -360, 0, 360 and 720.
            const double x =
                -900.0 + 1800.0 * (static_cast<double>(diameterIndex) + 0.5) / static_cast<double>(onDiameter);
            sketch->point(x, 0.0);
            ++diameterIndex;
        } else {
            // The quarter step keeps points of the circle off the diameter. An angle of 0 or pi
            // would need index + 0.25 to be a multiple of half a step, which it cannot be, so no
            // circle point joins the line of the others.
            const double angle = 2.0 * kPi * (static_cast<double>(circleIndex) + 0.25) / static_cast<double>(onCircle);
            sketch->point(1000.0 * std::cos(angle), 1000.0 * std::sin(angle));
            ++circleIndex;
        }
        // Each pass adds exactly one point, so k is also its index.
        loops.push_back({{}, {k}});
    }
    sketch->finish(std::move(loops));
    return sketch;
}

// N single points scattered at random (a fixed seed) over a square of 1000: slopes within the angular
// tolerance of each other are common among scattered points, so many groups of three are found.
std::unique_ptr<BenchSketch> makeScatteredPoints(std::size_t pointCount)
{
    auto sketch = std::make_unique<BenchSketch>();
    // The generator's sequence for a seed is fixed by the standard, but the distribution is left
    // to the library. Coordinates therefore repeat from run to run, yet may differ between
    // standard libraries.
    std::mt19937 random(20240501u);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::vector<std::pair<std::vector<std::shared_ptr<IViewCurve>>, std::vector<std::size_t>>> loops;
    for (std::size_t k = 0; k < pointCount; ++k) {
        // Drawn in a statement of its own because the order in which function arguments are
        // evaluated is not fixed. With both draws in the call, x and y could be swapped between
        // compilers.
        const double x = coordinate(random);
        sketch->point(x, coordinate(random));
        loops.push_back({{}, {k}});
    }
    sketch->finish(std::move(loops));
    return sketch;
}

// The sketches are made once per size and kept for the whole program.
enum class Layout { Plates, SinglePoints, ScatteredPoints };

BenchSketch& sketchOf(std::size_t size, Layout layout)
{
    // Benchmarks with the same size and layout share one sketch, so anything a generator stores in
    // its view data is seen by the next. References returned from here stay valid, as the map owns
    // the sketches through pointers and entries are not removed.
    static std::map<std::pair<std::size_t, Layout>, std::unique_ptr<BenchSketch>> made;
    // The lookup inserts a null entry for a new key. If building throws, the entry stays null and
    // the next call tries again.
    auto& entry = made[{size, layout}];
    if (!entry) {
        entry = layout == Layout::Plates         ? makePlates(size)
                : layout == Layout::SinglePoints ? makeSinglePoints(size)
                                                 : makeScatteredPoints(size);
    }
    return *entry;
}

// What a run may seed into its fresh recipe before the generator runs (not timed).
using Seeder = std::function<void(BenchSketch&, DimensionRecipe&)>;

// Algorithm needs a Context that can be built from view data, chain and recipe, and Settings a
// constructor from TurnOn. The sketch is fetched before the timed loop, so the cost of building it
// on first use is not measured.
template <class Algorithm, class Settings>
void runGenerator(benchmark::State& state, Layout layout = Layout::Plates, bool correctionMode = false,
                  const Seeder& seed = nullptr)
{
    BenchSketch& sketch = sketchOf(static_cast<std::size_t>(state.range(0)), layout);
    const auto settings = std::make_shared<Settings>(TurnOn{});
    std::size_t requirements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new recipe for each iteration, since requirements left from the previous one would
        // change what the generator finds and how much it adds.
        auto recipe = std::make_unique<DimensionRecipe>("bench", false, false, true);
        recipe->settings().geometryCorrectionMode = correctionMode;
        // Seeding comes after the settings are in place and before the context is made; a null
        // seeder is an empty function and is skipped.
        if (seed) {
            seed(sketch, *recipe);
        }
        // The context holds bare pointers to the view data, the chain and the recipe, so all three
        // must outlive the call to execute.
        typename Algorithm::Context context(
            {AutoDimensionViewDataDimGeneratorContext{&sketch.viewData(), recipe.get()}}, sketch.chain.get(),
            recipe.get());
        Algorithm algorithm(std::move(context));
        algorithm.algoSettings(settings);
        IAutoDimensionAlgorithm& run = algorithm;
        state.ResumeTiming();
        benchmark::DoNotOptimize(run.execute());
        state.PauseTiming();
        // Read before the recipe is destroyed. It counts everything in the recipe, so for the
        // seeded benchmarks the seeds are included. The value of the last iteration is reported.
        requirements = recipe->getDimensions().size();
        recipe.reset();
        state.ResumeTiming();
    }
    state.counters["requirements"] = static_cast<double>(requirements);
    // The complexity fit uses the requested N, not the exact number of curves: 100 stands for the
    // 98 that makePlates draws.
    state.SetComplexityN(state.range(0));
}

// Every generator in turn on one recipe.
void runAll(benchmark::State& state)
{
    BenchSketch& sketch = sketchOf(static_cast<std::size_t>(state.range(0)), Layout::Plates);
    for (auto _ : state) {
        state.PauseTiming();
        auto recipe = std::make_unique<DimensionRecipe>("bench", false, false, true);
        // The same pair of view data and recipe goes into each algorithm, so they all read and
        // write one recipe.
        const AutoDimensionViewDataDimGeneratorContext element{&sketch.viewData(), recipe.get()};
        std::vector<std::unique_ptr<IAutoDimensionAlgorithm>> algorithms;
        // Generic in its first parameter so that it accepts each concrete unique_ptr. The settings
        // are applied before the pointer is moved into the list, where only the interface type
        // remains.
        const auto add = [&](auto made, std::shared_ptr<IAlgoSettings> settings) {
            made->algoSettings(std::move(settings));
            algorithms.push_back(std::move(made));
        };
        const IConstraintGeneratorAlgorithm::Context context({element}, sketch.chain.get(), recipe.get());
        // The list order is the execution order. It matters because the generators share the
        // recipe, and a later one can meet requirements that an earlier one added.
        add(std::make_unique<AxialConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<AxialConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<InterLoopAxialPointConstraintGeneratorAlgo>(context),
            std::make_shared<InterLoopAxialPointConstraintGeneratorAlgoSettings>(TurnOn{}));
        add(std::make_unique<InterLoopParallelConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<InterLoopPerpendicularConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<CoincidentConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<CollinearConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<CollinearConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<ConcentricConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<EqualConstraintGeneratorAlgo>(context),
            std::make_shared<EqualConstraintGeneratorAlgoSettings>(TurnOn{}));
        add(std::make_unique<MidPointConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<MidPointConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<MissingOffsetCurveDimensionGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<ParallelConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<ParallelConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<PerpendicularConstraintGeneratorAlgo>(context),
            std::make_shared<PerpendicularConstraintGeneratorAlgoSettings>(TurnOn{}));
        add(std::make_unique<PolygonConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<PolygonConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<SymmetryConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<SymmetryConstraintGeneratorAlgoDef>>(TurnOn{}));
        add(std::make_unique<TangentAndSmoothConstraintGeneratorAlgo>(context),
            std::make_shared<AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>(TurnOn{}));
        // A parameter generator, so it takes a context of another type than the one shared above.
        // It comes last, when the recipe holds whatever the constraint generators produced;
        // nothing is seeded here.
        add(std::make_unique<EqualParameterGeneratorAlgo>(
                IParameterGeneratorAlgorithm::Context({element}, sketch.chain.get(), recipe.get())),
            std::make_shared<AlgoSettings<EqualParameterGeneratorAlgoDef>>(TurnOn{}));
        // Only the execute calls are timed; making sixteen algorithms and their settings happens
        // while the timer is paused.
        state.ResumeTiming();
        for (const auto& algorithm : algorithms) {
            benchmark::DoNotOptimize(algorithm->execute());
        }
        state.PauseTiming();
        // The algorithms go before the recipe, as their contexts point to it.
        algorithms.clear();
        recipe.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// A recipe whose limit lets every seeded and proposed requirement in.
void raiseLimit(DimensionRecipe& recipe)
{
    // About 1.07 billion, far above the 5712 dimensions seeded for the largest sketch, and still
    // within a signed 32-bit integer. The seeders call this before adding anything.
    recipe.settings().maxNumberOfConstraintsAndDimensionsToBeGenerated = 1u << 30;
}

// One horizontal dimension per plate bottom (all of length 8) and one vertical per plate side.
void seedDimensions(BenchSketch& sketch, DimensionRecipe& recipe)
{
    raiseLimit(recipe);
    // Goes over all four lines of a plate, so the top gets a horizontal dimension too. The lengths
    // are 8, 3, 10 and 5 for bottom, right, top and left, and each recurs in every plate, which
    // gives the equal parameter generator large groups of equal values.
    for (const auto& line : sketch.lines) {
        // The ends of a horizontal line were made from the same y, so the difference is 0, while
        // the vertical sides differ by 3 or 5. Slanted lines would be taken for vertical, but the
        // plates have none.
        const bool horizontal = std::fabs(line->startPoint()->position().y - line->endPoint()->position().y) < 1e-9;
        recipe.addDimension(
            std::make_shared<LinearDimension>(line->startPoint(), line->endPoint(),
                                              horizontal ? LinearDimension::Horizontal : LinearDimension::Vertical),
            nullptr);
    }
}

// One offset constraint per plate, its top from its bottom.
void seedOffsetConstraints(BenchSketch& sketch, DimensionRecipe& recipe)
{
    raiseLimit(recipe);
    // Pairs line k, the bottom, with line k + 2, the top, and steps over four lines to the next
    // plate: 56 lines give 14 constraints. Adding 2 on the left avoids the wrap-around that size()
    // - 2 would have on an empty list.
    for (std::size_t k = 0; k + 2 < sketch.lines.size(); k += 4) {
        recipe.addDimension(
            std::make_shared<OffsetConstraint>(std::vector<std::shared_ptr<IViewCurve>>{sketch.lines[k]},
                                               std::vector<std::shared_ptr<IViewCurve>>{sketch.lines[k + 2]}),
            nullptr);
    }
}

void BM_Axial(benchmark::State& state)
{
    runGenerator<AxialConstraintGeneratorAlgo, AlgoSettings<AxialConstraintGeneratorAlgoDef>>(state);
}
void BM_InterLoopAxialPoint(benchmark::State& state)
{
    runGenerator<InterLoopAxialPointConstraintGeneratorAlgo, InterLoopAxialPointConstraintGeneratorAlgoSettings>(state);
}
// All straight lines of the plates run along x or y, so any two lines from different plates are
// either parallel or perpendicular. That makes this layout dense in candidates for both inter-loop
// passes.
void BM_InterLoopParallel(benchmark::State& state)
{
    runGenerator<InterLoopParallelConstraintGeneratorAlgo, AlgoSettings<InterLoopParallelConstraintGeneratorAlgoDef>>(
        state);
}
void BM_InterLoopPerpendicular(benchmark::State& state)
{
    runGenerator<InterLoopPerpendicularConstraintGeneratorAlgo,
                 AlgoSettings<InterLoopPerpendicularConstraintGeneratorAlgoDef>>(state);
}
void BM_Coincident(benchmark::State& state)
{
    runGenerator<CoincidentConstraintGeneratorAlgo, AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>(state);
}
// Same sketch and settings as the plain run, with geometryCorrectionMode switched on in the
// recipe, so the difference between the two is the cost of that mode.
void BM_CoincidentCorrection(benchmark::State& state)
{
    runGenerator<CoincidentConstraintGeneratorAlgo, AlgoSettings<CoincidentConstraintGeneratorAlgoDef>>(
        state, Layout::Plates, true);
}
void BM_CollinearLines(benchmark::State& state)
{
    runGenerator<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>(state);
}
// This layout has no lines and no colinear groups, so the work is in the points. With 10000
// points, 500 lie on the common diameter.
void BM_CollinearSinglePoints(benchmark::State& state)
{
    runGenerator<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>(
        state, Layout::SinglePoints);
}
void BM_CollinearScatteredPoints(benchmark::State& state)
{
    runGenerator<CollinearConstraintGeneratorAlgo, AlgoSettings<CollinearConstraintGeneratorAlgoDef>>(
        state, Layout::ScatteredPoints);
}
// The two circles of each hole share a centre point object, while each fillet has a centre of its
// own.
void BM_Concentric(benchmark::State& state)
{
    runGenerator<ConcentricConstraintGeneratorAlgo, AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>(state);
}
void BM_ConcentricCorrection(benchmark::State& state)
{
    runGenerator<ConcentricConstraintGeneratorAlgo, AlgoSettings<ConcentricConstraintGeneratorAlgoDef>>(
        state, Layout::Plates, true);
}
void BM_Equal(benchmark::State& state)
{
    runGenerator<EqualConstraintGeneratorAlgo, EqualConstraintGeneratorAlgoSettings>(state);
}
// Needs seeds because a fresh recipe holds no dimensions to compare.
void BM_EqualParameter(benchmark::State& state)
{
    runGenerator<EqualParameterGeneratorAlgo, AlgoSettings<EqualParameterGeneratorAlgoDef>>(state, Layout::Plates,
                                                                                            false, seedDimensions);
}
void BM_MidPoint(benchmark::State& state)
{
    runGenerator<MidPointConstraintGeneratorAlgo, AlgoSettings<MidPointConstraintGeneratorAlgoDef>>(state);
}
// The seeded offset constraints give the generator something to work on, since a fresh recipe has
// none.
void BM_MissingOffsetCurveDimension(benchmark::State& state)
{
    runGenerator<MissingOffsetCurveDimensionGeneratorAlgo, AlgoSettings<MissingOffsetCurveDimensionGeneratorAlgoDef>>(
        state, Layout::Plates, false, seedOffsetConstraints);
}
void BM_Parallel(benchmark::State& state)
{
    runGenerator<ParallelConstraintGeneratorAlgo, AlgoSettings<ParallelConstraintGeneratorAlgoDef>>(state);
}
void BM_Perpendicular(benchmark::State& state)
{
    runGenerator<PerpendicularConstraintGeneratorAlgo, PerpendicularConstraintGeneratorAlgoSettings>(state);
}
// Each outline contains a fillet arc, so no loop in this sketch consists of lines alone.
void BM_Polygon(benchmark::State& state)
{
    runGenerator<PolygonConstraintGeneratorAlgo, AlgoSettings<PolygonConstraintGeneratorAlgoDef>>(state);
}
// The single rounded corner leaves the plate outline without a mirror axis; only the holes are
// symmetric in themselves.
void BM_Symmetry(benchmark::State& state)
{
    runGenerator<SymmetryConstraintGeneratorAlgo, AlgoSettings<SymmetryConstraintGeneratorAlgoDef>>(state);
}
// Each fillet offers two tangent joints, at p1 with the bottom and at p2 with the right side.
void BM_TangentAndSmooth(benchmark::State& state)
{
    runGenerator<TangentAndSmoothConstraintGeneratorAlgo, AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>(
        state);
}
void BM_TangentAndSmoothCorrection(benchmark::State& state)
{
    runGenerator<TangentAndSmoothConstraintGeneratorAlgo, AlgoSettings<TangentAndSmoothConstraintGeneratorAlgoDef>>(
        state, Layout::Plates, true);
}
void BM_AllGenerators(benchmark::State& state)
{
    runAll(state);
}

// Complexity() fits a growth curve to the times of the three sizes and depends on the
// SetComplexityN call in runGenerator and runAll. The semicolon is left to the place of use.
#define VEMO_CONSTRAINT_BENCHMARK(name)                                                                                \
    BENCHMARK(name)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity()

VEMO_CONSTRAINT_BENCHMARK(BM_Axial);
VEMO_CONSTRAINT_BENCHMARK(BM_InterLoopAxialPoint);
VEMO_CONSTRAINT_BENCHMARK(BM_InterLoopParallel);
VEMO_CONSTRAINT_BENCHMARK(BM_InterLoopPerpendicular);
VEMO_CONSTRAINT_BENCHMARK(BM_Coincident);
VEMO_CONSTRAINT_BENCHMARK(BM_CoincidentCorrection);
VEMO_CONSTRAINT_BENCHMARK(BM_CollinearLines);
VEMO_CONSTRAINT_BENCHMARK(BM_CollinearSinglePoints);
// Scattered points find groups of three far more often, so this one stops at 3000 points.
BENCHMARK(BM_CollinearScatteredPoints)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();
VEMO_CONSTRAINT_BENCHMARK(BM_Concentric);
VEMO_CONSTRAINT_BENCHMARK(BM_ConcentricCorrection);
VEMO_CONSTRAINT_BENCHMARK(BM_Equal);
VEMO_CONSTRAINT_BENCHMARK(BM_EqualParameter);
VEMO_CONSTRAINT_BENCHMARK(BM_MidPoint);
VEMO_CONSTRAINT_BENCHMARK(BM_MissingOffsetCurveDimension);
VEMO_CONSTRAINT_BENCHMARK(BM_Parallel);
VEMO_CONSTRAINT_BENCHMARK(BM_Perpendicular);
VEMO_CONSTRAINT_BENCHMARK(BM_Polygon);
VEMO_CONSTRAINT_BENCHMARK(BM_Symmetry);
VEMO_CONSTRAINT_BENCHMARK(BM_TangentAndSmooth);
VEMO_CONSTRAINT_BENCHMARK(BM_TangentAndSmoothCorrection);
// Its sizes match those of the single runs, so its time can be set against their sum. The recipes
// differ, though: here the requirements build up from one generator to the next.
VEMO_CONSTRAINT_BENCHMARK(BM_AllGenerators);

}  // namespace
