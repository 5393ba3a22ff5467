// Tests of the recipe settings: their defaults, value copies and moves, and overrides of definitions that
// were never registered (a store copy drops them).
#include "vemo/engine/model/RecipeSettings.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {
namespace {

// A definition that no test in this program registers.
struct NeverRegisteredDef {
    // The settings store files an entry under this text, so the tests below look entries up by it.
    // Registering a definition of the same name in this program would break the tests that expect
    // a copy to drop the entry.
    static std::string description() { return "NeverRegisteredRecipeSettingsDef"; }
};

// Pins the values of a default-constructed object. The copy tests lean on them too, because a
// field that a copy misses is noticed only by still holding its default.
TEST(RecipeSettingsTest, DefaultsMatchTheTable)
{
    const RecipeSettings s;
    EXPECT_EQ(s.maxNoOfDims, 20U);
    EXPECT_EQ(s.defaultSliderValue, 10U);
    EXPECT_EQ(s.datum, kDatumMinXMinY);
    EXPECT_EQ(s.strategy, 2U);
    EXPECT_EQ(s.interLoopStrategy, 1U);
    EXPECT_FALSE(s.preferSymmetricDims);
    EXPECT_DOUBLE_EQ(s.distanceThreshold, 0.3);
    EXPECT_DOUBLE_EQ(s.angularDimEdgeLengthThreshold, 1.0);
    EXPECT_DOUBLE_EQ(s.smallArcLength, 5.0);
    EXPECT_DOUBLE_EQ(s.smallArcAngle, 45.0);
    EXPECT_TRUE(s.preferHoleAndThreadNoteOverDimension);
    EXPECT_TRUE(s.removeDisassociated);
    EXPECT_EQ(s.maxNumberOfConstraintsAndDimensionsToBeGenerated, 1000U);
    // The six flags share one loop, so a failure here does not say which of them was set.
    for (bool flag : {s.extraFlag1, s.createOffsetDimensions, s.useActualOverall, s.sketchDatumIdentified, s.extraFlag5,
                      s.geometryCorrectionMode}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_TRUE(s.algoSettingsMap().empty());
}

// Gives every field listed in the defaults test a different value, for example 3 against 20 for
// maxNoOfDims and 30.0 against 45.0 for smallArcAngle. A new field needs a line here, in
// expectChangedValues and in the defaults test, or a copy could lose it unnoticed.
RecipeSettings changedSettings()
{
    RecipeSettings s;
    s.maxNoOfDims = 3;
    s.defaultSliderValue = 4;
    s.datum = kDatumPoint;
    s.strategy = 1;
    s.interLoopStrategy = 2;
    s.preferSymmetricDims = true;
    s.distanceThreshold = 0.7;
    s.angularDimEdgeLengthThreshold = 2.0;
    s.smallArcLength = 6.0;
    s.smallArcAngle = 30.0;
    s.preferHoleAndThreadNoteOverDimension = false;
    s.removeDisassociated = false;
    s.maxNumberOfConstraintsAndDimensionsToBeGenerated = 12;
    s.extraFlag1 = true;
    s.createOffsetDimensions = true;
    s.useActualOverall = true;
    s.sketchDatumIdentified = true;
    s.extraFlag5 = true;
    s.geometryCorrectionMode = true;
    return s;
}

void expectChangedValues(const RecipeSettings& s)
{
    EXPECT_EQ(s.maxNoOfDims, 3U);
    EXPECT_EQ(s.defaultSliderValue, 4U);
    EXPECT_EQ(s.datum, kDatumPoint);
    EXPECT_EQ(s.strategy, 1U);
    EXPECT_EQ(s.interLoopStrategy, 2U);
    EXPECT_TRUE(s.preferSymmetricDims);
    EXPECT_DOUBLE_EQ(s.distanceThreshold, 0.7);
    EXPECT_DOUBLE_EQ(s.angularDimEdgeLengthThreshold, 2.0);
    EXPECT_DOUBLE_EQ(s.smallArcLength, 6.0);
    EXPECT_DOUBLE_EQ(s.smallArcAngle, 30.0);
    EXPECT_FALSE(s.preferHoleAndThreadNoteOverDimension);
    EXPECT_FALSE(s.removeDisassociated);
    EXPECT_EQ(s.maxNumberOfConstraintsAndDimensionsToBeGenerated, 12U);
    for (bool flag : {s.extraFlag1, s.createOffsetDimensions, s.useActualOverall, s.sketchDatumIdentified, s.extraFlag5,
                      s.geometryCorrectionMode}) {
        EXPECT_TRUE(flag);
    }
}

TEST(RecipeSettingsTest, CopiesAndMovesCarryEveryValue)
{
    const RecipeSettings source = changedSettings();
    expectChangedValues(RecipeSettings(source));

    // The target starts with the defaults, so each value checked afterwards must have come from
    // the assignment.
    RecipeSettings assigned;
    assigned = source;
    expectChangedValues(assigned);

    RecipeSettings moveSource = changedSettings();
    expectChangedValues(RecipeSettings(std::move(moveSource)));

    RecipeSettings moveAssigned;
    RecipeSettings other = changedSettings();
    moveAssigned = std::move(other);
    expectChangedValues(moveAssigned);
}

TEST(RecipeSettingsTest, CopyDropsOverridesOfUnregisteredDefinitions)
{
    RecipeSettings source;
    source.algoSettings.setAlgoSetting(std::make_shared<AlgoSettings<NeverRegisteredDef>>(TurnOff{}));
    // Without this check an entry that was never stored would make the empty copy below look like
    // a success.
    ASSERT_EQ(source.algoSettingsMap().size(), 1U);

    const RecipeSettings copy(source);
    EXPECT_TRUE(copy.algoSettingsMap().empty());
    // Dropping happens in the copy alone; the source keeps its entry.
    EXPECT_EQ(source.algoSettingsMap().count(NeverRegisteredDef::description()), 1U);

    RecipeSettings assigned;
    assigned = source;
    EXPECT_TRUE(assigned.algoSettingsMap().empty());
}

// A move hands over the very same entry object, whereas a copy has to clone it. That is why an
// entry of an unregistered definition survives here but not in the copy test above.
TEST(RecipeSettingsTest, MoveTakesTheStoreAndLeavesTheSourceEmpty)
{
    RecipeSettings source;
    const auto entry = std::make_shared<AlgoSettings<NeverRegisteredDef>>(TurnOn{});
    source.algoSettings.setAlgoSetting(entry);

    RecipeSettings moved(std::move(source));
    EXPECT_EQ(moved.algoSettingsMap().at(NeverRegisteredDef::description()), entry);
    // The language promises only a valid state after a move; the test demands more, an empty map,
    // so that two settings objects never share one entry after a move.
    EXPECT_TRUE(source.algoSettingsMap().empty());  // NOLINT(bugprone-use-after-move)

    RecipeSettings target;
    target = std::move(moved);
    EXPECT_EQ(target.algoSettingsMap().at(NeverRegisteredDef::description()), entry);
    EXPECT_TRUE(moved.algoSettingsMap().empty());  // NOLINT(bugprone-use-after-move)
}

TEST(RecipeSettingsTest, MissingDefinitionHasNoOverride)
{
    const RecipeSettings s;
    // A null definition pointer has no name to look up, so the answer must be null and not a
    // crash.
    EXPECT_EQ(s.getAlgoSetting(nullptr), nullptr);
}

}  // namespace
}  // namespace Vemo
