// Tests of the six settings classes with keys of their own: constructors,
// their key lines, reading their keys, and the conversion of other settings
// into them through their definitions' settings type.
#include "vemo/framework/ExtraKeySettings.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {
namespace {

std::string keyLine(const std::string& key, const std::string& value, bool last = false)
{
    return "\t\t\t\t\t\t\"" + key + "\": \"" + value + "\"" + (last ? "" : ",") + "\n";
}

// The text of settings with the four base values and one own key.
std::string textWithOwnKey(const std::string& enabled, const std::string& priority, const std::string& linear,
                           const std::string& angular, const std::string& key, const std::string& value)
{
    return "{\n" + keyLine("Enabled", enabled) + keyLine("PriorityValue", priority) +
           keyLine("LinearTolerance", linear) + keyLine("AngularTolerance", angular) + keyLine(key, value, true) +
           "\t\t\t\t\t}\n";
}

void expectBase(const IAlgoSettings& settings, bool enabled, std::int64_t priority, double linear, double angular)
{
    EXPECT_EQ(settings.isEnabled(), enabled);
    EXPECT_EQ(settings.priorityValue(), priority);
    EXPECT_EQ(settings.linearTolerance(), linear);
    EXPECT_EQ(settings.angularTolerance(), angular);
}

TEST(ExtraKeySettingsTest, NamesOfTheDefinitions)
{
    EXPECT_EQ(CircularDimAlgoSettings().algoDefDescription(), "CircularDimGenAlgorithm");
    EXPECT_EQ(OverallDimsGeneratorAlgoSettings().algoDefDescription(), "OverallDimsGeneratorAlgo");
    EXPECT_EQ(OverallDimsGeneratorPerLoopAlgoSettings().algoDefDescription(), "OverallDimsGeneratorPerLoopAlgo");
    EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting().algoDefDescription(), "SymmetricDimsGenerator");
    EXPECT_EQ(TangencyPointPriorityAlgoSettings().algoDefDescription(), "TangencyPointPriorityAlgo");
}

TEST(ExtraKeySettingsTest, ConstructorsGiveTheOwnDefaultsAndValues)
{
    {
        SCOPED_TRACE("CircularDimAlgoSettings");
        expectBase(CircularDimAlgoSettings(), true, 1, 1e-6, 1e-4);
        EXPECT_EQ(CircularDimAlgoSettings(TurnOn{}).priorityValueForDiametricDim, 1);
        const CircularDimAlgoSettings off{TurnOff{}};
        expectBase(off, false, 1, 1e-6, 1e-4);
        EXPECT_EQ(off.priorityValueForDiametricDim, 1);
        const CircularDimAlgoSettings values(2000, 3000, 0.5, 0.25);
        expectBase(values, true, 2000, 0.5, 0.25);
        EXPECT_EQ(values.priorityValueForDiametricDim, 3000);
    }
    {
        SCOPED_TRACE("OverallDimsGeneratorAlgoSettings");
        const OverallDimsGeneratorAlgoSettings byDefault;
        expectBase(byDefault, true, 1, 1e-6, 1e-4);
        EXPECT_EQ(byDefault.priorityValueForActualOverallPriority, 1);
        EXPECT_EQ(byDefault.pointTolerance, 1e-6);
        const OverallDimsGeneratorAlgoSettings off{TurnOff{}};
        expectBase(off, false, 1, 1e-6, 1e-4);
        const OverallDimsGeneratorAlgoSettings values(4000, 7, 0.5, 0.25, 0.125);
        expectBase(values, true, 4000, 0.25, 0.125);
        EXPECT_EQ(values.priorityValueForActualOverallPriority, 7);
        EXPECT_EQ(values.pointTolerance, 0.5);
    }
    {
        SCOPED_TRACE("OverallDimsGeneratorPerLoopAlgoSettings");
        const OverallDimsGeneratorPerLoopAlgoSettings on{TurnOn{}};
        expectBase(on, true, 1, 1e-6, 1e-4);
        EXPECT_EQ(on.priorityValueForActualOverallPriority, 1);
        EXPECT_EQ(on.pointTolerance, 1e-6);
        expectBase(OverallDimsGeneratorPerLoopAlgoSettings(TurnOff{}), false, 1, 1e-6, 1e-4);
    }
    {
        SCOPED_TRACE("SymmetricDimsGeneratorAlgoSetting");
        EXPECT_EQ(SymmetricDimsGeneratorAlgoSetting().strategy, SymmetricDimsGeneratorAlgoSetting::EndToEnd);
        expectBase(SymmetricDimsGeneratorAlgoSetting(TurnOff{}), false, 1, 1e-6, 1e-4);
        const SymmetricDimsGeneratorAlgoSetting values(100, SymmetricDimsGeneratorAlgoSetting::CenterToEnd, 0.5, 0.25);
        expectBase(values, true, 100, 0.5, 0.25);
        EXPECT_EQ(values.strategy, SymmetricDimsGeneratorAlgoSetting::CenterToEnd);
    }
    {
        SCOPED_TRACE("TangencyPointPriorityAlgoSettings");
        EXPECT_FALSE(TangencyPointPriorityAlgoSettings(TurnOn{}).moveToYellowZoneFlag);
        expectBase(TangencyPointPriorityAlgoSettings(TurnOff{}), false, 1, 1e-6, 1e-4);
        const TangencyPointPriorityAlgoSettings values(5, true, 0.5, 0.25);
        expectBase(values, true, 5, 0.5, 0.25);
        EXPECT_EQ(values.moveToYellowZone(), 1);
        EXPECT_EQ(TangencyPointPriorityAlgoSettings().moveToYellowZone(), 0);
    }
}

