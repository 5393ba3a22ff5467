// Tests of the tangency point modifier's settings: constructors, the key line, reading the key, and the
// conversion of other settings into them through the definition's settings type.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <gtest/gtest.h>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"

#include "support/SettingsTextExpectations.h"

namespace Vemo {
namespace {

using settings_text::expectBase;
using settings_text::keyLine;
using settings_text::textWithOwnKey;

// The modifier's own tests look up the registered settings by this same string, so a changed name
// would break that lookup too.
TEST(TangencyPointPriorityAlgoSettingsTest, NameOfTheDefinition)
{
    EXPECT_EQ(TangencyPointPriorityAlgoSettings().algoDefDescription(), "TangencyPointPriorityAlgo");
}

TEST(TangencyPointPriorityAlgoSettingsTest, ConstructorsGiveTheOwnDefaultsAndValues)
{
    EXPECT_FALSE(TangencyPointPriorityAlgoSettings(TurnOn{}).moveToYellowZoneFlag);
    expectBase(TangencyPointPriorityAlgoSettings(TurnOff{}), false, 1, 1e-6, 1e-4);
    EXPECT_FALSE(TangencyPointPriorityAlgoSettings(TurnOff{}).moveToYellowZoneFlag);
    // The constructor takes the number first and the flag second, while the true handed to
    // expectBase is the on state that TurnOff clears. Using 5, 0.5 and 0.25 makes swapped
    // arguments show up.
    const TangencyPointPriorityAlgoSettings values(5, true, 0.5, 0.25);
    expectBase(values, true, 5, 0.5, 0.25);
    EXPECT_EQ(values.moveToYellowZone(), 1);
    EXPECT_EQ(TangencyPointPriorityAlgoSettings().moveToYellowZone(), 0);
    // The flag is a bool.
    static_assert(std::is_same<decltype(values.moveToYellowZone()), bool>::value, "moveToYellowZone is a bool");
    EXPECT_TRUE(values.moveToYellowZone());
}

TEST(TangencyPointPriorityAlgoSettingsTest, CopiesCarryEveryField)
{
    // The values 3, 0.5, 0.25 and the set flag all differ from the defaults 1, 1e-6, 1e-4 and
    // false, so a field left out of the assignment would keep its default and fail the checks.
    TangencyPointPriorityAlgoSettings flag(3, true, 0.5, 0.25);
    TangencyPointPriorityAlgoSettings assigned;
    assigned = flag;
    expectBase(assigned, true, 3, 0.5, 0.25);
    EXPECT_TRUE(assigned.moveToYellowZoneFlag);
}

TEST(TangencyPointPriorityAlgoSettingsTest, WritesItsKeyLast)
{
    // Tolerances are written with six fixed decimals, so 1e-4 becomes 0.000100; the flag is
    // written as 0 or 1.
    EXPECT_EQ(std::make_shared<TangencyPointPriorityAlgoSettings>(TurnOn{})->serialize(),
              textWithOwnKey("1", "1", "0.000001", "0.000100", "MoveToYelloZone", "0"));
    EXPECT_EQ(std::make_shared<TangencyPointPriorityAlgoSettings>(1, true)->serialize(),
              textWithOwnKey("1", "1", "0.000001", "0.000100", "MoveToYelloZone", "1"));
}

TEST(TangencyPointPriorityAlgoSettingsTest, ReadsItsOwnKey)
{
    TangencyPointPriorityAlgoSettings tangency;
    // Any non-zero number sets the flag. The 7 itself is not kept: writing the settings out again
    // gives 1.
    tangency.deserialize(keyLine("MoveToYelloZone", "7"));
    EXPECT_TRUE(tangency.moveToYellowZoneFlag);
    EXPECT_EQ(tangency.moveToYellowZone(), 1);
    EXPECT_EQ(tangency.serialize(), textWithOwnKey("1", "1", "0.000001", "0.000100", "MoveToYelloZone", "1"));
    // The flag is still set from the read above, so this proves that a 0 clears it.
    tangency.deserialize(keyLine("MoveToYelloZone", "0"));
    EXPECT_FALSE(tangency.moveToYellowZoneFlag);
}

TEST(TangencyPointPriorityAlgoSettingsTest, KeysThatDifferInAnyCharacterAreIgnored)
{
    // The accepted key is "MoveToYelloZone", so even the spelling with "Yellow" counts as a miss.
    // Case and surrounding blanks matter as well.
    const char* const nearMisses[] = {"MoveToYellowZone",
                                      "movetoyellozone",
                                      "MoveToYelloZone ",
                                      " MoveToYelloZone",
                                      "MoveToYelloZon",
                                      "Strategy",
                                      ""};
    for (const char* key : nearMisses) {
        // The flag starts set and the text carries 0, so a key accepted by mistake would clear it
        // and be noticed.
        TangencyPointPriorityAlgoSettings settings(1, true);
        settings.deserialize(keyLine(key, "0"));
        EXPECT_TRUE(settings.moveToYellowZoneFlag) << "key \"" << key << "\"";
    }
}

TEST(TangencyPointPriorityAlgoSettingsTest, BadValuesThrowAndKeepTheField)
{
    struct Case {
        const char* name;
        std::string value;
        bool outOfRange;
        const char* message;
    };
    // "yes" holds no digits to convert, while the second value is a number above the 64-bit
    // unsigned maximum of about 1.8e19, so the two fail in different ways.
    const Case cases[] = {
        {"not a number", "yes", false, "invalid stoull argument"},
        {"out of range", "99999999999999999999999", true, "stoull argument out of range"},
    };
    for (const auto& c : cases) {
        settings_text::expectRefused({c.name, std::make_shared<TangencyPointPriorityAlgoSettings>(1, true),
                                      keyLine("MoveToYelloZone", c.value), c.outOfRange, c.message});
    }
}

// The conversion the definition applies to settings of another class.
TEST(TangencyPointPriorityAlgoSettingsTest, ConversionFromOtherSettingsGivesTheTurnOnFlag)
{
    struct OtherDef {
        static std::string description() { return "OtherAlgo"; }
    };
    // These settings have no flag of their own to pass on, so the converted object must get the
    // false that TurnOn gives.
    auto other = std::make_shared<AlgoSettings<OtherDef>>(-9, 0.5, 0.25);
    other->disable();

    const auto tangency = cloneSettingsAs<TangencyPointPriorityAlgoDef::SettingsType>(other);
    // This compares the dynamic type and stops the test on a mismatch, because the static_cast
    // below is valid only for this exact class or one derived from it.
    ASSERT_EQ(typeid(*tangency), typeid(TangencyPointPriorityAlgoSettings));
    EXPECT_FALSE(static_cast<const TangencyPointPriorityAlgoSettings&>(*tangency).moveToYellowZoneFlag);

    // A null source converts to null, not to default settings.
    EXPECT_EQ(cloneSettingsAs<TangencyPointPriorityAlgoDef::SettingsType>(nullptr), nullptr);
}

}  // namespace
}  // namespace Vemo
