// Tests of the datums from fixed points: per fixed point of the base view the nearest dimension point that
// may be a datum, passing over offset child ends and tangency points, appended in fixed-point order.
#include "vemo/analysis/SketchDatumsIdentifierAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Pairs = std::vector<AutoDimensionViewData::DatumPair>;
using PointPair = std::pair<std::shared_ptr<ViewPoint>, std::shared_ptr<ViewPoint>>;

// The braces hold two iterators, not curves, so the vector's range constructor runs and converts
// each side pointer to the interface type, keeping the order of the sides.
std::vector<std::shared_ptr<IViewCurve>> sidesOf(const SketchFixtures::Rectangle& rectangle)
{
    return {rectangle.sides.begin(), rectangle.sides.end()};
}

// Adds to the recipe an offset constraint whose child chain is the inner rectangle's sides.
void addOffset(DimensionRecipe& recipe, const SketchFixtures::Rectangle& outer, const SketchFixtures::Rectangle& inner)
{
    // The first chain is the parent and the second the child. Swapping them would make the outer
    // corners the ones passed over.
    recipe.addDimension(std::make_shared<OffsetConstraint>(sidesOf(outer), sidesOf(inner)), nullptr);
}

// Translates expected view points into the dimension points that the view data stores, keeping
// (datum, fixed point) order. The later comparison relies on get giving equal results whenever it
// is asked about the same view point.
Pairs dimensionPairs(const std::vector<PointPair>& pairs)
{
    Pairs result;
    for (const auto& pair : pairs) {
        result.emplace_back(NonFungibleDimensionPoint::get(pair.first), NonFungibleDimensionPoint::get(pair.second));
    }
    return result;
}

