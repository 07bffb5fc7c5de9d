/*
 * Checks a set of stateless helpers for hashing, chance, clock arithmetic, parsing, text, encoding
 * and colours, mostly through tables of inputs and expected results. Random draws are seeded, so
 * the statistical checks give the same result on each run. Where a helper reads shared state such
 * as the device or the log echo, the case puts it back afterwards. The last case measures the mean
 * and spread of a random generator built from two seeded sources.
 */
#include "app/SysUtil.h"
#include "app/RandomND.h"
#include "app/SysUtilSerialize.h"
#include "model/PBPassengerInfo.h"
#include "model/PBPassengers.h"

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

TEST(SysUtil, StringToHashKnownValues) {
    struct Case {
        const char* text;
        int32_t id;
    };
    for (auto c : {Case{"", 0}, Case{"a", 97}, Case{"abc", 157912019}}) {
        EXPECT_EQ(SysUtil::StringToHash(c.text), c.id) << c.text;
    }
    // Long names fold the high nibble back in; the id never has bit 31 set.
    // Worked out by hand from the hash's definition; the long name folds the high nibble many times.
    const std::pair<const char*, int32_t> known[] = {
        {"ClickRouteMsg", 156035687},
        {"CloseTaskMsg", 105824327},
        {"TryRecruitMsg", 173942039},
        {"ReleaseAcceleration", 14011390},
        {"aVeryLongMessageNameThatOverflowsTheHashManyTimesOver", 231150098}};
    // The names are hashed as they stand, so a change to the algorithm or to a single letter
    // changes the id.
    for (const auto& [name, id] : known) EXPECT_EQ(SysUtil::StringToHash(name), id) << name;
}

TEST(SysUtil, StringToHashReadsUtf16Units) {
    // U+4E2D is one UTF-16 unit (0x4E2D); U+1F600 is a surrogate pair.
    EXPECT_EQ(SysUtil::StringToHash("\xE4\xB8\xAD"), 0x4E2D);
    // 0x1F600 - 0x10000 = 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200,
    // give 0xDE00. Both units enter the hash, unlike the character above, whose single unit is the
    // hash itself.
    EXPECT_EQ(SysUtil::StringToHash("\xF0\x9F\x98\x80"), 116085104);  // 0xD83D then 0xDE00
}

TEST(SysUtil, DiceBounds) {
    // A fixed seed makes the counts below repeatable.
    engine::Random::Shared().Seed(7);
    int hits50 = 0;
    for (int i = 0; i < 2000; ++i) {
        // Values of 100 or more must always succeed and values of 0 or less never, so each is
        // tried on every draw.
        EXPECT_TRUE(SysUtil::Dice(100));
        EXPECT_TRUE(SysUtil::Dice(150));
        EXPECT_FALSE(SysUtil::Dice(0));
        EXPECT_FALSE(SysUtil::Dice(-5));
        hits50 += SysUtil::Dice(50) ? 1 : 0;
    }
    // Half of 2000 is 1000, and the bounds allow 150 either way.
    EXPECT_GT(hits50, 850);
    EXPECT_LT(hits50, 1150);
    // Dice(1) is true only for the top draw 99.
    int hits1 = 0;
    for (int i = 0; i < 5000; ++i) hits1 += SysUtil::Dice(1) ? 1 : 0;
    // One percent of 5000 is 50, so the bounds are wide around that.
    EXPECT_GT(hits1, 20);
    EXPECT_LT(hits1, 90);
}

