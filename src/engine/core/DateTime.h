#pragma once
// A calendar value: 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian),
// marked local, UTC or unspecified as the platform's date-times are.
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;
    static constexpr int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    // Fields out of range give 0001-01-01 00:00 with an error on the log.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    // Now, read from the engine's time source.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(int64_t seconds);  // UTC
    static bool IsValidDate(int32_t year, int32_t month, int32_t day);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);

    // The local zone. Unset, it is the system's (with its daylight saving);
    // tests fix it so local times repeat on every machine.
    static void SetLocalZoneOffset(std::optional<int64_t> offsetSeconds);
    static std::optional<int64_t> LocalZoneOffsetOverride();
    // Offset of local time from UTC at a UTC instant, in ticks.
    static int64_t LocalOffsetTicksAtUtc(int64_t utcTicks);

    // ISO 8601: "yyyy-MM-dd", then optionally "T" or " " and "HH:mm", ":ss", ".fffffff",
    // then optionally "Z" or "+HH:MM" / "-HH:MM" / "+HHMM". With a zone the result is UTC,
    // without one it is local.
    static bool TryParseIso8601(std::string_view text, DateTime& out);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 Sunday .. 6 Saturday.
    int32_t DayOfWeek() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int32_t DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Additions clamp at the ends of the calendar instead of wrapping.
    DateTime AddTicks(int64_t t) const;
    DateTime Add(TimeSpan s) const { return AddTicks(s.Ticks()); }
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const { return AddMonths(years * 12); }

    // Unspecified reads as UTC for ToLocalTime and as local for ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Whole seconds since 1970-01-01 00:00 UTC (floor).
    int64_t ToUnixSeconds() const;

    // "yyyy-MM-dd HH:mm:ss" style: yyyy MM dd HH mm ss fff (other text stays).
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;
    // "yyyy-MM-ddTHH:mm:ss.fffffff" plus "Z" for UTC.
    std::string ToIso8601() const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    // Compares ticks only, as the platform does.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
