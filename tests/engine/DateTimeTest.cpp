/*
 * Checks calendar dates kept as ticks, ten million to a second, counted from the first day of year
 * 1. The tests go from fields to ticks and back, through Unix seconds, local and universal time,
 * clamped arithmetic and ISO 8601 text. Local time depends on an offset shared by the whole
 * process, so the tests that need it hold a ZoneGuard and do not depend on the machine's own zone.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Sets the local zone, in seconds east of UTC, for as long as it lives. The destructor clears the
// offset even when an ASSERT leaves the test early. It does not bring back an earlier offset, so
// guards must not be nested.
struct ZoneGuard {
    explicit ZoneGuard(int64_t offset) { DateTime::SetLocalZoneOffset(offset); }
    ~ZoneGuard() { DateTime::SetLocalZoneOffset(std::nullopt); }
};
}  // namespace

// The cases include the first and last years, the leap day of 2000 and 1 March 1900, a year
// divisible by four that has no leap day.
TEST(DateTime, CalendarFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0},     {1970, 1, 1, 0, 0, 0},   {2000, 2, 29, 23, 59, 59},
        {1900, 3, 1, 12, 0, 0}, {2024, 12, 31, 1, 2, 3}, {9999, 12, 31, 23, 59, 59},
    };
    for (auto c : cases) {
        DateTime dt(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.mo);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2024, 1, 7).DayOfWeek(), 0);  // a Sunday
}

TEST(DateTime, InvalidFieldsAreReportedNotWrapped) {
    LogCapture log;
    // The error is expected, so it is kept off the output; the capture still counts it.
    Log::SetEcho(false);
    DateTime dt(2023, 2, 29);
    Log::SetEcho(true);
    // A refused date becomes tick 0 and does not run over into 1 March.
    EXPECT_EQ(dt.Ticks(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(DateTime, UnixSecondsAndZones) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToUnixSeconds(), 1700000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);

    // Eight hours ahead, 20:00 on 1 March becomes 04:00 on 2 March, so the day has to change along
    // with the hour.
    ZoneGuard zone(8 * 3600);
    DateTime utc(2024, 3, 1, 20, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Day(), 2);
    EXPECT_EQ(local.Hour(), 4);
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    // Unix seconds name an instant, so the local value is taken back to UTC before it is counted.
    EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
}

TEST(DateTime, AddingClampsAndKeepsMonthEnds) {
    DateTime jan31(2023, 1, 31, 10, 0, 0);
    EXPECT_EQ(jan31.AddMonths(1).ToString(), "2023-02-28 10:00:00");
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).Day(), 29);
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "2024-01-01 00:00:00");
    EXPECT_EQ(DateTime(2023, 3, 1).AddDays(-1).Day(), 28);
    // Results outside the range stop at its ends: 0 below and MaxTicks above.
    EXPECT_EQ(DateTime(1, 1, 1).AddSeconds(-5).Ticks(), 0);
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(5).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)).TotalHours(), 24.0);
}

TEST(DateTime, ParsesIso8601) {
    ZoneGuard zone(2 * 3600);
    struct Case {
        const char* text;
        bool ok;
        // Left empty for refused text, where it is not compared.
        const char* utc;
    };
    const Case cases[] = {
        {"2024-03-01T10:00:00Z", true, "2024-03-01 10:00:00"},
        {"2024-03-01T10:00:00+08:00", true, "2024-03-01 02:00:00"},
        {"2024-03-01T01:30-0130", true, "2024-03-01 03:00:00"},
        {"2024-03-01 12:00:00", true, "2024-03-01 10:00:00"},  // local, two hours ahead
        {"2024-03-01", true, "2024-02-29 22:00:00"},
        {"2024-03-01T10:00:00.5Z", true, "2024-03-01 10:00:00"},
        {"2023-02-29", false, ""},
        {"2024-13-01", false, ""},
        {"2024-03-01T24:00:00Z", false, ""},
        {"2024-03-01T10:00:00Zjunk", false, ""},
        {"24-03-01", false, ""},
        {"", false, ""},
    };
    for (auto c : cases) {
        DateTime dt;
        EXPECT_EQ(DateTime::TryParseIso8601(c.text, dt), c.ok) << c.text;
        // ToString shows whole seconds, so the ".5" case compares equal without its fraction.
        if (c.ok) { EXPECT_EQ(dt.ToUniversalTime().ToString(), c.utc) << c.text; }
    }
    DateTime frac;
    ASSERT_TRUE(DateTime::TryParseIso8601("2024-03-01T10:00:00.1234567Z", frac));
    // Seven decimals are exactly one tick each at the last place: 0.1234567 s is 1234567 ticks.
    EXPECT_EQ(frac.Ticks() % 10000000, 1234567);
    EXPECT_EQ(frac.ToIso8601(), "2024-03-01T10:00:00.1234567Z");
}
