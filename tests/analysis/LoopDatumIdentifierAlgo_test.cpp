// Tests of the loop datums: by loop shape, the point of each loop that its datum-based dimensions start from,
// chosen around the recipe's datum of the view; views without a recipe datum keep their loop datums.
#include "vemo/analysis/LoopDatumIdentifierAlgo.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// A view with its loops (found by the graph-based loop generator) and a recipe.
struct LoopSketch {
    // Every test draws its sketch into this view before findLoops(), because the chain and its
    // loops are made from what the view holds at that moment.
    std::shared_ptr<View> view = SketchFixtures::makeView();
    // Null until findLoops() has run; loops(), loopOf() and run() dereference it without a check.
    std::unique_ptr<AutoDimensionViewChainInfo> chain;
    DimensionRecipe recipe{"recipe", false, false, false};

    // Returns void because gtest's ASSERT macros need that. A failed assertion leaves only this
    // helper, so the calling test carries on.
    void findLoops()
    {
        chain = AnalysisFixtures::makeChain(view);
        ASSERT_TRUE(
            AnalysisFixtures::run<TestGraphBasedLoopGeneratorDef>(*chain, AlgorithmType::DimensionLoopGenerator));
    }
    // A LoopSketch has one view, so the first entry of the chain's view data is the one wanted.
    const std::vector<std::shared_ptr<Loop>>& loops() const { return chain->viewData.front().loops(); }
    // The loop holding the view point's dimension point.
    std::shared_ptr<Loop> loopOf(const std::shared_ptr<ViewPoint>& point) const
    {
        // Loops hold dimension points, not view points, so the view point is translated first. The
        // match below is by pointer identity: another dimension point at the same position would
        // not count.
        const auto dimensionPoint = NonFungibleDimensionPoint::get(point);
        for (const auto& loop : loops()) {
            for (const auto& member : loop->points()) {
                if (member == dimensionPoint) {
                    return loop;
                }
            }
        }
        // Null means that no loop holds the point. The table test asserts against it before it
        // reads the loop's shape.
        return nullptr;
    }
    void setViewDatum(const std::shared_ptr<ViewPoint>& point)
    {
        recipe.setDatum(view, NonFungibleDimensionPoint::get(point));
    }
    // Works on the kept chain, so loops and their datums survive from one call to the next; the
    // last test relies on this when it runs twice.
    bool run() { return runOnRecipe<TestLoopDatumIdentifierDef>(*chain, recipe); }
};

// A circular slot about the origin between radii 8 and 12 from 0 to 90 degrees, with half circles of
// radius 2 as its ends and a centre-line arc of radius 10 through their centres; the origin point is the
// centre of the outer, inner and centre-line arcs. Returns the origin point.
std::shared_ptr<ViewPoint> addCircularSlot(const std::shared_ptr<View>& view)
{
    const auto centre = SketchFixtures::addPoint(view, 0, 0);
    const auto outerStart = SketchFixtures::addPoint(view, 12, 0);
    const auto outerEnd = SketchFixtures::addPoint(view, 0, 12);
    const auto innerStart = SketchFixtures::addPoint(view, 8, 0);
    const auto innerEnd = SketchFixtures::addPoint(view, 0, 8);
    const auto capStart = SketchFixtures::addPoint(view, 10, 0);
    const auto capEnd = SketchFixtures::addPoint(view, 0, 10);
    // The long outer side: radius 12 about the origin, counter-clockwise from (12, 0) to (0, 12).
    SketchFixtures::addArc(view, centre, outerStart, outerEnd);
    // The end at 90 degrees: radius 2 about (0, 10). Counter-clockwise from (0, 12) to (0, 8) it
    // passes (-2, 10), so it bulges away from the slot; swapped ends would turn it inwards.
    SketchFixtures::addArc(view, capEnd, outerEnd, innerEnd);
    SketchFixtures::addArc(view, centre, innerStart, innerEnd);
    // The end at 0 degrees: from (8, 0) counter-clockwise through (10, -2) to (12, 0), again
    // bulging outwards.
    SketchFixtures::addArc(view, capStart, innerStart, outerStart);
    // This arc makes the origin stand out: it is now the centre of three arcs, while each of the
    // other six points belongs to just two. For example, (10, 0) is the centre of one end and the
    // start of this arc.
    SketchFixtures::addArc(view, centre, capStart, capEnd);
    return centre;
}

