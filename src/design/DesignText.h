#pragma once
// Text helpers of the derived display values: looking a key up in the current
// language, numbers in their display form, and "{n}" placeholders.
#include <cstdint>
#include <string>
#include <vector>

class DesignText {
public:
    // The text of a key in the current language.
    static std::string Get(const std::string& key);
    // A float in its shortest decimal form (10 for 10.0, 0.5 for 0.5).
    static std::string Num(float v);
    static std::string Num(int32_t v) { return std::to_string(v); }
    // Replaces {0}, {1}, ... by the arguments; other braces stay as they are.
    static std::string Format(const std::string& text, const std::vector<std::string>& args);
};
