// Tests of the datum identifier: the base view's fixed point nearest to the origin, points with curves only
// until a fixed point is met, fixed points at the origin treated as unfixed, and no datum without a point.
#include "vemo/analysis/DatumIdentifierAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"

#include "analysis/HostAnalysisTestSupport.h"
#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

TEST(DatumIdentifierAlgo, ChoosesTheDatumOfTheBaseView)
{
    struct Case {
        std::string name;
        // Builds the sketch and returns the point expected as the datum (empty for none).
        std::function<std::shared_ptr<ViewPoint>(const std::shared_ptr<View>&)> build;
    };
    // The order in which a case adds its points matters, because the choice depends on which kind
    // of point is met first as well as on distance.
    const std::vector<Case> cases = {
        {"the only fixed point, nearer than the rest",
         [](const auto& view) {
             // The nearest corner, (10, 10), is about 14.1 from the origin and the fixed point is
             // 5 away, so the fixed point wins although the corners were added first.
             SketchFixtures::addRectangle(view, 10, 10, 20, 20);
             return addFlaggedPoint(view, 3, 4, PointFlag::Fixed);
         }},
        {"a fixed point at the origin needs curves",
         [](const auto& view) {
             // At distance 0 this point would beat everything if it counted as fixed. It has no
             // curves either, so the corner (5, 5) is chosen.
             addFlaggedPoint(view, 0, 0, PointFlag::Fixed);
             return SketchFixtures::addRectangle(view, 5, 5, 8, 8).corners[0];
         }},
        {"a fixed point just outside the origin's 2e-6 counts",
         [](const auto& view) {
             SketchFixtures::addRectangle(view, 5, 5, 8, 8);
             // 3e-6 lies just beyond the 2e-6 bound, so this point keeps its fixed status and
             // needs no curves.
             return addFlaggedPoint(view, 3e-6, 0, PointFlag::Fixed);
         }},
        {"a point with curves met first stays unless a fixed point is nearer",
         [](const auto& view) {
             // The corner (1, 1) is about 1.41 from the origin and the fixed point about 7.07, so
             // being fixed alone does not displace a nearer point.
             const auto near = SketchFixtures::addRectangle(view, 1, 1, 2, 2).corners[0];
             addFlaggedPoint(view, 5, 5, PointFlag::Fixed);
             return near;
         }},
        {"a nearer fixed point replaces a point with curves",
         [](const auto& view) {
             SketchFixtures::addRectangle(view, 5, 5, 6, 6);
             // The margin is small on purpose: 7 against about 7.07 for the corner (5, 5).
             return addFlaggedPoint(view, 7, 0, PointFlag::Fixed);
         }},
        {"after a fixed point, points with curves no longer compete",
         [](const auto& view) {
             // The fixed point is 3 away and the corner (1, 1) only about 1.41, yet the corner
             // loses because it comes after a fixed point. Adding the rectangle first would turn
             // the result round.
             const auto fixed = addFlaggedPoint(view, 0, 3, PointFlag::Fixed);
             SketchFixtures::addRectangle(view, 1, 1, 2, 2);
             return fixed;
         }},
        {"a linked point is no fixed point",
         [](const auto& view) {
             // At 0.5 from the origin this point would win if linked counted as fixed. Having no
             // curves, it cannot compete as an ordinary point either.
             addFlaggedPoint(view, 0.5, 0, PointFlag::Linked);
             return SketchFixtures::addRectangle(view, 5, 5, 8, 8).corners[0];
         }},
        {"points without curves give no datum",
         [](const auto& view) {
             addFlaggedPoint(view, 1, 1, PointFlag::None);
             // Neither point qualifies: the first is not fixed and has no curves, and the second
             // is fixed but sits at the origin.
             addFlaggedPoint(view, 0, 0, PointFlag::Fixed);
             return std::shared_ptr<ViewPoint>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = SketchFixtures::makeView();
        const auto expected = c.build(view);
        auto chain = AnalysisFixtures::makeChain(view);
        DimensionRecipe recipe("recipe", false, false, false);
        // The run has to succeed in the case without a datum too; finding none is a normal result,
        // not a failure.
        ASSERT_TRUE(runOnRecipe<TestDatumIdentifierDef>(*chain, recipe));

        const auto datum = datumOf(recipe, view);
        std::shared_ptr<NonFungibleDimensionPoint> initial;
        recipe.initialDatumUsedToGenerateRecipe(view, initial);
        if (expected) {
            // Without this check the comparison below would also pass if both sides were null.
            EXPECT_NE(datum, nullptr);
            EXPECT_EQ(datum, NonFungibleDimensionPoint::get(expected));
            // The datum the recipe reports as its initial one must be the same object as the datum
            // stored for the view.
            EXPECT_EQ(initial, datum);
            EXPECT_EQ(recipe.settings().datum, kDatumPoint);
        } else {
            EXPECT_EQ(datum, nullptr);
            EXPECT_EQ(initial, nullptr);
            // With no point found, the settings must name the minimum x and y as the datum instead
            // of a point.
            EXPECT_EQ(recipe.settings().datum, kDatumMinXMinY);
        }
    }
}

// The child's fixed point is 1 from the origin and the base's is 5 away, so a search across both
// views would pick the child's. The base must keep its own point and the child must get none,
// though it has both a fixed point and corners with curves.
TEST(DatumIdentifierAlgo, OtherViewsGetNoDatum)
{
    auto base = SketchFixtures::makeView();
    const auto fixed = addFlaggedPoint(base, 3, 4, PointFlag::Fixed);
    auto child = SketchFixtures::makeView();
    SketchFixtures::addRectangle(child, 1, 1, 2, 2);
    addFlaggedPoint(child, 1, 0, PointFlag::Fixed);
    SketchFixtures::addChildView(base, child);
    auto chain = AnalysisFixtures::makeChain(base);
    DimensionRecipe recipe("recipe", false, false, false);

    ASSERT_TRUE(runOnRecipe<TestDatumIdentifierDef>(*chain, recipe));
    EXPECT_EQ(datumOf(recipe, base), NonFungibleDimensionPoint::get(fixed));
    EXPECT_EQ(datumOf(recipe, child), nullptr);
    SketchFixtures::clearChildViews(base);
}

}  // namespace
}  // namespace Vemo
