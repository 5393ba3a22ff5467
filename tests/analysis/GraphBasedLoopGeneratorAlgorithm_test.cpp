// Tests of the graph-based loop generator: loops as the components joined by shared point objects (never by
// touching geometry), centres and fit points as links, the depth-first order of a component, the per-loop
// cellmaps behind the congruent groups and the symmetry, and the walk object itself.
#include "vemo/analysis/GraphBasedLoopGeneratorAlgorithm.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/HostViewStubs.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Points = std::vector<std::shared_ptr<ViewPoint>>;
using Curves = std::vector<std::shared_ptr<IViewCurve>>;
using Groups = std::vector<std::vector<uint32_t>>;

// Builds and runs the generator through its definition and hands back the run's success; the loops
// themselves are left in the chain's view data, which is where the tests read them.
bool runGraphLoops(AutoDimensionViewChainInfo& chain)
{
    return AnalysisFixtures::run<TestGraphBasedLoopGeneratorDef>(chain, AlgorithmType::DimensionLoopGenerator);
}

// The view points of each loop, as indices into the sketch's points, loop by loop.
std::vector<std::set<std::size_t>> loopMembers(const AutoDimensionViewData& data, const Points& points)
{
    // One set per loop: the outer order is the loop order and is compared, while the order of
    // points inside a loop is dropped. Expecting {0, 2, 3, 4, 5, 1} is therefore the same as
    // expecting {0, 1, 2, 3, 4, 5}.
    std::vector<std::set<std::size_t>> members;
    for (const auto& loop : data.loops()) {
        std::set<std::size_t> member;
        for (const auto& dimensionPoint : loop->points()) {
            for (const auto& viewPoint : dimensionPoint->fungiblePoints()) {
                // A view point that is not in the list gives points.size(), an index no expected
                // set contains, so a foreign point in a loop shows up as a mismatch instead of
                // being lost.
                const auto at = std::find(points.begin(), points.end(), viewPoint);
                member.insert(static_cast<std::size_t>(at - points.begin()));
            }
        }
        members.push_back(member);
    }
    return members;
}

// Every dimension point of the view lies in exactly one loop.
void expectPartition(const AutoDimensionViewData& data)
{
    // A multiset keeps repeats, so a point held by two loops, or twice by one, counts 2 and fails
    // the check for exactly 1.
    std::multiset<std::shared_ptr<NonFungibleDimensionPoint>> seen;
    for (const auto& loop : data.loops()) {
        seen.insert(loop->points().begin(), loop->points().end());
    }
    for (const auto& point : data.getDimensionPoints()) {
        EXPECT_EQ(seen.count(point), 1u);
    }
    // With each point of the view counted once, equal totals also rule out loop points the view
    // does not have: four view points and a fifth foreign one would give 5 against 4.
    EXPECT_EQ(seen.size(), data.getDimensionPoints().size());
}

