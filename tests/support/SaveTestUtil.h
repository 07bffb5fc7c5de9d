#pragma once
// Helpers of the save-format tests: the serializer with its errors reported to
// the test, the first difference of two streams, and the hand-written byte
// fixtures of tests/fixtures/save (their syntax is in the README there).
#include "save/SaveSerializer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include "support/SourcePaths.h"

namespace savetest {

template <class R>
std::string Write(const std::shared_ptr<R>& r) {
    std::string out, err;
    EXPECT_TRUE(SaveSerializer::Serialize(r, out, &err)) << err;
    return out;
}

template <class R>
std::shared_ptr<R> Read(const std::string& bytes) {
    std::shared_ptr<R> r;
    std::string err;
    EXPECT_TRUE(SaveSerializer::Deserialize(bytes, r, &err)) << err;
    return r;
}

template <class R>
bool Fails(const std::string& bytes) {
    std::shared_ptr<R> r;
    return !SaveSerializer::Deserialize(bytes, r) && !r;
}

// Where two streams part, with the bytes there, for readable failures.
inline std::string FirstDiff(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "equal";
    auto around = [i](const std::string& s) {
        std::string h;
        for (std::size_t k = i; k < s.size() && k < i + 8; ++k) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(s[k]));
            h += buf;
        }
        return h.empty() ? std::string("(end)") : h;
    };
    return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" +
        std::to_string(b.size()) + ": " + around(a) + "| " + around(b);
}

// Compares two streams, reporting where they part instead of printing them whole.
inline ::testing::AssertionResult SameBytes(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FirstDiff(a, b);
}

// Decodes the fixture syntax. Anything else than hex pairs, quoted ASCII texts,
// blanks and comments is an error, so a typing slip cannot drop bytes unseen.
inline bool DecodeHex(const std::string& src, std::string& out, std::string& error) {
    out.clear();
    int line = 1;
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') {
            while (i < src.size() && src[i] != '\n') ++i;
            continue;
        }
        if (c == '"') {
            const std::size_t end = src.find('"', i + 1);
            const std::size_t eol = src.find('\n', i + 1);
            if (end == std::string::npos || end > eol) {
                error = "line " + std::to_string(line) + ": a text without its closing quote";
                return false;
            }
            for (std::size_t k = i + 1; k < end; ++k) {
                const auto ch = static_cast<unsigned char>(src[k]);
                if (ch < 0x20 || ch > 0x7E) {
                    error = "line " + std::to_string(line) + ": a text character that is not ASCII";
                    return false;
                }
                out.push_back(static_cast<char>(ch));
                out.push_back('\0');
            }
            i = end + 1;
            continue;
        }
        if (hex(c) < 0 || i + 1 >= src.size() || hex(src[i + 1]) < 0) {
            error = "line " + std::to_string(line) + ": '" + std::string(1, c) + "' is not part of a hex byte";
            return false;
        }
        out.push_back(static_cast<char>(hex(c) * 16 + hex(src[i + 1])));
        i += 2;
    }
    return true;
}

// The bytes of tests/fixtures/save/<name>; a missing or malformed file fails the test.
inline std::string Fixture(const std::string& name) {
    const std::string path = std::string(AIRLINE_FIXTURES_DIR) + "/save/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no fixture " << path;
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes, error;
    if (!DecodeHex(text.str(), bytes, error)) ADD_FAILURE() << name << ", " << error;
    return bytes;
}

}  // namespace savetest
