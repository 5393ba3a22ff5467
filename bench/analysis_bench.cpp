// Benchmarks of the raster analyses of a view: loop generation and unique sections on a plate of
// 40 x 40 mm with N circular holes of radius 0.5 (N = 10 to 1200; at 1200 the holes lie a tenth apart,
// closer than two cells of a raster of 512 across) and on a comb outline with many teeth, with the loops
// found and the peak of live heap bytes of one run. The views are a minimal host implementation of the view interfaces.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"
#include "vemo/analysis/UniqueSectionGeneratorAlgorithm.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/krge/KrGeMatrix3d.h"

#include "BenchMemory.h"

namespace {

using namespace Vemo;

// Builds plates and combs as in-memory views, wraps each view in a chain of working data, and runs
// the two raster algorithms on it, once for the heap peak and then repeatedly for the time.
// BenchView owns its points and curves and hands out ids; the geometry points back at the view
// weakly. The registered functions build a view and pass it to loops or sections, which get their
// chain from chainOf and start the algorithm through runOnce. Results stay in the chain, so the
// counters are read from there, and the section runs need a loop run on the same chain first.
class BenchView;

// What every bench geometry answers the same way.
template <class I>
class BenchGeometry : public I {
public:
    // Gives null once the view is gone, so whoever uses a geometry must keep its view alive.
    std::shared_ptr<IView> view() const override { return mView.lock(); }
    bool isLinked() const override { return false; }
    bool isFixed() const override { return false; }
    bool isFullyConstrained() const override { return false; }
    bool isVisible() const override { return true; }
    uint64_t id() const override { return mId; }

    // Weak, because the view holds its points and edges strongly; a shared pointer back would form
    // a cycle and keep all of them alive. The view fills in this field and the id when it adds the
    // geometry.
    std::weak_ptr<IView> mView;
    uint64_t mId = 0;
};

class BenchPoint : public BenchGeometry<IViewPoint> {
public:
    const KrGePoint3d& position() const override { return mPosition; }
    // Builds a new vector on each call by locking the weak links. The entries are non-null as long
    // as the view lives, since its edge list owns the curves.
    std::vector<std::shared_ptr<IViewCurve>> curves() const override
    {
        std::vector<std::shared_ptr<IViewCurve>> result;
        for (const auto& curve : mCurves) {
            result.push_back(curve.lock());
        }
        return result;
    }

    KrGePoint3d mPosition;
    // Weak, because curves hold their points strongly: a line owns its two ends and a circle its
    // centre.
    std::vector<std::weak_ptr<IViewCurve>> mCurves;
};

template <class I, class G>
class BenchCurve : public BenchGeometry<I> {
public:
    const KrGeCurve3d* curve() const override { return mGeometry.get(); }
    bool isConstruction() const override { return false; }
    bool isCenterLine() const override { return false; }
    bool hostFlag() const override { return false; }
    // Returns a reference to an empty pointer for a circle, as addCircle sets only the centre.
    // Callers have to test the pointer before they use it.
    const std::shared_ptr<IViewPoint>& startPoint() const override { return mStart; }
    const std::shared_ptr<IViewPoint>& endPoint() const override { return mEnd; }
    bool isExempt() const override { return false; }
    std::shared_ptr<Feature> feature() const override { return nullptr; }

    std::unique_ptr<G> mGeometry;
    std::shared_ptr<IViewPoint> mStart;
    std::shared_ptr<IViewPoint> mEnd;
};

class BenchLine : public BenchCurve<IViewLine, KrGeLineSeg3d> {
public:
    bool isTangentHandle() const override { return false; }
    std::shared_ptr<IViewGeometry> associatedGeometry() const override { return nullptr; }
};

class BenchCircle : public BenchCurve<IViewCircArc, KrGeCircArc3d> {
public:
    const std::shared_ptr<IViewPoint>& centerPoint() const override { return mCentre; }

    std::shared_ptr<IViewPoint> mCentre;
};

// Must be owned by a shared_ptr before anything is added, since addPoint and attach call
// shared_from_this, which throws on an object that no shared_ptr owns.
class BenchView : public IView, public std::enable_shared_from_this<BenchView> {
public:
    std::shared_ptr<IView> parentView() const override { return nullptr; }
    const std::vector<std::shared_ptr<IView>>& childViews() const override { return mChildren; }
    const std::vector<std::shared_ptr<IViewCurve>>& edges() const override { return mEdges; }
    const std::vector<std::shared_ptr<IViewPoint>>& points() const override { return mPoints; }
    const std::vector<std::shared_ptr<IViewCurve>>& specialEdges() const override { return mSpecial; }
    const std::vector<std::shared_ptr<IViewGeometry>>& otherGeometries() const override { return mOther; }
    const KrGePoint3d& cameraPosition() const override { return mCamera; }
    const KrGePoint3d& cameraTarget() const override { return mTarget; }
    const KrGeVector3d& cameraUpVector() const override { return mUp; }
    // One matrix serves both directions, which holds only for a transform that is its own inverse,
    // such as the identity. A view with a real transform would need two.
    const KrGeMatrix3d& viewToModelTransform() const override { return mTransform; }
    const KrGeMatrix3d& modelToViewTransform() const override { return mTransform; }
    uint64_t id() const override { return 0; }

