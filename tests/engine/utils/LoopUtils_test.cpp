// Tests of the loop helpers: linear dimensions and curves per loop, loops of a single line or point,
// constraints between the lines of loop pairs, and the split of baseline dimensions.
#include "vemo/engine/utils/LoopUtils.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/analysis/CellMapBasedLoopGeneratorAlgorithm.h"
#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/TwoCurveConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"

#include "support/AnalysisFixtures.h"
#include "support/HostViewStubs.h"
#include "support/ProposalTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
using Curves = std::vector<std::shared_ptr<IViewCurve>>;
using Loops = std::vector<std::shared_ptr<Loop>>;
using PerLoop = std::vector<std::vector<LinearDimension*>>;

// Looks the dimension point up instead of making one, so AnalysisFixtures::addDimensionPoints must
// have run on the view's data first. The tests below that go through this helper keep that order.
std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(const std::shared_ptr<IViewPoint>& point)
{
    return NonFungibleDimensionPoint::get(point);
}

// Keeps the order and any repeats of the given points: corner i of a rectangle becomes entry i of
// the result. Loops built from these lists therefore share dimension point objects with other
// loops over the same corners, and it is such shared ends that the grouping tests rely on.
DimensionPoints dimensionPointsOf(const std::vector<std::shared_ptr<ViewPoint>>& points)
{
    DimensionPoints result;
    for (const auto& point : points) {
        result.push_back(dimensionPointOf(point));
    }
    return result;
}

