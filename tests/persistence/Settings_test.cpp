// Tests of the settings records: the per-algorithm overrides as settings texts under definition names, the
// recipe settings and the engine settings, their older versions included.
#include <cstdint>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

#include "persistence/PersistenceTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

// A definition name that nothing registers.
struct UnregisteredDef {
    static std::string description() { return "NoSuchAlgorithmDefinition"; }
};

using PointSettings = AlgoSettings<DimensionPointGeneratorAlgorithmDef>;
using LoopSettings = AlgoSettings<CellMapBasedLoopGeneratorAlgorithmDef>;

const std::string kPointName = "DimensionPointGeneratorAlgorithm";
const std::string kLoopName = "CellMapBasedLoopGeneratorAlgorithm";

class SettingsRecords : public ::testing::TestWithParam<SerializeFormat> {};

// Overrides travel as settings texts: registered names come back through their definitions, with the
// precision of the text (six decimals); unregistered names are dropped.
TEST_P(SettingsRecords, EngineOverridesComeBackThroughTheirDefinitions)
{
    auto fixture = initialisedRectangleWithHole();
    auto points = std::make_shared<PointSettings>(std::int64_t{77}, 1e-7, 1e-3);
    points->disable();
    fixture.engine->settings().algoSettings.setAlgoSetting(points);
    fixture.engine->settings().algoSettings.setAlgoSetting(std::make_shared<AlgoSettings<UnregisteredDef>>(TurnOn{}));

    auto restored = engineOn(fixture.view);
    load(*restored, save(*fixture.engine, GetParam()), GetParam());
    const auto& map = restored->settings().algoSettings.algoSettingsMap();
    ASSERT_EQ(map.size(), 1u);
    const auto& loaded = map.at(kPointName);
    EXPECT_NE(std::dynamic_pointer_cast<PointSettings>(loaded), nullptr);
    EXPECT_FALSE(loaded->isEnabled());
    EXPECT_EQ(loaded->priorityValue(), 77);
    EXPECT_EQ(loaded->linearTolerance(), 0.0);
    EXPECT_EQ(loaded->angularTolerance(), 1e-3);
}

// Loading into an engine that holds an override keeps that override and adds the others.
TEST_P(SettingsRecords, OverridesTheEngineHoldsStay)
{
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->settings().algoSettings.setAlgoSetting(
        std::make_shared<PointSettings>(std::int64_t{3}, 1e-6, 1e-4));
    fixture.engine->settings().algoSettings.setAlgoSetting(std::make_shared<LoopSettings>(std::int64_t{4}, 1e-6, 1e-4));

    auto restored = engineOn(fixture.view);
    restored->settings().algoSettings.setAlgoSetting(std::make_shared<PointSettings>(std::int64_t{9}, 1e-6, 1e-4));
    load(*restored, save(*fixture.engine, GetParam()), GetParam());
    const auto& map = restored->settings().algoSettings.algoSettingsMap();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(kPointName)->priorityValue(), 9);
    EXPECT_EQ(map.at(kLoopName)->priorityValue(), 4);
}

// A recipe's overrides come back with it; the saved state is the same after a second save although the
// store is a hash map.
TEST_P(SettingsRecords, RecipeOverridesComeBackAndSaveToTheSameBytes)
{
    auto fixture = initialisedRectangleWithHole();
    const std::uint64_t id = fixture.engine->createRecipe("recipe", false, false);
    auto& store = fixture.engine->recipe(id).settings().algoSettings;
    store.setAlgoSetting(std::make_shared<LoopSettings>(std::int64_t{11}, 1e-5, 1e-2));
    store.setAlgoSetting(std::make_shared<PointSettings>(std::int64_t{12}, 1e-5, 1e-2));
    const std::string data = save(*fixture.engine, GetParam());

    auto restored = engineOn(fixture.view);
    load(*restored, data, GetParam());
    const auto& map = restored->recipe(id).settings().algoSettingsMap();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(kLoopName)->priorityValue(), 11);
    EXPECT_EQ(map.at(kPointName)->linearTolerance(), 1e-5);
    EXPECT_EQ(save(*restored, GetParam()), data);
}

// A settings text that the parser refuses fails the load with the parser's exception.
TEST(SettingsRecordsXml, BadSettingsTextsFailTheLoad)
{
    auto fixture = initialisedRectangleWithHole();
    fixture.engine->settings().algoSettings.setAlgoSetting(
        std::make_shared<PointSettings>(std::int64_t{77}, 1e-6, 1e-4));
    const std::string xml =
        replaced(save(*fixture.engine, SerializeFormat::Xml), "&quot;PriorityValue&quot;: &quot;77&quot;",
                 "&quot;PriorityValue&quot;: &quot;seventy&quot;");
    auto restored = engineOn(fixture.view);
    const Thrown thrown = thrownBy([&] { load(*restored, xml, SerializeFormat::Xml); });
    EXPECT_EQ(thrown.type, "std::invalid_argument");
}

INSTANTIATE_TEST_SUITE_P(Forms, SettingsRecords, ::testing::ValuesIn(allFormats()),
                         [](const auto& info) { return formatName(info.param); });

// The XML of an initialised engine without recipes, whose first settings records are the engine's (with
// the store's class information) and then the engine-level recipe's.
std::string engineXml(EngineOnView& fixture)
{
    fixture.engine->settings().algoSettings.setAlgoSetting(
        std::make_shared<PointSettings>(std::int64_t{5}, 1e-6, 1e-4));
    return save(*fixture.engine, SerializeFormat::Xml);
}

