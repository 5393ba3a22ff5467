// Tests of the converting copy of settings stores: every entry cloned through
// the definition registered under its name, in name order, entries of
// unregistered names dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {
namespace {

// The names the recording definitions were asked to clone, in order.
std::vector<std::string>& cloneLog()
{
    // A local static is built on first use and then lives until the program ends, so all tests
    // share one log and have to clear it.
    static std::vector<std::string> log;
    return log;
}

// The definition is declared inside the template argument because the two types refer to each
// other: the settings name their definition, and the definition below names these settings as its
// type.
struct ExtraSettings : AlgoSettings<struct StoreCopyExtraDef> {
    using AlgoSettings::AlgoSettings;
    // The default tells two outcomes apart: a clone of real ExtraSettings carries the source's
    // value, while settings converted from another class show this 5.
    std::int64_t extra = 5;
};

// A definition that logs every clone it makes.
template <class Def, class Settings>
struct RecordingDef : AutoDimensionAlgorithmDefBase<Def, Settings> {
    using AutoDimensionAlgorithmDefBase<Def, Settings>::AutoDimensionAlgorithmDefBase;
    // Logs first and delegates afterwards, so the log shows the order of the requests whatever the
    // base class then does with them.
    std::shared_ptr<IAlgoSettings> cloneSettings(const std::shared_ptr<IAlgoSettings>& settings) override
    {
        cloneLog().push_back(Def::description());
        return AutoDimensionAlgorithmDefBase<Def, Settings>::cloneSettings(settings);
    }
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo&, DimensionRecipe&,
                                                             std::shared_ptr<IAlgoSettings>) override
    {
        // The tests here copy settings and run no algorithm, so null is enough.
        return nullptr;
    }
};

struct StoreCopyExtraDef : RecordingDef<StoreCopyExtraDef, ExtraSettings> {
    static constexpr std::uint32_t kAlgoNum = 901;
    static std::string description() { return "StoreCopyExtraAlgo"; }
    using RecordingDef::RecordingDef;
};

struct StoreCopyPlainDef : RecordingDef<StoreCopyPlainDef, AlgoSettings<StoreCopyPlainDef>> {
    static constexpr std::uint32_t kAlgoNum = 902;
    static std::string description() { return "StoreCopyPlainAlgo"; }
    using RecordingDef::RecordingDef;
};

struct StoreCopyAnotherDef : RecordingDef<StoreCopyAnotherDef, AlgoSettings<StoreCopyAnotherDef>> {
    static constexpr std::uint32_t kAlgoNum = 903;
    // Sorts before the other two names although it is registered last, so name order and
    // registration order differ.
    static std::string description() { return "AStoreCopyAlgo"; }
    using RecordingDef::RecordingDef;
};

// The description is enough for settings to be filed under a name. This definition is not handed
// to the manager, so the name stays unknown to it.
struct UnregisteredDef {
    static std::string description() { return "StoreCopyUnregisteredAlgo"; }
};

// Registers the test definitions once per program.
void registerTestDefinitions()
{
    // The initialiser of a local static runs once. SetUp calls this function before each test, and
    // later calls find the flag set and register nothing again.
    static const bool registered = [] {
        auto& manager = AutoDimensionAlgoManager::getManager();
        manager.registerAlgoDef(std::make_unique<StoreCopyExtraDef>(AlgorithmType::PriorityModifier));
        manager.registerAlgoDef(std::make_unique<StoreCopyPlainDef>(AlgorithmType::PriorityModifier));
        manager.registerAlgoDef(std::make_unique<StoreCopyAnotherDef>(AlgorithmType::PriorityModifier));
        return true;
    }();
    (void)registered;
}

class AlgoSettingStoreCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerTestDefinitions();
        // The log outlives each test; without this, the order test would also see the clones made
        // by tests that ran before it.
        cloneLog().clear();
    }
};

TEST_F(AlgoSettingStoreCopyTest, ClonesEveryEntryThroughItsDefinition)
{
    AlgoSettingStore source;
    auto extra = std::make_shared<ExtraSettings>(7, 0.5, 0.25);
    // Differs from the default 5, so a clone that was rebuilt with defaults instead of copied
    // would show.
    extra->extra = -1;
    source.setAlgoSetting(extra);
    auto plain = std::make_shared<AlgoSettings<StoreCopyPlainDef>>(TurnOff{});
    source.setAlgoSetting(plain);

    const AlgoSettingStore copy(source);
    // Fatal, because at() below throws for a missing name.
    ASSERT_EQ(copy.algoSettingsMap().size(), 2U);
    const auto& extraCopy = copy.algoSettingsMap().at("StoreCopyExtraAlgo");
    ASSERT_NE(extraCopy, extra);
    // typeid of the dereferenced pointer gives the run-time type. It rules out a clone cut down to
    // the base class and makes the static_cast below valid.
    ASSERT_EQ(typeid(*extraCopy), typeid(ExtraSettings));
    EXPECT_EQ(extraCopy->priorityValue(), 7);
    EXPECT_EQ(static_cast<const ExtraSettings&>(*extraCopy).extra, -1);
    const auto& plainCopy = copy.algoSettingsMap().at("StoreCopyPlainAlgo");
    ASSERT_NE(plainCopy, plain);
    EXPECT_FALSE(plainCopy->isEnabled());

    // The copy shares nothing with the source.
    plainCopy->enable();
    // The const of the copied store covers its map but not the settings its pointers lead to, so
    // enable() can be called on the entry. A shared entry would now be enabled in the source as
    // well.
    EXPECT_FALSE(plain->isEnabled());
}

