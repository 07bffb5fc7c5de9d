/*
 * Finds a request's form fields by name and reads whole decimal numbers strictly.
 */
#include "server/ServerForm.h"

#include <charconv>

const std::string* ServerForm::Get(std::string_view name) const {
    // With a repeated name the first field wins.
    for (const auto& f : fields_)
        if (f.name == name) return &f.value;
    return nullptr;
}

std::string ServerForm::Text(std::string_view name) const {
    const std::string* v = Get(name);
    return v ? *v : std::string();
}

bool ServerForm::Int(std::string_view name, int64_t& out) const {
    const std::string* v = Get(name);
    return v && ParseInt(*v, out);
}

bool ServerForm::ParseInt(std::string_view text, int64_t& out) {
    // The longest int64_t, -9223372036854775808, has 20 characters.
    if (text.empty() || text.size() > 20) return false;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses "12a" and overflow; out stays untouched.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}
