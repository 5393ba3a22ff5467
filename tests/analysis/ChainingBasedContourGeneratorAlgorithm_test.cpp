// Tests of contours: closedness, the chains of a rectangle (also with a hanging and with a crossing line,
// a reversed side, construction lines and coincident view points), compared as cycles rather than by
// their first edge, and the algorithm that stores them in every loop.
#include "vemo/analysis/ChainingBasedContourGeneratorAlgorithm.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"
#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Contours = std::vector<std::shared_ptr<Contour>>;

// An expected edge, named by the view points a test drew rather than by the dimension points a
// ContourEdge holds, so a test can write a cycle in terms of its own sketch.
struct Edge {
    std::shared_ptr<IViewCurve> curve;
    std::shared_ptr<ViewPoint> start;
    std::shared_ptr<ViewPoint> end;
};

// The curve is compared by identity and the ends through NonFungibleDimensionPoint::get, so two
// view points that share a dimension point count as the same end. Start and end are not
// interchangeable: the same curve walked the other way does not match.
bool same(const ContourEdge& edge, const Edge& expected)
{
    return edge.curve == expected.curve && edge.start == NonFungibleDimensionPoint::get(expected.start) &&
           edge.end == NonFungibleDimensionPoint::get(expected.end);
}

// The contour's edges are the expected cycle, starting anywhere.
bool isCycle(const Contour& contour, const std::vector<Edge>& expected)
{
    const auto& edges = contour.edges();
    // Without equal lengths the index below could run past the end of expected, or a longer
    // expected cycle could pass on its first edges.
    if (edges.size() != expected.size()) {
        return false;
    }
    // Tries each edge as the start and wraps around with the modulo. For edges s1, s2, s3, s0
    // against s0, s1, s2, s3, offset 3 matches: index 3 is s0, then (3 + 1) % 4 = 0 is s1, and so
    // on. Direction is not tried here; a test that allows both passes reversedCycle as well. Two
    // empty lists give false, since the loop never runs.
    for (std::size_t offset = 0; offset < edges.size(); ++offset) {
        bool all = true;
        for (std::size_t i = 0; i < edges.size() && all; ++i) {
            all = same(edges[(offset + i) % edges.size()], expected[i]);
        }
        if (all) {
            return true;
        }
    }
    return false;
}

// Walks the same cycle backwards: the order of the edges is reversed and each edge swaps its ends.
// A from a to b, then B from b to c, becomes B from c to b, then A from b to a.
std::vector<Edge> reversedCycle(const std::vector<Edge>& cycle)
{
    std::vector<Edge> result;
    for (auto edge = cycle.rbegin(); edge != cycle.rend(); ++edge) {
        result.push_back({edge->curve, edge->end, edge->start});
    }
    return result;
}

// Every edge ends where the next one starts.
bool isChained(const Contour& contour)
{
    const auto& edges = contour.edges();
    // Starts at the second edge and looks back, so the link from the last edge to the first is not
    // checked; an open chain therefore passes, and so does a contour of no edge or one edge.
    // Closing is tested separately with isClosed.
    for (std::size_t i = 1; i < edges.size(); ++i) {
        if (edges[i - 1].end != edges[i].start) {
            return false;
        }
    }
    return true;
}

// Drops order and direction, for tests where a chain may come out either way round.
std::set<std::shared_ptr<IViewCurve>> curvesOf(const Contour& contour)
{
    std::set<std::shared_ptr<IViewCurve>> curves;
    for (const auto& edge : contour.edges()) {
        curves.insert(edge.curve);
    }
    return curves;
}

// The contours of the dimension points of the whole view.
Contours contoursOf(AutoDimensionViewData& data)
{
    // The points are written into the caller's data, which is why it is not const; the generator
    // takes them from there, so this must come first. Tests can read the same points from data
    // afterwards.
    AnalysisFixtures::addDimensionPoints(data);
    ChainingBasedContourGenerator generator(data.getDimensionPoints());
    return generator.findContours();
}

// Relies on side i running from corner i to the next corner, with side 3 returning to corner 0.
std::vector<Edge> rectangleCycle(const SketchFixtures::Rectangle& r)
{
    return {{r.sides[0], r.corners[0], r.corners[1]},
            {r.sides[1], r.corners[1], r.corners[2]},
            {r.sides[2], r.corners[2], r.corners[3]},
            {r.sides[3], r.corners[3], r.corners[0]}};
}