TEST_F(AlgoSettingStoreCopyTest, DropsEntriesOfUnregisteredNames)
{
    AlgoSettingStore source;
    source.setAlgoSetting(std::make_shared<AlgoSettings<UnregisteredDef>>(TurnOn{}));
    source.setAlgoSetting(std::make_shared<AlgoSettings<StoreCopyPlainDef>>(TurnOn{}));

    const AlgoSettingStore copy(source);
    EXPECT_EQ(copy.algoSettingsMap().count("StoreCopyUnregisteredAlgo"), 0U);
    EXPECT_EQ(copy.algoSettingsMap().count("StoreCopyPlainAlgo"), 1U);
    // Dropping concerns the copy only; the source keeps both entries.
    EXPECT_EQ(source.algoSettingsMap().size(), 2U);
}

TEST_F(AlgoSettingStoreCopyTest, ConvertsEntriesToTheRegisteredSettingsType)
{
    // Settings of another class filed under the extra definition's name (a
    // host may file any object under a name) come out as its settings type.
    struct Impostor : AlgoSettings<StoreCopyPlainDef> {
        using AlgoSettings::AlgoSettings;
        // The store files an object under the name reported here, so the impostor lands under the
        // extra definition's name without being an ExtraSettings.
        std::string algoDefDescription() const override { return "StoreCopyExtraAlgo"; }
    };
    AlgoSettingStore source;
    // All three values and the disabled state differ from the defaults, so each of them has to be
    // carried over by the conversion.
    auto impostor = std::make_shared<Impostor>(-4, 0.5, 0.25);
    impostor->disable();
    source.setAlgoSetting(impostor);

    const AlgoSettingStore copy(source);
    const auto& converted = copy.algoSettingsMap().at("StoreCopyExtraAlgo");
    ASSERT_EQ(typeid(*converted), typeid(ExtraSettings));
    EXPECT_FALSE(converted->isEnabled());
    EXPECT_EQ(converted->priorityValue(), -4);
    EXPECT_EQ(converted->linearTolerance(), 0.5);
    EXPECT_EQ(converted->angularTolerance(), 0.25);
    // The impostor has no such field, so the converted object keeps its own default.
    EXPECT_EQ(static_cast<const ExtraSettings&>(*converted).extra, 5);
}

TEST_F(AlgoSettingStoreCopyTest, ConvertsInNameOrder)
{
    AlgoSettingStore source;
    // Filed in the order plain, extra, another. In name order "A" comes before "S", and
    // "StoreCopyE" before "StoreCopyP", so the expected log matches neither the filing nor the
    // registration order.
    source.setAlgoSetting(std::make_shared<AlgoSettings<StoreCopyPlainDef>>(TurnOn{}));
    source.setAlgoSetting(std::make_shared<ExtraSettings>(TurnOn{}));
    source.setAlgoSetting(std::make_shared<AlgoSettings<StoreCopyAnotherDef>>(TurnOn{}));

    const AlgoSettingStore copy(source);
    const std::vector<std::string> expected = {"AStoreCopyAlgo", "StoreCopyExtraAlgo", "StoreCopyPlainAlgo"};
    EXPECT_EQ(cloneLog(), expected);
    EXPECT_EQ(copy.algoSettingsMap().size(), 3U);
}

TEST_F(AlgoSettingStoreCopyTest, CopyAssignmentReplacesTheEntries)
{
    AlgoSettingStore source;
    source.setAlgoSetting(std::make_shared<AlgoSettings<StoreCopyPlainDef>>(9, 0.5, 0.25));
    AlgoSettingStore target;
    target.setAlgoSetting(std::make_shared<ExtraSettings>(TurnOn{}));

    target = source;
    // One entry means that the assignment replaced the map: the target's earlier entry had another
    // name and would have survived a merge.
    ASSERT_EQ(target.algoSettingsMap().size(), 1U);
    const auto& entry = target.algoSettingsMap().at("StoreCopyPlainAlgo");
    EXPECT_EQ(entry->priorityValue(), 9);
    EXPECT_NE(entry, source.algoSettingsMap().at("StoreCopyPlainAlgo"));

    // Assigning a store to itself converts nothing.
    cloneLog().clear();
    // Holding the old entry keeps its address in use, so a replacement could not get the same
    // address and pass as unchanged.
    const auto before = target.algoSettingsMap().at("StoreCopyPlainAlgo");
    AlgoSettingStore& self = target;
    target = self;
    EXPECT_TRUE(cloneLog().empty());
    EXPECT_EQ(target.algoSettingsMap().at("StoreCopyPlainAlgo"), before);
}

}  // namespace
}  // namespace Vemo