const std::regex kRecipeSettingsTag("<settings class_id=\"([0-9]+)\" tracking_level=\"0\" version=\"4\">");
const std::string kRecipeStore =
    "<AlgoSettingStore>\n\t\t\t\t\t<AlgoSettingStoreStrs>\n\t\t\t\t\t\t<count>0</count>\n\t\t\t\t\t\t<bucket_count>2</"
    "bucket_count>\n\t\t\t\t\t\t<item_version>0</item_version>\n\t\t\t\t\t</AlgoSettingStoreStrs>\n\t\t\t\t</"
    "AlgoSettingStore>";
const std::string kMaxNumber =
    "<maxNumberOfConstraintsAndDimensionsToBeGenerated>1000</maxNumberOfConstraintsAndDimensionsToBeGenerated>";

struct OldRecipeSettings {
    const char* name;
    const char* version;
    // What stands in place of the store; "%N%" is the class number of a footprint record.
    const char* disabledAlgo;
    bool hasMaxNumber;
};

constexpr const char* kDisabledFootprint =
    "<disabledAlgo class_id=\"%N%\" tracking_level=\"0\" version=\"1\"><disabledAlgorithmsData><count>2</count>"
    "<item>5</item><item>7</item></disabledAlgorithmsData></disabledAlgo>";

// Recipe settings of versions 1 to 3 hold a disabled-algorithm value in place of the store, which is read
// and dropped; versions below 3 lack the limit of generated proposals, which keeps its default.
TEST(SettingsRecordsXml, OldRecipeSettingsLoad)
{
    const OldRecipeSettings cases[] = {
        {"Version3", "3", kDisabledFootprint, true},
        {"Version2", "2", kDisabledFootprint, false},
        {"Version1", "1", "<disabledAlgo>123</disabledAlgo>", false},
    };
    for (const auto& c : cases) {
        auto fixture = initialisedRectangleWithHole();
        const std::string current = engineXml(fixture);
        std::string xml = std::regex_replace(current, kRecipeSettingsTag,
                                             std::string("<settings class_id=\"$1\" tracking_level=\"0\" version=\"") +
                                                 c.version + "\">",
                                             std::regex_constants::format_first_only);
        // The engine-level recipe's settings are the first recipe settings of the state.
        const std::size_t store = xml.find(kRecipeStore);
        ASSERT_NE(store, std::string::npos);
        std::string disabled = c.disabledAlgo;
        if (disabled.find("%N%") != std::string::npos) {
            const int number = nextClassNumber(xml, store);
            disabled = replaced(disabled, "%N%", std::to_string(number));
            shiftClassNumbers(xml, store, number, 1);
        }
        xml.replace(store, kRecipeStore.size(), disabled);
        if (!c.hasMaxNumber) {
            xml = replaced(xml, kMaxNumber, "");
        }

        auto restored = engineOn(fixture.view);
        load(*restored, xml, SerializeFormat::Xml);
        EXPECT_EQ(save(*restored, SerializeFormat::Xml), current) << c.name;
    }
}

// Engine settings of versions 1 and 2 hold the disabled algorithms in place of the store: read and
// dropped, the engine keeps the overrides it holds.
TEST(SettingsRecordsXml, OldEngineSettingsLoad)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2", "<disabledAlgorithms class_id=\"%N%\" tracking_level=\"0\" version=\"1\"><disabledAlgorithmsData>"
              "<count>1</count><item>5</item></disabledAlgorithmsData></disabledAlgorithms>"},
        {"1", "<disabledAlgorithms>123</disabledAlgorithms>"},
    };
    const std::string recipeStore = "<AlgoSettingStore>\n\t\t\t\t\t<AlgoSettingStoreStrs>";
    for (const auto& [version, disabledText] : cases) {
        auto fixture = initialisedRectangleWithHole();
        std::string xml = save(*fixture.engine, SerializeFormat::Xml);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(xml, match,
                                      std::regex("<settings class_id=\"[0-9]+\" tracking_level=\"0\" version=\"3\">")));
        const std::size_t settings = static_cast<std::size_t>(match.position(0));
        xml = replaced(xml, match[0].str(),
                       replaced(match[0].str(), "version=\"3\"", std::string("version=\"") + version + "\""));

        // The engine's store and its map record (two classes) go; a footprint record (one class) may come.
        const auto [start, length] = elementAt(xml, "AlgoSettingStore", settings);
        const int storeNumber = nextClassNumber(xml, start);
        std::string disabled = disabledText;
        const bool footprint = disabled.find("%N%") != std::string::npos;
        if (footprint) {
            disabled = replaced(disabled, "%N%", std::to_string(storeNumber));
        }
        xml.replace(start, length, disabled);
        shiftClassNumbers(xml, start + disabled.size(), storeNumber + 2, footprint ? -1 : -2);
        // The engine-level recipe's store is then the first store of the state and defines both classes.
        const std::size_t first = xml.find(recipeStore, start);
        ASSERT_NE(first, std::string::npos);
        const int number = nextClassNumber(xml, first);
        shiftClassNumbers(xml, first, number, 2);
        xml.replace(first, recipeStore.size(),
                    "<AlgoSettingStore class_id=\"" + std::to_string(number) +
                        "\" tracking_level=\"0\" version=\"1\">\n<AlgoSettingStoreStrs class_id=\"" +
                        std::to_string(number + 1) + "\" tracking_level=\"0\" version=\"0\">");

        auto restored = engineOn(fixture.view);
        restored->settings().algoSettings.setAlgoSetting(std::make_shared<LoopSettings>(TurnOn{}));
        load(*restored, xml, SerializeFormat::Xml);
        const auto& map = restored->settings().algoSettings.algoSettingsMap();
        ASSERT_EQ(map.size(), 1u) << version;
        EXPECT_EQ(map.count(kLoopName), 1u);
        expectSameChain(*fixture.engine, *restored);
    }
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