// Contours built by hand, without the generator. With several edges, the start of the first must
// be the end of the last and must not be null: the last case has null at both and is still open. A
// single edge with no ends counts as closed, as a full circle would need.
TEST(Contour, IsClosed)
{
    auto view = SketchFixtures::makeView();
    auto a =
        std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(SketchFixtures::addPoint(view, 0, 0)));
    auto b =
        std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(SketchFixtures::addPoint(view, 1, 0)));
    // Left null on purpose in all cases: the expected results differ by the end points alone.
    std::shared_ptr<IViewCurve> curve;
    struct Case {
        std::string name;
        std::vector<ContourEdge> edges;
        bool closed;
    };
    const std::vector<Case> cases{
        {"no edge", {}, false},
        {"one edge back to its start", {{curve, a, a}}, true},
        {"one edge without ends", {{curve, nullptr, nullptr}}, true},
        {"one edge between two points", {{curve, a, b}}, false},
        {"two edges back to the start", {{curve, a, b}, {curve, b, a}}, true},
        {"two edges away", {{curve, a, b}, {curve, b, b}}, false},
        {"two edges without a first start", {{curve, nullptr, b}, {curve, b, nullptr}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Contour(c.edges).isClosed(), c.closed) << c.name;
    }
}

TEST(ChainingBasedContourGenerator, RectangleGivesOneClosedContourEndingWithItsSeed)
{
    auto view = SketchFixtures::makeView();
    const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    AutoDimensionViewData data(view);
    const Contours contours = contoursOf(data);
    ASSERT_EQ(contours.size(), 1u);
    const Contour& contour = *contours.front();
    EXPECT_TRUE(contour.isClosed());
    // One direction is enough here. The four sides are drawn head to tail, so the walk goes the
    // same way round whichever side is the seed.
    EXPECT_TRUE(isCycle(contour, rectangleCycle(rectangle)));
    // The seed is the first curve in the generator's order (by address); it ends the contour.
    const auto seed =
        *std::min_element(rectangle.sides.begin(), rectangle.sides.end(), std::less<std::shared_ptr<ViewLine>>());
    EXPECT_EQ(contour.edges().back().curve, seed);
}

// Side s1 is drawn from c[2] to c[1], while the other three run head to tail, so the walk has to
// turn at least one curve round to stay chained.
TEST(ChainingBasedContourGenerator, EdgesFollowTheWalkWhateverTheCurvesDirection)
{
    auto view = SketchFixtures::makeView();
    auto c = std::vector<std::shared_ptr<ViewPoint>>{
        SketchFixtures::addPoint(view, 0, 0), SketchFixtures::addPoint(view, 10, 0),
        SketchFixtures::addPoint(view, 10, 5), SketchFixtures::addPoint(view, 0, 5)};
    auto s0 = SketchFixtures::addLine(view, c[0], c[1]);
    auto s1 = SketchFixtures::addLine(view, c[2], c[1]);  // runs against the others
    auto s2 = SketchFixtures::addLine(view, c[2], c[3]);
    auto s3 = SketchFixtures::addLine(view, c[3], c[0]);
    AutoDimensionViewData data(view);
    const Contours contours = contoursOf(data);
    ASSERT_EQ(contours.size(), 1u);
    // Side s1 is listed from c[1] to c[2], against its own start and end, because edges carry the
    // direction of the walk.
    const std::vector<Edge> cycle{{s0, c[0], c[1]}, {s1, c[1], c[2]}, {s2, c[2], c[3]}, {s3, c[3], c[0]}};
    const Contour& contour = *contours.front();
    // Which direction comes out depends on the seed. If s1 is the seed, the walk leaves c[1] along
    // s0 towards c[0], which is the reversed cycle; with any other seed it is the cycle as
    // written.
    EXPECT_TRUE(isCycle(contour, cycle) || isCycle(contour, reversedCycle(cycle)));
    EXPECT_TRUE(isChained(contour));
    // The seed keeps its own direction.
    const ContourEdge& last = contour.edges().back();
    EXPECT_EQ(last.start, NonFungibleDimensionPoint::get(last.curve->startPoint()));
}

// Corner 0 has three curves, but one of them leads to a point with no other curve. Such a branch
// must not make the corner a junction, or the outline would come out as an open chain.
TEST(ChainingBasedContourGenerator, HangingLineIsDroppedAndTheSidesStayClosed)
{
    auto view = SketchFixtures::makeView();
    const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    auto hanging = SketchFixtures::addLine(view, rectangle.corners[0], SketchFixtures::addPoint(view, 3, 2));
    AutoDimensionViewData data(view);
    const Contours contours = contoursOf(data);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_TRUE(contours.front()->isClosed());
    EXPECT_TRUE(isCycle(*contours.front(), rectangleCycle(rectangle)));
    EXPECT_EQ(curvesOf(*contours.front()).count(hanging), 0u);
}

