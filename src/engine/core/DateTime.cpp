/*
 * Does calendar arithmetic on a count of ticks since 0001-01-01, with a kind that says whether the
 * count is UTC or local time. Two helpers convert between day numbers and year, month and day, and
 * the constructor, the field getters, month arithmetic, printing and parsing are built on them.
 * Additions saturate at both ends of the calendar instead of wrapping. Local time depends on a
 * zone offset, taken from a process-wide override if one is set, else from the system.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeSource.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;  // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its very end.
    y -= m <= 2;
    // Eras are blocks of 400 years; the -399 makes the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. The 153/5 factor yields the uneven month lengths: April (1) gives 155 /
    // 5 = 31, May (2) gives 308 / 5 = 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and eras.
void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so the last day of a leap year does not
    // spill into the next. Day 0 has doe 135080: (135080 - 92 + 3 - 0) / 365 = 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year: 369 + 1600 + 1 = 1970.
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

int64_t Clamp(int64_t t) { return t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t); }

// Adds with saturation at the calendar's ends.
int64_t AddClamped(int64_t a, int64_t b) {
    int64_t r;
    // A sum overflows only when both terms have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? DateTime::MaxTicks : 0;
    return Clamp(r);
}

int64_t DoubleToTicks(double v, double unit) {
    const double t = std::round(v * unit);
    if (!(t == t)) return 0;  // NaN adds nothing
    // Casting a double outside the int64 range is undefined, so values near the limit (about
    // 9.223e18) are cut off first; AddClamped then brings the sum back into the calendar.
    if (t >= 9.2e18) return INT64_MAX;
    if (t <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(t);
}

std::optional<int64_t>& ZoneOverride() { return runtime.zoneOverride; }
}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : kind_(kind) {
    // Bad fields do not throw: they are logged and the value becomes 0001-01-01 00:00, with the
    // kind that was asked for.
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999) {
        Log::Error("DateTime: fields out of range {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second,
                   millisecond);
        ticks_ = 0;
        return;
    }
    // DaysFromCivil counts from 1970, ticks from year 1; kEpochDays bridges the two.
    const int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
        second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return DateTime(Clamp(TimeSource::Current().UtcNowTicks()), DateTimeKind::Utc); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    int64_t t;
    // So many seconds lie far outside the calendar, so the result is the end on that side.
    if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &t))
        return DateTime(seconds > 0 ? MaxTicks : 0, DateTimeKind::Utc);
    return DateTime(AddClamped(UnixEpochTicks, t), DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for an impossible month, which also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValidDate(int32_t year, int32_t month, int32_t day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

void DateTime::SetLocalZoneOffset(std::optional<int64_t> offsetSeconds) { ZoneOverride() = offsetSeconds; }
std::optional<int64_t> DateTime::LocalZoneOffsetOverride() { return ZoneOverride(); }

int64_t DateTime::LocalOffsetTicksAtUtc(int64_t utcTicks) {
    // The override is one fixed offset for every instant, so it knows no daylight saving.
    if (ZoneOverride()) return *ZoneOverride() * TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    // tm_gmtoff is in seconds east of UTC, so adding the offset to UTC gives local time.
    return static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

int32_t DateTime::Year() const {
    int32_t y, m, d;
    // The division drops the time of day, and taking off kEpochDays gives the day number
    // CivilFromDays expects.
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kEpochDays, y, m, d);
    return y;
}
int32_t DateTime::Month() const {
    int32_t y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kEpochDays, y, m, d);
    return m;
}
int32_t DateTime::Day() const {
    int32_t y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kEpochDays, y, m, d);
    return d;
}
int32_t DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay - kEpochDays;
    // Days since 1 January, plus one: 1 February gives 31 + 1 = 32.
    return static_cast<int32_t>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

// The other Add methods end here, so each of them saturates and keeps the kind.
DateTime DateTime::AddTicks(int64_t t) const { return DateTime(AddClamped(ticks_, t), kind_); }
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(DoubleToTicks(ms, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double s) const { return AddTicks(DoubleToTicks(s, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double m) const { return AddTicks(DoubleToTicks(m, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double h) const { return AddTicks(DoubleToTicks(h, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double d) const { return AddTicks(DoubleToTicks(d, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int32_t months) const {
    int32_t y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kEpochDays, y, m, d);
    // Months are counted from year 0 with January as 0, so carrying into years is a plain
    // division. 31 January 2023 plus 1 gives 24277: year 2023, remainder 1, so February.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    int64_t ny = total / 12;
    int32_t nm = static_cast<int32_t>(total % 12) + 1;
    // Must come before nm is used: a negative total leaves a negative remainder and no valid
    // month.
    if (ny < 1) return DateTime(0, kind_);
    if (ny > 9999) return DateTime(MaxTicks, kind_);
    // Cuts the day to the target month's length: 31 January 2023 plus one month is 28 February.
    int32_t nd = std::min(d, DaysInMonth(static_cast<int32_t>(ny), nm));
    const int64_t days = DaysFromCivil(ny, nm, nd) + kEpochDays;
    // The time of day is carried over unchanged.
    return DateTime(days * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Any kind other than Local is treated as UTC here, while ToUniversalTime treats any kind
    // other than Utc as local.
    return DateTime(AddClamped(ticks_, LocalOffsetTicksAtUtc(ticks_)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset at the local instant read as UTC, corrected once: exact except inside a DST jump.
    int64_t off = LocalOffsetTicksAtUtc(ticks_);
    // At UTC+2, local 12:00 is first looked up as 12:00 UTC, then as 10:00 UTC, the true instant.
    off = LocalOffsetTicksAtUtc(ticks_ - off);
    return DateTime(AddClamped(ticks_, -off), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    const int64_t t = ToUniversalTime().ticks_ - UnixEpochTicks;
    int64_t s = t / TimeSpan::TicksPerSecond;
    // Division truncates towards zero, so times before 1970 need a step down: half a second before
    // the epoch gives -1, not 0.
    if (t % TimeSpan::TicksPerSecond < 0) --s;
    return s;
}

// Replaces known tokens from left to right and copies other characters as they are. Case matters:
// MM is the month, mm the minute. There is no escape, so a literal text containing a token would
// be replaced too.
std::string DateTime::ToString(std::string_view format) const {
    int32_t y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kEpochDays, y, m, d);
    std::string out;
    auto starts = [&](std::size_t i, std::string_view tok) { return format.substr(i, tok.size()) == tok; };
    for (std::size_t i = 0; i < format.size();) {
        if (starts(i, "yyyy")) {
            out += fmt::format("{:04}", y);
            i += 4;
        } else if (starts(i, "fffffff")) {
            out += fmt::format("{:07}", ticks_ % TimeSpan::TicksPerSecond);
            i += 7;
        } else if (starts(i, "fff")) {
            out += fmt::format("{:03}", Millisecond());
            i += 3;
        } else if (starts(i, "MM")) {
            out += fmt::format("{:02}", m);
            i += 2;
        } else if (starts(i, "dd")) {
            out += fmt::format("{:02}", d);
            i += 2;
        } else if (starts(i, "HH")) {
            out += fmt::format("{:02}", Hour());
            i += 2;
        } else if (starts(i, "mm")) {
            out += fmt::format("{:02}", Minute());
            i += 2;
        } else if (starts(i, "ss")) {
            out += fmt::format("{:02}", Second());
            i += 2;
        } else {
            out += format[i];
            ++i;
        }
    }
    return out;
}

std::string DateTime::ToIso8601() const {
    // A value that is not UTC gets no suffix, and TryParseIso8601 reads such a text back as local
    // time.
    return ToString("yyyy-MM-ddTHH:mm:ss.fffffff") + (kind_ == DateTimeKind::Utc ? "Z" : "");
}

// Walks the text once with the index i. The time may be missing, and so may the seconds, fraction
// and zone; absent time fields count as 0. On failure out is left alone.
bool DateTime::TryParseIso8601(std::string_view s, DateTime& out) {
    std::size_t i = 0;
    // Takes exactly n digits and moves i on only when all of them are there.
    auto digits = [&](int n, int32_t& v) {
        if (i + n > s.size()) return false;
        v = 0;
        for (int k = 0; k < n; ++k) {
            char c = s[i + k];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        i += n;
        return true;
    };
    auto lit = [&](char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    int64_t frac = 0;
    if (!digits(4, y) || !lit('-') || !digits(2, mo) || !lit('-') || !digits(2, d)) return false;
    if (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
        ++i;
        if (!digits(2, h) || !lit(':') || !digits(2, mi)) return false;
        if (lit(':')) {
            if (!digits(2, sec)) return false;
            if (lit('.') || lit(',')) {
                int n = 0;
                while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                    // Seven digits reach one tick; further ones are skipped without rounding.
                    if (n < 7) {
                        frac = frac * 10 + (s[i] - '0');
                        ++n;
                    }
                    ++i;
                }
                if (n == 0) return false;
                // Pads to seven places, so ".5" becomes 5000000 ticks, half a second.
                for (; n < 7; ++n) frac *= 10;
            }
        }
    }
    bool zoned = false;
    int64_t offsetSec = 0;
    if (lit('Z') || lit('z')) {
        zoned = true;
    } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        const int sign = s[i] == '-' ? -1 : 1;
        ++i;
        int32_t oh = 0, om = 0;
        if (!digits(2, oh)) return false;
        if (lit(':')) {
            if (!digits(2, om)) return false;
        } else if (i < s.size()) {
            if (!digits(2, om)) return false;
        }
        if (oh > 23 || om > 59) return false;
        zoned = true;
        offsetSec = sign * (oh * 3600 + om * 60);
    }
    // Anything left over makes the whole text invalid, such as a space after the zone.
    if (i != s.size()) return false;
    // Fields are checked before any ticks are computed; a leap second written as 60 is refused.
    if (!IsValidDate(y, mo, d) || h > 23 || mi > 59 || sec > 59) return false;
    const int64_t days = DaysFromCivil(y, mo, d) + kEpochDays;
    int64_t ticks = days * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
        sec * TimeSpan::TicksPerSecond + frac;
    if (zoned) {
        // The offset is subtracted to reach UTC: 12:00+02:00 has offsetSec 7200 and gives 10:00
        // UTC. AddClamped matters at the calendar's ends, where the shift could leave the range.
        out = DateTime(AddClamped(ticks, -offsetSec * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
    } else {
        out = DateTime(ticks, DateTimeKind::Local);
    }
    return true;
}

}  // namespace engine