TEST(LoopDatumIdentifierAlgo, EachShapeGetsItsDatum)
{
    struct Case {
        std::string name;
        // Asserted before the algorithm runs, so that a loop classified differently shows up as
        // such and not as a wrong datum.
        VemoCanonicalShapeType shape;
        // Builds the sketch; sets the view datum to the returned datum point and gives the loop of the
        // member point the expected datum.
        std::function<void(const std::shared_ptr<View>&, std::shared_ptr<ViewPoint>& viewDatum,
                           std::shared_ptr<ViewPoint>& member, std::shared_ptr<ViewPoint>& expected)>
            build;
    };
    const std::vector<Case> cases = {
        {"a rectangle: the corner nearest to the view datum", VemoCanonicalShapeType::TwoPointRectangle,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             // From (12, 6) the corner (10, 5) is about 2.2 away and the next one, (10, 0), about
             // 6.3. The loop is looked up through the opposite corner, which is not the expected
             // answer.
             const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 5);
             viewDatum = addFlaggedPoint(view, 12, 6, PointFlag::None);
             member = rectangle.corners[0];
             expected = rectangle.corners[2];
         }},
        {"a circle: its centre, wherever the view datum lies", VemoCanonicalShapeType::Circle,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             const auto centre = SketchFixtures::addPoint(view, 5, 5);
             SketchFixtures::addCircle(view, centre, 2);
             viewDatum = addFlaggedPoint(view, 0, 0, PointFlag::None);
             member = centre;
             expected = centre;
         }},
        {"an ellipse: its centre", VemoCanonicalShapeType::Ellipse,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             const auto centre = SketchFixtures::addPoint(view, 5, 5);
             SketchFixtures::addEllipse(view, centre, 4, 2);
             viewDatum = addFlaggedPoint(view, 20, 0, PointFlag::None);
             member = centre;
             expected = centre;
         }},
        {"a linear slot: the arc centre nearest to the view datum", VemoCanonicalShapeType::OverallLinearSlot,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             // The view datum is itself a point of the slot's outline, at distance 0, yet it must
             // not be chosen. Only the arc centres compete: (10, 0) is 2 away, (0, 0) about 10.2.
             const auto slot = AnalysisFixtures::addLinearSlot(view, 0, 10, 0, 2);
             viewDatum = slot[2];  // (10, 2)
             member = slot[0];
             expected = slot[5];  // (10, 0)
         }},
        {"a circular slot: the point where three curves meet", VemoCanonicalShapeType::CircularSlot,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             // Distance plays no part here: from (30, 30) the origin is about 42.4 away, while the
             // outline point (12, 0) is only about 35 away.
             const auto centre = addCircularSlot(view);
             viewDatum = addFlaggedPoint(view, 30, 30, PointFlag::None);
             member = centre;
             expected = centre;
         }},
        {"a polygon: the point at its centroid", VemoCanonicalShapeType::Polygon,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             // An equilateral triangle of side 6. Its centroid is the mean of the corners: x = (0
             // + 6 + 3) / 3 = 3 and y = 3 * sqrt(3) / 3 = sqrt(3).
             const auto corners = AnalysisFixtures::addPolyline(
                 view, {KrGePoint3d(0, 0, 0), KrGePoint3d(6, 0, 0), KrGePoint3d(3, 3 * std::sqrt(3.0), 0)});
             // The centroid point has to be drawn explicitly, since the datum must be an existing
             // point. It wins even though the view datum is a corner of the triangle.
             expected = SketchFixtures::addPoint(view, 3, std::sqrt(3.0));
             viewDatum = corners[0];
             member = corners[1];
         }},
        {"an open chain: its point nearest to the view datum", VemoCanonicalShapeType::Unknown,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             // From (6, 1) the end (5, 0) is about 1.4 away and the start (0, 0) about 6.1.
             const auto start = SketchFixtures::addPoint(view, 0, 0);
             const auto end = SketchFixtures::addPoint(view, 5, 0);
             SketchFixtures::addLine(view, start, end);
             viewDatum = addFlaggedPoint(view, 6, 1, PointFlag::None);
             member = start;
             expected = end;
         }},
        {"a point of its own: the point itself", VemoCanonicalShapeType::Unknown,
         [](const auto& view, auto& viewDatum, auto& member, auto& expected) {
             // The rectangle adds a second loop right at the view datum. The lone point's loop
             // must still take its datum from its own points, however far away they are.
             SketchFixtures::addRectangle(view, 0, 0, 1, 1);
             member = addFlaggedPoint(view, 40, 40, PointFlag::None);
             viewDatum = SketchFixtures::addPoint(view, 0, 0);
             expected = member;
         }},
    };
    // Each case gets a fresh sketch and recipe, so no datum carries over. A failed ASSERT in the
    // body ends the whole test, and the cases after it do not run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopSketch sketch;
        std::shared_ptr<ViewPoint> viewDatum;
        std::shared_ptr<ViewPoint> member;
        std::shared_ptr<ViewPoint> expected;
        c.build(sketch.view, viewDatum, member, expected);
        sketch.findLoops();
        sketch.setViewDatum(viewDatum);
        const auto loop = sketch.loopOf(member);
        ASSERT_NE(loop, nullptr);
        ASSERT_EQ(loop->getShapeType(), c.shape);

        ASSERT_TRUE(sketch.run());
        // Checked on its own because the comparison below would also pass if both sides were null.
        EXPECT_NE(loop->datum(), nullptr);
        EXPECT_EQ(loop->datum(), NonFungibleDimensionPoint::get(expected));
    }
}