// Two rectangles from their corners; the second reuses the first's corner objects where given.
Points twoRectangles(const std::shared_ptr<View>& view, bool shareCorner)
{
    // The returned order fixes the indices the cases use. Separate rectangles give a0 to a3 as 0
    // to 3 and b0 to b3 as 4 to 7; with the shared corner, b0 is a2 at index 2 and b1 to b3 are 4
    // to 6.
    Points points;
    const auto a0 = SketchFixtures::addPoint(view, 0, 0);
    const auto a1 = SketchFixtures::addPoint(view, 10, 0);
    const auto a2 = SketchFixtures::addPoint(view, 10, 10);
    const auto a3 = SketchFixtures::addPoint(view, 0, 10);
    points = {a0, a1, a2, a3};
    // The second rectangle's lower left corner lies on the right edge of the first (at (10, 5)), or is the
    // first's upper right corner object.
    const auto b0 = shareCorner ? a2 : SketchFixtures::addPoint(view, 10, 5);
    // The second rectangle spans y 10 to 18 when it starts at the shared corner and y 5 to 13
    // otherwise. In the second case its left side also runs along the first one's right side from
    // y 5 to 10, so the two touch along a stretch and must still stay apart.
    const double y0 = shareCorner ? 10 : 5;
    const auto b1 = SketchFixtures::addPoint(view, 20, y0);
    const auto b2 = SketchFixtures::addPoint(view, 20, y0 + 8);
    const auto b3 = SketchFixtures::addPoint(view, 10, y0 + 8);
    // The shared corner is in the list already as a2; adding it again would shift the indices of
    // b1 to b3.
    if (!shareCorner) {
        points.push_back(b0);
    }
    points.insert(points.end(), {b1, b2, b3});
    const Points a = {a0, a1, a2, a3};
    const Points b = {b0, b1, b2, b3};
    // The modulo closes the ring: the last side runs from corner 3 back to corner 0.
    for (std::size_t i = 0; i < 4; ++i) {
        SketchFixtures::addLine(view, a[i], a[(i + 1) % 4]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        SketchFixtures::addLine(view, b[i], b[(i + 1) % 4]);
    }
    return points;
}

// A spline from (0, 0) to (10, 0) with four fit points between that no curve links to. The view's points
// link to curves weakly, and the spline is no edge of the view, so keep holds it.
Points splineSketch(const std::shared_ptr<View>& view, bool byControlPoints, Curves& keep)
{
    const auto start = SketchFixtures::addPoint(view, 0, 0);
    const auto end = SketchFixtures::addPoint(view, 10, 0);
    Points points = {start, end};
    std::vector<std::shared_ptr<IViewPoint>> fitPoints;
    // The fit points lie at x 2, 4, 6 and 8, between the two ends, at y 1 and so off the segment
    // that serves as the spline's geometry. Nothing but the spline's own list ties them to it.
    for (int i = 1; i <= 4; ++i) {
        const auto fit = SketchFixtures::addPoint(view, 2.0 * i, 1.0);
        points.push_back(fit);
        fitPoints.push_back(fit);
    }
    // A host spline, defined by its fit points or by control points, whose geometry is the segment between
    // its ends.
    HostStubs::CurveParts parts;
    parts.curve = std::make_unique<KrGeLineSeg3d>(start->position(), end->position());
    parts.start = start;
    parts.end = end;
    parts.id = 1000;
    // The same fit points are handed over in both variants, so a difference in the loops can come
    // only from the byControlPoints flag.
    auto spline = std::make_shared<HostStubs::StubSpline>(std::move(parts), fitPoints, byControlPoints);
    keep.push_back(spline);
    // Just the two ends are linked to the spline. A walk starting at a fit point finds no curve
    // there, so fit points can join the loop only when the walk comes to them through the spline.
    SketchFixtures::linkCurve(start, spline);
    SketchFixtures::linkCurve(end, spline);
    return points;
}

// Each case builds a sketch, runs the generator and compares the loops as sets of point indices,
// then checks what must hold for every sketch: the loops partition the dimension points, and
// symmetry and congruent groups cover each loop.
TEST(GraphBasedLoopGeneratorAlgorithm, LoopsAreTheComponentsOfSharedPointObjects)
{
    struct Case {
        std::string name;
        std::function<Points(const std::shared_ptr<View>&, Curves&)> build;
        // The view points of each loop, in loop order (indices into the built points).
        std::vector<std::set<std::size_t>> loops;
    };
    // Loops are expected in the order of their first dimension point, and dimension points are
    // ordered by x, then y. For the control-point spline the start at x 0 opens the first loop and
    // takes the end at x 10 with it; the fit points at x 2 to 8 follow as loops 1 to 4.
    const std::vector<Case> cases = {
        {"a corner on an edge of the other rectangle does not join them",
         [](const auto& view, Curves&) { return twoRectangles(view, false); },
         {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"a shared corner object joins the rectangles",
         [](const auto& view, Curves&) { return twoRectangles(view, true); },
         {{0, 1, 2, 3, 4, 5, 6}}},
        {"a circle reaches its centre",
         [](const auto& view, Curves&) {
             // The rim point is both start and end of the arc, which makes it a full circle with
             // one point on it; the centre joins as the curve's centre, not as an end.
             const auto centre = SketchFixtures::addPoint(view, 0, 0);
             const auto rim = SketchFixtures::addPoint(view, 5, 0);
             SketchFixtures::addArc(view, centre, rim, rim);
             return Points{centre, rim};
         },
         {{0, 1}}},
        {"a circle without ends is the loop of its centre",
         [](const auto& view, Curves&) {
             // With no end points on the curve, the centre is the one point the loop can hold.
             const auto centre = SketchFixtures::addPoint(view, 3, 3);
             SketchFixtures::addCircle(view, centre, 2);
             return Points{centre};
         },
         {{0}}},
        {"an ellipse reaches its centre",
         [](const auto& view, Curves&) {
             const auto centre = SketchFixtures::addPoint(view, 0, 0);
             const auto rim = SketchFixtures::addPoint(view, 6, 0);
             // The ellipse is made without ends here, so both directions of the link are set by
             // hand: the rim as its start and end, and the ellipse as a curve of the rim.
             const auto ellipse = SketchFixtures::addEllipse(view, centre, 6, 3);
             SketchFixtures::setEndPoints(*ellipse, rim, rim);
             SketchFixtures::linkCurve(rim, ellipse);
             return Points{centre, rim};
         },
         {{0, 1}}},
        {"a fitted spline joins its fit points to its ends",
         [](const auto& view, Curves& keep) { return splineSketch(view, false, keep); },
         {{0, 2, 3, 4, 5, 1}}},
        {"a control-point spline joins only its ends",
         [](const auto& view, Curves& keep) { return splineSketch(view, true, keep); },
         {{0, 1}, {2}, {3}, {4}, {5}}},
        {"a point without curves is a loop of its own",
         [](const auto& view, Curves&) {
             // At x -5 the lone point sorts before the rectangle's corners, so its loop comes
             // first.
             const auto lone = SketchFixtures::addPoint(view, -5, 0);
             const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 4, 2);
             Points points = {lone};
             points.insert(points.end(), rectangle.corners.begin(), rectangle.corners.end());
             return points;
         },
         {{0}, {1, 2, 3, 4}}},
        {"a view without points has no loops", [](const auto&, Curves&) { return Points{}; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        // Declared before the run and alive until the case ends, since a spline released earlier
        // would leave its ends without a curve to walk.
        Curves keep;
        const Points points = c.build(view, keep);
        auto chain = AnalysisFixtures::makeChain(view);
        // The run must succeed for the view without points too, where it finds nothing to do.
        ASSERT_TRUE(runGraphLoops(*chain));
        const AutoDimensionViewData& data = chain->viewData.front();
        EXPECT_EQ(loopMembers(data, points), c.loops);
        expectPartition(data);
        EXPECT_EQ(data.getLoopSymmetryInfo().size(), data.loops().size());
        // The group sizes must add up to the number of loops, so a loop left out of the groups, or
        // put in one twice, changes the sum.
        std::size_t grouped = 0;
        for (const auto& group : data.getUniqueLoops()) {
            grouped += group.size();
        }
        EXPECT_EQ(grouped, data.loops().size());
    }
}

// The hole lies inside the outline but shares no point object with it, so the sketch gives three
// loops: outline, hole and lone point.
TEST(GraphBasedLoopGeneratorAlgorithm, LoopsHoldTheirCurvesAndShapes)
{
    auto view = SketchFixtures::makeView();
    const auto plate = SketchFixtures::addRectangleWithHole(view, 0, 0, 40, 20, 12, 9, 4);
    const auto lone = SketchFixtures::addPoint(view, 50, 50);
    auto chain = AnalysisFixtures::makeChain(view);
    ASSERT_TRUE(runGraphLoops(*chain));

    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 3u);
    // Dimension points come in (x, y) order: the outline's (0, 0) corner, the hole's centre, the lone point.
    EXPECT_EQ(data.loops()[0]->getShapeType(), VemoCanonicalShapeType::TwoPointRectangle);
    EXPECT_EQ(data.loops()[0]->curves().size(), 4u);
    EXPECT_EQ(data.loops()[1]->getShapeType(), VemoCanonicalShapeType::Circle);
    // Compares curve objects, so the loop has to hold the sketch's own circle and not an equal
    // one.
    EXPECT_EQ(data.loops()[1]->curves(), (Loop::Curves{plate.hole}));
    EXPECT_TRUE(data.loops()[2]->isStandalonePointLoop());
    EXPECT_EQ(data.loops()[2]->points().front(), NonFungibleDimensionPoint::get(lone));
}

TEST(GraphBasedLoopGeneratorAlgorithm, ComponentsListTheirPointsDepthFirst)
{
    // A junction at (1, 0) with three branches, linked in the order (0, 0), (2, 0), (1, 1). The walk from
    // (0, 0) reaches the junction, pushes (2, 0) and then (1, 1), and so takes (1, 1) first.
    auto view = SketchFixtures::makeView();
    const auto p0 = SketchFixtures::addPoint(view, 0, 0);
    const auto junction = SketchFixtures::addPoint(view, 1, 0);
    const auto right = SketchFixtures::addPoint(view, 2, 0);
    const auto up = SketchFixtures::addPoint(view, 1, 1);
    // The order of these calls is the order of the links at the junction. Swapping the last two
    // would put the point at (2, 0) on top of the stack and so before (1, 1).
    SketchFixtures::addLine(view, p0, junction);
    SketchFixtures::addLine(view, junction, right);
    SketchFixtures::addLine(view, junction, up);
    auto chain = AnalysisFixtures::makeChain(view);
    ASSERT_TRUE(runGraphLoops(*chain));

    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 1u);
    const Loop::Points expected = {NonFungibleDimensionPoint::get(p0), NonFungibleDimensionPoint::get(junction),
                                   NonFungibleDimensionPoint::get(up), NonFungibleDimensionPoint::get(right)};
    // Compared as a sequence, unlike in loopMembers, because the order is the subject here.
    EXPECT_EQ(data.loops().front()->points(), expected);
}

TEST(GraphBasedLoopGeneratorAlgorithm, LoopCellmapsGiveCongruentGroupsAndSymmetry)
{
    // The second rectangle is the first moved by 20 along x, so the two must fall into one group.
    // The circle and the lone point each bring a single dimension point, yet must not be grouped
    // together.
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    SketchFixtures::addRectangle(view, 20, 0, 30, 5);
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 50, 2.5), 2);
    SketchFixtures::addPoint(view, 60, 0);
    auto chain = AnalysisFixtures::makeChain(view);
    ASSERT_TRUE(runGraphLoops(*chain));

    const AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 4u);
    // Groups list loop indices, and the loops follow x: rectangles 0 and 1, circle 2, lone point
    // 3.
    EXPECT_EQ(data.getUniqueLoops(), (Groups{{0, 1}, {2}, {3}}));
    // Rectangles, a circle and a single cell are mirror symmetric about both axes.
    EXPECT_EQ(data.getLoopSymmetryInfo(), (std::vector<unsigned char>{3, 3, 3, 3}));
}