// Points m0 and m1 have three curves each, and none of them leads to a dead end, so chains stop
// there. The seven lines divide into three on the right, three on the left and the crossing line
// alone.
TEST(ChainingBasedContourGenerator, CrossingLineSplitsTheOutlineIntoThreeOpenChains)
{
    auto view = SketchFixtures::makeView();
    auto c0 = SketchFixtures::addPoint(view, 0, 0);
    auto m0 = SketchFixtures::addPoint(view, 5, 0);
    auto c1 = SketchFixtures::addPoint(view, 10, 0);
    auto c2 = SketchFixtures::addPoint(view, 10, 5);
    auto m1 = SketchFixtures::addPoint(view, 5, 5);
    auto c3 = SketchFixtures::addPoint(view, 0, 5);
    auto b0 = SketchFixtures::addLine(view, c0, m0);
    auto b1 = SketchFixtures::addLine(view, m0, c1);
    auto right = SketchFixtures::addLine(view, c1, c2);
    auto t0 = SketchFixtures::addLine(view, c2, m1);
    auto t1 = SketchFixtures::addLine(view, m1, c3);
    auto left = SketchFixtures::addLine(view, c3, c0);
    auto cross = SketchFixtures::addLine(view, m0, m1);
    AutoDimensionViewData data(view);
    const Contours contours = contoursOf(data);
    ASSERT_EQ(contours.size(), 3u);

    using CurveSet = std::set<std::shared_ptr<IViewCurve>>;
    std::set<CurveSet> found;
    const std::set<std::shared_ptr<NonFungibleDimensionPoint>> junctions{NonFungibleDimensionPoint::get(m0),
                                                                         NonFungibleDimensionPoint::get(m1)};
    for (const auto& contour : contours) {
        EXPECT_FALSE(contour->isClosed());
        EXPECT_TRUE(isChained(*contour));
        // Each chain runs from one junction to the other.
        const std::set<std::shared_ptr<NonFungibleDimensionPoint>> ends{contour->edges().front().start,
                                                                        contour->edges().back().end};
        EXPECT_EQ(ends, junctions);
        found.insert(curvesOf(*contour));
    }
    // Compared as a set of sets, so neither the order of the contours nor the order of the edges
    // within them matters.
    const std::set<CurveSet> expected{CurveSet{b1, right, t0}, CurveSet{t1, left, b0}, CurveSet{cross}};
    EXPECT_EQ(found, expected);
}

// Runs the same drawing twice with the two kinds exchanged, so neither kind is favoured.
TEST(ChainingBasedContourGenerator, ConstructionAndNormalCurvesNeverShareAContour)
{
    struct Case {
        std::string name;
        bool rectangleIsConstruction;
    };
    for (const Case& c : {Case{"construction line at a normal rectangle", false},
                          Case{"normal line at a construction rectangle", true}}) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
        for (const auto& side : rectangle.sides) {
            SketchFixtures::setCurveFlags(*side, c.rectangleIsConstruction, false);
        }
        auto other = SketchFixtures::addLine(view, rectangle.corners[2], SketchFixtures::addPoint(view, 15, 8));
        SketchFixtures::setCurveFlags(*other, !c.rectangleIsConstruction, false);
        // Shares corners 0 and 2 with the rectangle. If the kinds were mixed, both corners would
        // be junctions, as in the crossing line test, and the outline would split. Kept apart,
        // this diagonal and the line to (15, 8) meet at corner 2 and have loose ends at corner 0
        // and at (15, 8).
        auto across = SketchFixtures::addLine(view, rectangle.corners[0], rectangle.corners[2]);
        SketchFixtures::setCurveFlags(*across, !c.rectangleIsConstruction, false);
        AutoDimensionViewData data(view);
        const Contours contours = contoursOf(data);
        // The sides close without branching at the corners the other kind touches; the other two lines
        // form a chain of their own, which ends at a dead end and is dropped.
        ASSERT_EQ(contours.size(), 1u);
        EXPECT_TRUE(isCycle(*contours.front(), rectangleCycle(rectangle)));
    }
}

// The lines first and second share a place but no view point, so the outline closes only if curves
// are linked through dimension points.
TEST(ChainingBasedContourGenerator, CoincidentViewPointsOfOneDimensionPointLinkTheirCurves)
{
    auto view = SketchFixtures::makeView();
    auto a = SketchFixtures::addPoint(view, 0, 0);
    auto p = SketchFixtures::addPoint(view, 10, 0);
    auto q = SketchFixtures::addPoint(view, 10, 0);  // the same place, another view point
    auto b = SketchFixtures::addPoint(view, 5, 6);
    auto first = SketchFixtures::addLine(view, a, p);
    auto second = SketchFixtures::addLine(view, q, b);
    auto third = SketchFixtures::addLine(view, b, a);
    AutoDimensionViewData data(view);
    const Contours contours = contoursOf(data);
    // Four view points give three dimension points: p and q have become one.
    ASSERT_EQ(data.getDimensionPoints().size(), 3u);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_TRUE(contours.front()->isClosed());
    // The first edge ends at p and the second starts at q; same() maps each of them to its
    // dimension point before comparing.
    const std::vector<Edge> cycle{{first, a, p}, {second, q, b}, {third, b, a}};
    EXPECT_TRUE(isCycle(*contours.front(), cycle));
}

