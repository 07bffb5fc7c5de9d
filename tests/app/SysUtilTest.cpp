#include "app/SysUtil.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <utility>

TEST(SysUtil, StringToHashKnownValues) {
    struct Case { const char* text; int32_t id; };
    for (auto c : {Case{"", 0}, Case{"a", 97}, Case{"abc", 157912019}}) {
        EXPECT_EQ(SysUtil::StringToHash(c.text), c.id) << c.text;
    }
    // Long names fold the high nibble back in; the id never has bit 31 set.
    // Worked out by hand from the hash's definition; the long name folds the high nibble many times.
    const std::pair<const char*, int32_t> known[] = {
        {"ClickRouteMsg", 156035687}, {"CloseTaskMsg", 105824327}, {"TryRecruitMsg", 173942039},
        {"ReleaseAcceleration", 14011390}, {"aVeryLongMessageNameThatOverflowsTheHashManyTimesOver", 231150098}};
    for (const auto& [name, id] : known) EXPECT_EQ(SysUtil::StringToHash(name), id) << name;
}

TEST(SysUtil, StringToHashReadsUtf16Units) {
    // U+4E2D is one UTF-16 unit (0x4E2D); U+1F600 is a surrogate pair.
    EXPECT_EQ(SysUtil::StringToHash("\xE4\xB8\xAD"), 0x4E2D);
    EXPECT_EQ(SysUtil::StringToHash("\xF0\x9F\x98\x80"), 116085104);  // 0xD83D then 0xDE00
}

TEST(SysUtil, DiceBounds) {
    engine::Random::Shared().Seed(7);
    int hits50 = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(SysUtil::Dice(100));
        EXPECT_TRUE(SysUtil::Dice(150));
        EXPECT_FALSE(SysUtil::Dice(0));
        EXPECT_FALSE(SysUtil::Dice(-5));
        hits50 += SysUtil::Dice(50) ? 1 : 0;
    }
    EXPECT_GT(hits50, 850);
    EXPECT_LT(hits50, 1150);
    // Dice(1) is true only for the top draw 99.
    int hits1 = 0;
    for (int i = 0; i < 5000; ++i) hits1 += SysUtil::Dice(1) ? 1 : 0;
    EXPECT_GT(hits1, 20);
    EXPECT_LT(hits1, 90);
}

TEST(SysUtil, WorldTimeHelpers) {
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(0, 30, 24, 0), 0);
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(24, 10, 0, 50), 0);
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(10, 5, 9, 50), 15);
    EXPECT_EQ(SysUtil::GameWorldTimeDelta(9, 50, 10, 5), -15);

    struct Plus { int h, m, d, nh, nm; };
    for (auto c : {Plus{10, 30, 30, 11, 0}, Plus{23, 40, 90, 1, 10}, Plus{10, 30, 31, 11, 1},
                   Plus{8, 0, 125, 10, 5}, Plus{8, 59, 0, 8, 59}, Plus{10, 0, 60, 11, 0},
                   Plus{10, 59, 1, 11, 0}, Plus{10, 59, 59, 11, 58}, Plus{23, 30, 30, 0, 0},
                   Plus{22, 0, 3 * 24 * 60 + 75, 23, 15}, Plus{0, 0, 0, 0, 0}, Plus{0, 10, -20, 23, 50},
                   Plus{24, 0, 5, 0, 5}}) {
        int nh = -1, nm = -1;
        SysUtil::WorldTimePlus(c.h, c.m, c.d, nh, nm);
        EXPECT_EQ(nh, c.nh) << c.h << ":" << c.m << "+" << c.d;
        EXPECT_EQ(nm, c.nm) << c.h << ":" << c.m << "+" << c.d;
    }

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
    for (const char* bad : {"", "1", "1.2", "1..3", "a.b.c", "1.2.x", "1.2.3.4", ".1.2"}) {
        engine::LogCapture cap;
        EXPECT_FALSE(SysUtil::GetVersionCode(bad, a, b, c)) << bad;
        EXPECT_EQ(a, 0);
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "malformed version")) << bad;
    }
    engine::Log::SetEcho(true);
}

TEST(SysUtil, UnixSecondsAndMilliseconds) {
    auto dt = SysUtil::ServerLongToDateTime(86400 + 3661);
    EXPECT_EQ(dt.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(dt.Year(), 1970);
    EXPECT_EQ(dt.Day(), 2);
    EXPECT_EQ(dt.Hour(), 1);
    EXPECT_EQ(dt.Minute(), 1);
    EXPECT_EQ(SysUtil::DateTimeToServerLong(dt), 86400 + 3661);
    EXPECT_EQ(SysUtil::LongToDateTime(123).Ticks(), 1230000);
    EXPECT_EQ(SysUtil::TickToMilliSec(SysUtil::MilliSecToTick(98765)), 98765);
}

TEST(SysUtil, DeviceIdentityComesFromTheEngine) {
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