TEST(ExtraKeySettingsTest, CopiesCarryEveryField)
{
    OverallDimsGeneratorAlgoSettings source(4000, 7, 0.5, 0.25, 0.125);
    source.disable();
    OverallDimsGeneratorAlgoSettings copy(source);
    expectBase(copy, false, 4000, 0.25, 0.125);
    EXPECT_EQ(copy.priorityValueForActualOverallPriority, 7);
    EXPECT_EQ(copy.pointTolerance, 0.5);

    TangencyPointPriorityAlgoSettings flag(3, true, 0.5, 0.25);
    TangencyPointPriorityAlgoSettings assigned;
    assigned = flag;
    expectBase(assigned, true, 3, 0.5, 0.25);
    EXPECT_TRUE(assigned.moveToYellowZoneFlag);
}

TEST(ExtraKeySettingsTest, EachClassWritesItsKeyLast)
{
    struct Case {
        const char* name;
        std::shared_ptr<IAlgoSettings> settings;
        std::string expected;
    };
    const Case cases[] = {
        {"circular, TurnOn", std::make_shared<CircularDimAlgoSettings>(TurnOn{}),
         textWithOwnKey("1", "1", "0.000001", "0.000100", "PriorityValueForDiametricDim", "1")},
        {"circular, registered default", std::make_shared<CircularDimAlgoSettings>(2000, 3000, 1e-6, 1e-4),
         textWithOwnKey("1", "2000", "0.000001", "0.000100", "PriorityValueForDiametricDim", "3000")},
        {"circular, negative", std::make_shared<CircularDimAlgoSettings>(1, -20),
         textWithOwnKey("1", "1", "0.000001", "0.000100", "PriorityValueForDiametricDim", "-20")},
        {"overall, point tolerance not written", std::make_shared<OverallDimsGeneratorAlgoSettings>(4000, -3, 0.5),
         textWithOwnKey("1", "4000", "0.000001", "0.000100", "PriorityValueForActualOverallPriority", "-3")},
        {"overall per loop, TurnOff", std::make_shared<OverallDimsGeneratorPerLoopAlgoSettings>(TurnOff{}),
         textWithOwnKey("0", "1", "0.000001", "0.000100", "PriorityValueForActualOverallPriority", "1")},
        {"symmetric",
         std::make_shared<SymmetricDimsGeneratorAlgoSetting>(
             100, SymmetricDimsGeneratorAlgoSetting::CenterToEndWithSymmetryConstraint),
         textWithOwnKey("1", "100", "0.000001", "0.000100", "Strategy", "3")},
        {"symmetric, value outside the enumerators",
         std::make_shared<SymmetricDimsGeneratorAlgoSetting>(
             1, static_cast<SymmetricDimsGeneratorAlgoSetting::Strategy>(-7)),
         textWithOwnKey("1", "1", "0.000001", "0.000100", "Strategy", "-7")},
        {"tangency, flag clear", std::make_shared<TangencyPointPriorityAlgoSettings>(TurnOn{}),
         textWithOwnKey("1", "1", "0.000001", "0.000100", "MoveToYelloZone", "0")},
        {"tangency, flag set", std::make_shared<TangencyPointPriorityAlgoSettings>(1, true),
         textWithOwnKey("1", "1", "0.000001", "0.000100", "MoveToYelloZone", "1")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.settings->serialize(), c.expected) << c.name;
    }
}

