#pragma once
// Range checks of the command lines' numeric options: the text itself is read,
// so a value beyond the option's type is refused rather than wrapped or
// saturated, and the message is one line with the real bounds.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

struct OptionChecks {
    // A whole number from lo to hi.
    static CLI::Validator WholeNumber(int64_t lo, int64_t hi) {
        const std::string bounds = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return CLI::Validator(
            [lo, hi, bounds](std::string& text) -> std::string {
                int64_t v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
                    return "must be " + bounds + ", not " + text;
                return {};
            },
            bounds);
    }

    // Any unsigned 64-bit number.
    static CLI::Validator Unsigned64() {
        const std::string bounds = "a whole number from 0 to " + std::to_string(UINT64_MAX);
        return CLI::Validator(
            [bounds](std::string& text) -> std::string {
                uint64_t v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                    return "must be " + bounds + ", not " + text;
                return {};
            },
            bounds);
    }

    // A shared secret: at least `min` lower-case letters (a to z), the alphabet the game's
    // own settings use, so a short or mistyped one is refused at start rather than
    // failing every signature later. The value itself is never echoed.
    static CLI::Validator Secret(size_t min) {
        const std::string rule = "at least " + std::to_string(min) + " lower-case letters (a to z)";
        return CLI::Validator(
            [min, rule](std::string& text) -> std::string {
                bool letters = true;
                for (char c : text)
                    if (c < 'a' || c > 'z') letters = false;
                if (text.size() < min || !letters)
                    return "must be " + rule + " (" + std::to_string(text.size()) + " characters given)";
                return {};
            },
            rule);
    }

    // A text that is not empty: an empty file name or time would otherwise mean "not given".
    static CLI::Validator NotEmpty(const std::string& what) {
        return CLI::Validator(
            [what](std::string& text) -> std::string {
                return text.empty() ? "must name " + what + ", not be empty" : "";
            },
            what);
    }

    // A number (fractions allowed) from lo to hi, both whole.
    static CLI::Validator Number(int64_t lo, int64_t hi) {
        const std::string bounds = "a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return CLI::Validator(
            [lo, hi, bounds](std::string& text) -> std::string {
                double v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) ||
                    v < static_cast<double>(lo) || v > static_cast<double>(hi))
                    return "must be " + bounds + ", not " + text;
                return {};
            },
            bounds);
    }
};