    std::shared_ptr<BenchPoint> addPoint(double x, double y)
    {
        auto point = std::make_shared<BenchPoint>();
        point->mPosition = KrGePoint3d(x, y, 0);
        point->mView = shared_from_this();
        point->mId = mNextId++;
        mPoints.push_back(point);
        return point;
    }

    // The line copies the positions of its ends when it is made, so moving a point afterwards
    // would leave the geometry behind.
    void addLine(const std::shared_ptr<BenchPoint>& start, const std::shared_ptr<BenchPoint>& end)
    {
        auto line = std::make_shared<BenchLine>();
        line->mGeometry = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
        line->mStart = start;
        line->mEnd = end;
        attach(line, {start, end});
    }

    void addCircle(const std::shared_ptr<BenchPoint>& centre, double radius)
    {
        auto circle = std::make_shared<BenchCircle>();
        circle->mGeometry = std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius);
        circle->mCentre = centre;
        attach(circle, {centre});
    }

    void addPolyline(const std::vector<KrGePoint3d>& vertices)
    {
        std::vector<std::shared_ptr<BenchPoint>> points;
        for (const auto& vertex : vertices) {
            points.push_back(addPoint(vertex.x, vertex.y));
        }
        // The points exist before the first line, so neighbouring lines share a corner object. The
        // modulo closes the outline: with 4 vertices the last line runs from point 3 to point 0.
        // An empty list adds nothing.
        for (std::size_t i = 0; i < points.size(); ++i) {
            addLine(points[i], points[(i + 1) % points.size()]);
        }
    }

private:
    // Takes the concrete curve type because mView and mId belong to the class template, not to
    // IViewCurve. It links both ways, from each point to the curve and from the view to the curve;
    // the edge list is what keeps the curve alive.
    template <class Curve>
    void attach(const std::shared_ptr<Curve>& curve, const std::vector<std::shared_ptr<BenchPoint>>& points)
    {
        curve->mView = shared_from_this();
        curve->mId = mNextId++;
        for (const auto& point : points) {
            point->mCurves.push_back(curve);
        }
        mEdges.push_back(curve);
    }

    std::vector<std::shared_ptr<IView>> mChildren;
    std::vector<std::shared_ptr<IViewCurve>> mEdges;
    std::vector<std::shared_ptr<IViewPoint>> mPoints;
    std::vector<std::shared_ptr<IViewCurve>> mSpecial;
    std::vector<std::shared_ptr<IViewGeometry>> mOther;
    KrGePoint3d mCamera{0, 0, 10};
    KrGePoint3d mTarget;
    KrGeVector3d mUp{0, 1, 0};
    KrGeMatrix3d mTransform;
    // Shared by points and curves, so an id is unique within the view. In a plate the corners get
    // 0 to 3, the sides 4 to 7, the first hole centre 8 and its circle 9.
    uint64_t mNextId = 0;
};

// A plate of 40 x 40 with count holes of radius 0.5 on a square grid.
std::shared_ptr<BenchView> plate(int count)
{
    auto view = std::make_shared<BenchView>();
    view->addPolyline({{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}});
    // The smallest square grid that holds count holes, with one pitch of margin on each side. For
    // 10 holes perRow is 4 and the pitch 8, so hole 9 lies in column 2, row 3, at (16, 24). For
    // 1200 holes perRow is 35 and the pitch 40 / 36, about 1.11, which leaves 0.11 between circles
    // of diameter 1.
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const double pitch = 40.0 / (perRow + 1);
    for (int i = 0; i < count; ++i) {
        view->addCircle(view->addPoint(pitch * (1 + i % perRow), pitch * (1 + i / perRow)), 0.5);
    }
    return view;
}