// The first list is taken by value, so the caller's list stays as it is while the second is
// appended behind it.
DimensionPoints joined(DimensionPoints first, const DimensionPoints& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// ---------------------------------------------------------------------------------------------
// Per-loop grouping.

// A square from (0, 0) to (20, 20) around a square from (5, 5) to (15, 15), with one dimension along the
// outer square, one across the inner one, one from the outer to the inner square and one between points
// that belong to no dimension point.
struct NestedSquares {
    // Must stay the first member: data, outer and inner are initialised from it, and members are
    // initialised in the order they are declared.
    std::shared_ptr<View> view = SketchFixtures::makeView();
    AutoDimensionViewData data{view};
    SketchFixtures::Rectangle outer = SketchFixtures::addRectangle(view, 0, 0, 20, 20);
    SketchFixtures::Rectangle inner = SketchFixtures::addRectangle(view, 5, 5, 15, 15);
    // The three loops stay null until the constructor body, because they need dimension points,
    // and those can only be added once both rectangles are in the view.
    std::shared_ptr<Loop> outerLoop;
    std::shared_ptr<Loop> innerLoop;
    std::shared_ptr<Loop> bothLoop;
    std::shared_ptr<LinearDimension> alongOuter;
    std::shared_ptr<LinearDimension> acrossInner;
    std::shared_ptr<LinearDimension> outerToInner;
    std::shared_ptr<LinearDimension> unlinked;

    NestedSquares()
    {
        // Has to come after the rectangles are drawn and before the first call of
        // dimensionPointsOf, which looks up what is added here.
        AnalysisFixtures::addDimensionPoints(data);
        outerLoop = std::make_shared<Loop>(dimensionPointsOf(outer.corners));
        innerLoop = std::make_shared<Loop>(dimensionPointsOf(inner.corners));
        // Holds all eight corners, the same dimension points as the two loops above. It is the one
        // loop in which outerToInner finds both of its ends, since outer corner 0 and inner corner
        // 0 lie in different loops otherwise.
        bothLoop = std::make_shared<Loop>(joined(dimensionPointsOf(outer.corners), dimensionPointsOf(inner.corners)));
        alongOuter = std::make_shared<LinearDimension>(outer.corners[0], outer.corners[1], LinearDimension::Horizontal);
        acrossInner = std::make_shared<LinearDimension>(inner.corners[0], inner.corners[2], LinearDimension::Aligned);
        outerToInner = std::make_shared<LinearDimension>(outer.corners[0], inner.corners[0], LinearDimension::Aligned);
        // Its two points are created on the spot and never added to the view, so no loop can hold
        // them. A test can put this dimension into a list beforehand and recognise it afterwards
        // as an entry that the grouping did not add.
        unlinked = std::make_shared<LinearDimension>(std::make_shared<ViewPoint>(), std::make_shared<ViewPoint>(),
                                                     LinearDimension::Aligned);
    }

    // The raw pointers stay owned by this struct, so the list must not outlive it. The null in
    // second place checks that an empty entry is passed over, and the order of the list is the
    // order in which dimensions must appear within a loop's group.
    std::vector<LinearDimension*> dimensions() const
    {
        return {alongOuter.get(), nullptr, acrossInner.get(), outerToInner.get(), unlinked.get()};
    }
};

// With the outer and inner loops, alongOuter has both ends in the first and acrossInner both in
// the second. outerToInner has one end in each and unlinked has none in either, so both are absent
// from the expected result.
TEST(LoopUtilsTest, DimensionsPerLoopGoToTheFirstLoopHoldingBothEnds)
{
    NestedSquares s;
    struct Case {
        const char* name;
        Loops loops;
        // What the output list holds when the call starts; expected is the whole list afterwards,
        // with one group per loop in the order of loops.
        PerLoop before;
        PerLoop expected;
    };
    // In the second case acrossInner would also fit innerLoop, but bothLoop comes first and takes
    // it, which leaves the second group empty. In the third, one group goes in and two come out:
    // the list grows to the number of loops and unlinked keeps its place in front. A null loop
    // still takes up an index, with an empty group. With no loops the list shrinks from one group
    // to none.
    const Case cases[] = {
        {"outer and inner loop", {s.outerLoop, s.innerLoop}, {}, {{s.alongOuter.get()}, {s.acrossInner.get()}}},
        {"a loop holding both squares first",
         {s.bothLoop, s.innerLoop},
         {},
         {{s.alongOuter.get(), s.acrossInner.get(), s.outerToInner.get()}, {}}},
        {"entries already present stay",
         {s.outerLoop, s.innerLoop},
         {{s.unlinked.get()}},
         {{s.unlinked.get(), s.alongOuter.get()}, {s.acrossInner.get()}}},
        {"a missing loop", {nullptr, s.innerLoop}, {}, {{}, {s.acrossInner.get()}}},
        {"no loops", {}, {{s.alongOuter.get()}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the cases are const and dimensionsPerLoop changes the list in place.
        PerLoop perLoop = c.before;
        dimensionsPerLoop(s.dimensions(), c.loops, perLoop);
        EXPECT_EQ(perLoop, c.expected);
    }
}

TEST(LoopUtilsTest, DimensionsPerLoopOfProposalsKeepsLinearDimensions)
{
    NestedSquares s;
    // Two of the five entries may remain. The stub reports the type LinearDimension without being
    // an object of that class, so the reported type alone must not be enough: the groups hold
    // LinearDimension pointers, and the stub cannot supply one. The horizontal constraint and the
    // null entry are dropped as well.
    const std::vector<std::shared_ptr<FungibleConstraint>> proposals{
        std::make_shared<HorizontalConstraint>(s.outer.sides[0]),
        s.acrossInner,
        nullptr,
        std::make_shared<proposal_test::StubProposal>(ConstraintType::LinearDimension),
        s.alongOuter,
    };
    PerLoop perLoop;
    dimensionsPerLoop(proposals, {s.outerLoop, s.innerLoop}, perLoop);
    EXPECT_EQ(perLoop, (PerLoop{{s.alongOuter.get()}, {s.acrossInner.get()}}));
}

TEST(LoopUtilsTest, EdgesPerLoopSkipsExpiredPoints)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    const auto square = SketchFixtures::addRectangle(view, 0, 0, 4, 4);
    auto centre = SketchFixtures::addPoint(view, 10, 10);
    auto circle = SketchFixtures::addCircle(view, centre, 1);
    AnalysisFixtures::addDimensionPoints(data);

    // The loops are given as weak pointers, so this list keeps no dimension point alive. That is
    // what lets the test put an expired entry into it.
    std::vector<std::vector<std::weak_ptr<NonFungibleDimensionPoint>>> loopPoints(2);
    for (const auto& corner : square.corners) {
        loopPoints[0].push_back(dimensionPointOf(corner));
    }
    // Made by hand instead of looked up, so that this variable is the shared owner that can be let
    // go. Once it is reset, the weak pointer already stored in loopPoints[1] refers to nothing,
    // and the centre added after it must still be reached.
    auto expired = std::make_shared<NonFungibleDimensionPoint>(std::shared_ptr<IViewPoint>(square.corners[0]));
    loopPoints[1].push_back(expired);
    expired.reset();
    loopPoints[1].push_back(dimensionPointOf(centre));

    // Starts with the wrong size and a stale curve on purpose. Five sets must become two, one per
    // loop, and the circle must be gone from the first. Unlike dimensionsPerLoop, which keeps
    // earlier entries, edgesPerLoop starts afresh.
    std::vector<std::set<std::shared_ptr<IViewCurve>>> perLoop(5);
    perLoop[0].insert(circle);
    edgesPerLoop(loopPoints, perLoop);

    ASSERT_EQ(perLoop.size(), 2u);
    // Every side ends at two corners and so is met twice on the way round the square. The sets
    // hold it once, and comparing sets leaves the order of the curves open.
    const std::set<std::shared_ptr<IViewCurve>> sides(square.sides.begin(), square.sides.end());
    EXPECT_EQ(perLoop[0], sides);
    // The circle is found through its centre, the one live point of this loop.
    EXPECT_EQ(perLoop[1], (std::set<std::shared_ptr<IViewCurve>>{circle}));

    // With no loops the two sets from the call before are removed too, so a list can be used again
    // without clearing it first.
    edgesPerLoop({}, perLoop);
    EXPECT_TRUE(perLoop.empty());
}

// ---------------------------------------------------------------------------------------------
// Loops of one element.

TEST(LoopUtilsTest, LoopsOfOneElement)
{
    auto view = SketchFixtures::makeView();
    AutoDimensionViewData data(view);
    auto lineStart = SketchFixtures::addPoint(view, 0, 0);
    auto lineEnd = SketchFixtures::addPoint(view, 5, 0);
    auto line = SketchFixtures::addLine(view, lineStart, lineEnd);
    auto lone = SketchFixtures::addPoint(view, 20, 20);
    auto centre = SketchFixtures::addPoint(view, 30, 30);
    auto circle = SketchFixtures::addCircle(view, centre, 2);
    auto arcCentre = SketchFixtures::addPoint(view, 40, 0);
    auto arc = SketchFixtures::addArc(view, arcCentre, SketchFixtures::addPoint(view, 42, 0),
                                      SketchFixtures::addPoint(view, 40, 2));
    const auto square = SketchFixtures::addRectangle(view, 50, 0, 54, 4);
    AnalysisFixtures::addDimensionPoints(data);

    // A host line whose geometry is an arc: a line by interface, not by geometry.
    HostStubs::CurveParts parts;
    // The stub carries a circular arc of radius 1 although its class is a line. It separates
    // helpers that ask for the interface from those that look at the geometry: getDistinctLines
    // reports it, isSingleLineLoop does not.
    parts.curve = std::make_unique<KrGeCircArc3d>(KrGePoint3d(60, 0, 0), KrGeVector3d::kZAxis, 1.0);
    auto bentLine = std::make_shared<HostStubs::StubLine>(std::move(parts));

    const auto lineLoop =
        std::make_shared<Loop>(Curves{line}, DimensionPoints{dimensionPointOf(lineStart), dimensionPointOf(lineEnd)});
    const auto pointLoop = std::make_shared<Loop>(Curves{}, DimensionPoints{dimensionPointOf(lone)});
    const auto circleLoop = std::make_shared<Loop>(Curves{circle}, DimensionPoints{dimensionPointOf(centre)});
    const auto arcLoop = std::make_shared<Loop>(Curves{arc}, DimensionPoints{});
    const auto squareLoop = std::make_shared<Loop>(dimensionPointsOf(square.corners));
    const auto bentLoop = std::make_shared<Loop>(Curves{bentLine}, DimensionPoints{});
    // A dimension point that exists but holds no view point. Its loop has one dimension point and
    // no curves, just like pointLoop, yet there is no view point to report for it.
    const auto noViewPoints = std::make_shared<NonFungibleDimensionPoint>(std::vector<std::shared_ptr<IViewPoint>>{});
    const auto emptyPointLoop = std::make_shared<Loop>(Curves{}, DimensionPoints{noViewPoints});
    const auto nullPointLoop = std::make_shared<Loop>(Curves{}, DimensionPoints{nullptr});
    const Loops loops{lineLoop,   nullptr,  pointLoop,      circleLoop,   arcLoop,
                      squareLoop, bentLoop, emptyPointLoop, nullPointLoop};

    // The results follow the order of the loops, so line comes before bentLine. The null loop, the
    // circle and the arc add nothing.
    EXPECT_EQ(getDistinctLines(loops), (Curves{line, bentLine}));
    // One dimension point is not enough: circleLoop has one as well, but it also has a curve. The
    // loops whose dimension point is empty or null pass the count and still yield nothing, so
    // neither may put a null into the result.
    EXPECT_EQ(getDistinctPoints(loops), (std::vector<std::shared_ptr<IViewPoint>>{lone}));

    struct Case {
        const char* name;
        std::shared_ptr<Loop> loop;
        bool singleLine;
    };
    // Only a loop whose one curve is straight by geometry qualifies. A null loop is answered with
    // false, so callers need no check of their own.
    const Case cases[] = {
        {"one line", lineLoop, true}, {"one point", pointLoop, false}, {"a circle", circleLoop, false},
        {"an arc", arcLoop, false},   {"a square", squareLoop, false}, {"a line bent as an arc", bentLoop, false},
        {"no loop", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSingleLineLoop(c.loop), c.singleLine);
    }
}

TEST(LoopUtilsTest, PointsUsedByLoops)
{
    auto view = SketchFixtures::makeView();
    auto corner = SketchFixtures::addPoint(view, 0, 0);
    SketchFixtures::addLine(view, corner, SketchFixtures::addPoint(view, 3, 0));
    // At the same place as corner but a different object, and no curve ends at it. Since the two
    // share coordinates, only identity tells which of them was returned.
    auto lone = SketchFixtures::addPoint(view, 0, 0);

    // Builds dimension points directly instead of looking them up, so that one of them can hold
    // several view points, or a null among them.
    const auto make = [](std::vector<std::shared_ptr<IViewPoint>> points) {
        return std::make_shared<NonFungibleDimensionPoint>(points);
    };
    const DimensionPoints points{
        make({corner}),
        make({lone, corner}),  // the first view point with curves counts
        make({lone}),          // no view point with curves: nothing
        make({corner, nullptr}),
        nullptr,
        make({corner}),
    };
    // The same corner comes back several times: the result has one entry per dimension point that
    // contributes and is not reduced to distinct points.
    EXPECT_EQ(getPointsUsedByLoops(points), (std::vector<std::shared_ptr<IViewPoint>>{corner, corner, corner}));
}

// ---------------------------------------------------------------------------------------------
// Constraints between the lines of different loops.

bool parallel(const KrGeLineSeg3d* a, const KrGeLineSeg3d* b)
{
    return a->isParallelTo(*b);
}

// Keeps the order of its arguments in the constraint. The tests depend on this: they read the
// geometries back and expect the earlier loop's line first.
std::shared_ptr<FungibleConstraint> makeParallel(std::shared_ptr<IViewCurve> a, std::shared_ptr<IViewCurve> b)
{
    return std::make_shared<ParallelConstraint>(std::move(a), std::move(b));
}

BitSet<2> footprintOf(std::size_t bit)
{
    return BitSet<2>::single(bit);
}

TEST(LoopUtilsTest, ConstraintsBetweenLoopLinesOfThreeSquares)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 4, 4);
    SketchFixtures::addRectangle(view, 10, 0, 14, 4);
    SketchFixtures::addRectangle(view, 20, 0, 24, 4);
    auto chain = AnalysisFixtures::makeChain(view);
    // The loops come from the real generator here, not from hand-made lists. A failure ends the
    // test at once, since the code below counts on the loops being there.
    ASSERT_TRUE(
        AnalysisFixtures::run<CellMapBasedLoopGeneratorAlgorithmDef>(*chain, AlgorithmType::DimensionLoopGenerator));
    AutoDimensionViewData& data = chain->viewData.front();
    ASSERT_EQ(data.loops().size(), 3u);

    DimensionRecipe recipe("r", false, false, false);
    AutoDimensionViewDataDimGeneratorContext context{&data, &recipe};
    // Each side of a square is parallel to two sides of any other, which makes 4 * 2 = 8
    // acceptable line pairs per pair of squares. Still only one proposal per pair of loops may
    // come out, so three squares give three. Priority 250 and bit 44 are arbitrary marks that must
    // arrive unchanged on every proposal.
    addConstraintsBetweenLoopLines(context, parallel, makeParallel, 250, footprintOf(44));

    // One proposal per pair of loops, its first line from the earlier loop and its second from the later.
    const auto loopOf = [&data](const std::shared_ptr<IViewGeometry>& geometry) {
        for (std::size_t i = 0; i < data.loops().size(); ++i) {
            for (const auto& curve : data.loops()[i]->curves()) {
                if (curve == geometry) {
                    return static_cast<int>(i);
                }
            }
        }
        // A geometry that belongs to no loop gives -1, which then shows up as an unexpected pair
        // in the comparison at the end.
        return -1;
    };
    // A set would hide a repeated pair, but exactly three requirements are demanded as well. Three
    // requirements and three different pairs together mean that each pair of loops occurs once.
    std::set<std::pair<int, int>> pairs;
    ASSERT_EQ(recipe.getDimensions().size(), 3u);
    for (const auto& requirement : recipe.getDimensions()) {
        ASSERT_EQ(requirement->fungibleConstraints().size(), 1u);
        const auto& proposal = requirement->fungibleConstraints().front();
        EXPECT_EQ(proposal->type(), ConstraintType::ParallelConstraint);
        EXPECT_EQ(proposal->priority(), 250);
        EXPECT_EQ(proposal->footPrintValue(), footprintOf(44));
        const auto geometries = proposal->getGeometries();
        ASSERT_EQ(geometries.size(), 2u);
        pairs.emplace(loopOf(geometries[0]), loopOf(geometries[1]));
    }
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
}

