// The rules on their own: no application, no screen, no scene. They find the player data,
// the save slot and the game state through the application hooks, and what they show goes
// to the recording hooks.
#include "app/GameStateID.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "support/CompanyFixture.h"
#include "support/RecordingRulesHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Builds the player data by hand and leaves the application unset, so a test can look at the rules
// before Install as well as after it. The application hooks stay in a member, which lets a test
// change the state, the purchase switch or the recorded sounds between calls.
class RulesLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Files live in memory, so saving in a test leaves nothing on disk.
        engine::FileSystem::SetCurrent(std::make_shared<engine::MemoryFileSystem>());
        DataSysFact::Build(data);
        user = data.GetDataSys<DataSysUser>(10);
        user->viewUser = fixture::MidGameUser();
        app->dataMgr = &data;
        app->saveSlot = 2;
    }
    void TearDown() override {
        // The application hooks hold a plain pointer to the data member, so they are taken out
        // before the fixture and its data are destroyed.
        RulesHooks::SetApplication(nullptr);
        engine::FileSystem::SetCurrent(nullptr);
        engine::Log::SetEcho(true);
    }
    void Install() { RulesHooks::SetApplication(app); }

    DataSysMgr data;
    std::shared_ptr<DataSysUser> user;
    std::shared_ptr<RecordingAppHooks> app = std::make_shared<RecordingAppHooks>();
};

// Before Install each query falls back to null or 0 and does not fail. Reset drops the dialogs,
// notices and similar sets but keeps the application, which only SetApplication replaces.
TEST_F(RulesLibraryTest, ThePlayerDataAndTheSaveSlotAreTheApplicationsOnceItIsSet) {
    EXPECT_EQ(CurrentUserDataSys(), nullptr) << "no application, no player data";
    EXPECT_EQ(ModelContext::User(), nullptr);
    EXPECT_EQ(ModelContext::CurrentSaveSlot(), 0);
    EXPECT_EQ(ModelContext::NowTicks(), 0) << "no clock";
    Install();
    EXPECT_EQ(CurrentUserDataSys(), user);
    EXPECT_EQ(ModelContext::User(), user.get());
    EXPECT_EQ(ModelContext::CurrentSaveSlot(), 2);
    EXPECT_EQ(DataSysUser::CurrentSaveSlot(), 2);
    RulesHooks::Reset();
    EXPECT_EQ(CurrentUserDataSys(), user) << "a reset of the other sets leaves the application's";
}

TEST_F(RulesLibraryTest, AConfirmedManaGainRefreshesTheBarAndPlaysTheEffectOnlyInTheStatesThatShowThem) {
    struct Case {
        int state;
        std::vector<std::string> dialogs;
        int refreshes;
    };
    const Case cases[] = {
        {GameStateID::ST_BUILDING, {"PlayPendingRewardVfx"}, 1},
        {GameStateID::ST_MAP, {"PlayPendingRewardVfx"}, 1},
        {GameStateID::ST_LOGIN, {}, 0},
        {0, {}, 0},
    };
    Install();
    for (const Case& c : cases) {
        RecordingRulesHooks hooks;
        app->stateId = c.state;
        // The pending gain of 5 marks an effect still to be shown. The mana becomes 105 in every
        // state, but the pending amount is cleared only where the effect plays, so in the login
        // state it stays at 5 for later.
        user->viewUser->manaDelta2Confirm = 5;
        user->OnChangeManaDone(105);
        EXPECT_EQ(user->viewUser->mana, 105) << c.state;
        EXPECT_EQ(hooks.dialogs->calls, c.dialogs) << c.state;
        EXPECT_EQ(hooks.notices->Count(Change::Resources), c.refreshes) << c.state;
        EXPECT_EQ(user->viewUser->manaDelta2Confirm, c.dialogs.empty() ? 5 : 0) << c.state;
    }
}

TEST_F(RulesLibraryTest, ARefusedChangeToastsThroughTheRecordingHooks) {
    Install();
    RecordingRulesHooks hooks;
    const int32_t mana = user->viewUser->mana;
    user->TryUseMana(-3);
    EXPECT_EQ(user->viewUser->mana, mana);
    EXPECT_EQ(hooks.dialogs->calls, std::vector<std::string>{"ShowToast 错误！试图使用负数"});
    // A negative amount is refused with a toast alone. The error sound belongs to RefuseManaCost.
    EXPECT_TRUE(app->sounds.empty());
}

TEST_F(RulesLibraryTest, TooLittleManaTellsTheScreensTheCostAndTheirRefusalToastsWithTheErrorSound) {
    Install();
    user->viewUser->mana = 10;
    for (bool iap : {true, false}) {
        RecordingRulesHooks hooks;
        app->iapEnabled = iap;
        // The application hooks outlive the pass, unlike the recording hooks built just above, so
        // the sound of the previous pass has to be cleared here.
        app->sounds.clear();
        EXPECT_TRUE(user->CheckEnoughMana(10)) << "enough is enough";
        EXPECT_TRUE(hooks.notices->posted.empty());
        // The check itself shows nothing: with 10 mana a cost of 11 fails and posts one notice
        // carrying the 11. The toast and sound come when RefuseManaCost is called, and the result
        // is the same with purchases on or off.
        EXPECT_FALSE(user->CheckEnoughMana(11));
        ASSERT_EQ(hooks.notices->Kinds(), std::vector<Change>{Change::ManaShort}) << iap;
        EXPECT_EQ(hooks.notices->posted[0].value, 11) << "the cost";
        EXPECT_TRUE(hooks.dialogs->calls.empty()) << "the screens answer, not the rule";
        EXPECT_TRUE(app->sounds.empty());
        user->RefuseManaCost();
        EXPECT_EQ(hooks.dialogs->calls.size(), 1u);
        EXPECT_EQ(hooks.dialogs->Count("ShowToast"), 1);
        EXPECT_EQ(app->sounds, std::vector<std::string>{"snd_error"});
    }
}

TEST_F(RulesLibraryTest, ALevelUpTellsTheLevelScreenThenTheBarsThenTheMainButtonsInTheirOldOrder) {
    struct Case {
        int state;
        int level;
        std::vector<Change> told;
    };
    const Case cases[] = {
        {GameStateID::ST_BUILDING, 3, {Change::Level, Change::Resources, Change::Functions}},
        {GameStateID::ST_MAP, 2, {Change::Level, Change::Resources, Change::Functions}},
        {GameStateID::ST_LOGIN, 3, {Change::Level, Change::Functions}},  // no bar outside the airport and map
        {GameStateID::ST_BUILDING, 1, {}},  // the first level opens no screen
    };
    Install();
    for (const Case& c : cases) {
        RecordingRulesHooks hooks;
        app->stateId = c.state;
        user->viewUser->myCompany->currentLevel = c.level;
        // The level is written directly and this call only announces it. Comparing the whole list
        // of kinds fixes the order too, so moving one notice before another in the rule breaks
        // this test.
        user->OnCompanyLevelUp();
        EXPECT_EQ(hooks.notices->Kinds(), c.told) << c.state << " at level " << c.level;
        // The resources notice is skipped because it is about the bar and its id is not expected
        // to hold a level.
        for (const auto& n : hooks.notices->posted)
            if (n.what != Change::Resources) { EXPECT_EQ(n.id, c.level) << "the notice names the level"; }
    }
}
