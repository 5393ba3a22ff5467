// Settings base, the settings text (writing, reading, its number conversions)
// and the settings store with its converting copy.
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/FrameworkMessagesInternal.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"

namespace Vemo {

namespace {

constexpr const char* kEnabledKey = "Enabled";
constexpr const char* kPriorityValueKey = "PriorityValue";
constexpr const char* kLinearToleranceKey = "LinearTolerance";
constexpr const char* kAngularToleranceKey = "AngularTolerance";

constexpr const char* kKeyLineIndent = "\t\t\t\t\t\t";
constexpr const char* kClosingLine = "\t\t\t\t\t}\n";

constexpr const char* kInvalidStoi = "invalid stoi argument";
constexpr const char* kRangeStoi = "stoi argument out of range";
constexpr const char* kInvalidStoull = "invalid stoull argument";
constexpr const char* kRangeStoull = "stoull argument out of range";
constexpr const char* kInvalidStoll = "invalid stoll argument";
constexpr const char* kRangeStoll = "stoll argument out of range";
constexpr const char* kInvalidStod = "invalid stod argument";
constexpr const char* kRangeStod = "stod argument out of range";


constexpr std::int64_t kDefaultPriority = 1;
constexpr double kDefaultLinearTolerance = 1e-6;
constexpr double kDefaultAngularTolerance = 1e-4;

// White space as the "C" locale's isspace sees it.
bool isCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The decimal integer at the start of a text as the strto* functions take it:
// leading white space, an optional sign, then at least one digit. The
// magnitude saturates; `overflow` tells that it exceeded 2^64 - 1.
struct ParsedInteger {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
};

std::optional<ParsedInteger> parseInteger(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && isCSpace(text[pos])) ++pos;
    ParsedInteger result;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        result.negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || !isDecimalDigit(text[pos])) {
        return std::nullopt;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (; pos < text.size() && isDecimalDigit(text[pos]); ++pos) {
        const auto digit = static_cast<std::uint64_t>(text[pos] - '0');
        if (result.magnitude > (kMax - digit) / 10) {
            result.overflow = true;
        } else {
            result.magnitude = result.magnitude * 10 + digit;
        }
    }
    return result;
}

// A signed value of the given magnitude limits, or nothing when it does not fit.
std::optional<std::int64_t> toSigned(const ParsedInteger& parsed, std::uint64_t maxPositive,
                                     std::uint64_t maxNegative) {
    if (parsed.overflow) return std::nullopt;
    if (parsed.negative) {
        if (parsed.magnitude > maxNegative) return std::nullopt;
        if (parsed.magnitude == 0) return 0;
        // -(magnitude - 1) - 1 stays inside the signed range for the minimum too.
        return -static_cast<std::int64_t>(parsed.magnitude - 1) - 1;
    }
    if (parsed.magnitude > maxPositive) return std::nullopt;
    return static_cast<std::int64_t>(parsed.magnitude);
}

// A decimal number reduced to its significant digits: value = 0.digits x
// 10^exponent, no leading or trailing zeros in digits (empty for zero).
struct DecimalValue {
    std::string digits;
    long long exponent = 0;
};

// Reduces the decimal subject sequence [digits][.digits][e[sign]digits]
// (already checked to hold a number) to its significant digits.
DecimalValue reduceDecimal(std::string_view subject) {
    DecimalValue value;
    long long pointPosition = 0;
    bool afterPoint = false;
    std::size_t pos = 0;
    for (; pos < subject.size(); ++pos) {
        const char c = subject[pos];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDecimalDigit(c)) break;
        if (value.digits.empty() && c == '0') {
            // A leading zero: before the point it adds no position, after it it
            // shifts the value one place down.
            if (afterPoint) --pointPosition;
            continue;
        }
        value.digits.push_back(c);
        if (!afterPoint) ++pointPosition;
    }
    long long exponent = 0;
    if (pos < subject.size() && (subject[pos] == 'e' || subject[pos] == 'E')) {
        std::size_t expPos = pos + 1;
        bool negative = false;
        if (expPos < subject.size() && (subject[expPos] == '+' || subject[expPos] == '-')) {
            negative = subject[expPos] == '-';
            ++expPos;
        }
        constexpr long long kSaturation = 1000000000000LL;
        for (; expPos < subject.size() && isDecimalDigit(subject[expPos]); ++expPos) {
            if (exponent < kSaturation) exponent = exponent * 10 + (subject[expPos] - '0');
        }
        if (negative) exponent = -exponent;
    }
    while (!value.digits.empty() && value.digits.back() == '0') value.digits.pop_back();
    value.exponent = value.digits.empty() ? 0 : pointPosition + exponent;
    return value;
}

