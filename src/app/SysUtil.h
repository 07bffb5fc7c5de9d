#pragma once
// Stateless helpers shared by the whole game: message-name ids, the percent
// dice, world-time arithmetic and version texts.
#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

class SysUtil {
public:
    // 31-bit id of a GUI message name, computed over the UTF-16 code units of the text.
    static int32_t StringToHash(std::string_view text);

    // True with p percent, drawn from the engine's shared random source.
    static bool Dice(int32_t p);

    // Minutes from hour2:minute2 to hour1:minute1; 0 when one hour is 0 and the other 24.
    static int32_t GameWorldTimeDelta(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2);
    // A world time plus minutes; the minute rolls over only above 60 and the hour is not wrapped.
    static void WorldTimePlus(int32_t hour, int32_t minute, int32_t deltaMinute, int32_t& newHour, int32_t& newMinute);
    // start <= test <= end, comparing hour * 60 + minute; no wrap over midnight.
    static bool IsTimeWithin(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute,
                             int32_t testHour, int32_t testMinute);

    // Splits "main.sub.minor" into its three numbers. A malformed text is refused
    // (false, logged) and leaves the outputs at 0.
    static bool GetVersionCode(std::string_view text, int32_t& main, int32_t& sub, int32_t& minor);

    // 1970-01-01 00:00 UTC plus the seconds, as a UTC date-time (mail times).
    static engine::DateTime ServerLongToDateTime(int64_t seconds);
    // Whole seconds from 1970-01-01 00:00 UTC to dt (a local or unspecified dt is read as local).
    static int64_t DateTimeToServerLong(const engine::DateTime& dt);
    // The date-time whose tick count is ms * 10000.
    static engine::DateTime LongToDateTime(int64_t ms) { return engine::DateTime(ms * 10000); }

    static int64_t TickToMilliSec(int64_t ticks) { return ticks / 10000; }
    static int64_t MilliSecToTick(int64_t ms) { return ms * 10000; }

    // The device's unique identifier, as the engine reports it.
    static std::string GetDeviceIdentifier();
    static std::string DeviceUniqueIdentifier() { return GetDeviceIdentifier(); }
    // The two-letter region code of the device's current region.
    static std::string GetCountry();
    // The application's version text ("main.sub.minor").
    static inline std::string appVersion = "1.1.14";

    // Always empty: the distribution channel is not reported to analytics.
    static std::string GetChannelString() { return std::string(); }
};
