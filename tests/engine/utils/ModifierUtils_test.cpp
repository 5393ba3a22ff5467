// Tests of the per-view proposal list: every proposal of the recipe in the given view, in requirement and
// alternative order, whatever its kind or zone; nothing for other views, a null view or no recipe.
#include "vemo/engine/utils/ModifierUtils.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/AxisConstraints.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleConstraint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgorithmFamilies.h"

#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Proposals = std::vector<std::shared_ptr<FungibleConstraint>>;

struct Square {
    std::shared_ptr<View> view = SketchFixtures::makeView();
    SketchFixtures::Rectangle outline = SketchFixtures::addRectangle(view, 0, 0, 10, 10);

    std::shared_ptr<FungibleConstraint> side(std::size_t from, std::size_t to, LinearDimension::Direction direction)
    {
        return std::make_shared<LinearDimension>(std::shared_ptr<IViewPoint>(outline.corners[from]),
                                                 std::shared_ptr<IViewPoint>(outline.corners[to]), direction);
    }
};

template <class Element>
AutoDimensionViewChainInfoContext<Element> contextOf(DimensionRecipe* recipe)
{
    return AutoDimensionViewChainInfoContext<Element>({}, nullptr, recipe);
}

TEST(ModifierUtilsTest, ProposalsOfOneViewInRecipeOrder)
{
    Square first;
    Square second;
    DimensionRecipe recipe("Recipe", false, false, false);
    auto bottom = first.side(0, 1, LinearDimension::Horizontal);
    auto other = second.side(0, 1, LinearDimension::Horizontal);
    auto constraint = std::make_shared<HorizontalConstraint>(first.outline.sides[2]);
    auto alternative = first.side(3, 2, LinearDimension::Horizontal);
    auto radial = std::make_shared<CircularDimension>(nullptr);
    auto left = first.side(0, 3, LinearDimension::Vertical);
    auto requirement = recipe.addDimension(bottom, nullptr);
    recipe.addDimension(other, nullptr);
    recipe.addDimension(constraint, nullptr);
    // An alternative of the first requirement comes with it, before the later requirements.
    recipe.addDimension(alternative, requirement);
    // A proposal without a view belongs to no view.
    recipe.addDimension(radial, nullptr);
    recipe.addDimension(left, nullptr);
    left->setZone(DimensionZone::Red);
    recipe.addDimension(std::make_shared<NonFungibleConstraint>());

    const auto context = contextOf<DimensionFilterContext>(&recipe);
    EXPECT_EQ(getFungibleConstraintsForView(context, first.view), (Proposals{bottom, alternative, constraint, left}));
    EXPECT_EQ(getFungibleConstraintsForView(context, second.view), (Proposals{other}));
    // Every context family reads the same recipe.
    EXPECT_EQ(
        getFungibleConstraintsForView(contextOf<AutoDimensionViewDataDimPriorityModifierContext>(&recipe), second.view),
        (Proposals{other}));
    EXPECT_TRUE(getFungibleConstraintsForView(context, nullptr).empty());
}

TEST(ModifierUtilsTest, NothingWithoutRecipeOrProposals)
{
    Square square;
    DimensionRecipe empty("Empty", false, false, false);
    EXPECT_TRUE(getFungibleConstraintsForView(contextOf<DimensionFilterContext>(&empty), square.view).empty());
    EXPECT_TRUE(getFungibleConstraintsForView(contextOf<DimensionFilterContext>(nullptr), square.view).empty());

    // A view of the chain that no proposal refers to.
    Square unused;
    DimensionRecipe recipe("Recipe", false, false, false);
    recipe.addDimension(square.side(0, 1, LinearDimension::Horizontal), nullptr);
    const auto context = contextOf<RedundantDimensionRemovalContext>(&recipe);
    EXPECT_TRUE(getFungibleConstraintsForView(context, unused.view).empty());
}

}  // namespace
}  // namespace Vemo