// Orders two non-negative reduced decimals.
int compareDecimal(const DecimalValue& a, const DecimalValue& b) {
    if (a.digits.empty() || b.digits.empty()) {
        return a.digits.empty() == b.digits.empty() ? 0 : (a.digits.empty() ? -1 : 1);
    }
    if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
    const int order = a.digits.compare(b.digits);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The exact decimal value of a finite non-negative double.
DecimalValue exactDecimal(double value) {
    // 800 significant digits hold the exact expansion of every double.
    char buffer[900];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 800);
    return reduceDecimal(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

// The smallest magnitude that is not tiny: values below it, rounded to 53
// bits with an unbounded exponent, fall below the smallest normal double
// 2^-1022. It is 2^-1022 - 2^-1076 = (2^54 - 1) x 5^1076 x 10^-1076.
const DecimalValue& tininessThreshold() {
    static const DecimalValue threshold = [] {
        constexpr std::uint32_t kBase = 1000000000;  // limbs of nine decimal digits
        std::vector<std::uint32_t> limbs;            // least significant first
        for (std::uint64_t v = (std::uint64_t{1} << 54) - 1; v != 0; v /= kBase) {
            limbs.push_back(static_cast<std::uint32_t>(v % kBase));
        }
        for (int i = 0; i < 1076; ++i) {
            std::uint64_t carry = 0;
            for (auto& limb : limbs) {
                const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
                limb = static_cast<std::uint32_t>(product % kBase);
                carry = product / kBase;
            }
            if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
        }
        std::string digits = std::to_string(limbs.back());
        for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
            const std::string limb = std::to_string(*it);
            digits.append(9 - limb.size(), '0');
            digits += limb;
        }
        DecimalValue value;
        value.exponent = static_cast<long long>(digits.size()) - 1076;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        value.digits = std::move(digits);
        return value;
    }();
    return threshold;
}

// Reads the hexadecimal float after "0x" (at least one hex digit present),
// rounding to nearest even as strtod does. `outOfRange` is set on overflow
// and when a tiny result is inexact.
double readHexFloat(std::string_view text, bool& outOfRange) {
    std::uint64_t mantissa = 0;
    long long exponent2 = 0;
    bool sticky = false;
    bool afterPoint = false;
    constexpr std::uint64_t kFull = std::uint64_t{1} << 60;
    std::size_t pos = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        const int digit = hexDigitValue(c);
        if (digit < 0) break;
        if (mantissa < kFull) {
            mantissa = mantissa * 16 + static_cast<std::uint64_t>(digit);
            if (afterPoint) exponent2 -= 4;
        } else {
            if (digit != 0) sticky = true;
            if (!afterPoint) exponent2 += 4;
        }
    }
    if (pos < text.size() && (text[pos] == 'p' || text[pos] == 'P')) {
        std::size_t expPos = pos + 1;
        bool negative = false;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
            negative = text[expPos] == '-';
            ++expPos;
        }
        if (expPos < text.size() && isDecimalDigit(text[expPos])) {
            long long binaryExponent = 0;
            constexpr long long kSaturation = 1000000000LL;
            for (; expPos < text.size() && isDecimalDigit(text[expPos]); ++expPos) {
                if (binaryExponent < kSaturation) {
                    binaryExponent = binaryExponent * 10 + (text[expPos] - '0');
                }
            }
            exponent2 += negative ? -binaryExponent : binaryExponent;
        }
    }
    outOfRange = false;
    if (mantissa == 0) return 0.0;

    int msb = 63;
    while (((mantissa >> msb) & 1U) == 0) --msb;
    const long long leadingExponent = exponent2 + msb;  // value in [2^lead, 2^(lead+1))
    if (leadingExponent > 1023) {
        outOfRange = true;
        return HUGE_VAL;
    }

    // Rounds mantissa x 2^exponent2 to a multiple of 2^quantum.
    struct Rounded {
        std::uint64_t kept;
        bool inexact;
    };
    const auto roundTo = [&](long long quantum) {
        const long long shift = quantum - exponent2;
        if (shift <= 0) return Rounded{mantissa << -shift, sticky};
        bool half = false;
        bool rest = sticky;
        std::uint64_t kept = 0;
        if (shift > 64) {
            rest = true;
        } else if (shift == 64) {
            half = (mantissa >> 63) != 0;
            rest = rest || (mantissa & ((std::uint64_t{1} << 63) - 1)) != 0;
        } else {
            kept = mantissa >> shift;
            half = ((mantissa >> (shift - 1)) & 1U) != 0;
            rest = rest || (mantissa & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
        }
        if (half && (rest || (kept & 1U) != 0)) ++kept;
        return Rounded{kept, half || rest};
    };

    // Tininess after rounding: round to 53 bits with an unbounded exponent.
    const Rounded unbounded = roundTo(leadingExponent - 52);
    const long long roundedLeading = leadingExponent + (unbounded.kept == (std::uint64_t{1} << 53) ? 1 : 0);
    const bool tiny = roundedLeading < -1022;

    const Rounded actual = roundTo(std::max(leadingExponent - 52, -1074LL));
    const double result =
        std::ldexp(static_cast<double>(actual.kept), static_cast<int>(std::max(leadingExponent - 52, -1074LL)));
    if (std::isinf(result) || (tiny && actual.inexact)) outOfRange = true;
    return result;
}

}  // namespace

