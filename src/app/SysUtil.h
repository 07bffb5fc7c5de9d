#pragma once
// Stateless helpers shared by the whole game: message-name ids, the percent
// dice, world-time arithmetic and version texts.
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/OwnedField.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct GUIContent;
}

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
    static inline const std::string appVersion = "1.1.14";

    // Always empty: the distribution channel is not reported to analytics.
    static std::string GetChannelString() { return std::string(); }

    // Helpers nothing in the game calls (SysUtilTime.cpp, SysUtilText.cpp, SysUtilDebug.cpp).
    // The last id GenFakeServerID handed out in the current engine's run.
    static constexpr engine::OwnedValue<struct FakeServerIdTag, int32_t> fakeServerID{};

    static bool IsEqual(float a, float b);
    static bool IsEqual(const engine::Vector3& a, const engine::Vector3& b);
    // Milliseconds from 1970-01-01 00:00 UTC to now.
    static int64_t currentTimeMillis();
    // The local wall clock as whole seconds since 1970-01-01 00:00, minus eight hours.
    static int64_t NowTicks();
    // From the date-time of NowTicks() to that of endtime, both read as Unix seconds.
    static engine::TimeSpan EndTime(int64_t endtime);
    // Whole seconds from dt to the local wall clock.
    static int64_t GetPassedSeconds(const engine::DateTime& dt);
    // dt in local time as "yyyy-MM-dd HH:mm:ss".
    static std::string ToStandardDateTimeString(const engine::DateTime& dt);
    static float MilliSecToSec(int64_t ms) { return static_cast<float>(ms) / 1000.0f; }
    static float LongToSecond(int64_t ms) { return MilliSecToSec(ms); }
    static int64_t SecToMilliSec(float s) { return static_cast<int64_t>(s * 1000.0f); }
    static int32_t FpsToMilliSec(int32_t fps) { return fps == 0 ? 0 : 1000 / fps; }
    static int32_t MilliSecToFps(int32_t ms) { return ms == 0 ? 0 : 1000 / ms; }
    // "HH:MM:SS", each at least two digits; the hours are not limited.
    static std::string ParseSecondsToTime(int64_t seconds);
    // The non-zero hours, minutes and seconds written one after the other ("0" when all are 0);
    // with all three non-zero, the hours and the minutes only.
    static std::string SecToStr(int64_t seconds);
    // 0 to 9999 as four digits; empty for other values.
    static std::string GetFourDigitsString(int32_t v);
    // Lower case, trimmed, with tab, blank and hyphen as "_".
    static std::string GetPureStr(std::string_view text);
    static bool StrPureEqual(std::string_view a, std::string_view b) { return GetPureStr(a) == GetPureStr(b); }
    static std::string IntListToString(const std::vector<int32_t>& list);
    static std::string LongListToString(const std::vector<int64_t>& list);
    // The numbers between the commas; a piece that is not a number is left out (and logged).
    static std::vector<int32_t> StringToIntList(std::string_view text);
    static std::vector<int64_t> StringToLongList(std::string_view text);
    static float ParseStringToFloat(std::string_view text);
    // "x,y,z"; any other number of pieces gives the zero vector.
    static engine::Vector3 ParseStringToVector3(std::string_view text);
    // An integer, else a float rounded half to even; false when neither parses.
    static bool TryParseIntValue(std::string_view text, int32_t& value);
    static bool DetectEnterKeyInStr(std::string_view text) { return !text.empty() && text.back() == '\n'; }
    static std::string RmEnterKeyInStr(std::string_view text);
    static bool CheckEmailFormat(const std::string& text);
    static bool isValidEmail(const std::string& text) { return CheckEmailFormat(text); }
    static bool isValidPassword(const std::string& text);
    // Lower-case hex MD5 of the text's bytes.
    static std::string GetMD5Str(std::string_view text);
    // 32 random hexadecimal digits.
    static std::string CreateGUID();
    static std::string GetAddr(const std::string& ip, int32_t port) { return ip + ":" + std::to_string(port); }
    // "android," (or "ios,"), the operating-system text, "," and the device model.
    static std::string ReportDeviceType();
    static engine::Color HSL2RGB(float h, float s, float l);
    static engine::Color HSV2RGB(float h, float s, float v);
    // A record graph in the save-file format as Base64 text and back (SysUtilSerialize.h).
    // Failures are logged and give empty text or a null record.
    template <class T>
    static std::string Serialize(const std::shared_ptr<T>& obj);
    template <class T>
    static std::shared_ptr<T> Desrialize(const std::string& text);
    // Standard Base64 of the text's bytes; decoding text that is not Base64 gives empty text.
    static std::string Base64Code(const std::string& text);
    static std::string Base64Decode(const std::string& text);
    static int32_t GenFakeServerID() { return ++fakeServerID; }
    // Notes the time in the current engine's run (_lastDumpDateTime); nothing reads it back.
    static void SetDumpLastTimeNow();
    static void DumpLastTimeInterval(const std::string&) {}
    // A debugger break on the phone; here a warning in the log, whatever the value.
    static void Assert(bool value, const std::string& msg);
    static void DebugBreak();
    // Debug lines: a rectangle's four edges, a transformed box's twelve, a dimension's box at a position.
    static void DrawDebugRect(const engine::Vector3& min, const engine::Vector3& max, const engine::Color& c);
    static void DrawDebugBounds(const engine::Vector3& center, const engine::Vector3& size, const engine::Transform* t,
                                const engine::Color& c);
    static void DrawDebugDimension(const engine::Vector3& dim, const engine::Vector3& pos, int32_t originType,
                                   const engine::Color& c);
    static void ClearGuiContent(engine::GUIContent& content);
    static int32_t TransKeyCodeToKey(int32_t code) { return code; }
    static int32_t TransKeyToKeyCode(int32_t key) { return key; }
};