TEST(LoopDatumIdentifierAlgo, APolygonWithoutAPointAtItsCentroidKeepsItsDatum)
{
    // The centre point lies 5e-7 off the centroid: near enough for the loop to be a polygon, too far for
    // the datum search at the global tolerance.
    LoopSketch sketch;
    const auto corners = AnalysisFixtures::addPolyline(
        sketch.view, {KrGePoint3d(0, 0, 0), KrGePoint3d(6, 0, 0), KrGePoint3d(3, 3 * std::sqrt(3.0), 0)});
    // Only x is shifted. The point still belongs to the sketch when the loops are found, which is
    // what lets the triangle count as a polygon.
    SketchFixtures::addPoint(sketch.view, 3 + 5e-7, std::sqrt(3.0));
    sketch.findLoops();
    sketch.setViewDatum(corners[0]);
    const auto loop = sketch.loopOf(corners[0]);
    ASSERT_EQ(loop->getShapeType(), VemoCanonicalShapeType::Polygon);
    // The apex serves as a marker: it differs from the view datum, corners[0], so a fallback to
    // the corner nearest to the view datum would be noticed.
    const auto earlier = NonFungibleDimensionPoint::get(corners[2]);
    loop->set_datum(earlier);

    // Finding no point at the centroid is not a failure: the run still reports success and leaves
    // the loop as it was.
    ASSERT_TRUE(sketch.run());
    EXPECT_EQ(loop->datum(), earlier);
}

TEST(LoopDatumIdentifierAlgo, ViewsWithoutARecipeDatumKeepTheirLoopDatums)
{
    LoopSketch sketch;
    const auto rectangle = SketchFixtures::addRectangle(sketch.view, 0, 0, 10, 5);
    sketch.findLoops();
    const auto earlier = NonFungibleDimensionPoint::get(rectangle.corners[1]);
    // The rectangle is the only geometry, so the first loop is its loop. The datum is set by hand
    // to have something that a run could overwrite.
    sketch.loops().front()->set_datum(earlier);

    ASSERT_TRUE(sketch.run());
    EXPECT_EQ(sketch.loops().front()->datum(), earlier);

    // With a datum in another view only.
    auto other = SketchFixtures::makeView();
    // Recipe datums are stored by view. The point is a corner of this sketch's rectangle, but it
    // is filed under a view outside the chain, so it must not affect the loop.
    sketch.recipe.setDatum(other, NonFungibleDimensionPoint::get(rectangle.corners[0]));
    ASSERT_TRUE(sketch.run());
    EXPECT_EQ(sketch.loops().front()->datum(), earlier);
}

}  // namespace
}  // namespace Vemo