namespace SettingsText {

int toInt(const std::string& text) {
    const auto parsed = parseInteger(text);
    if (!parsed) throw std::invalid_argument(kInvalidStoi);
    const auto value = toSigned(*parsed, static_cast<std::uint64_t>(std::numeric_limits<int>::max()),
                                static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + 1);
    if (!value) throw std::out_of_range(kRangeStoi);
    return static_cast<int>(*value);
}

std::uint64_t toUInt64(const std::string& text) {
    const auto parsed = parseInteger(text);
    if (!parsed) throw std::invalid_argument(kInvalidStoull);
    if (parsed->overflow) throw std::out_of_range(kRangeStoull);
    // A minus sign negates modulo 2^64, as the standard conversion does.
    return parsed->negative ? std::uint64_t{0} - parsed->magnitude : parsed->magnitude;
}

std::int64_t toInt64(const std::string& text) {
    const auto parsed = parseInteger(text);
    if (!parsed) throw std::invalid_argument(kInvalidStoll);
    const auto value = toSigned(*parsed, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()),
                                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1);
    if (!value) throw std::out_of_range(kRangeStoll);
    return *value;
}

double toDouble(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && isCSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view rest(text.data() + pos, text.size() - pos);
    // One sign only: the number itself starts right after it.
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        throw std::invalid_argument(kInvalidStod);
    }
    const auto sign = [negative](double v) { return negative ? -v : v; };

    // Hexadecimal: "0x" followed by a hex digit, or by a point and a hex digit.
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        const bool digitNext = hexDigitValue(rest[2]) >= 0;
        const bool pointDigitNext = rest[2] == '.' && rest.size() > 3 && hexDigitValue(rest[3]) >= 0;
        if (digitNext || pointDigitNext) {
            bool outOfRange = false;
            const double value = readHexFloat(rest.substr(2), outOfRange);
            if (outOfRange) throw std::out_of_range(kRangeStod);
            return sign(value);
        }
    }

    double value = 0.0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (parsed.ec == std::errc::invalid_argument) throw std::invalid_argument(kInvalidStod);
    if (parsed.ec == std::errc::result_out_of_range) throw std::out_of_range(kRangeStod);

    // The standard conversion reports out of range on overflow and when a tiny
    // result (below 2^-1022 after rounding) is inexact.
    const bool numeric = !rest.empty() && (isDecimalDigit(rest[0]) || rest[0] == '.');
    if (numeric) {
        const DecimalValue input =
            reduceDecimal(rest.substr(0, static_cast<std::size_t>(parsed.ptr - rest.data())));
        const double magnitude = std::fabs(value);
        if (std::isinf(magnitude)) throw std::out_of_range(kRangeStod);
        if (magnitude == 0.0) {
            if (!input.digits.empty()) throw std::out_of_range(kRangeStod);
        } else if (magnitude < DBL_MIN) {
            if (compareDecimal(input, exactDecimal(magnitude)) != 0) {
                throw std::out_of_range(kRangeStod);
            }
        } else if (magnitude == DBL_MIN) {
            if (compareDecimal(input, tininessThreshold()) < 0) throw std::out_of_range(kRangeStod);
        }
    }
    return sign(value);
}