// A comb of the given number of teeth: teeth 2 wide at a pitch of 4, 3 high on a bar 2 high.
std::shared_ptr<BenchView> comb(int teeth)
{
    constexpr double kWidth = 2, kPitch = 4, kToothHeight = 3, kBarHeight = 2, kMargin = 3;
    // Leaves the same margin at both ends: for 10 teeth the length is 6 + 36 + 2 = 44 and the last
    // tooth spans 39 to 41, 3 short of the end.
    const double length = 2 * kMargin + (teeth - 1) * kPitch + kWidth;
    std::vector<KrGePoint3d> vertices{{0, 0, 0}, {length, 0, 0}, {length, kBarHeight, 0}};
    // Goes from right to left, so that the outline continues counter-clockwise from the right end
    // of the bar without crossing itself. Each tooth adds 4 vertices to the 4 of the bar, so 10
    // teeth make 44 lines.
    for (int i = teeth - 1; i >= 0; --i) {
        const double left = kMargin + i * kPitch;
        vertices.push_back({left + kWidth, kBarHeight, 0});
        vertices.push_back({left + kWidth, kBarHeight + kToothHeight, 0});
        vertices.push_back({left, kBarHeight + kToothHeight, 0});
        vertices.push_back({left, kBarHeight, 0});
    }
    vertices.push_back({0, kBarHeight, 0});
    auto view = std::make_shared<BenchView>();
    view->addPolyline(vertices);
    return view;
}

// The chain of the view with one dimension point per view point, in ascending (x, y) order (the
// benchmark's points all lie apart).
std::unique_ptr<AutoDimensionViewChainInfo> chainOf(const std::shared_ptr<IView>& view)
{
    auto chain = std::make_unique<AutoDimensionViewChainInfo>(view);
    // Sorts a copy, so the view keeps its own order of points.
    std::vector<std::shared_ptr<IViewPoint>> points = view->points();
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a->position().x < b->position().x ||
               (a->position().x == b->position().x && a->position().y < b->position().y);
    });
    for (const auto& point : points) {
        chain->viewData.front().addDimensionPoint(std::make_shared<NonFungibleDimensionPoint>(point));
    }
    return chain;
}

template <class Algorithm>
bool runOnce(AutoDimensionViewChainInfo& chain)
{
    // The elements point into chain.viewData, so that container must not grow or move while the
    // algorithm runs. The algorithm object is new on each call; results are left in the chain.
    std::vector<typename Algorithm::Context::Element> elements;
    for (auto& data : chain.viewData) {
        elements.push_back({&data});
    }
    Algorithm algorithm(typename Algorithm::Context(std::move(elements), &chain, nullptr));
    return algorithm.execute();
}

void loops(benchmark::State& state, const std::shared_ptr<BenchView>& view)
{
    auto chain = chainOf(view);
    {
        // The scope opens after the chain is built, so view and chain belong to the starting level
        // and only what the run adds is counted. It measures the first run on a fresh chain; later
        // runs find the results of earlier ones there.
        const BenchMemory::PeakScope scope;
        runOnce<CellMapBasedLoopGeneratorAlgorithm>(*chain);
        state.counters["peakMB"] = scope.peakMegabytes();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(runOnce<CellMapBasedLoopGeneratorAlgorithm>(*chain));
    }
    state.counters["loops"] = static_cast<double>(chain->viewData.front().loops().size());
}

void sections(benchmark::State& state, const std::shared_ptr<BenchView>& view)
{
    auto chain = chainOf(view);
    // Fills in the loops before the scope opens, so the loop generator's own peak is left out and
    // the memory it keeps counts as starting level.
    runOnce<CellMapBasedLoopGeneratorAlgorithm>(*chain);
    {
        const BenchMemory::PeakScope scope;
        runOnce<UniqueSectionGeneratorAlgorithm>(*chain);
        state.counters["peakMB"] = scope.peakMegabytes();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(runOnce<UniqueSectionGeneratorAlgorithm>(*chain));
    }
    // Adds up the sections over all entries, as they are stored per loop.
    std::size_t found = 0;
    for (const auto& entry : chain->viewData.front().uniqueSectionInLoops()) {
        found += entry.uniqueSections.size();
    }
    state.counters["sections"] = static_cast<double>(found);
}

// The view is built anew on each call, outside the timed loop, and the temporary pointer keeps it
// alive until loops returns.
void BM_PlateLoops(benchmark::State& state)
{
    loops(state, plate(static_cast<int>(state.range(0))));
}
void BM_PlateUniqueSections(benchmark::State& state)
{
    sections(state, plate(static_cast<int>(state.range(0))));
}
void BM_CombLoops(benchmark::State& state)
{
    loops(state, comb(static_cast<int>(state.range(0))));
}
void BM_CombUniqueSections(benchmark::State& state)
{
    sections(state, comb(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_PlateLoops)->Arg(10)->Arg(100)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlateUniqueSections)->Arg(10)->Arg(100)->Arg(400)->Arg(1200)->Unit(benchmark::kMillisecond);
// The combs have 44, 164 and 484 lines. They grow only in length, from 44 to 484 at a constant
// height of 5, so the outline becomes ever more elongated.
BENCHMARK(BM_CombLoops)->Arg(10)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombUniqueSections)->Arg(10)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

}  // namespace
