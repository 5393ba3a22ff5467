// Small builders of the settings text and checks of the four base values, for the tests of the settings
// classes that algorithms bring along.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "vemo/framework/AlgoSettings.h"

namespace Vemo {
namespace settings_text {

// One key line of the settings text.
inline std::string keyLine(const std::string& key, const std::string& value, bool last = false)
{
    return "\t\t\t\t\t\t\"" + key + "\": \"" + value + "\"" + (last ? "" : ",") + "\n";
}

// The text of settings with the four base values and one own key.
inline std::string textWithOwnKey(const std::string& enabled, const std::string& priority, const std::string& linear,
                                  const std::string& angular, const std::string& key, const std::string& value)
{
    return "{\n" + keyLine("Enabled", enabled) + keyLine("PriorityValue", priority) +
           keyLine("LinearTolerance", linear) + keyLine("AngularTolerance", angular) + keyLine(key, value, true) +
           "\t\t\t\t\t}\n";
}

inline void expectBase(const IAlgoSettings& settings, bool enabled, std::int64_t priority, double linear,
                       double angular)
{
    EXPECT_EQ(settings.isEnabled(), enabled);
    EXPECT_EQ(settings.priorityValue(), priority);
    EXPECT_EQ(settings.linearTolerance(), linear);
    EXPECT_EQ(settings.angularTolerance(), angular);
}

// A value of the own key that the conversion refuses: the error the standard conversion raises, and the
// settings unchanged by the text (the priority line before it included).
struct BadValueCase {
    const char* name;
    std::shared_ptr<IAlgoSettings> settings;
    std::string text;
    bool outOfRange;
    const char* message;
};

inline void expectRefused(const BadValueCase& c)
{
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

}  // namespace settings_text
}  // namespace Vemo
