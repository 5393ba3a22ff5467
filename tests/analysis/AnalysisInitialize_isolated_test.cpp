// Tests of the view analysis as DimensionEngine::initialize runs it: the loop generator, the unique
// sections and the symmetric recipe setting after the dimension points, and the setting switched off
// through the engine's settings. Runs in a program of its own because it registers the analysis
// definitions that the built-in table does not (yet) register.
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

template <class Def>
void registerUnlessPresent(AlgorithmType type)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    if (manager.getAlgoDef(Def::description()) == nullptr) {
        manager.registerAlgoDef(std::make_unique<Def>(type));
        manager.registerDefaultSetting(std::make_shared<typename Def::SettingsType>(TurnOn{}));
    }
}

class AnalysisInitialize : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestHost::globalInterface();
        registerUnlessPresent<DimensionPointGeneratorAlgorithmDef>(AlgorithmType::DimensionPointGenerator);
        registerUnlessPresent<CellMapBasedLoopGeneratorAlgorithmDef>(AlgorithmType::DimensionLoopGenerator);
        registerUnlessPresent<UniqueSectionGeneratorAlgorithmDef>(AlgorithmType::UniqueSectionGenerator);
        registerUnlessPresent<SymmetricRecipeSettingAlgoDef>(AlgorithmType::RecipeSetting);
    }
};

TEST_F(AnalysisInitialize, RectangleWithAHole)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangleWithHole(view, 0, 0, 40, 20, 12, 9, 4);
    DimensionEngine engine(view);
    engine.initialize();

    const AutoDimensionViewData& data = engine.viewChainInfo().viewData.front();
    ASSERT_EQ(data.getDimensionPoints().size(), 5u);
    ASSERT_EQ(data.loops().size(), 2u);
    EXPECT_EQ(data.loops()[0]->getShapeType(), VemoCanonicalShapeType::TwoPointRectangle);
    EXPECT_EQ(data.loops()[1]->getShapeType(), VemoCanonicalShapeType::Circle);
    EXPECT_EQ(data.getUniqueLoops(), (std::vector<std::vector<uint32_t>>{{0}, {1}}));
    ASSERT_EQ(data.uniqueSectionInLoops().size(), 2u);
    EXPECT_TRUE(data.uniqueSectionInLoops()[0].uniqueSections.empty());
    // The hole lies off the middle: the view is not mirror-symmetric.
    EXPECT_EQ(engine.defaultRecipe(), VemoRecipes::Default);
}

TEST_F(AnalysisInitialize, CombGetsItsSectionAndSymmetricViewsTheSymmetricRecipe)
{
    auto comb = SketchFixtures::makeView();
    AnalysisFixtures::addComb(comb, 0, 0, 5, 2, 4, 3, 2, 3);
    DimensionEngine combEngine(comb);
    combEngine.initialize();
    const AutoDimensionViewData& combData = combEngine.viewChainInfo().viewData.front();
    ASSERT_EQ(combData.uniqueSectionInLoops().size(), 1u);
    EXPECT_EQ(combData.uniqueSectionInLoops().front().uniqueSections.count(UniqueSectionInLoop::Type::Horizontal), 1u);
    // Five teeth in the middle of the bar: symmetric about the vertical middle.
    EXPECT_EQ(combEngine.defaultRecipe(), VemoRecipes::Symmetric);

    auto centred = SketchFixtures::makeView();
    SketchFixtures::addRectangleWithHole(centred, 0, 0, 40, 20, 20, 10, 4);
    DimensionEngine centredEngine(centred);
    centredEngine.initialize();
    EXPECT_EQ(centredEngine.defaultRecipe(), VemoRecipes::Symmetric);
}

TEST_F(AnalysisInitialize, SymmetricRecipeSettingCanBeSwitchedOff)
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangle(view, 0, 0, 20, 10);
    DimensionEngine engine(view);
    engine.settings().algoSettings.setAlgoSetting(
        std::make_shared<AlgoSettings<SymmetricRecipeSettingAlgoDef>>(TurnOff{}));
    engine.initialize();
    EXPECT_EQ(engine.defaultRecipe(), VemoRecipes::Default);
    EXPECT_EQ(engine.viewChainInfo().viewData.front().loops().size(), 1u);
}

}  // namespace
}  // namespace Vemo
