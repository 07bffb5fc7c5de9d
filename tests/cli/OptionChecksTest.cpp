/*
 * Feeds option texts to the command line's validators and compares each verdict with a table; a
 * CLI11 validator answers with an empty string when it accepts and with the error message when it
 * refuses.
 */
#include "cli/OptionChecks.h"

#include <gtest/gtest.h>

TEST(OptionChecks, RefusesValuesBeyondTheOptionsRangeInOneLine) {
    // The rows sit on the limits: 2^64 - 1 passes and 2^64 does not. "nan" needs its own row
    // because it compares false with both bounds, and "-1" because a C-style unsigned parse would
    // wrap it. Secret(12) takes 12 letters or more, lower case only.
    const struct {
        const char* value;
        CLI::Validator check;
        bool ok;
    } cases[] = {
        {"0", OptionChecks::WholeNumber(0, 65535), true},
        {"65535", OptionChecks::WholeNumber(0, 65535), true},
        {"99999", OptionChecks::WholeNumber(0, 65535), false},
        {"-1", OptionChecks::WholeNumber(0, 65535), false},
        {"1.5", OptionChecks::WholeNumber(0, 65535), false},
        {"", OptionChecks::WholeNumber(0, 65535), false},
        {"99999999999999999999", OptionChecks::WholeNumber(0, INT64_MAX), false},
        {"9223372036854775807", OptionChecks::WholeNumber(0, INT64_MAX), true},
        {"18446744073709551615", OptionChecks::Unsigned64(), true},
        {"18446744073709551616", OptionChecks::Unsigned64(), false},
        {"-1", OptionChecks::Unsigned64(), false},
        {"12.5", OptionChecks::Number(0, 100), true},
        {"1e30", OptionChecks::Number(0, 100), false},
        {"nan", OptionChecks::Number(0, 100), false},
        {"-0.5", OptionChecks::Number(0, 100), false},
        {"qmzvtkrwpxal", OptionChecks::Secret(12), true},
        {"qmzvtkrwpxalqmzv", OptionChecks::Secret(12), true},
        {"short", OptionChecks::Secret(12), false},
        {"ABCDEFGHIJKL", OptionChecks::Secret(12), false},
        {"qmzvtkrwpxa1", OptionChecks::Secret(12), false},
        {"", OptionChecks::Secret(12), false},
    };
    for (const auto& c : cases) {
        std::string text = c.value;
        const std::string error = c.check(text);
        EXPECT_EQ(error.empty(), c.ok) << c.value << ": " << error;
        if (!c.ok) {
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
            EXPECT_LT(error.size(), 80u) << error;
        }
    }
    // A refused secret is never echoed.
    for (std::string text : {"short", "ABCDEFGHIJKL"}) {
        // One text is too short and the other has the wrong case, so the messages for both kinds
        // of refusal are searched.
        const std::string error = OptionChecks::Secret(12)(text);
        EXPECT_EQ(error.find(text), std::string::npos) << error;
    }
}
