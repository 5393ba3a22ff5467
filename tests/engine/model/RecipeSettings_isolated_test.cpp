// Tests of recipe settings overrides that need a registered definition (a program of its own, since
// registrations last for the whole process): copies clone the overrides, and recipes and snapshots
// answer and carry them.
#include "vemo/engine/model/RecipeSettings.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RecipeState.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

#include "support/HostDefinitions.h"
#include "support/TestHost.h"

namespace Vemo {
namespace {

// Names the registered definition and its settings.
struct RegisteredTestDef {
    static std::string description() { return "RecipeSettingsRegisteredTestDef"; }
};

// Registered as a priority modifier.
using RegisteredDefinition = HostDefinitions::IdleDef<RegisteredTestDef, 121>;

// Settings of another definition's class filed under the registered name: a copy converts them.
struct ForeignDef {
    static std::string description() { return RegisteredTestDef::description(); }
};

class RecipeSettingsIsolatedTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        AutoDimensionAlgoManager::getManager().registerAlgoDef(std::make_unique<RegisteredDefinition>());
    }

    const std::unique_ptr<IAutoDimensionAlgorithmDef> def = std::make_unique<RegisteredDefinition>();
};

TEST_F(RecipeSettingsIsolatedTest, CopyClonesTheOverridesOfRegisteredDefinitions)
{
    RecipeSettings source;
    const auto entry = std::make_shared<AlgoSettings<RegisteredTestDef>>(std::int64_t{7}, 0.5, 0.25);
    source.algoSettings.setAlgoSetting(entry);

    RecipeSettings copy(source);
    const auto copied = copy.getAlgoSetting(def);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, entry);
    EXPECT_NE(dynamic_cast<AlgoSettings<RegisteredTestDef>*>(copied.get()), nullptr);
    EXPECT_EQ(copied->priorityValue(), 7);
    EXPECT_EQ(copied->linearTolerance(), 0.5);
    EXPECT_TRUE(copied->isEnabled());

    // Changing the copy's override leaves the source's alone.
    copied->disable();
    EXPECT_TRUE(source.getAlgoSetting(def)->isEnabled());
    EXPECT_EQ(source.getAlgoSetting(def), entry);

    RecipeSettings assigned;
    assigned = source;
    ASSERT_NE(assigned.getAlgoSetting(def), nullptr);
    EXPECT_NE(assigned.getAlgoSetting(def), entry);
}

TEST_F(RecipeSettingsIsolatedTest, CopyConvertsEntriesToTheRegisteredSettingsType)
{
    RecipeSettings source;
    source.algoSettings.setAlgoSetting(std::make_shared<AlgoSettings<ForeignDef>>(TurnOff{}));
    const RecipeSettings copy(source);
    const auto converted = copy.getAlgoSetting(def);
    ASSERT_NE(converted, nullptr);
    EXPECT_NE(dynamic_cast<AlgoSettings<RegisteredTestDef>*>(converted.get()), nullptr);
    EXPECT_FALSE(converted->isEnabled());
}

TEST_F(RecipeSettingsIsolatedTest, RecipeAnswersItsOwnOverrideOnly)
{
    DimensionRecipe recipe("r", false, false, false);
    EXPECT_EQ(recipe.getSetting(def), nullptr);
    const auto entry = std::make_shared<AlgoSettings<RegisteredTestDef>>(TurnOn{});
    recipe.settings().algoSettings.setAlgoSetting(entry);
    EXPECT_EQ(recipe.getSetting(def), entry);
    EXPECT_EQ(recipe.settings().getAlgoSetting(def), entry);
}

TEST_F(RecipeSettingsIsolatedTest, SnapshotsCarryClonedOverrides)
{
    DimensionRecipe recipe("r", false, false, false);
    const auto entry = std::make_shared<AlgoSettings<RegisteredTestDef>>(std::int64_t{3}, 1e-6, 1e-4);
    recipe.settings().algoSettings.setAlgoSetting(entry);

    const auto state = RecipeState::save(TestHost::engineOnEmptySketch(), recipe);
    DimensionRecipe target("t", false, false, false);
    RecipeState::restore(TestHost::engineOnEmptySketch(), target, state);

    const auto restored = target.getSetting(def);
    ASSERT_NE(restored, nullptr);
    EXPECT_NE(restored, entry);
    EXPECT_EQ(restored->priorityValue(), 3);
}

}  // namespace
}  // namespace Vemo
