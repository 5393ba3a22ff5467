// Tests of the settings classes with keys of their own that wait here for
// their algorithms: constructors, their key lines, reading their keys, and the
// conversion of other settings into them through their definitions' settings
// type.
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

// Gives one line of serialized settings: six tabs, then key and value both in quotes, so numbers
// are passed as text. A comma follows unless last is set: keyLine("Enabled", "1") ends in "1",
// with the comma and a newline.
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

// Compares the tolerances exactly, not within a margin, so callers pass the very literals the
// settings were built from, or values such as 0.5 and 0.25 that a double holds exactly.
void expectBase(const IAlgoSettings& settings, bool enabled, std::int64_t priority, double linear, double angular)
{
    EXPECT_EQ(settings.isEnabled(), enabled);
    EXPECT_EQ(settings.priorityValue(), priority);
    EXPECT_EQ(settings.linearTolerance(), linear);
    EXPECT_EQ(settings.angularTolerance(), angular);
}

TEST(ExtraKeySettingsTest, NamesOfTheDefinitions)
{
    EXPECT_EQ(AlignedDimGenAlgoDefSettings().algoDefDescription(), "AlignedDimGenAlgo");
}

TEST(ExtraKeySettingsTest, ConstructorsGiveTheOwnDefaultsAndValues)
{
    {
        SCOPED_TRACE("AlignedDimGenAlgoDefSettings");
        EXPECT_EQ(AlignedDimGenAlgoDefSettings().priorityChangeFactorForOffsetDimOverLinearDim, 100);
        const AlignedDimGenAlgoDefSettings off{TurnOff{}};
        expectBase(off, false, 1, 1e-6, 1e-4);
        EXPECT_EQ(off.priorityChangeFactorForOffsetDimOverLinearDim, 100);
        // The second argument is the class's own factor, between the priority and the two
        // tolerances; four different values show up any mix-up in the order.
        const AlignedDimGenAlgoDefSettings values(100, -20, 0.5, 0.25);
        expectBase(values, true, 100, 0.5, 0.25);
        EXPECT_EQ(values.priorityChangeFactorForOffsetDimOverLinearDim, -20);
    }
}

TEST(ExtraKeySettingsTest, EachClassWritesItsKeyLast)
{
    struct Case {
        const char* name;
        std::shared_ptr<IAlgoSettings> settings;
        std::string expected;
    };
    // The expected text fixes the number format too: tolerances are written with six decimals, so
    // 1e-6 becomes 0.000001 and 1e-4 becomes 0.000100.
    const Case cases[] = {
        {"aligned, TurnOn", std::make_shared<AlignedDimGenAlgoDefSettings>(TurnOn{}),
         textWithOwnKey("1", "1", "0.000001", "0.000100", "PriorityChangeFactorForOffsetDimOverLinearDim", "100")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.settings->serialize(), c.expected) << c.name;
    }
}

TEST(ExtraKeySettingsTest, ReadsItsOwnKey)
{
    AlignedDimGenAlgoDefSettings aligned;
    // The text is a single key line with its trailing comma and no braces around it; the reader
    // has to find the key in such a fragment as well.
    aligned.deserialize(keyLine("PriorityChangeFactorForOffsetDimOverLinearDim", "-20"));
    EXPECT_EQ(aligned.priorityChangeFactorForOffsetDimOverLinearDim, -20);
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
    // Starts from priority 1 and factor 5, neither of them a value in the text, so an overwritten
    // field would show.
    const Case cases[] = {
        {"factor, empty", std::make_shared<AlignedDimGenAlgoDefSettings>(1, 5),
         keyLine("PriorityChangeFactorForOffsetDimOverLinearDim", ""), false, "invalid stoll argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = c.settings->serialize();
        try {
            // The valid PriorityValue comes before the bad line, so a reader that stored values as
            // it went would leave 77 behind when it throws.
            c.settings->deserialize("{\n" + keyLine("PriorityValue", "77") + c.text + "}\n");
            // Reached only if deserialize returns normally. The failure is not fatal, so the
            // comparison after the handlers still runs.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            // The two exception types are siblings under std::logic_error, so neither handler can
            // take the other's exception, and the flag tells which one the case expects.
            EXPECT_TRUE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_STREQ(e.what(), c.message);
        }
        // Comparing the whole text covers the base values along with the class's own key.
        EXPECT_EQ(c.settings->serialize(), before);
    }
}

// The conversion every definition applies to settings of another class, for
// the settings types of the built-in definitions.
TEST(ExtraKeySettingsTest, ConversionFromOtherSettingsKeepsBaseValuesAndGivesTurnOnExtras)
{
    // The source is the plain settings template, which has no factor to hand over.
    const auto aligned = cloneSettingsAs<AlignedDimGenAlgoDef::SettingsType>(
        std::make_shared<AlgoSettings<AlignedDimGenAlgoDef>>(100, 0.5, 0.25));
    // Must be fatal: the static_cast below is valid only if the object really has this type.
    ASSERT_EQ(typeid(*aligned), typeid(AlignedDimGenAlgoDefSettings));
    expectBase(*aligned, true, 100, 0.5, 0.25);
    EXPECT_EQ(static_cast<const AlignedDimGenAlgoDefSettings&>(*aligned).priorityChangeFactorForOffsetDimOverLinearDim,
              100);
}

}  // namespace
}  // namespace Vemo