// The centres are points of the view, so the generator does receive dimension points; the result
// is empty because these curves have no ends to chain. This differs from Contour::isClosed, which
// accepts a single edge without ends.
TEST(ChainingBasedContourGenerator, ClosedCurvesWithoutEndPointsMakeNoContour)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addCircle(view, SketchFixtures::addPoint(view, 0, 0), 3);
    SketchFixtures::addEllipse(view, SketchFixtures::addPoint(view, 10, 0), 3, 1);
    AutoDimensionViewData data(view);
    EXPECT_TRUE(contoursOf(data).empty());
}

TEST(ChainingBasedContourGenerator, CopyAnswersFromItsOwnPoints)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 10, 5);
    AutoDimensionViewData data(view);
    AnalysisFixtures::addDimensionPoints(data);
    // Held by pointer so that the test can destroy it before the copies are asked.
    auto original = std::make_unique<ChainingBasedContourGenerator>(data.getDimensionPoints());
    ChainingBasedContourGenerator copy(*original);
    // The copy has to be taken before the move, which may leave the original without its points.
    ChainingBasedContourGenerator moved(std::move(*original));
    // From here on, a copy that still referred to the original would be reading a destroyed
    // object.
    original.reset();
    EXPECT_EQ(copy.findContours().size(), 1u);
    EXPECT_EQ(moved.findContours().size(), 1u);
}

TEST(ChainingBasedContourGeneratorAlgorithm, StoresTheContoursOfEveryLoop)
{
    auto view = SketchFixtures::makeView();
    const auto plate = SketchFixtures::addRectangleWithHole(view, 0, 0, 40, 20, 12, 9, 4);
    auto chain = AnalysisFixtures::makeChain(view);
    // The contours are stored in the loops, so the loop generator has to run first. It puts the
    // outline at index 0 and the hole at index 1.
    AnalysisFixtures::run<CellMapBasedLoopGeneratorAlgorithmDef>(*chain, AlgorithmType::DimensionLoopGenerator);
    AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 2u);
    // The hole is a circle and yields no contour of its own, so an empty list after the run shows
    // that earlier contours are cleared even when nothing replaces them.
    data.loops()[1]->addContour(std::make_shared<Contour>(std::vector<ContourEdge>{}));  // replaced by the run

    // The second element has no view data; the run must skip it and still report success.
    ChainingBasedContourGeneratorAlgorithm algorithm(IDimensionLoopGeneratorAlgorithm::Context(
        {ViewDimensionLoopGeneratorContext{&data}, ViewDimensionLoopGeneratorContext{nullptr}}, chain.get(), nullptr));
    EXPECT_TRUE(algorithm.execute());
    ASSERT_EQ(data.loops()[0]->contours().size(), 1u);
    EXPECT_TRUE(isCycle(*data.loops()[0]->contours().front(), rectangleCycle(plate.outline)));
    EXPECT_TRUE(data.loops()[0]->isSingleContourLoop());
    EXPECT_TRUE(data.loops()[1]->contours().empty());
    // A loop without contours is not a single contour loop either.
    EXPECT_FALSE(data.loops()[1]->isSingleContourLoop());
}

// Contours come in the order the dimension points first name their curves, whatever the curves'
// addresses: three separate rectangles give their contours left to right, the order of their points.
TEST(ChainingBasedContourGeneratorTest, ContoursFollowTheFirstNamingOfTheirCurves)
{
    auto view = SketchFixtures::makeView();
    const auto left = SketchFixtures::addRectangle(view, 0.0, 0.0, 10.0, 10.0);
    const auto middle = SketchFixtures::addRectangle(view, 20.0, 0.0, 30.0, 10.0);
    const auto right = SketchFixtures::addRectangle(view, 40.0, 0.0, 50.0, 10.0);
    AutoDimensionViewData data(view);
    const Contours contours = contoursOf(data);
    ASSERT_EQ(contours.size(), 3U);
    // The expected order is left to right. The x ranges 0 to 10, 20 to 30 and 40 to 50 do not
    // overlap, so in ascending x all points of one rectangle come before those of the next.
    const SketchFixtures::Rectangle* expected[] = {&left, &middle, &right};
    for (std::size_t i = 0; i < 3; ++i) {
        // Either direction is accepted, because this test is about the order of the contours and
        // not about the way round each one is walked.
        EXPECT_TRUE(isCycle(*contours[i], rectangleCycle(*expected[i])) ||
                    isCycle(*contours[i], reversedCycle(rectangleCycle(*expected[i]))))
            << "contour " << i;
    }
}

}  // namespace
}  // namespace Vemo
