/*
 * Converts between a list of named fields and the text of a form body. Encode escapes each name
 * and value, then joins them with '=' and '&'. Decode splits on those characters first and
 * unescapes the pieces afterwards, so an escaped '&' or '=' stays inside its value. Field order
 * and repeated names are kept both ways.
 */
#include "protocol/FormBody.h"

namespace protocol {
namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~';
}
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string FormBody::EncodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that a byte above 0x7F shifts to an index from 8 to 15 into kHex, not a
        // negative one.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string FormBody::Encode(const FormFields& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        out += EncodeComponent(fields[i].name);
        out += '=';
        out += EncodeComponent(fields[i].value);
    }
    return out;
}

bool FormBody::DecodeComponent(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Two characters must follow the '%': in "%4", 0 + 2 >= 2 and the text is refused,
            // while "%41" passes and gives 'A'.
            if (i + 2 >= text.size()) return false;
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>((hi << 4) | lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

bool FormBody::Decode(std::string_view body, FormFields& out, std::string* error) {
    out.clear();
    FormFields fields;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view part = body.substr(start, end - start);
        // Empty parts are skipped, so "a=1&&b" gives a = "1" and b = "", and an empty body gives
        // no fields.
        if (!part.empty()) {
            // Only the first '=' splits: "a=b=c" gives the name a and the value b=c.
            const size_t eq = part.find('=');
            FormField f;
            const bool ok = DecodeComponent(part.substr(0, eq), f.name) &&
                (eq == std::string_view::npos || DecodeComponent(part.substr(eq + 1), f.value));
            if (!ok) {
                if (error) *error = "malformed escape in form body";
                return false;
            }
            if (f.name.empty()) {
                if (error) *error = "empty field name in form body";
                return false;
            }
            fields.push_back(std::move(f));
        }
        start = end + 1;
    }
    // Filled only on success: after a failure the caller has an empty list, not the fields read so
    // far.
    out = std::move(fields);
    return true;
}

}  // namespace protocol