TEST(ExtraKeySettingsTest, ReadsItsOwnKey)
{
    CircularDimAlgoSettings circular;
    circular.deserialize("{\n" + keyLine("PriorityValueForDiametricDim", "-20", true) + "}\n");
    EXPECT_EQ(circular.priorityValueForDiametricDim, -20);
    circular.deserialize(keyLine("PriorityValueForDiametricDim", "18446744073709551615"));
    EXPECT_EQ(circular.priorityValueForDiametricDim, -1);

    OverallDimsGeneratorPerLoopAlgoSettings perLoop;
    perLoop.deserialize(keyLine("PriorityValueForActualOverallPriority", " 42x"));
    EXPECT_EQ(perLoop.priorityValueForActualOverallPriority, 42);

    SymmetricDimsGeneratorAlgoSetting symmetric;
    symmetric.deserialize(keyLine("Strategy", "2"));
    EXPECT_EQ(symmetric.strategy, SymmetricDimsGeneratorAlgoSetting::CenterToEnd);
    symmetric.deserialize(keyLine("Strategy", "-2147483648"));
    EXPECT_EQ(static_cast<std::int32_t>(symmetric.strategy), -2147483647 - 1);

    TangencyPointPriorityAlgoSettings tangency;
    tangency.deserialize(keyLine("MoveToYelloZone", "7"));
    EXPECT_TRUE(tangency.moveToYellowZoneFlag);
    EXPECT_EQ(tangency.moveToYellowZone(), 1);
    EXPECT_EQ(tangency.serialize(), textWithOwnKey("1", "1", "0.000001", "0.000100", "MoveToYelloZone", "1"));
    tangency.deserialize(keyLine("MoveToYelloZone", "0"));
    EXPECT_FALSE(tangency.moveToYellowZoneFlag);
}

TEST(ExtraKeySettingsTest, KeysThatDifferInAnyCharacterAreIgnored)
{
    const char* const nearMisses[] = {"MoveToYellowZone",
                                      "movetoyellozone",
                                      "MoveToYelloZone ",
                                      " MoveToYelloZone",
                                      "MoveToYelloZon",
                                      "Strategy",
                                      ""};
    for (const char* key : nearMisses) {
        TangencyPointPriorityAlgoSettings settings(1, true);
        settings.deserialize(keyLine(key, "0"));
        EXPECT_TRUE(settings.moveToYellowZoneFlag) << "key \"" << key << "\"";
    }
    CircularDimAlgoSettings circular(1, 5);
    circular.deserialize(keyLine("PriorityValueForActualOverallPriority", "9") + keyLine("Strategy", "9"));
    EXPECT_EQ(circular.priorityValueForDiametricDim, 5);
}