TEST(LoopUtilsTest, ConstraintsBetweenLoopLinesTakeTheFirstAcceptedPair)
{
    auto view = SketchFixtures::makeView();
    const auto line = [&view](double x0, double y0, double x1, double y1) {
        return SketchFixtures::addLine(view, SketchFixtures::addPoint(view, x0, y0),
                                       SketchFixtures::addPoint(view, x1, y1));
    };
    auto construction = line(0, 0, 5, 0);
    // This line is level and comes first in loop 0. Without the flag it would be the one paired
    // with level1, and level0 would never be reached.
    SketchFixtures::setCurveFlags(*construction, true, false);
    auto upright0 = line(0, 1, 0, 6);
    auto level0 = line(0, 7, 5, 7);
    auto arc = SketchFixtures::addArc(view, SketchFixtures::addPoint(view, 20, 0),
                                      SketchFixtures::addPoint(view, 22, 0), SketchFixtures::addPoint(view, 20, 2));
    auto level1 = line(20, 5, 25, 5);
    auto upright2 = line(40, 0, 40, 5);

    AutoDimensionViewData data(view);
    // The loops are put together by hand because the order of their curves decides the result: the
    // first acceptable pair wins. In loop 1 the arc stands before the line, so it must be passed
    // over without being handed to the predicate as a line segment.
    data.addLoop(std::make_shared<Loop>(Curves{construction, upright0, level0}, DimensionPoints{}));
    data.addLoop(std::make_shared<Loop>(Curves{arc, level1}, DimensionPoints{}));
    data.addLoop(std::make_shared<Loop>(Curves{upright2}, DimensionPoints{}));
    DimensionRecipe recipe("r", false, false, false);
    AutoDimensionViewDataDimGeneratorContext context{&data, &recipe};

    addConstraintsBetweenLoopLines(context, parallel, makeParallel, 7, footprintOf(100));

    // Loops 0 and 1: the construction line is passed over, the upright line has no partner, the level line
    // pairs with the level line. Loops 0 and 2: the upright lines. Loops 1 and 2: nothing is parallel.
    const std::vector<std::vector<std::shared_ptr<IViewGeometry>>> expected{{level0, level1}, {upright0, upright2}};
    // The size is asserted before the loop below indexes the recipe. Order counts too: the
    // requirement for loops 0 and 1 comes before the one for loops 0 and 2.
    ASSERT_EQ(recipe.getDimensions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recipe.getDimensions()[i]->fungibleConstraints().front()->getGeometries(), expected[i]);
    }

    // Nothing accepted, nothing made, no recipe: nothing is added.
    DimensionRecipe untouched("u", false, false, false);
    AutoDimensionViewDataDimGeneratorContext second{&data, &untouched};
    addConstraintsBetweenLoopLines(
        second, [](const KrGeLineSeg3d*, const KrGeLineSeg3d*) { return false; }, makeParallel, 1, footprintOf(1));
    // Here the predicate does accept pairs, but the factory returns null. A null proposal must be
    // dropped and not leave an empty requirement in the recipe.
    addConstraintsBetweenLoopLines(
        second, parallel, [](std::shared_ptr<IViewCurve>, std::shared_ptr<IViewCurve>) { return nullptr; }, 1,
        footprintOf(1));
    EXPECT_TRUE(untouched.getDimensions().empty());
    // There is nothing to compare after this call; the check is that it returns without touching
    // the null recipe.
    AutoDimensionViewDataDimGeneratorContext noRecipe{&data, nullptr};
    addConstraintsBetweenLoopLines(noRecipe, parallel, makeParallel, 1, footprintOf(1));

    // An empty predicate is the caller's error.
    EXPECT_THROW(addConstraintsBetweenLoopLines(second, nullptr, makeParallel, 1, footprintOf(1)),
                 std::bad_function_call);
}