TEST(GraphBasedLoopGeneratorAlgorithm, RunsOverEveryViewAndReplacesEarlierLoops)
{
    auto base = SketchFixtures::makeView();
    SketchFixtures::addRectangle(base, 0, 0, 10, 5);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addRectangle(child, 0, 0, 4, 4);
    SketchFixtures::addRectangle(child, 10, 0, 14, 4);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    ASSERT_EQ(chain->viewData.size(), 2u);
    // A loop without points stands in for the result of an earlier run; were it kept, the base
    // view would end with two loops instead of one.
    chain->viewData[0].addLoop(std::make_shared<Loop>(Loop::Points{}));

    // Built directly rather than through the definition, so that an element without view data can
    // be put between the two views. The view after it must still be processed.
    GraphBasedLoopGeneratorAlgorithm algorithm(IDimensionLoopGeneratorAlgorithm::Context(
        {ViewDimensionLoopGeneratorContext{&chain->viewData[0]}, ViewDimensionLoopGeneratorContext{nullptr},
         ViewDimensionLoopGeneratorContext{&chain->viewData[1]}},
        chain.get(), nullptr));
    EXPECT_TRUE(algorithm.execute());
    EXPECT_EQ(chain->viewData[0].loops().size(), 1u);
    EXPECT_EQ(chain->viewData[1].loops().size(), 2u);
    EXPECT_EQ(chain->viewData[1].getUniqueLoops(), (Groups{{0, 1}}));
    SketchFixtures::clearChildViews(base);
}

