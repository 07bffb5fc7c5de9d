// A new game saved and loaded through the save manager, with the application
// present so the post-load steps and repairs run, must come back as it was.
#include "support/ProgressTestApp.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "support/RecordDiff.h"

#include <array>
#include <set>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;

namespace {

constexpr int64_t kTicksPerMinute = 60LL * 10000000;

// What the load changes in a new game on purpose, with the reason.
const std::set<std::string> kRepairedAtLoad = {
    "lastRewardAd4DiamondPlayTick",  // a reward-advert clock below 1 starts one minute ago
    "lastRewardAd4MoneyPlayTick",  // likewise
    "tickNotGetOfflineBenifit",  // the clock's load step sets a missing offline mark to now
};

class NewGameRoundTripTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();  // reads the design data from the disk
        fs = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs);
    }
    void TearDown() override {
        engine::FileSystem::SetCurrent(nullptr);
        ProgressTestApp::TearDown();
    }
    void NewGame(bool guide) {
        game().NewbieGuideMgr()->bEnable = guide;
        user().CreateNewGame();
    }
    void Save() {
        ASSERT_TRUE(SaveLoadMgr::SaveUserData(0));
        ASSERT_TRUE(SaveLoadMgr::SaveGameTime(0));
    }
    // Loads the slot; the run-time state the post-load steps rebuild is spoilt
    // first, so the test sees that they ran.
    int32_t Load() {
        user().nextLevelMoneyThreshold = -7;
        user().flightReviews = nullptr;
        int32_t code = -1;
        SaveLoadMgr::LoadUserData(0, code);
        return code;
    }
    // Every difference of two player records outside `excused`; the excused ones that differed go to `seen`.
    static std::vector<std::string> Differences(const std::shared_ptr<PBViewUser>& a,
                                                const std::shared_ptr<PBViewUser>& b,
                                                const std::set<std::string>& excused,
                                                std::set<std::string>* seen = nullptr) {
        recorddiff::Comparer c;
        c.excused = excused;
        auto x = a, y = b;
        c.Compare("", x, y);
        if (seen) seen->insert(c.excusedSeen.begin(), c.excusedSeen.end());
        return c.differences;
    }
    void RoundTrip(bool guide) {
        NewGame(guide);
        const auto before = user().viewUser;
        const auto timeBefore = user().gameTimeSaved;
        Save();
        ASSERT_EQ(Load(), 0);
        ASSERT_NE(user().viewUser, before);  // a record read from the file
        EXPECT_EQ(recorddiff::FirstDifference(timeBefore, user().gameTimeSaved), "");
        std::set<std::string> seen;
        EXPECT_EQ(Differences(before, user().viewUser, kRepairedAtLoad, &seen), std::vector<std::string>{});
        EXPECT_EQ(seen, kRepairedAtLoad);
        const int64_t now = App::TimeClock()->Now().Ticks();
        EXPECT_EQ(user().viewUser->lastRewardAd4DiamondPlayTick, now - kTicksPerMinute);
        EXPECT_EQ(user().viewUser->lastRewardAd4MoneyPlayTick, now - kTicksPerMinute);
        EXPECT_EQ(user().viewUser->tickNotGetOfflineBenifit, now / 10000);
        // The company's own load steps ran on this path.
        EXPECT_NE(user().nextLevelMoneyThreshold, -7);
        EXPECT_FALSE(user().flightReviews.IsNull());
    }
    std::shared_ptr<engine::MemoryFileSystem> fs;
};

}  // namespace

TEST_F(NewGameRoundTripTest, GuideOffGameComesBackFieldByField) { RoundTrip(false); }

TEST_F(NewGameRoundTripTest, GuideOnGameComesBackFieldByField) { RoundTrip(true); }

TEST_F(NewGameRoundTripTest, ComparerNamesTheFirstDifferenceAndBrokenSharing) {
    NewGame(false);
    Save();
    const auto before = user().viewUser;
    ASSERT_EQ(Load(), 0);
    auto& route = *user().viewUser->myCompany->allRoutes[0];
    ASSERT_GE(route.flights.size(), 2u);
    route.flights[1]->status += 1;
    EXPECT_EQ(Differences(before, user().viewUser, kRepairedAtLoad).at(0),
              "myCompany.allRoutes[0].flights[1].status: " + std::to_string(route.flights[1]->status - 1) +
                  " != " + std::to_string(route.flights[1]->status));
    route.flights[1]->status -= 1;
    // A pilot equal in every field but no longer the object of the employee list.
    ASSERT_TRUE(route.pilot);
    route.pilot = std::make_shared<PBViewEmployee>(*route.pilot);
    EXPECT_EQ(Differences(before, user().viewUser, kRepairedAtLoad),
              std::vector<std::string>{"myCompany.allEmployees[0]: a record met before != a different record"});
}

TEST_F(NewGameRoundTripTest, OldVersionSaveIsPatchedOnce) {
    NewGame(false);
    auto& u = *user().viewUser;
    u.saveSlotMainVersion = 1;  // 1.0.30: written before the city-investment slots
    u.saveSlotSubVersion = 0;
    u.saveSlotMinorVersion = 30;
    auto& r = *u.myCompany->allRoutes[0];
    r.cityUpgradableItems = {2, 1, 0, 3};
    r.cityUpgradeableItemLevels.SetNull();
    r.cityUpgradeableItemSubLevels.SetNull();
    r.cityUpgradeableItemPos.SetNull();
    const auto before = user().viewUser;
    Save();
    {
        LogCapture log;
        ASSERT_EQ(Load(), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Patch4V1112"));
    }
    const auto patched = user().viewUser;
    const auto& p = *patched->myCompany->allRoutes[0];
    // Slots from the counts: item 0 owns slots 0-4 at tiles 13-17, item 1 slots 5-9 at 19-23, item 3 slots 10-14 at 7-11.
    EXPECT_EQ(p.cityUpgradeableItemLevels.vec(), (std::vector<int32_t>{1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 3, 0, 0}));
    EXPECT_EQ(p.cityUpgradeableItemSubLevels.vec(),
              (std::vector<int32_t>{3, 3, 0, 0, 0, 3, 0, 0, 0, 0, 3, 3, 3, 0, 0}));
    EXPECT_EQ(p.cityUpgradeableItemPos.vec(),
              (std::vector<int32_t>{13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 7, 8, 9, 10, 11}));
    EXPECT_EQ((std::array{patched->saveSlotMainVersion, patched->saveSlotSubVersion, patched->saveSlotMinorVersion}),
              (std::array{1, 1, 14}));
    // Nothing else than the patch, the stamp and the load repairs changed.
    std::set<std::string> excused = kRepairedAtLoad;
    for (const char* f : {"saveSlotSubVersion", "saveSlotMinorVersion"}) excused.insert(f);
    for (const char* f : {"cityUpgradeableItemLevels", "cityUpgradeableItemSubLevels", "cityUpgradeableItemPos"})
        excused.insert(std::string("myCompany.allRoutes[0].") + f);
    EXPECT_EQ(Differences(before, patched, excused), std::vector<std::string>{});

    // The stamp moved on: the next load patches nothing, and a second patch would renumber the levels.
    Save();
    LogCapture log;
    ASSERT_EQ(Load(), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Patch4V1112"));
    ASSERT_NE(user().viewUser, patched);
    EXPECT_EQ(Differences(patched, user().viewUser, {}), std::vector<std::string>{});
}