TEST(ExtraKeySettingsTest, BadValuesThrowAndKeepTheField)
{
    struct Case {
        const char* name;
        std::shared_ptr<IAlgoSettings> settings;
        std::string text;
        bool outOfRange;
        const char* message;
    };
    const Case cases[] = {
        {"diametric, not a number", std::make_shared<CircularDimAlgoSettings>(1, 5),
         keyLine("PriorityValueForDiametricDim", "abc"), false, "invalid stoull argument"},
        {"diametric, too large", std::make_shared<CircularDimAlgoSettings>(1, 5),
         keyLine("PriorityValueForDiametricDim", "18446744073709551616"), true, "stoull argument out of range"},
        {"actual overall, too large", std::make_shared<OverallDimsGeneratorAlgoSettings>(1, 5),
         keyLine("PriorityValueForActualOverallPriority", "9223372036854775808"), true, "stoll argument out of range"},
        {"strategy, too large",
         std::make_shared<SymmetricDimsGeneratorAlgoSetting>(1, SymmetricDimsGeneratorAlgoSetting::EndToCenter),
         keyLine("Strategy", "2147483648"), true, "stoi argument out of range"},
        {"flag, not a number", std::make_shared<TangencyPointPriorityAlgoSettings>(1, true),
         keyLine("MoveToYelloZone", "yes"), false, "invalid stoull argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = c.settings->serialize();
        try {
            c.settings->deserialize("{\n" + keyLine("PriorityValue", "77") + c.text + "}\n");
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(c.settings->serialize(), before);
    }
}

TEST(ExtraKeySettingsTest, PointToleranceIsNotCarriedByTheText)
{
    OverallDimsGeneratorAlgoSettings written(4000, 9, 0.5, 0.25, 0.125);
    OverallDimsGeneratorAlgoSettings read{TurnOn{}};
    read.deserialize(written.serialize());
    expectBase(read, true, 4000, 0.25, 0.125);
    EXPECT_EQ(read.priorityValueForActualOverallPriority, 9);
    EXPECT_EQ(read.pointTolerance, 1e-6);
}

TEST(ExtraKeySettingsTest, StrategyNames)
{
    using S = SymmetricDimsGeneratorAlgoSetting;
    const std::pair<int, const char*> cases[] = {
        {0, "-End-To-End"},
        {1, "-End-To-Center"},
        {2, "-Center-To-End"},
        {3, "-Center-To-End-With-Symmetry-Constraint"},
        {7, "-Center-To-End-With-Symmetry-Constraint"},
        {-1, "-Center-To-End-With-Symmetry-Constraint"},
    };
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(S::getStrategyName(static_cast<S::Strategy>(value)), name) << value;
    }
}

// The conversion every definition applies to settings of another class, for
// the settings types of the built-in definitions.
TEST(ExtraKeySettingsTest, ConversionFromOtherSettingsKeepsBaseValuesAndGivesTurnOnExtras)
{
    struct OtherDef {
        static std::string description() { return "OtherAlgo"; }
    };
    auto other = std::make_shared<AlgoSettings<OtherDef>>(-9, 0.5, 0.25);
    other->disable();

    const auto circular = cloneSettingsAs<CircularDimGenAlgorithmDef::SettingsType>(other);
    ASSERT_EQ(typeid(*circular), typeid(CircularDimAlgoSettings));
    expectBase(*circular, false, -9, 0.5, 0.25);
    EXPECT_EQ(static_cast<const CircularDimAlgoSettings&>(*circular).priorityValueForDiametricDim, 1);

    const auto overall = cloneSettingsAs<OverallDimsGeneratorAlgoDef::SettingsType>(other);
    ASSERT_EQ(typeid(*overall), typeid(OverallDimsGeneratorAlgoSettings));
    expectBase(*overall, false, -9, 0.5, 0.25);
    EXPECT_EQ(static_cast<const OverallDimsGeneratorAlgoSettings&>(*overall).pointTolerance, 1e-6);

    const auto symmetric = cloneSettingsAs<SymmetricDimsGeneratorDef::SettingsType>(other);
    ASSERT_EQ(typeid(*symmetric), typeid(SymmetricDimsGeneratorAlgoSetting));
    EXPECT_EQ(static_cast<const SymmetricDimsGeneratorAlgoSetting&>(*symmetric).strategy,
              SymmetricDimsGeneratorAlgoSetting::EndToEnd);

    const auto tangency = cloneSettingsAs<TangencyPointPriorityAlgoDef::SettingsType>(other);
    ASSERT_EQ(typeid(*tangency), typeid(TangencyPointPriorityAlgoSettings));
    EXPECT_FALSE(static_cast<const TangencyPointPriorityAlgoSettings&>(*tangency).moveToYellowZoneFlag);

    EXPECT_EQ(cloneSettingsAs<CircularDimGenAlgorithmDef::SettingsType>(nullptr), nullptr);
}

TEST(ExtraKeySettingsTest, ConversionOfTheOwnClassCopiesTheExtras)
{
    const auto source = std::make_shared<OverallDimsGeneratorAlgoSettings>(4000, 9, 0.5, 0.25, 0.125);
    const auto copy = cloneSettingsAs<OverallDimsGeneratorAlgoSettings>(source);
    ASSERT_NE(copy, source);
    const auto& overall = dynamic_cast<const OverallDimsGeneratorAlgoSettings&>(*copy);
    expectBase(overall, true, 4000, 0.25, 0.125);
    EXPECT_EQ(overall.priorityValueForActualOverallPriority, 9);
    EXPECT_EQ(overall.pointTolerance, 0.5);
}

}  // namespace
}  // namespace Vemo