TEST(GraphBasedLoopGenerator, PointsListedTwiceOrNullJoinNoExtraLoop)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    AutoDimensionViewData data(view);
    AnalysisFixtures::addDimensionPoints(data);
    // A copy of the view's list, so the null and the repeat added below reach the generator but
    // not the view data.
    GraphBasedLoopGenerator::Points points = data.getDimensionPoints();
    // Placed second, so the generator has to get past the null to reach the remaining points.
    points.insert(points.begin() + 1, nullptr);
    // By the time this repeat of the first point is met, its component has been walked; it must
    // neither open a second loop nor add a fifth point to the first.
    points.push_back(points.front());

    GraphBasedLoopGenerator generator(points);
    const auto loops = generator.findLoops();
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops.front()->points().size(), 4u);
}

// The walk keeps state in the generator, so copies, moves and repeated calls are checked for
// staying independent of each other.
TEST(GraphBasedLoopGenerator, CopiesWalkTheirOwnPointsAndASecondCallRepeatsTheComponents)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    SketchFixtures::addRectangle(view, 20, 0, 30, 5);
    AutoDimensionViewData data(view);
    AnalysisFixtures::addDimensionPoints(data);

    auto original = std::make_unique<GraphBasedLoopGenerator>(data.getDimensionPoints());
    GraphBasedLoopGenerator copy(*original);
    GraphBasedLoopGenerator moved(std::move(*original));
    // The source is destroyed before either generator runs, so one that still referred to the
    // source's points would read freed memory.
    original.reset();
    // Running the copy first also shows that its walk does not mark points as visited for the
    // moved generator.
    EXPECT_EQ(copy.findLoops().size(), 2u);
    const auto first = moved.findLoops();
    const auto second = moved.findLoops();
    // Both sizes are asserted before the indexed loop below, which would otherwise read past the
    // shorter list.
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Each call makes new Loop objects, so a caller may keep the first result; the points and
        // their order are the same.
        EXPECT_NE(first[i], second[i]);
        EXPECT_EQ(first[i]->points(), second[i]->points());
    }
}

}  // namespace
}  // namespace Vemo
