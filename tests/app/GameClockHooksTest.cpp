/*
 * Runs a Clock on a hand-moved time source to check how its hooks tie it to the player data, the
 * airport scene and the state machine. Frames moves the time and calls Update once per frame, and
 * the tests then read the clock's world minute and the player's saved values. LevelInfo::instance
 * decides whether an airport scene exists.
 */
#include "app/GameClockHooks.h"
#include "model/GameTime.h"
#include "model/PBViewUser.h"
#include "scene/LevelInfo.h"
#include "support/ModelTestApp.h"

#include <gtest/gtest.h>

namespace {
struct GameClockHooksTest : ModelTestApp {
    // Counted in ticks of 100 nanoseconds, hence the factor 10000 per millisecond in Frames.
    int64_t now = 638396136200000000LL;
    std::unique_ptr<Clock> clock;
    LevelInfo scene;

    void SetUp() override {
        ModelTestApp::SetUp();
        // The lambda reads the member anew at each call, so changing now is enough to move the
        // clock.
        clock = std::make_unique<Clock>([this] { return now; }, std::make_shared<GameClockHooks>());
        clock->Start();
        clock->SetGameWorldTime(1, 1, 1, 0, 3, 0);
        clock->ServerDt(engine::DateTime(now));
    }
    void TearDown() override {
        // The pointer may refer to this fixture's own scene, which is gone after the test.
        LevelInfo::instance = nullptr;
        clock.reset();
        ModelTestApp::TearDown();
    }
    void Frames(int n, int64_t ms) {
        for (int i = 0; i < n; ++i) {
            now += ms * 10000;
            clock->Update();
        }
    }
};
}  // namespace

TEST_F(GameClockHooksTest, WorldMinuteNeedsThePlayerDataAndTheAirportScene) {
    fields().gameTimeSaved = GameTime::New();
    fields().gameTimeSaved->gameMinutes = 10;
    Frames(60, 10);  // no airport scene: the minute is lost
    EXPECT_EQ(clock->world_minute, 0);
    EXPECT_EQ(fields().gameTimeSaved->gameMinutes, 10);

    LevelInfo::instance = &scene;
    // Stops on the frame where the minute arrives, so exactly one is added (10 becomes 11) and Now
    // still equals the time stored with it.
    for (int i = 0; i < 100 && clock->world_minute == 0; ++i) Frames(1, 10);
    EXPECT_EQ(clock->world_minute, 1);
    EXPECT_EQ(fields().gameTimeSaved->gameMinutes, 11);
    EXPECT_EQ(fields().gameTimeSaved->localSysTime, clock->Now().Ticks());

    // Logged out: nothing ticks any more.
    game().dataControl->UnRegister(10);
    Frames(60, 10);
    EXPECT_EQ(clock->world_minute, 1);
}

TEST_F(GameClockHooksTest, AStateEntryHoldsTheWorldMinute) {
    LevelInfo::instance = &scene;
    // Set by hand in place of a real waiting entry; 100 frames of 10 ms then pass a whole second
    // without a world minute.
    game().GameStateMgr()->DuringEnter = true;
    Frames(100, 10);
    EXPECT_EQ(clock->world_minute, 0);
    game().GameStateMgr()->DuringEnter = false;
    for (int i = 0; i < 100 && clock->world_minute == 0; ++i) Frames(1, 10);
    EXPECT_EQ(clock->world_minute, 1);
}

TEST_F(GameClockHooksTest, OfflineMarkLivesInThePlayerRecord) {
    record().tickNotGetOfflineBenifit = 0;
    clock->RefreshLocalTime();
    // The gap up to the server time is consumed: the mark moves on to it.
    EXPECT_EQ(record().tickNotGetOfflineBenifit, clock->ServerDt().Ticks() / 10000);
}

TEST_F(GameClockHooksTest, SkipAdvNeedsPurchasesEnabled) {
    record().bSkipAdv = true;
    game().bIAPEnabled = true;
    EXPECT_TRUE(game().SkipAdv());
    game().bIAPEnabled = false;
    EXPECT_FALSE(game().SkipAdv());  // whatever the player record says
    game().bIAPEnabled = true;
    record().bSkipAdv = false;
    EXPECT_FALSE(game().SkipAdv());
}
