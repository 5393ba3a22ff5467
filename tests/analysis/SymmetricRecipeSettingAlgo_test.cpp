// Tests of the symmetric recipe setting: the base view's mirror symmetry decides the chain's default
// recipe; other views, views without geometry and missing elements change nothing.
#include "vemo/analysis/SymmetricRecipeSettingAlgo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using Builder = std::function<void(const std::shared_ptr<View>&)>;

// The sides differ, 20 by 8, so the mirror axes are the two midlines and not the diagonals.
const Builder kRectangle = [](const auto& v) { SketchFixtures::addRectangle(v, 0, 0, 20, 8); };
const Builder kCircle = [](const auto& v) { SketchFixtures::addCircle(v, SketchFixtures::addPoint(v, 3, 3), 5); };
// The legs are 20 and 9 long. Equal legs would make the triangle isosceles and give it a mirror
// axis.
const Builder kRightTriangle = [](const auto& v) {
    AnalysisFixtures::addPolyline(v, {{0, 0, 0}, {20, 0, 0}, {0, 9, 0}});
};
// One arm is 20 long and 4 thick, the other 15 long and 6 thick. With equal arms the diagonal
// through the corner would be a mirror axis.
const Builder kEll = [](const auto& v) {
    AnalysisFixtures::addPolyline(v, {{0, 0, 0}, {20, 0, 0}, {20, 4, 0}, {6, 4, 0}, {6, 15, 0}, {0, 15, 0}});
};
// The apex at x = 10 is above the middle of the base from 0 to 20, so the line x = 10 is the
// mirror axis.
const Builder kIsoscelesTriangle = [](const auto& v) {
    AnalysisFixtures::addPolyline(v, {{0, 0, 0}, {20, 0, 0}, {10, 9, 0}});
};
// Leaves the view without edges, which is how the table test below recognises that a case has no
// child.
const Builder kNothing = [](const auto&) {};

std::shared_ptr<View> viewOf(const Builder& build)
{
    auto view = SketchFixtures::makeView();
    build(view);
    return view;
}

// Runs the algorithm through its definition and returns the recipe it left in the chain. The value
// held before the run matters, because an asymmetric view leaves it as it was. EXPECT is used
// since ASSERT cannot be used in a function that returns a value.
VemoRecipes runOn(AutoDimensionViewChainInfo& chain)
{
    EXPECT_TRUE(AnalysisFixtures::run<SymmetricRecipeSettingAlgoDef>(chain, AlgorithmType::RecipeSetting));
    return chain.defaultRecipe;
}

TEST(SymmetricRecipeSettingAlgo, BaseViewSymmetryDecides)
{
    struct Case {
        std::string name;
        Builder base;
        Builder child;  // kNothing: no child view
        VemoRecipes expected;
    };
    const std::vector<Case> cases{
        {"rectangle", kRectangle, kNothing, VemoRecipes::Symmetric},
        {"circle", kCircle, kNothing, VemoRecipes::Symmetric},
        {"isosceles triangle", kIsoscelesTriangle, kNothing, VemoRecipes::Symmetric},
        {"right triangle", kRightTriangle, kNothing, VemoRecipes::Default},
        {"L shape with a symmetric child view", kEll, kRectangle, VemoRecipes::Default},
        {"rectangle with an asymmetric child view", kRectangle, kEll, VemoRecipes::Symmetric},
        {"base view without geometry", kNothing, kNothing, VemoRecipes::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto base = viewOf(c.base);
        auto child = viewOf(c.child);
        // A child view is built for every case but linked only if it has edges, so an empty child
        // never joins the chain.
        if (!child->edges().empty()) {
            SketchFixtures::addChildView(base, child);
        }
        auto chain = AnalysisFixtures::makeChain(base);
        EXPECT_EQ(runOn(*chain), c.expected);
        SketchFixtures::clearChildViews(base);
    }
}

TEST(SymmetricRecipeSettingAlgo, NeverSwitchesBackToTheDefault)
{
    auto chain = AnalysisFixtures::makeChain(viewOf(kRightTriangle));
    // The triangle is asymmetric, so a result of Default here would mean that the algorithm writes
    // the setting in both directions.
    chain->defaultRecipe = VemoRecipes::Symmetric;
    EXPECT_EQ(runOn(*chain), VemoRecipes::Symmetric);
}

TEST(SymmetricRecipeSettingAlgo, OnlyTheFirstViewWithoutParentIsExamined)
{
    // Two unrelated views, each without a parent, and a symmetric child of an asymmetric base.
    AutoDimensionViewData asymmetric(viewOf(kEll));
    AutoDimensionViewData symmetric(viewOf(kRectangle));
    // View data without a view differs from a null element: the pointer is valid but there is no
    // view behind it. The table covers both.
    AutoDimensionViewData noView(nullptr);
    auto parent = viewOf(kEll);
    auto child = viewOf(kRectangle);
    SketchFixtures::addChildView(parent, child);
    // The rectangle is symmetric, so if this child were examined, the cases that contain it would
    // give Symmetric instead of Default.
    AutoDimensionViewData childData(child);

    struct Case {
        std::string name;
        std::vector<AutoDimensionViewData*> elements;
        VemoRecipes expected;
    };
    // With {asymmetric, symmetric} the L shape is the first view without a parent and settles the
    // answer as Default; the rectangle after it is not consulted. Reversing the two gives
    // Symmetric.
    const std::vector<Case> cases{
        {"asymmetric first", {&asymmetric, &symmetric}, VemoRecipes::Default},
        {"symmetric first", {&symmetric, &asymmetric}, VemoRecipes::Symmetric},
        {"missing elements are passed over", {nullptr, &noView, &symmetric}, VemoRecipes::Symmetric},
        {"a view with a parent is no base view", {&childData, &asymmetric}, VemoRecipes::Default},
        {"no base view at all", {&childData, nullptr}, VemoRecipes::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The chain info has no base view of its own. The views come only from the element list,
        // which lets a case choose their order and put in nulls.
        AutoDimensionViewChainInfo chain(nullptr);
        DimensionRecipe recipe("EngineLevelRecipe", false, false, false);
        std::vector<SettingsAlgoContext> elements;
        for (AutoDimensionViewData* data : c.elements) {
            elements.push_back(SettingsAlgoContext{data, &recipe});
        }
        // The algorithm is constructed directly, as the definition would build the elements from
        // the chain. It writes into the local chain through the pointer passed here.
        SymmetricRecipeSettingAlgo algorithm(ISettingsAlgorithm::Context(std::move(elements), &chain, &recipe));
        EXPECT_TRUE(algorithm.execute());
        EXPECT_EQ(chain.defaultRecipe, c.expected);
    }
    // The link has to last until every case has run, because childData counts as a child only
    // while its view has a parent.
    SketchFixtures::clearChildViews(parent);

    // Without chain info there is nothing to set.
    SymmetricRecipeSettingAlgo orphan(
        ISettingsAlgorithm::Context({SettingsAlgoContext{&symmetric, nullptr}}, nullptr, nullptr));
    // Success is expected even though the view is symmetric and there is no chain to write to.
    EXPECT_TRUE(orphan.execute());
}

}  // namespace
}  // namespace Vemo