std::string fromInt64(std::int64_t value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string fromDouble(double value) {
    // The largest double has 309 digits before the point.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, written.ptr);
}

}  // namespace SettingsText

IAlgoSettings::IAlgoSettings() : IAlgoSettings(TurnOn{}) {}

IAlgoSettings::IAlgoSettings(TurnOn)
    : mEnabled(true),
      mPriorityValue(kDefaultPriority),
      mLinearTolerance(kDefaultLinearTolerance),
      mAngularTolerance(kDefaultAngularTolerance) {}

IAlgoSettings::IAlgoSettings(TurnOff)
    : mEnabled(false),
      mPriorityValue(kDefaultPriority),
      mLinearTolerance(kDefaultLinearTolerance),
      mAngularTolerance(kDefaultAngularTolerance) {}

IAlgoSettings::IAlgoSettings(std::int64_t priority, double linearTolerance, double angularTolerance)
    : mEnabled(true),
      mPriorityValue(priority),
      mLinearTolerance(linearTolerance),
      mAngularTolerance(angularTolerance) {}

IAlgoSettings::~IAlgoSettings() = default;

void IAlgoSettings::serializeData(std::string&) {}

void IAlgoSettings::deserializeKeyValue(const std::string&, const std::string&) {}

void IAlgoSettings::addKeyValue(const std::string& key, const std::string& value, std::string& text) {
    text += kKeyLineIndent;
    text += '"';
    text += key;
    text += "\": \"";
    text += value;
    text += "\",\n";
}

std::string IAlgoSettings::serialize() {
    std::string text = "{\n";
    addKeyValue(kEnabledKey, mEnabled ? "1" : "0", text);
    addKeyValue(kPriorityValueKey, SettingsText::fromInt64(mPriorityValue), text);
    addKeyValue(kLinearToleranceKey, SettingsText::fromDouble(mLinearTolerance), text);
    addKeyValue(kAngularToleranceKey, SettingsText::fromDouble(mAngularTolerance), text);
    serializeData(text);
    // The last key line loses its comma.
    const auto lastComma = text.rfind(',');
    if (lastComma != std::string::npos) text.erase(lastComma, 1);
    text += kClosingLine;
    return text;
}

