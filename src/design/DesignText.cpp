/*
 * Looks up texts, prints numbers and fills numbered placeholders for the design records.
 */
#include "design/DesignText.h"

#include <charconv>
#include <cmath>

#include "design/StringResMgr.h"

std::string DesignText::Get(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }

std::string DesignText::Num(float v) {
    // Negative zero equals zero too, so it prints as "0" and not "-0".
    if (v == 0.0f) return "0";
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string DesignText::Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            int32_t n = 0;
            bool digits = false;
            // The bound on n stops the digits before the number can overflow.
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && n < 1000) {
                n = n * 10 + (text[j] - '0');
                ++j;
                digits = true;
            }
            if (digits && j < text.size() && text[j] == '}' && static_cast<std::size_t>(n) < args.size()) {
                out += args[static_cast<std::size_t>(n)];
                // Moves to the closing brace, which the loop's own step then passes. Inserted text
                // is not scanned again, so braces inside an argument stay.
                i = j;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