TEST(SysUtil, WorldTimeHelpers) {
    // When one hour is 0 and the other 24 the difference is 0, although the minutes differ in both
    // of these cases.
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(0, 30, 24, 0), 0);
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(24, 10, 0, 50), 0);
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(10, 5, 9, 50), 15);
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(9, 50, 10, 5), -15);

    struct Plus {
        int h, m, d, nh, nm;
    };
    // The result wraps at midnight in both directions. 23:40 + 90 is 1510 minutes, less 1440
    // leaves 70, or 1:10. In the case of three days and 75 minutes the whole days drop out, and
    // 0:10 - 20 goes back to 23:50.
    for (auto c : {Plus{10, 30, 30, 11, 0}, Plus{23, 40, 90, 1, 10}, Plus{10, 30, 31, 11, 1}, Plus{8, 0, 125, 10, 5},
                   Plus{8, 59, 0, 8, 59}, Plus{10, 0, 60, 11, 0}, Plus{10, 59, 1, 11, 0}, Plus{10, 59, 59, 11, 58},
                   Plus{23, 30, 30, 0, 0}, Plus{22, 0, 3 * 24 * 60 + 75, 23, 15}, Plus{0, 0, 0, 0, 0},
                   Plus{0, 10, -20, 23, 50}, Plus{24, 0, 5, 0, 5}}) {
        // Starting from -1, which is no valid time, shows up an output that was not written.
        int nh = -1, nm = -1;
        SysUtil::WorldTimePlus(c.h, c.m, c.d, nh, nm);
        EXPECT_EQ(nh, c.nh) << c.h << ":" << c.m << "+" << c.d;
        EXPECT_EQ(nm, c.nm) << c.h << ":" << c.m << "+" << c.d;
    }

    // Both ends of the window count as inside. A window that runs over midnight, as from 22:00 to
    // 2:00, does not match 23:00.
    EXPECT_TRUE(SysUtil::IsTimeWithin(9, 0, 10, 0, 10, 0));
    EXPECT_TRUE(SysUtil::IsTimeWithin(9, 0, 10, 0, 9, 0));
    EXPECT_FALSE(SysUtil::IsTimeWithin(9, 0, 10, 0, 10, 1));
    EXPECT_FALSE(SysUtil::IsTimeWithin(22, 0, 2, 0, 23, 0));
}

TEST(SysUtil, VersionCodes) {
    int32_t a, b, c;
    ASSERT_TRUE(SysUtil::GetVersionCode("1.1.14", a, b, c));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 14);
    ASSERT_TRUE(SysUtil::GetVersionCode("2.10.0", a, b, c));
    EXPECT_EQ(b, 10);

    engine::Log::SetEcho(false);
    // Exactly three numeric parts are accepted. The first output still holds 2 from the call
    // above, so reading 0 shows that a failure clears it.
    for (const char* bad : {"", "1", "1.2", "1..3", "a.b.c", "1.2.x", "1.2.3.4", ".1.2"}) {
        // A new capture for each text, so an earlier error cannot satisfy the check.
        engine::LogCapture cap;
        EXPECT_FALSE(SysUtil::GetVersionCode(bad, a, b, c)) << bad;
        EXPECT_EQ(a, 0);
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "malformed version")) << bad;
    }
    engine::Log::SetEcho(true);
}