namespace {

// The first run of characters between two double quotes, or empty.
std::string quoted(std::string_view part) {
    const auto open = part.find('"');
    if (open == std::string_view::npos) return std::string();
    const auto close = part.find('"', open + 1);
    if (close == std::string_view::npos) return std::string();
    return std::string(part.substr(open + 1, close - open - 1));
}

}  // namespace

void IAlgoSettings::deserialize(const std::string& text) {
    // Base values are converted first and assigned together at the end; the
    // other keys are handed to the class in text order.
    std::optional<bool> enabled;
    std::optional<std::int64_t> priority;
    std::optional<double> linearTolerance;
    std::optional<double> angularTolerance;
    std::vector<std::pair<std::string, std::string>> otherKeys;

    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        auto lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        if (line.find('}') != std::string_view::npos) break;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;  // a key part only
        const std::string_view keyPart = line.substr(0, colon);
        std::string_view valuePart = line.substr(colon + 1);
        const auto comma = valuePart.find(',');
        if (comma != std::string_view::npos) valuePart = valuePart.substr(0, comma);
        if (keyPart.empty() || valuePart.empty()) continue;

        std::string key = quoted(keyPart);
        std::string value = quoted(valuePart);
        if (key == kEnabledKey) {
            enabled = SettingsText::toInt(value) == 1;
        } else if (key == kPriorityValueKey) {
            // The unsigned conversion's bit pattern, so negative priorities read back.
            priority = static_cast<std::int64_t>(SettingsText::toUInt64(value));
        } else if (key == kLinearToleranceKey) {
            linearTolerance = SettingsText::toDouble(value);
        } else if (key == kAngularToleranceKey) {
            angularTolerance = SettingsText::toDouble(value);
        } else {
            otherKeys.emplace_back(std::move(key), std::move(value));
        }
    }

    for (const auto& [key, value] : otherKeys) deserializeKeyValue(key, value);
    if (enabled) mEnabled = *enabled;
    if (priority) mPriorityValue = *priority;
    if (linearTolerance) mLinearTolerance = *linearTolerance;
    if (angularTolerance) mAngularTolerance = *angularTolerance;
}

AlgoSettingStore::AlgoSettingStore(const AlgoSettingStore& other) {
    // Sorted by name so that the conversions run in a defined order.
    std::vector<const SettingsMap::value_type*> entries;
    entries.reserve(other.mSettings.size());
    for (const auto& entry : other.mSettings) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });

    auto& manager = AutoDimensionAlgoManager::getManager();
    for (const auto* entry : entries) {
        IAutoDimensionAlgorithmDef* def = manager.getAlgoDef(entry->first);
        if (def == nullptr) continue;  // no registered definition of that name
        mSettings[entry->first] = def->cloneSettings(entry->second);
    }
}

AlgoSettingStore& AlgoSettingStore::operator=(const AlgoSettingStore& other) {
    if (this != &other) {
        AlgoSettingStore copy(other);
        mSettings.swap(copy.mSettings);
    }
    return *this;
}

AlgoSettingStore::AlgoSettingStore(AlgoSettingStore&& other) noexcept : mSettings(std::move(other.mSettings)) {
    other.mSettings.clear();
}

AlgoSettingStore& AlgoSettingStore::operator=(AlgoSettingStore&& other) noexcept {
    if (this != &other) {
        mSettings = std::move(other.mSettings);
        other.mSettings.clear();
    }
    return *this;
}

std::shared_ptr<IAlgoSettings> AlgoSettingStore::getAlgoSetting(
    const std::unique_ptr<IAutoDimensionAlgorithmDef>& def) const {
    if (!def) return nullptr;
    const auto found = mSettings.find(def->name());
    return found == mSettings.end() ? nullptr : found->second;
}

void AlgoSettingStore::setAlgoSetting(std::shared_ptr<IAlgoSettings> settings) {
    if (!settings) throw std::invalid_argument(kNullSettingsMessage);
    std::string name = settings->algoDefDescription();
    mSettings[std::move(name)] = std::move(settings);
}

}  // namespace Vemo
