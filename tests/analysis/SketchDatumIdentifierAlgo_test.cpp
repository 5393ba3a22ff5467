// Tests of the sketch datum identifier: the point nearest to the user datum in every view, or else the base
// view's best candidate around the recipe's fixed point (fixed points away from it, pattern centres and
// points with curves first, a point without curves as the fallback), never an offset child end.
#include "vemo/analysis/SketchDatumIdentifierAlgo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/PatternConstraints.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

// The range constructor converts each side to the interface pointer that OffsetConstraint takes.
std::vector<std::shared_ptr<IViewCurve>> sidesOf(const SketchFixtures::Rectangle& rectangle)
{
    return {rectangle.sides.begin(), rectangle.sides.end()};
}

// Both geometry lists stay empty, so the centre is the only sketch geometry the constraint refers
// to; the cases below need no more than that.
void addCircularPattern(DimensionRecipe& recipe, const std::shared_ptr<ViewPoint>& centre)
{
    const std::vector<std::shared_ptr<IViewGeometry>> none;
    recipe.addDimension(
        std::make_shared<CircularPatternConstraint>(centre, none, none, 4, 90.0, false, std::vector<int>{}), nullptr);
}

// The user datum (9, 9) is about 1.4 from the base corner (10, 10). In the child view (100, 100)
// is the nearest corner, and it is chosen although it lies far away: there is no distance limit.
TEST(SketchDatumIdentifierAlgo, WithAUserDatumEveryViewGetsItsNearestPoint)
{
    auto base = SketchFixtures::makeView();
    const auto baseRectangle = SketchFixtures::addRectangle(base, 0, 0, 10, 10);
    auto child = SketchFixtures::makeView();
    const auto childRectangle = SketchFixtures::addRectangle(child, 100, 100, 110, 110);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    DimensionRecipe recipe("recipe", false, false, false);
    recipe.userDatum(KrGePoint3d(9, 9, 0));

    ASSERT_TRUE(runOnRecipe<TestSketchDatumIdentifierDef>(*chain, recipe));
    EXPECT_EQ(datumOf(recipe, base), NonFungibleDimensionPoint::get(baseRectangle.corners[2]));
    EXPECT_EQ(datumOf(recipe, child), NonFungibleDimensionPoint::get(childRectangle.corners[0]));
    EXPECT_EQ(recipe.settings().datum, kDatumPoint);
    // Set only on the user datum path; the next test expects it to stay false even where a datum
    // is found.
    EXPECT_TRUE(recipe.settings().sketchDatumIdentified);
    SketchFixtures::clearChildViews(base);
}

