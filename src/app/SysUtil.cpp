/*
 * Turns text into message ids and version numbers, does minute arithmetic on world times and
 * converts between date-times and Unix seconds. The dice draw from the engine's shared random
 * source, and the device getters read the current device. Two file-local helpers do the parsing: a
 * UTF-8 decoder that feeds the hash and a strict integer reader for the version text.
 */
#include "app/SysUtil.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <charconv>

namespace {

// Decodes UTF-8 into UTF-16 code units, so the ids match names typed in any
// script; a malformed byte counts as one unit of its own value.
template <class F>
void ForEachUtf16Unit(std::string_view s, F&& f) {
    size_t i = 0;
    while (i < s.size()) {
        auto b0 = static_cast<unsigned char>(s[i]);
        uint32_t cp = b0;
        size_t len = 1;
        if (b0 >= 0xC0 && b0 < 0xE0) {
            cp = b0 & 0x1F;
            len = 2;
        } else if (b0 >= 0xE0 && b0 < 0xF0) {
            cp = b0 & 0x0F;
            len = 3;
        } else if (b0 >= 0xF0 && b0 < 0xF8) {
            cp = b0 & 0x07;
            len = 4;
        }
        // A single byte is valid only below 0x80, which excludes stray continuation bytes; a
        // longer sequence must fit in the text before its bytes are read.
        bool ok = len == 1 ? b0 < 0x80 : i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            f(static_cast<uint16_t>(b0));
            i += 1;
            continue;
        }
        i += len;
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is emitted: U+1F600 leaves 0xF600, giving 0xD83D and
            // 0xDE00.
            cp -= 0x10000;
            f(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            f(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            f(static_cast<uint16_t>(cp));
        }
    }
}

// The whole text must be one number: trailing characters, blanks or a value beyond 32 bits make it
// fail.
bool ParseInt(std::string_view digits, int32_t& out) {
    if (digits.empty()) return false;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc() && p == digits.data() + digits.size();
}

}  // namespace

int32_t SysUtil::StringToHash(std::string_view text) {
    uint32_t h = 0;
    ForEachUtf16Unit(text, [&](uint16_t c) {
        h = h * 0x830u + c;
        // The top four bits are folded into bits 4 to 7 and cleared, so h stays below 2^28 between
        // characters. For "ab", 97 * 2096 + 98 = 203410 needs no folding.
        uint32_t g = h & 0xF0000000u;
        if (g != 0) {
            h ^= g >> 24;
            h &= ~g;
        }
    });
    return static_cast<int32_t>(h & 0x7FFFFFFFu);
}

bool SysUtil::Dice(int32_t p) {
    int32_t r = engine::Random::Shared().Range(0, 100);
    // For p = 30 the draws 70 to 99 succeed; 0 never does and 100 or more always does.
    return r >= 100 - std::min(p, 100);
}

int32_t SysUtil::GameWorldTimeDelta(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2) {
    // Hours 0 and 24 both count as midnight here, and the minutes are ignored in that case.
    if ((hour1 == 0 && hour2 == 24) || (hour1 == 24 && hour2 == 0)) return 0;
    return (hour1 - hour2) * 60 + minute1 - minute2;
}

void SysUtil::WorldTimePlus(int32_t hour, int32_t minute, int32_t deltaMinute, int32_t& newHour, int32_t& newMinute) {
    // Minutes 0-59 with the hour carried, on a 24-hour clock.
    constexpr int64_t kDay = 24 * 60;
    int64_t t = (static_cast<int64_t>(hour) * 60 + minute + deltaMinute) % kDay;
    // The remainder keeps its sign in C++: 0:10 minus 20 minutes gives -10, which becomes 1430, or
    // 23:50.
    if (t < 0) t += kDay;
    newHour = static_cast<int32_t>(t / 60);
    newMinute = static_cast<int32_t>(t % 60);
}

bool SysUtil::IsTimeWithin(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute, int32_t testHour,
                           int32_t testMinute) {
    int32_t s = startHour * 60 + startMinute;
    int32_t e = endHour * 60 + endMinute;
    int32_t t = testHour * 60 + testMinute;
    return s <= t && t <= e;
}

bool SysUtil::GetVersionCode(std::string_view text, int32_t& main, int32_t& sub, int32_t& minor) {
    main = sub = minor = 0;
    size_t d1 = text.find('.');
    size_t d2 = d1 == std::string_view::npos ? d1 : text.find('.', d1 + 1);
    int32_t a = 0, b = 0, c = 0;
    if (d2 == std::string_view::npos || !ParseInt(text.substr(0, d1), a) ||
        !ParseInt(text.substr(d1 + 1, d2 - d1 - 1), b) || !ParseInt(text.substr(d2 + 1), c)) {
        engine::Log::Error("malformed version text: \"{}\"", text);
        return false;
    }
    main = a;
    sub = b;
    minor = c;
    return true;
}

engine::DateTime SysUtil::ServerLongToDateTime(int64_t seconds) { return engine::DateTime::FromUnixSeconds(seconds); }

int64_t SysUtil::DateTimeToServerLong(const engine::DateTime& dt) {
    // A tick is 100 nanoseconds, so ten million make a second; the division drops the fraction.
    return (dt.ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks) / 10000000;
}

std::string SysUtil::GetDeviceIdentifier() { return engine::Device::Current().deviceUniqueIdentifier; }

std::string SysUtil::GetCountry() { return engine::Device::Current().country; }