TEST(SysUtil, UnixSecondsAndMilliseconds) {
    // One day plus 1 h 1 min 1 s after the start of 1970, which is 2 January, 01:01:01.
    auto dt = SysUtil::ServerLongToDateTime(86400 + 3661);
    EXPECT_EQ(dt.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(dt.Year(), 1970);
    EXPECT_EQ(dt.Day(), 2);
    EXPECT_EQ(dt.Hour(), 1);
    EXPECT_EQ(dt.Minute(), 1);
    EXPECT_EQ(SysUtil::DateTimeToServerLong(dt), 86400 + 3661);
    // A millisecond is 10000 ticks, and no epoch is added: 123 becomes 1230000.
    EXPECT_EQ(SysUtil::LongToDateTime(123).Ticks(), 1230000);
    EXPECT_EQ(SysUtil::TickToMilliSec(SysUtil::MilliSecToTick(98765)), 98765);
}

TEST(SysUtil, DeviceIdentityComesFromTheEngine) {
    // The current device is shared by the whole program, so it is saved here and restored at the
    // end.
    engine::Device saved = engine::Device::Current();
    engine::Device d;
    d.deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    d.country = "TW";
    engine::Device::SetCurrent(d);
    EXPECT_EQ(SysUtil::GetDeviceIdentifier(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(SysUtil::DeviceUniqueIdentifier(), SysUtil::GetDeviceIdentifier());
    EXPECT_EQ(SysUtil::GetCountry(), "TW");
    EXPECT_EQ(SysUtil::GetChannelString(), "");
    engine::Device::SetCurrent(saved);
}

TEST(SysUtil, TextAndNumberHelpers) {
    struct TimeCase {
        int64_t seconds;
        const char* clock;
        const char* compact;
    };
    // The clock form does not wrap at a day: 360000 s is 100 hours. The compact form loses
    // information, since 61 and 3661 both give "11", so it cannot be turned back into seconds.
    for (auto c :
         {TimeCase{0, "00:00:00", "0"}, TimeCase{61, "00:01:01", "11"}, TimeCase{3600, "01:00:00", "1"},
          TimeCase{3661, "01:01:01", "11"}, TimeCase{3605, "01:00:05", "15"}, TimeCase{360000, "100:00:00", "100"}}) {
        EXPECT_EQ(SysUtil::ParseSecondsToTime(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(SysUtil::SecToStr(c.seconds), c.compact) << c.seconds;
    }
    struct DigitsCase {
        int32_t v;
        const char* text;
    };
    for (auto c : {DigitsCase{0, "0000"}, DigitsCase{7, "0007"}, DigitsCase{9999, "9999"}, DigitsCase{10000, ""},
                   DigitsCase{-1, ""}})
        EXPECT_EQ(SysUtil::GetFourDigitsString(c.v), c.text) << c.v;
    // Outer blanks are trimmed, letters lowered, and the dash and the tab become underscores,
    // which is also why the two spellings below compare equal.
    EXPECT_EQ(SysUtil::GetPureStr("  Air-Line\tOne "), "air_line_one");
    EXPECT_TRUE(SysUtil::StrPureEqual("Air Line", "air-line"));
    EXPECT_EQ(SysUtil::IntListToString({1, -2, 3}), "1,-2,3");
    EXPECT_EQ(SysUtil::StringToIntList("1,-2,3"), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_TRUE(SysUtil::StringToIntList("").empty());
    engine::Log::SetEcho(false);
    // 6000000000 is above the 32-bit limit of 2147483647, so the pieces must be parsed as 64-bit
    // numbers.
    EXPECT_EQ(SysUtil::StringToLongList("5,x,6000000000"), (std::vector<int64_t>{5, 6000000000LL}))
        << "a bad piece is left out";
    engine::Log::SetEcho(true);
    EXPECT_EQ(SysUtil::LongListToString({6000000000LL}), "6000000000");
    EXPECT_FLOAT_EQ(SysUtil::ParseStringToFloat("-2.5"), -2.5f);
    EXPECT_EQ(SysUtil::ParseStringToVector3("1,2,3"), (engine::Vector3{1, 2, 3}));
    // Two numbers instead of three give the zero vector, not a partly filled one.
    EXPECT_EQ(SysUtil::ParseStringToVector3("1,2"), engine::Vector3{0.0f});
    struct IntCase {
        const char* text;
        bool ok;
        int32_t v;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    for (auto c : {IntCase{"42", true, 42}, IntCase{"2.5", true, 2}, IntCase{"3.5", true, 4}, IntCase{"-0.5", true, 0},
                   IntCase{"abc", false, 0}, IntCase{"", false, 0}}) {
        int32_t v = 0;
        EXPECT_EQ(SysUtil::TryParseIntValue(c.text, v), c.ok) << c.text;
        // The value is compared only on success; what a failed parse leaves in it is not fixed
        // here.
        if (c.ok) { EXPECT_EQ(v, c.v) << c.text; }
    }
    EXPECT_TRUE(SysUtil::DetectEnterKeyInStr("a\n"));
    EXPECT_FALSE(SysUtil::DetectEnterKeyInStr(""));
    EXPECT_EQ(SysUtil::RmEnterKeyInStr("abc\r\n\n"), "abc");
    // Zero frames a second gives 0 instead of a division by zero.
    EXPECT_EQ(SysUtil::FpsToMilliSec(0), 0);
    // 1000 / 60 is 16.67, and the fraction is cut off.
    EXPECT_EQ(SysUtil::FpsToMilliSec(60), 16);
    EXPECT_EQ(SysUtil::MilliSecToFps(20), 50);
    EXPECT_EQ(SysUtil::SecToMilliSec(1.5f), 1500);
    EXPECT_EQ(SysUtil::GetAddr("10.0.0.1", 80), "10.0.0.1:80");
}

TEST(SysUtil, PatternsDigestsAndEncodings) {
    struct MailCase {
        const char* text;
        bool ok;
    };
    for (auto c : {MailCase{"pilot.one@air-line.com", true}, MailCase{"a@[10.0.0.1]", true},
                   MailCase{"no-at.com", false}, MailCase{"a@b", false}, MailCase{"a@b.toolong", false}})
        EXPECT_EQ(SysUtil::CheckEmailFormat(c.text), c.ok) << c.text;
    EXPECT_TRUE(SysUtil::isValidPassword("abc123"));
    // The same characters are refused when the digits come first.
    EXPECT_FALSE(SysUtil::isValidPassword("123abc"));
    EXPECT_EQ(SysUtil::GetMD5Str("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string guid = SysUtil::CreateGUID();
    EXPECT_EQ(guid.size(), 32u);
    // Lower-case hex digits only, with no dashes or braces.
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Seven bytes are two groups of three and one byte over, hence the two padding signs.
    EXPECT_EQ(SysUtil::Base64Code("airline"), "YWlybGluZQ==");
    EXPECT_EQ(SysUtil::Base64Decode("YWlybGluZQ=="), "airline");
    EXPECT_EQ(SysUtil::Base64Decode("not base64!"), "");
    {
        // The ids count within the run of an engine.
        engine::Engine eng;
        const int32_t id = SysUtil::GenFakeServerID();
        EXPECT_EQ(SysUtil::GenFakeServerID(), id + 1);
    }
}

TEST(SysUtil, Colours) {
    EXPECT_EQ(SysUtil::HSL2RGB(0.3f, 0.0f, 0.2f), engine::Color(1, 1, 1, 1)) << "no saturation gives white";
    const engine::Color red = SysUtil::HSL2RGB(0.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    // A channel near zero is checked with an absolute tolerance, because EXPECT_FLOAT_EQ allows
    // only a few rounding units and those are tiny around zero.
    EXPECT_NEAR(red.g, 0.0f, 1e-5f);
    EXPECT_NEAR(red.b, 0.0f, 1e-5f);
    // The hue is a fraction of a full turn, so 120 degrees is passed as one third.
    const engine::Color green = SysUtil::HSV2RGB(120.0f / 360.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(green.g, 1.0f);
    EXPECT_NEAR(green.r, 0.0f, 1e-5f);
    // The hue is not wrapped: 1.5 * 6 is 9, beyond the sectors 0 to 5.
    EXPECT_EQ(SysUtil::HSV2RGB(1.5f, 1.0f, 1.0f), engine::Color(1, 1, 1, 1)) << "outside the six sectors";
}

TEST(SysUtil, RecordsTravelAsBase64InTheSaveFormat) {
    auto passengers = PBPassengers::New();
    auto p = std::make_shared<PBPassengerInfo>();
    p->id = 3;
    p->flightId = 9;
    // The map is keyed by the record's own id.
    passengers->allInfo.Add(p->id, p);
    const std::string text = SysUtil::Serialize(passengers);
    ASSERT_FALSE(text.empty());
    auto back = SysUtil::Desrialize<PBPassengers>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->allInfo.Count(), 1);
    engine::Log::SetEcho(false);
    // The text is valid base64 for three zero bytes, so it is the reading of the record that fails
    // and not the decoding.
    EXPECT_EQ(SysUtil::Desrialize<PBPassengers>("AAAA"), nullptr) << "not a whole record: null, no crash";
    engine::Log::SetEcho(true);
}

TEST(RandomND, ValuesCenterOnAHalfWithATwelfthsSpread) {
    engine::Engine eng;  // keeps the instance pointer
    Sandbox::RandomND nd;
    EXPECT_EQ(Sandbox::RandomND::instance, &nd);
    // Fixed seeds replace the generators so that the sample is the same each time.
    nd.r1 = std::make_unique<engine::Random>(1);
    nd.r2 = std::make_unique<engine::Random>(2);
    double sum = 0, sq = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const double v = nd.Next();
        sum += v;
        sq += v * v;
    }
    const double mean = sum / n;
    // With 4000 values the mean should stray by about (1/12) / sqrt(4000) = 0.0013, far less than
    // the tolerance.
    EXPECT_NEAR(mean, 0.5, 0.01);
    // The spread comes from the mean of the squares less the square of the mean.
    EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 1.0 / 12.0, 0.01);
    const int32_t r = nd.Range(10, 20);
    EXPECT_GE(r, 10);
    // The upper bound is exclusive.
    EXPECT_LT(r, 20);
    // The instance points at the local nd, so it is cleared before nd goes out of scope and would
    // leave it dangling.
    Sandbox::RandomND::instance = nullptr;
}
