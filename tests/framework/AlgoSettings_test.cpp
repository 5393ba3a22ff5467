// Tests of the settings base: constructors, the settings text (writing and
// reading, every reading edge case), its locale-independent number
// conversions and the store's plain operations.
#include "vemo/framework/AlgoSettings.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"

#include "support/SettingsTextExpectations.h"

namespace Vemo {
namespace {

// Settings need nothing from their definition here except its name.
struct PlainDef {
    static std::string description() { return "PlainTestAlgo"; }
};
using PlainSettings = AlgoSettings<PlainDef>;

// Records the keys the base hands on, in order, and may refuse one.
struct RecordingSettings : AlgoSettings<PlainDef> {
    using AlgoSettings::AlgoSettings;
    // Throws before recording, so a refused key does not appear in the list.
    void deserializeKeyValue(const std::string& key, const std::string& value) override
    {
        if (key == "Refused")
            throw std::invalid_argument("refused");
        received.emplace_back(key, value);
    }
    std::vector<std::pair<std::string, std::string>> received;
};

using settings_text::keyLine;

// Builds the whole expected text of plain settings. The final true marks the last key line, which
// carries no comma; key lines are indented by six tabs and the closing brace by five.
std::string baseText(const std::string& enabled, const std::string& priority, const std::string& linear,
                     const std::string& angular)
{
    return "{\n" + keyLine("Enabled", enabled) + keyLine("PriorityValue", priority) +
           keyLine("LinearTolerance", linear) + keyLine("AngularTolerance", angular, true) + "\t\t\t\t\t}\n";
}

bool sameDouble(double a, double b)
{
    // Any NaN matches any other, whatever its sign or payload. All other values are compared bit
    // by bit, which tells -0.0 from 0.0, where == would call them equal.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(AlgoSettingsTest, ConstructorsGiveTheDefaultsAndTheValues)
{
    const PlainSettings byDefault;
    const PlainSettings on{TurnOn{}};
    const PlainSettings off{TurnOff{}};
    const PlainSettings narrow(-5, 0.5, 0.25);
    // 2^40 does not fit into 32 bits, so a priority narrowed on the way would show. In the row
    // before, -5 must stay -5 and not turn into 4294967295 - 4, which is what widening without the
    // sign would give.
    const PlainSettings wide(std::int64_t{1} << 40, 2.0, 3.0);
    struct Case {
        const char* name;
        // A reference to one of the objects above, so that one table covers all constructors;
        // those objects must outlive the table.
        const IAlgoSettings& settings;
        bool enabled;
        std::int64_t priority;
        double linear;
        double angular;
    };
    const Case cases[] = {
        {"default", byDefault, true, 1, 1e-6, 1e-4},
        {"TurnOn", on, true, 1, 1e-6, 1e-4},
        {"TurnOff", off, false, 1, 1e-6, 1e-4},
        {"32-bit priority, sign extended", narrow, true, -5, 0.5, 0.25},
        {"64-bit priority", wide, true, std::int64_t{1} << 40, 2.0, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.settings.isEnabled(), c.enabled);
        EXPECT_EQ(c.settings.priorityValue(), c.priority);
        // Exact comparison is right here, because the tolerances are stored and handed back
        // without any arithmetic.
        EXPECT_EQ(c.settings.linearTolerance(), c.linear);
        EXPECT_EQ(c.settings.angularTolerance(), c.angular);
        EXPECT_EQ(c.settings.algoDefDescription(), "PlainTestAlgo");
    }
}

TEST(AlgoSettingsTest, EnableDisableAndCopy)
{
    PlainSettings settings(7, 0.5, 0.25);
    settings.disable();
    EXPECT_FALSE(settings.isEnabled());
    PlainSettings copy(settings);
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.priorityValue(), 7);
    settings.enable();
    EXPECT_TRUE(settings.isEnabled());
    // The copy is still disabled at this point, so the assignment has to carry the enabled state
    // over as well.
    copy = settings;
    EXPECT_TRUE(copy.isEnabled());
    EXPECT_EQ(copy.linearTolerance(), 0.5);
    EXPECT_EQ(copy.angularTolerance(), 0.25);
}

TEST(AlgoSettingsTextTest, TurnOnGivesTheSixLineText)
{
    PlainSettings settings{TurnOn{}};
    EXPECT_EQ(settings.serialize(), "{\n"
                                    "\t\t\t\t\t\t\"Enabled\": \"1\",\n"
                                    "\t\t\t\t\t\t\"PriorityValue\": \"1\",\n"
                                    "\t\t\t\t\t\t\"LinearTolerance\": \"0.000001\",\n"
                                    "\t\t\t\t\t\t\"AngularTolerance\": \"0.000100\"\n"
                                    "\t\t\t\t\t}\n");
}

TEST(AlgoSettingsTextTest, WritesTheFieldsAsTheTextFormSays)
{
    struct Case {
        bool enabled;
        std::int64_t priority;
        double linear;
        double angular;
        std::string expected;
    };
    // Tolerances keep six decimals. 4e-7 is less than half of 0.000001 and is written as 0.000000,
    // so a tolerance that small is lost in the text. The extreme priorities show that the full
    // 64-bit range is written with its sign.
    const Case cases[] = {
        {false, 1, 1e-6, 1e-4, baseText("0", "1", "0.000001", "0.000100")},
        {true, -5, 5475.0, 0.0, baseText("1", "-5", "5475.000000", "0.000000")},
        {true, std::numeric_limits<std::int64_t>::min(), 4e-7, 1.25,
         baseText("1", "-9223372036854775808", "0.000000", "1.250000")},
        {true, std::numeric_limits<std::int64_t>::max(), -2.5, 1e-3,
         baseText("1", "9223372036854775807", "-2.500000", "0.001000")},
    };
    for (const auto& c : cases) {
        // This constructor takes no enabled flag and gives enabled settings, so the disabled case
        // needs the extra call.
        PlainSettings settings(c.priority, c.linear, c.angular);
        if (!c.enabled)
            settings.disable();
        EXPECT_EQ(settings.serialize(), c.expected);
    }
}

TEST(AlgoSettingsTextTest, AddKeyValueWritesOneKeyLine)
{
    // Starting with a non-empty string shows that the line is appended. The comma inside the value
    // is written as it stands, although the reader cuts a value at a comma.
    std::string text = "x";
    IAlgoSettings::addKeyValue("Key", "a,b", text);
    EXPECT_EQ(text, "x\t\t\t\t\t\t\"Key\": \"a,b\",\n");
}

// The "%f" text of the C library (the process runs in the "C" locale) is the
// reference for the tolerance text.
TEST(AlgoSettingsTextTest, TolerancesAreWrittenAsPercentF)
{
    // Covers signed zeros, values next to the rounding limit of the sixth decimal, the extremes of
    // the type and the non-finite values. 5e-7 and 2.5e-6 have no exact binary form, so their last
    // digit depends on the stored value and is left to the reference.
    const double values[] = {0.0,
                             -0.0,
                             1e-6,
                             1e-4,
                             5e-7,
                             4.9999e-7,
                             2.5e-6,
                             0.1234565,
                             5475.0,
                             -1.5e-3,
                             1e300,
                             -1e-300,
                             123456789.123456789,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        // The longest text comes from the largest double: 309 digits before the point, then the
        // point and six decimals, with one more place each for a sign and the terminator. That
        // makes 318 characters.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        EXPECT_EQ(SettingsText::fromDouble(value), expected) << value;
    }
}

TEST(AlgoSettingsTextTest, ReadsBackWhatItWrites)
{
    struct Case {
        bool enabled;
        std::int64_t priority;
        double linear;
        double angular;
    };
    // Every tolerance here has at most six decimals, so the text holds it completely and reading
    // gives back the same double.
    const Case cases[] = {
        {true, 1, 1e-6, 1e-4},
        {false, -5, 5475.0, 0.0},
        {true, std::numeric_limits<std::int64_t>::min(), 0.123456, 2.5},
        {false, std::numeric_limits<std::int64_t>::max(), -3.0, 100.000001},
    };
    for (const auto& c : cases) {
        PlainSettings written(c.priority, c.linear, c.angular);
        if (!c.enabled)
            written.disable();
        // Starts with values that differ from every case, and below with the opposite enabled
        // state, so each field that matches in the end must have come from the text.
        PlainSettings read(99, 9.0, 9.0);
        if (c.enabled)
            read.disable();
        read.deserialize(written.serialize());
        EXPECT_EQ(read.isEnabled(), c.enabled);
        EXPECT_EQ(read.priorityValue(), c.priority);
        EXPECT_EQ(read.linearTolerance(), c.linear);
        EXPECT_EQ(read.angularTolerance(), c.angular);
    }
}

// One key line read into TurnOn settings (or into settings with priority 9
// for the priority cases), with the field it changes.
TEST(AlgoSettingsTextTest, ReadsValuesAsTheStandardConversions)
{
    struct Case {
        const char* key;
        const char* value;
        bool enabled;
        std::int64_t priority;
        double linear;
        double angular;
    };
    // Enabled is true only for the number 1, so 2 and -1 read as false. A priority is read as an
    // unsigned 64-bit number and then taken as signed: 18446744073709551615 is 2^64 - 1 and
    // becomes -1, and with a minus sign it wraps round to 1. Reading stops at the first character
    // that does not fit, so 12abc gives 12 and 0x10 gives 0, while tolerances do accept
    // hexadecimal.
    const Case cases[] = {
        {"Enabled", "0", false, 1, 1e-6, 1e-4},
        {"Enabled", "2", false, 1, 1e-6, 1e-4},
        {"Enabled", "-1", false, 1, 1e-6, 1e-4},
        {"Enabled", " 1", true, 1, 1e-6, 1e-4},
        {"Enabled", "1abc", true, 1, 1e-6, 1e-4},
        {"Enabled", "01", true, 1, 1e-6, 1e-4},
        {"PriorityValue", "1.5", true, 1, 1e-6, 1e-4},
        {"PriorityValue", "12abc", true, 12, 1e-6, 1e-4},
        {"PriorityValue", " \t42", true, 42, 1e-6, 1e-4},
        {"PriorityValue", "+3", true, 3, 1e-6, 1e-4},
        {"PriorityValue", "-5", true, -5, 1e-6, 1e-4},
        {"PriorityValue", "18446744073709551615", true, -1, 1e-6, 1e-4},
        {"PriorityValue", "-18446744073709551615", true, 1, 1e-6, 1e-4},
        {"PriorityValue", "0x10", true, 0, 1e-6, 1e-4},
        {"LinearTolerance", "1e-9", true, 1, 1e-9, 1e-4},
        {"LinearTolerance", "0.000000", true, 1, 0.0, 1e-4},
        {"LinearTolerance", " .5x", true, 1, 0.5, 1e-4},
        {"LinearTolerance", "2.5E+2", true, 1, 250.0, 1e-4},
        {"LinearTolerance", "0x1.8p1", true, 1, 3.0, 1e-4},
        {"AngularTolerance", "-0.25", true, 1, 1e-6, -0.25},
        {"AngularTolerance", "7.", true, 1, 1e-6, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        PlainSettings settings{TurnOn{}};
        // A text with a single key: the fields it does not name must keep their TurnOn values,
        // which is why each row lists all four.
        settings.deserialize("{\n" + keyLine(c.key, c.value, true) + "}\n");
        EXPECT_EQ(settings.isEnabled(), c.enabled);
        EXPECT_EQ(settings.priorityValue(), c.priority);
        EXPECT_EQ(settings.linearTolerance(), c.linear);
        EXPECT_EQ(settings.angularTolerance(), c.angular);
    }
}

TEST(AlgoSettingsTextTest, BadNumbersThrowAndChangeNothing)
{
    enum class Error { InvalidArgument, OutOfRange };
    struct Case {
        const char* name;
        std::string text;
        Error error;
        const char* message;
    };
    // The message names the conversion that failed: stoi for Enabled, stoull for the priority and
    // stod for the tolerances. A value counts only between two quotes: "1,5" is cut at the comma
    // and loses its closing quote, so not even the 1 is read.
    const Case cases[] = {
        {"not a number", keyLine("Enabled", "yes"), Error::InvalidArgument, "invalid stoi argument"},
        {"empty value", keyLine("PriorityValue", ""), Error::InvalidArgument, "invalid stoull argument"},
        {"value cut at its comma", "\t\"PriorityValue\": \"1,5\"\n", Error::InvalidArgument, "invalid stoull argument"},
        {"quote only before the value", "\"PriorityValue\": \"8\n", Error::InvalidArgument, "invalid stoull argument"},
        {"value without quotes", "\"LinearTolerance\": 0.5\n", Error::InvalidArgument, "invalid stod argument"},
        {"sign without number", keyLine("AngularTolerance", "-"), Error::InvalidArgument, "invalid stod argument"},
        {"two signs", keyLine("AngularTolerance", "--1"), Error::InvalidArgument, "invalid stod argument"},
        {"enabled too large", keyLine("Enabled", "2147483648"), Error::OutOfRange, "stoi argument out of range"},
        {"priority too large", keyLine("PriorityValue", "18446744073709551616"), Error::OutOfRange,
         "stoull argument out of range"},
        {"tolerance overflows", keyLine("LinearTolerance", "1e400"), Error::OutOfRange, "stod argument out of range"},
        {"tolerance underflows", keyLine("LinearTolerance", "1e-400"), Error::OutOfRange, "stod argument out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Good values come first, so a half-applied text would show.
        const std::string text =
            "{\n" + keyLine("PriorityValue", "7") + keyLine("Enabled", "0") + c.text + keyLine("Own", "1") + "}\n";
        // The starting values differ from the good ones in the text: priority 3 against 7, and
        // enabled against 0. The recorder also shows whether the class's own key was handed on
        // despite the bad line.
        RecordingSettings settings(3, 0.5, 0.25);
        try {
            settings.deserialize(text);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            // The two exception types are siblings, so the order of the handlers does not matter.
            // Comparing the expected kind catches the case where the wrong one of the two is
            // thrown.
            EXPECT_EQ(c.error, Error::InvalidArgument);
            EXPECT_STREQ(e.what(), c.message);
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(c.error, Error::OutOfRange);
            EXPECT_STREQ(e.what(), c.message);
        }
        // Runs after either handler, as the object must be unchanged whatever the kind of failure.
        EXPECT_TRUE(settings.isEnabled());
        EXPECT_EQ(settings.priorityValue(), 3);
        EXPECT_EQ(settings.linearTolerance(), 0.5);
        EXPECT_EQ(settings.angularTolerance(), 0.25);
        EXPECT_TRUE(settings.received.empty());
    }
}

TEST(AlgoSettingsTextTest, AFailingOwnKeyLeavesTheBaseFields)
{
    RecordingSettings settings(3, 0.5, 0.25);
    // The priority comes first and is a good number, yet it must not take effect when the class
    // refuses a later key. An override may therefore throw without leaving the base fields half
    // updated.
    const std::string text = "{\n" + keyLine("PriorityValue", "7") + keyLine("Refused", "1", true) + "}\n";
    EXPECT_THROW(settings.deserialize(text), std::invalid_argument);
    EXPECT_EQ(settings.priorityValue(), 3);
}

TEST(AlgoSettingsTextTest, LineStructureEdgeCases)
{
    struct Case {
        const char* name;
        std::string text;
        std::int64_t priority;
        bool enabled;
    };
    // A closing brace ends the reading wherever it stands, even at the end of a key line, and that
    // line is then not read either; the opening brace is not required. A line without a colon, or
    // with nothing on one side of it, is skipped. That differs from a quoted empty value, which is
    // converted and throws for a numeric key.
    const Case cases[] = {
        {"empty text", "", 3, true},
        {"only the braces", "{\n\t\t\t\t\t}\n", 3, true},
        {"key line after the closing brace", "{\n}\n" + keyLine("PriorityValue", "8"), 3, true},
        {"closing brace inside a key line", "{\n\"PriorityValue\": \"8\" }\n", 3, true},
        {"no closing brace: read to the end", "{\n" + keyLine("PriorityValue", "8", true), 8, true},
        {"last line without line feed", "\"PriorityValue\": \"8\"", 8, true},
        {"carriage return stays in the line", "{\r\n\"PriorityValue\": \"8\"\r\n}\r\n", 8, true},
        {"no colon", "{\n\"PriorityValue\" \"8\"\n}\n", 3, true},
        {"empty value part", "\"PriorityValue\":\n", 3, true},
        {"empty key part", ":\"8\"\n", 3, true},
        {"keys in any order, last one wins",
         keyLine("Enabled", "0") + keyLine("PriorityValue", "8") + keyLine("PriorityValue", "9"), 9, false},
        {"key compared exactly", keyLine("priorityvalue", "8") + keyLine("PriorityValue ", "8"), 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Priority 3 is what a row expects when its key line must be ignored; the texts themselves
        // use 8 and 9.
        PlainSettings settings(3, 0.5, 0.25);
        settings.deserialize(c.text);
        EXPECT_EQ(settings.priorityValue(), c.priority);
        EXPECT_EQ(settings.isEnabled(), c.enabled);
        EXPECT_EQ(settings.linearTolerance(), 0.5);
    }
}

TEST(AlgoSettingsTextTest, OtherKeysGoToTheClassInTextOrder)
{
    RecordingSettings settings{TurnOn{}};
    settings.deserialize("{\n" + keyLine("Enabled", "1") + keyLine("Extra", "x y") + "Unquoted: \"v\",\n" +
                         keyLine("Second", "") + keyLine("PriorityValue", "2", true) + "}\n");
    // The base's own keys are missing here even though they stand among the others. A key without
    // quotes arrives as an empty key with its value intact, and an empty quoted value is handed on
    // as an empty string.
    const std::vector<std::pair<std::string, std::string>> expected = {{"Extra", "x y"}, {"", "v"}, {"Second", ""}};
    EXPECT_EQ(settings.received, expected);
    EXPECT_EQ(settings.priorityValue(), 2);
}

// The standard conversions, run in the "C" locale, are the reference.
template <class Result>
struct ConversionOutcome {
    enum Kind { Value, InvalidArgument, OutOfRange } kind = Value;
    // Stays zero when the conversion throws, so comparing the values of two failed outcomes adds
    // nothing to comparing their kinds.
    Result value{};
};

// Turns a conversion into a comparable result. Only the two exceptions that the standard
// conversions throw are caught; anything else escapes and fails the test.
template <class Result, class Function>
ConversionOutcome<Result> outcome(Function function, const std::string& text)
{
    ConversionOutcome<Result> result;
    try {
        result.value = static_cast<Result>(function(text));
    } catch (const std::invalid_argument&) {
        result.kind = ConversionOutcome<Result>::InvalidArgument;
    } catch (const std::out_of_range&) {
        result.kind = ConversionOutcome<Result>::OutOfRange;
    }
    return result;
}

// Each text goes through all four conversions, not just the one it looks made for: "1e5" also
// checks that the integer conversions stop at the e and give 1.
void expectSameAsStandard(const std::string& text)
{
    SCOPED_TRACE("text: \"" + text + "\"");
    // A lambda is needed because std::stoi is overloaded, so its bare name could not be deduced as
    // a template argument.
    const auto stoiRef = outcome<int>([](const std::string& t) { return std::stoi(t); }, text);
    const auto stoiOurs = outcome<int>(SettingsText::toInt, text);
    EXPECT_EQ(stoiOurs.kind, stoiRef.kind);
    EXPECT_EQ(stoiOurs.value, stoiRef.value);

    const auto stoullRef = outcome<std::uint64_t>([](const std::string& t) { return std::stoull(t); }, text);
    const auto stoullOurs = outcome<std::uint64_t>(SettingsText::toUInt64, text);
    EXPECT_EQ(stoullOurs.kind, stoullRef.kind);
    EXPECT_EQ(stoullOurs.value, stoullRef.value);

    const auto stollRef = outcome<std::int64_t>([](const std::string& t) { return std::stoll(t); }, text);
    const auto stollOurs = outcome<std::int64_t>(SettingsText::toInt64, text);
    EXPECT_EQ(stollOurs.kind, stollRef.kind);
    EXPECT_EQ(stollOurs.value, stollRef.value);

    const auto stodRef = outcome<double>([](const std::string& t) { return std::stod(t); }, text);
    const auto stodOurs = outcome<double>(SettingsText::toDouble, text);
    EXPECT_EQ(stodOurs.kind, stodRef.kind);
    // Compared with sameDouble because == would reject two NaNs and would accept a zero of the
    // wrong sign.
    EXPECT_TRUE(sameDouble(stodOurs.value, stodRef.value)) << stodOurs.value << " vs " << stodRef.value;
}

TEST(SettingsTextConversionTest, MatchesTheStandardConversionsOnEdgeCases)
{
    // Many entries sit on either side of a limit. 0x1.fffffffffffff8p1023 lies halfway between the
    // largest double and 2^1024, and the tie rounds up, out of range. 0x1p-1075 is half the
    // smallest subnormal 2^-1074 and rounds to zero, while 0x1.0000000000001p-1075 is just above
    // that half and rounds up to it.
    const char* const texts[] = {
        "",
        " ",
        "+",
        "-",
        "+-1",
        "-+1",
        " \t\n\v\f\r7",
        "7 ",
        "0",
        "-0",
        "+0",
        "007",
        "12abc",
        "abc",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "-18446744073709551615",
        "-18446744073709551616",
        "99999999999999999999999999",
        "1.5",
        "-1.5",
        ".5",
        "5.",
        ".",
        "-.",
        ".e1",
        "1e",
        "1e+",
        "1e-",
        "1e5",
        "1E-5",
        "1e+308",
        "1e309",
        "-1e309",
        "1e-320",
        "1e-400",
        "-1e-400",
        "0e-999",
        "0.0e999",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "2.2250738585072014e-308",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "2.22507385850720135e-308",
        "2.225073858507201383e-308",
        "4.9406564584124654e-324",
        "3e-324",
        "2.5e-324",
        "2.4703282292062328e-324",
        "2.4703282292062327e-324",
        "2e-324",
        "inf",
        "-inf",
        "INF",
        "infinity",
        "Infinit",
        "nan",
        "-nan",
        "NAN(123)",
        "nan(",
        "nanx",
        "in",
        "0x",
        "0x.",
        "0x.8",
        "0x1p",
        "0x1p+",
        "0x1P3",
        "-0x1.8p1",
        "0xg",
        "0X1.fffffffffffffp1023",
        "0x1.fffffffffffff8p1023",
        "0x1p-1074",
        "0x1.8p-1074",
        "0x1p-1075",
        "0x1.0000000000001p-1075",
        "0x1p-1076",
        "0x1.fffffffffffffcp-1023",
        "0x1.fffffffffffffbp-1023",
        "0x1.ffffffffffffffp-1023",
        "0x1.8p-1070",
        "0x123456789abcdef0123p-1100",
        "0x0.0000000000001p-1022",
        "0x1p99999999999",
        "0x1p-99999999999",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
        "123456789012345678901234567890e-340"};
    for (const char* text : texts)
        expectSameAsStandard(text);
}

TEST(SettingsTextConversionTest, ExactSmallestSubnormalIsNotOutOfRange)
{
    // The exact decimal expansion of 2^-1074 reads without a range error.
    char exact[1200];
    // 2^-1074 has 751 significant digits, so 1100 decimals print it completely and end in zeros.
    // With the leading digit, the point and the exponent the text is 1107 characters long and fits
    // the buffer.
    std::snprintf(exact, sizeof exact, "%.1100e", std::numeric_limits<double>::denorm_min());
    expectSameAsStandard(exact);
    EXPECT_EQ(SettingsText::toDouble(exact), std::numeric_limits<double>::denorm_min());
}

TEST(SettingsTextConversionTest, MatchesTheStandardConversionsOnGeneratedTexts)
{
    // Holds only characters that occur in numbers, hexadecimal forms, infinities and NaNs or next
    // to them, so many texts begin like a number and then break off.
    const std::string alphabet = " \t+-0123456789.eExXpPafinINFNa(9";
    // A fixed seed, so that a failing text comes up again in the next run with the same standard
    // library.
    std::mt19937 random(20240611);
    // Length 0 is included, so the empty text occurs too.
    std::uniform_int_distribution<std::size_t> length(0, 14);
    // The upper bound belongs to the range, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        expectSameAsStandard(text);
    }
}

TEST(SettingsTextConversionTest, MatchesTheStandardConversionsOnGeneratedNumbers)
{
    std::mt19937_64 random(77);
    // Reaches past both ends of the double range, roughly 4.9e-324 to 1.8e308, so overflow,
    // underflow and subnormal results all come up.
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::uniform_int_distribution<int> digits(1, 25);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 4000; ++i) {
        std::string text = (i % 3 == 0) ? "-" : "";
        // n counts down, so the point goes in front of the last digit: three digits 1, 2 and 3
        // give "12.3". A single digit gets no point.
        for (int n = digits(random); n > 0; --n) {
            text += static_cast<char>('0' + digit(random));
            if (n == 2)
                text += '.';
        }
        text += "e" + std::to_string(exponent(random));
        expectSameAsStandard(text);
    }
}

// Under a locale whose decimal separator is a comma, the text is unchanged.
TEST(SettingsTextLocaleTest, IgnoresTheProcessLocale)
{
    // The names of installed locales differ between systems, so several spellings are tried and
    // the first that works is used.
    const char* const candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"};
    // A null name only asks for the current locale. The answer is copied into a string because a
    // later setlocale call may overwrite it.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    const std::locale previousCpp;
    const char* found = nullptr;
    for (const char* name : candidates) {
        // A successful call already switches the C locale. A failed one changes nothing, so the
        // skip below has nothing to put back.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Switches the C++ side too, so a conversion through streams would be affected just like one
    // through the C library.
    std::locale::global(std::locale(found));
    char check[32];
    // Records what the C library really prints under this locale; without a comma here the test
    // would prove nothing.
    std::snprintf(check, sizeof check, "%.1f", 0.5);

    PlainSettings written(-5, 0.5, 1e-4);
    const std::string text = written.serialize();
    PlainSettings read{TurnOff{}};
    read.deserialize(text);
    const double parsed = SettingsText::toDouble("2.75");

    // All results are held in locals by now. Restoring before the checks keeps their messages and
    // the tests that follow out of the foreign locale.
    std::locale::global(previousCpp);
    // Comes second because setting a named global C++ locale also sets the C locale, which would
    // replace the one restored here.
    std::setlocale(LC_ALL, previousC.c_str());

    EXPECT_STREQ(check, "0,5") << "the locale does not use a decimal comma";
    EXPECT_EQ(text, baseText("1", "-5", "0.500000", "0.000100"));
    EXPECT_EQ(read.linearTolerance(), 0.5);
    EXPECT_EQ(read.priorityValue(), -5);
    EXPECT_EQ(parsed, 2.75);
}

// A test definition for the store's look-ups by definition name.
class StoreLookupDef : public AutoDimensionAlgorithmDefBase<StoreLookupDef, PlainSettings> {
public:
    static constexpr std::uint32_t kAlgoNum = 150;
    // The same name as PlainDef gives, so a look-up with this definition finds PlainSettings
    // objects.
    static std::string description() { return "PlainTestAlgo"; }
    using AutoDimensionAlgorithmDefBase::AutoDimensionAlgorithmDefBase;
    std::unique_ptr<IAutoDimensionAlgorithm> createAlgorithm(AutoDimensionViewChainInfo&, DimensionRecipe&,
                                                             std::shared_ptr<IAlgoSettings>) override
    {
        return nullptr;
    }
};

TEST(AlgoSettingStoreTest, FilesSettingsUnderTheirNameAndSharesThem)
{
    AlgoSettingStore store;
    const std::unique_ptr<IAutoDimensionAlgorithmDef> def =
        std::make_unique<StoreLookupDef>(AlgorithmType::DimensionGenerator);
    // A name without an entry gives null, not an exception.
    EXPECT_EQ(store.getAlgoSetting(def), nullptr);

    auto first = std::make_shared<PlainSettings>(TurnOn{});
    store.setAlgoSetting(first);
    // The very same object comes back: filing shares it, whereas copying a whole store clones its
    // entries.
    EXPECT_EQ(store.getAlgoSetting(def), first);

    auto second = std::make_shared<PlainSettings>(TurnOff{});
    store.setAlgoSetting(second);
    EXPECT_EQ(store.getAlgoSetting(def), second);
    EXPECT_EQ(store.algoSettingsMap().size(), 1U);
    // The store let go of the replaced object, so the local pointer is its last owner.
    EXPECT_EQ(first.use_count(), 1);

    // The two null cases differ: looking up without a definition finds nothing, while filing null
    // throws, as there is no object to give a name.
    EXPECT_EQ(store.getAlgoSetting(nullptr), nullptr);
    EXPECT_THROW(store.setAlgoSetting(nullptr), std::invalid_argument);
}

TEST(AlgoSettingStoreTest, MovingLeavesTheSourceEmpty)
{
    AlgoSettingStore store;
    auto settings = std::make_shared<PlainSettings>(TurnOn{});
    store.setAlgoSetting(settings);

    AlgoSettingStore moved(std::move(store));
    // The library leaves the state of many moved-from objects open; here an empty source is part
    // of the store's contract.
    EXPECT_TRUE(store.algoSettingsMap().empty());
    ASSERT_EQ(moved.algoSettingsMap().count("PlainTestAlgo"), 1U);
    // A move hands over the same object and makes no clone.
    EXPECT_EQ(moved.algoSettingsMap().at("PlainTestAlgo"), settings);

    AlgoSettingStore target;
    target = std::move(moved);
    EXPECT_TRUE(moved.algoSettingsMap().empty());
    EXPECT_EQ(target.algoSettingsMap().at("PlainTestAlgo"), settings);
}

TEST(AlgoSettingStoreTest, AssigningAStoreToItselfChangesNothing)
{
    AlgoSettingStore store;
    auto settings = std::make_shared<PlainSettings>(TurnOn{});
    store.setAlgoSetting(settings);
    // Going through a reference avoids the warning some compilers give for a plain
    // self-assignment.
    AlgoSettingStore& self = store;
    store = self;
    ASSERT_EQ(store.algoSettingsMap().size(), 1U);
    // A converting copy would put a clone in this place or drop the entry, so the same pointer
    // shows that no conversion ran.
    EXPECT_EQ(store.algoSettingsMap().at("PlainTestAlgo"), settings);
}

}  // namespace
}  // namespace Vemo
