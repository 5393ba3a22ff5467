// The settings text form: writing and reading the key lines of IAlgoSettings, and the number
// conversions of their values through the C library under the "C" locale.
#include "vemo/framework/SettingsText.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include "vemo/framework/AlgoSettings.h"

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

// The "C" locale of the calling thread, made on its first conversion and freed when the thread ends,
// so no thread ever frees a locale another thread has switched in.
class ThreadCLocale {
public:
    ThreadCLocale() : mLocale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {}
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;
    ~ThreadCLocale()
    {
        if (mLocale != static_cast<locale_t>(0))
            freelocale(mLocale);
    }

    static locale_t get()
    {
        thread_local const ThreadCLocale threadLocale;
        // newlocale fails only when memory is exhausted.
        if (threadLocale.mLocale == static_cast<locale_t>(0))
            throw std::bad_alloc();
        return threadLocale.mLocale;
    }

private:
    locale_t mLocale;
};

// Switches the calling thread to the "C" locale for one conversion and back to its own locale
// afterwards; errno is left as the caller had it.
class CLocaleScope {
public:
    CLocaleScope() : mSavedErrno(errno), mPrevious(uselocale(ThreadCLocale::get())) { errno = 0; }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;
    ~CLocaleScope()
    {
        if (mPrevious != static_cast<locale_t>(0))
            uselocale(mPrevious);
        errno = mSavedErrno;
    }

    // The conversion since the scope began reported a result out of range.
    static bool outOfRange() { return errno == ERANGE; }

private:
    int mSavedErrno;
    locale_t mPrevious;
};

// The strto* conversion of the text with the checks of the standard conversion built on it: no
// characters taken is an invalid argument, a range error of the C function is out of range.
template <class Result, class Convert>
Result convert(const std::string& text, Convert convertFunction, const char* invalidMessage, const char* rangeMessage)
{
    const CLocaleScope scope;
    const char* const start = text.c_str();
    char* end = nullptr;
    const Result value = convertFunction(start, &end);
    if (end == start)
        throw std::invalid_argument(invalidMessage);
    if (CLocaleScope::outOfRange())
        throw std::out_of_range(rangeMessage);
    return value;
}

}  // namespace

namespace SettingsText {

int toInt(const std::string& text)
{
    const long value = convert<long>(
        text, [](const char* s, char** end) { return std::strtol(s, end, 10); }, kInvalidStoi, kRangeStoi);
    if (value < INT_MIN || value > INT_MAX)
        throw std::out_of_range(kRangeStoi);
    return static_cast<int>(value);
}

std::uint64_t toUInt64(const std::string& text)
{
    static_assert(sizeof(unsigned long long) == sizeof(std::uint64_t), "64-bit unsigned long long");
    return convert<unsigned long long>(
        text, [](const char* s, char** end) { return std::strtoull(s, end, 10); }, kInvalidStoull, kRangeStoull);
}

std::int64_t toInt64(const std::string& text)
{
    static_assert(sizeof(long long) == sizeof(std::int64_t), "64-bit long long");
    return convert<long long>(
        text, [](const char* s, char** end) { return std::strtoll(s, end, 10); }, kInvalidStoll, kRangeStoll);
}

double toDouble(const std::string& text)
{
    return convert<double>(
        text, [](const char* s, char** end) { return std::strtod(s, end); }, kInvalidStod, kRangeStod);
}

std::string fromInt64(std::int64_t value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string fromDouble(double value)
{
    // The largest double has 309 digits before the point.
    char buffer[400];
    int length = 0;
    {
        const CLocaleScope scope;
        length = std::snprintf(buffer, sizeof buffer, "%f", value);
    }
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        throw std::runtime_error("settings value cannot be written");
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace SettingsText

void IAlgoSettings::addKeyValue(const std::string& key, const std::string& value, std::string& text)
{
    text += kKeyLineIndent;
    text += '"';
    text += key;
    text += "\": \"";
    text += value;
    text += "\",\n";
}

std::string IAlgoSettings::serialize()
{
    std::string text = "{\n";
    addKeyValue(kEnabledKey, mEnabled ? "1" : "0", text);
    addKeyValue(kPriorityValueKey, SettingsText::fromInt64(mPriorityValue), text);
    addKeyValue(kLinearToleranceKey, SettingsText::fromDouble(mLinearTolerance), text);
    addKeyValue(kAngularToleranceKey, SettingsText::fromDouble(mAngularTolerance), text);
    serializeData(text);
    // The last key line loses its comma.
    const auto lastComma = text.rfind(',');
    if (lastComma != std::string::npos)
        text.erase(lastComma, 1);
    text += kClosingLine;
    return text;
}

namespace {

// The first run of characters between two double quotes, or empty.
std::string quoted(std::string_view part)
{
    const auto open = part.find('"');
    if (open == std::string_view::npos)
        return std::string();
    const auto close = part.find('"', open + 1);
    if (close == std::string_view::npos)
        return std::string();
    return std::string(part.substr(open + 1, close - open - 1));
}

}  // namespace

void IAlgoSettings::deserialize(const std::string& text)
{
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
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        const std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        if (line.find('}') != std::string_view::npos)
            break;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;  // a key part only
        const std::string_view keyPart = line.substr(0, colon);
        std::string_view valuePart = line.substr(colon + 1);
        const auto comma = valuePart.find(',');
        if (comma != std::string_view::npos)
            valuePart = valuePart.substr(0, comma);
        if (keyPart.empty() || valuePart.empty())
            continue;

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

    for (const auto& [key, value] : otherKeys)
        deserializeKeyValue(key, value);
    if (enabled)
        mEnabled = *enabled;
    if (priority)
        mPriorityValue = *priority;
    if (linearTolerance)
        mLinearTolerance = *linearTolerance;
    if (angularTolerance)
        mAngularTolerance = *angularTolerance;
}

}  // namespace Vemo