// Without a recipe fixed point, distances count from the origin. The cases pair a nearer point
// with a farther one, so that the winner shows which rule decided.
TEST(SketchDatumIdentifierAlgo, WithoutAUserDatumTheBaseViewGetsItsBestCandidate)
{
    struct Case {
        std::string name;
        // Builds the sketch and the recipe's proposals and fixed point; returns the expected datum point.
        std::function<std::shared_ptr<ViewPoint>(const std::shared_ptr<View>&, DimensionRecipe&)> build;
    };
    // The recipe's fixed point at a standalone fixed point at (10, 10).
    const auto fixedReference = [](const std::shared_ptr<View>& view, DimensionRecipe& recipe) {
        // With this reference, distances count from (10, 10) instead of the origin. The point
        // itself has no curves and lies at distance 0, so it would win if nothing excluded it.
        const auto fixed = addFlaggedPoint(view, 10, 10, PointFlag::Fixed);
        recipe.fixedPoint(std::make_shared<NonFungibleDimensionPoint>(fixed));
        return fixed;
    };
    const std::vector<Case> cases = {
        {"a fixed point away from the origin beats farther points with curves",
         [](const auto& view, DimensionRecipe&) {
             // The fixed point is 5 from the origin, the nearest corner (10, 10) about 14.1. The
             // flag makes up for the missing curves.
             SketchFixtures::addRectangle(view, 10, 10, 20, 20);
             return addFlaggedPoint(view, 3, 4, PointFlag::Fixed);
         }},
        {"a nearer point with curves beats a fixed point",
         [](const auto& view, DimensionRecipe&) {
             // The corner (1, 1) is about 1.4 away against 5 for the fixed point: the flag lets a
             // point compete but gives it no priority.
             addFlaggedPoint(view, 3, 4, PointFlag::Fixed);
             return SketchFixtures::addRectangle(view, 1, 1, 2, 2).corners[0];
         }},
        {"a fixed point at the recipe's fixed point needs curves",
         [fixedReference](const auto& view, DimensionRecipe& recipe) {
             fixedReference(view, recipe);
             // The expected corner (2, 2) is the one nearest to (10, 10), about 11.3 away.
             // Measured from the origin, it would have been (0, 0).
             return SketchFixtures::addRectangle(view, 0, 0, 2, 2).corners[2];
         }},
        {"unless it is the centre of a circular pattern",
         [fixedReference](const auto& view, DimensionRecipe& recipe) {
             const auto fixed = fixedReference(view, recipe);
             SketchFixtures::addRectangle(view, 0, 0, 2, 2);
             addCircularPattern(recipe, fixed);
             return fixed;
         }},
        {"a pattern centre without curves qualifies",
         [](const auto& view, DimensionRecipe& recipe) {
             SketchFixtures::addRectangle(view, 10, 10, 20, 20);
             // Neither fixed nor on a curve, this point qualifies through the pattern alone. It
             // then wins by distance, about 7.1 against 14.1.
             const auto centre = addFlaggedPoint(view, 5, 5, PointFlag::None);
             addCircularPattern(recipe, centre);
             return centre;
         }},
        {"offset child ends are never chosen",
         [](const auto& view, DimensionRecipe& recipe) {
             const auto outer = SketchFixtures::addRectangle(view, 10, 10, 20, 20);
             const auto inner = SketchFixtures::addRectangle(view, 1, 1, 3, 3);
             // The first list holds the parent curves, the second the offset children. That rules
             // out the inner corner (1, 1), although it is nearer than the outer corner (10, 10).
             recipe.addDimension(std::make_shared<OffsetConstraint>(sidesOf(outer), sidesOf(inner)), nullptr);
             return outer.corners[0];
         }},
        {"tangency points are never chosen",
         [](const auto& view, DimensionRecipe&) {
             // The slot's lower outline points, (-5, 9) and (5, 9), lie nearer to the origin than its centres.
             const auto slot = AnalysisFixtures::addLinearSlot(view, -5, 5, 10, 1);
             // Both centres, (-5, 10) and (5, 10), are about 11.2 from the origin, so this also
             // fixes which of two equally near points is kept. The excluded outline points are
             // only about 10.3 away.
             return slot[4];
         }},
        // While no point qualifies, every point without curves replaces the fallback.
        {"without a qualifying point, a point without curves",
         [](const auto& view, DimensionRecipe&) {
             // The drawing order matters: the nearer point (1, 0) comes first and is replaced by
             // (5, 0). Swapping the two calls would change the expected datum.
             addFlaggedPoint(view, 1, 0, PointFlag::None);
             return addFlaggedPoint(view, 5, 0, PointFlag::None);
         }},
        {"an empty view gives no datum", [](const auto&, DimensionRecipe&) { return std::shared_ptr<ViewPoint>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        DimensionRecipe recipe("recipe", false, false, false);
        // The sketch must be complete before the chain is made from the view. A null result stands
        // for the case that expects no datum.
        const auto expected = c.build(view, recipe);
        auto chain = AnalysisFixtures::makeChain(view);
        // The run succeeds for the empty view too; having no candidate is not an error.
        ASSERT_TRUE(runOnRecipe<TestSketchDatumIdentifierDef>(*chain, recipe));

        EXPECT_FALSE(recipe.settings().sketchDatumIdentified);
        if (expected) {
            EXPECT_NE(datumOf(recipe, view), nullptr);
            EXPECT_EQ(datumOf(recipe, view), NonFungibleDimensionPoint::get(expected));
            EXPECT_EQ(recipe.settings().datum, kDatumPoint);
        } else {
            EXPECT_EQ(datumOf(recipe, view), nullptr);
            // The setting names a point datum only when a point was found.
            EXPECT_EQ(recipe.settings().datum, kDatumMinXMinY);
        }
    }
}

TEST(SketchDatumIdentifierAlgo, WithoutAUserDatumOtherViewsGetNoDatum)
{
    auto base = SketchFixtures::makeView();
    const auto corner = SketchFixtures::addRectangle(base, 0, 0, 4, 4).corners[0];
    auto child = SketchFixtures::makeView();
    // The same rectangle as in the base view, so the child has equally good candidates. It gets no
    // datum because it is not the base view, not for want of points.
    SketchFixtures::addRectangle(child, 0, 0, 4, 4);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    DimensionRecipe recipe("recipe", false, false, false);

    ASSERT_TRUE(runOnRecipe<TestSketchDatumIdentifierDef>(*chain, recipe));
    EXPECT_EQ(datumOf(recipe, base), NonFungibleDimensionPoint::get(corner));
    EXPECT_EQ(datumOf(recipe, child), nullptr);
    SketchFixtures::clearChildViews(base);
}

}  // namespace
}  // namespace Vemo