// ---------------------------------------------------------------------------------------------
// Baseline split.

TEST(LoopUtilsTest, SortBaselineDim)
{
    auto view = SketchFixtures::makeView();
    // Places a dimension on one axis with the other coordinate fixed at 3. For example, (0, 10,
    // true) runs from (0, 3) to (10, 3), and (0, 8, false) from (3, 0) to (3, 8). Start and end
    // keep the order given, so s may be greater than e.
    const auto dimension = [&view](double s, double e, bool alongX) {
        auto start = alongX ? SketchFixtures::addPoint(view, s, 3) : SketchFixtures::addPoint(view, 3, s);
        auto end = alongX ? SketchFixtures::addPoint(view, e, 3) : SketchFixtures::addPoint(view, 3, e);
        return std::make_shared<LinearDimension>(start, end,
                                                 alongX ? LinearDimension::Horizontal : LinearDimension::Vertical);
    };
    const auto to10 = dimension(0, 10, true);
    const auto to20 = dimension(0, 20, true);
    const auto to30 = dimension(0, 30, true);
    // Covers the same stretch as to30 but starts at 30, so its start does not match the 0 that
    // to10 and to20 share.
    const auto from30 = dimension(30, 0, true);
    const auto from5 = dimension(5, 10, true);
    const auto from7 = dimension(7, 10, true);
    const auto from20 = dimension(20, 30, true);
    // Starts 0.0000005 away from 0, which must still count as the same start as that of to10.
    const auto nearZero = dimension(0.0000005, 40, true);
    const auto up4 = dimension(0, 4, false);
    const auto up8 = dimension(0, 8, false);

    struct Case {
        const char* name;
        std::vector<LinearDimension*> dimensions;
        bool alongX;
        bool expected;
        PerLoop below;
        PerLoop above;
    };
    // A shared start fills above, as with 0 for to10, to20 and to30; a shared end fills below, as
    // with 10 for to10, from5 and from7. Each dimension gets a group of its own. Along y the input
    // is up8, up4 and the groups come out as up4, up8, so the shorter one goes first. One
    // dimension alone makes no baseline, and neither do nulls. Read along y, to10 and to20 have 3
    // at every end, and that is not a baseline either.
    const Case cases[] = {
        {"three from a common start",
         {to10.get(), to20.get(), to30.get()},
         true,
         true,
         {},
         {{to10.get()}, {to20.get()}, {to30.get()}}},
        {"one drawn backwards is left out",
         {to10.get(), to20.get(), from30.get()},
         true,
         true,
         {},
         {{to10.get()}, {to20.get()}}},
        {"a common end",
         {to10.get(), from5.get(), from7.get()},
         true,
         true,
         {{to10.get()}, {from5.get()}, {from7.get()}},
         {}},
        {"start within the tolerance", {to10.get(), nearZero.get()}, true, true, {}, {{to10.get()}, {nearZero.get()}}},
        {"along y", {up8.get(), up4.get()}, false, true, {}, {{up4.get()}, {up8.get()}}},
        {"no common coordinate", {to10.get(), from20.get()}, true, false, {}, {}},
        {"a single dimension", {to10.get()}, true, false, {}, {}},
        {"y of dimensions drawn along x", {to10.get(), to20.get()}, false, false, {}, {}},
        {"missing dimensions", {nullptr, nullptr}, true, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh lists for each case, so the cases that return false also show that nothing was
        // written to either list.
        PerLoop below;
        PerLoop above;
        EXPECT_EQ(sortBaselineDim(c.dimensions, c.alongX, below, above), c.expected);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);
    }

    // Groups are appended to what the lists already hold.
    PerLoop below{{from7.get()}};
    PerLoop above{{from5.get()}};
    // to10 and to20 share their start, so only above grows, behind the group it already had; below
    // must keep its single group untouched.
    EXPECT_TRUE(sortBaselineDim({to10.get(), to20.get()}, true, below, above));
    EXPECT_EQ(below, (PerLoop{{from7.get()}}));
    EXPECT_EQ(above, (PerLoop{{from5.get()}, {to10.get()}, {to20.get()}}));
}

}  // namespace
}  // namespace Vemo