TEST(SketchDatumsIdentifierAlgo, PairsEachFixedPointWithItsNearestCandidate)
{
    struct Case {
        // The builder fills the view and the recipe in place, and its pairs are compared as a
        // whole vector, so their order and number count as well as their content.
        std::string name;
        // Builds the sketch and the recipe's proposals; returns the expected (datum, fixed point) pairs.
        std::function<std::vector<PointPair>(const std::shared_ptr<View>&, DimensionRecipe&)> build;
    };
    const std::vector<Case> cases = {
        {"a fixed point away from the origin is its own datum",
         [](const auto& view, DimensionRecipe&) {
             // The nearest corner, (10, 10), is about 9.2 away from (3, 4), while the fixed point
             // is at distance 0 from itself and wins.
             SketchFixtures::addRectangle(view, 10, 10, 20, 20);
             const auto fixed = addFlaggedPoint(view, 3, 4, PointFlag::Fixed);
             return std::vector<PointPair>{{fixed, fixed}};
         }},
        {"a fixed point at the origin needs curves",
         [](const auto& view, DimensionRecipe&) {
             // This point has no curves and lies at the origin, so it cannot be its own datum.
             // Corner (1, 1) is next, about 1.41 away.
             const auto fixed = addFlaggedPoint(view, 0, 0, PointFlag::Fixed);
             const auto corner = SketchFixtures::addRectangle(view, 1, 1, 3, 3).corners[0];
             return std::vector<PointPair>{{corner, fixed}};
         }},
        {"each fixed point in order, linked ones too",
         [](const auto& view, DimensionRecipe&) {
             const auto rectangle = SketchFixtures::addRectangle(view, 0, 0, 10, 10);
             // A linked point is treated like a fixed one. It is expected before the rectangle's
             // corner although the rectangle was added first.
             const auto linked = addFlaggedPoint(view, 0, 0, PointFlag::Linked);
             markFixed(rectangle.corners[2]);
             // (0, 0) holds the linked point and the corner, and lies at the origin: it needs its curves.
             return std::vector<PointPair>{{linked, linked}, {rectangle.corners[2], rectangle.corners[2]}};
         }},
        {"without the offset constraint the child corner is its own datum",
         [](const auto& view, DimensionRecipe&) {
             // This is the same geometry as in the next case but without the constraint, so the
             // different result there can only come from the offset.
             SketchFixtures::addRectangle(view, 0, 0, 20, 20);
             const auto inner = SketchFixtures::addRectangle(view, 5, 5, 15, 15);
             markFixed(inner.corners[0]);
             return std::vector<PointPair>{{inner.corners[0], inner.corners[0]}};
         }},
        {"offset child ends are never chosen",
         [](const auto& view, DimensionRecipe& recipe) {
             // All inner corners are ends of child sides and drop out, including the fixed one at
             // distance 0. From (5, 5) the nearest point left is outer corner (0, 0), about 7.07
             // away; it may be a datum despite lying at the origin because sides meet there.
             const auto outer = SketchFixtures::addRectangle(view, 0, 0, 20, 20);
             const auto inner = SketchFixtures::addRectangle(view, 5, 5, 15, 15);
             markFixed(inner.corners[0]);
             addOffset(recipe, outer, inner);
             return std::vector<PointPair>{{outer.corners[0], inner.corners[0]}};
         }},
        {"tangency points are never chosen",
         [](const auto& view, DimensionRecipe&) {
             // At distance 0 the fixed point would be its own datum if tangency points were
             // allowed, so getting slot[4] shows that it was passed over.
             const auto slot = AnalysisFixtures::addLinearSlot(view, 0, 10, 0, 2);
             markFixed(slot[0]);  // (0, -2), where a line meets an arc tangentially
             return std::vector<PointPair>{{slot[4], slot[0]}};
         }},
        {"no candidate gives no pair",
         [](const auto& view, DimensionRecipe&) {
             // The only point in the view is unfit itself and nothing else can stand in. The
             // result is an empty list, not a pair with a null datum.
             addFlaggedPoint(view, 0, 0, PointFlag::Fixed);
             return std::vector<PointPair>{};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // View and recipe are made anew for each case, since datums are appended and constraints
        // stay in the recipe.
        auto view = SketchFixtures::makeView();
        DimensionRecipe recipe("recipe", false, false, false);
        const auto expected = c.build(view, recipe);
        // The fixed points of the sketch are found by the fixed-point identifier, then the datums.
        auto chain = AnalysisFixtures::makeChain(view);
        // The order matters: the datum identifier works from the fixed points that this run leaves
        // in the view data. A failed ASSERT ends the whole test, so the remaining cases would not
        // run.
        ASSERT_TRUE(runOnRecipe<TestFixedPointsIdentifierDef>(*chain, recipe));
        ASSERT_TRUE(runOnRecipe<TestSketchDatumsIdentifierDef>(*chain, recipe));
        EXPECT_EQ(chain->viewData.front().getDatumsFromFixedPoints(), dimensionPairs(expected));
    }
}

TEST(SketchDatumsIdentifierAlgo, AppendsOnEveryRunAndOnlyForTheBaseView)
{
    auto base = SketchFixtures::makeView();
    const auto fixed = addFlaggedPoint(base, 3, 4, PointFlag::Fixed);
    auto child = SketchFixtures::makeView();
    const auto childFixed = addFlaggedPoint(child, 1, 1, PointFlag::Fixed);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    ASSERT_EQ(chain->viewData.size(), 2u);
    // The child receives a fixed point away from the origin, which in a base view would be its own
    // datum. Its empty result below therefore comes from being a child and not from having nothing
    // to pair.
    chain->viewData[1].setFixedPoints({NonFungibleDimensionPoint::get(childFixed)});
    DimensionRecipe recipe("recipe", false, false, false);

    ASSERT_TRUE(runOnRecipe<TestFixedPointsIdentifierDef>(*chain, recipe));
    ASSERT_TRUE(runOnRecipe<TestSketchDatumsIdentifierDef>(*chain, recipe));
    // The second run does not clear the first one's result, so the same pair is expected twice.
    ASSERT_TRUE(runOnRecipe<TestSketchDatumsIdentifierDef>(*chain, recipe));
    const auto pair = std::make_pair(NonFungibleDimensionPoint::get(fixed), NonFungibleDimensionPoint::get(fixed));
    EXPECT_EQ(chain->viewData[0].getDatumsFromFixedPoints(), (Pairs{pair, pair}));
    EXPECT_TRUE(chain->viewData[1].getDatumsFromFixedPoints().empty());
    SketchFixtures::clearChildViews(base);
}

}  // namespace
}  // namespace Vemo
