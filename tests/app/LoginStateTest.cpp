/*
 * Plays the login from the version check to the start of a game, against an in-process server or a
 * peer with a fixed reply. Tests enter the login state, let pending work settle, answer any dialog
 * and then look at the requests sent, the active state and the player's data. A login that
 * succeeds leaves through the loading state with either a loaded save or a new game. The last test
 * goes on into the airport and the world map.
 */
#include "online/OnlineFixture.h"
#include "support/UITestUtil.h"

#include "app/BuildState.h"
#include "app/GameStateID.h"
#include "app/LoginState.h"
#include "app/MapState.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "platform/AndroidSide.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/Prefs.h"
#include "engine/fs/FileSystem.h"

namespace {
// Looks up the expected dialog text by key, so the tests do not depend on the wording or language.
std::string Text(const std::string& key) { return App::StringResCtrl()->GetMutiText(key); }

class LoginStateTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        game().GDHolder()->InitGameConfigWithLocalData();
        EnterState(GameStateID::ST_LOADING);  // a plain state: where the login leaves to
        EnterState(GameStateID::ST_BUILDING);
        EnterState(GameStateID::ST_MAP);
    }
    // The login state must have been entered first; the cast result is dereferenced without a
    // check.
    LoginState& login() { return *dynamic_cast<LoginState*>(game().GameStateMgr()->GetState(GameStateID::ST_LOGIN)); }
    int Active() { return game().GameStateMgr()->ActiveStateId(); }
    // Gives a usable object only after the login reply has built the data systems.
    std::shared_ptr<DataSysUser> User() { return game().DataMgr()->GetDataSys<DataSysUser>(10); }
    // The whole login against the in-process server.
    void LogIn() {
        EnterState(GameStateID::ST_LOGIN);
        Settle();
    }
    std::string SlotFile(const char* name) { return SaveLoadMgr::GetLocalDataPath(true, true) + "/World0/" + name; }
    std::string BakFile(const char* name) { return SaveLoadMgr::GetLocalDataPath(true, true) + "/World0/" + name; }
};
}  // namespace

TEST_F(LoginStateTest, VersionReplyDecidesBetweenLoginDialogAndStorePage) {
    struct Case {
        const char* server;
        bool force;
        const char* dialog;  // "" none
        bool loginAfterConfirm;
        bool storePage;
    };
    // The client counts as 1.1.14. In 1.0.99 the middle part decides, so it is older although 99
    // is above 14. The force flag matters only for a newer version: the second row is forced and
    // still logs in without a dialog.
    const Case cases[] = {
        {"1.1.14", false, "", true, false},  // equal: on at once
        {"1.0.99", true, "", true, false},  // older server
        {"1.1.15", false, "sys_hint_newVersionAvaiable", true, false},
        {"1.1.15", true, "sys_hint_newVersionAvaiable_force", false, true},
        {"2.0.0", true, "sys_hint_newVersionAvaiable_force", false, true},
    };
    EnterState(GameStateID::ST_LOGIN);
    Settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.server) + (c.force ? " forced" : ""));
        UITestUtil::ResetUI();
        login().lastMarketPage.clear();
        UsePeer(200, R"({"code":200})");  // the login request, if any, lands here
        // Taken after the peer is set for this row, so the checks below count only this row's
        // requests.
        const int before = PeerHits("tryLogin");
        login().OnGetVersionOk(c.server, c.force);
        if (*c.dialog) {
            ASSERT_TRUE(UITestUtil::CommonDialogOpen());
            EXPECT_EQ(LastShownText("commonDialog"), Text(c.dialog));
            EXPECT_TRUE(login().NewVersion());
            // Gives a request sent too early the time to arrive, so the count below would catch
            // it.
            Settle();
            EXPECT_EQ(PeerHits("tryLogin"), before) << "nothing before the confirmation";
            UITestUtil::ConfirmCommon();
        }
        Settle();
        EXPECT_EQ(PeerHits("tryLogin") - before, c.loginAfterConfirm ? 1 : 0);
        EXPECT_EQ(!login().lastMarketPage.empty(), c.storePage);
        if (c.storePage) { EXPECT_EQ(login().lastMarketPage, "market://details?id=com.zelquan.main"); }
    }
}

TEST_F(LoginStateTest, AFailedVersionRequestOffersToAskAgainAndTheLoginGoesOn) {
    game().NewbieGuideMgr()->bNewGameGuideEnable = false;
    UsePeer(503, "");
    EnterState(GameStateID::ST_LOGIN);
    Settle();
    // One request and no silent retry: each confirmation sends exactly one more, which makes it 2
    // below.
    EXPECT_EQ(PeerHits("getVersion"), 1);
    ASSERT_TRUE(UITestUtil::CommonDialogOpen()) << "not a toast the player can do nothing about";
    EXPECT_EQ(LastShownText("commonDialog"), Text("sys_hint_connectFail"));
    EXPECT_EQ(Active(), GameStateID::ST_LOGIN);

    // Still failing: the same offer again.
    UITestUtil::ConfirmCommon();
    Settle();
    EXPECT_EQ(PeerHits("getVersion"), 2);
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());

    // The server is back: the version arrives and the login runs to its end.
    UseServer();
    UITestUtil::ConfirmCommon();
    Settle();
    EXPECT_FALSE(UITestUtil::CommonDialogOpen());
    ASSERT_TRUE(User());
    EXPECT_FALSE(User()->charId.IsNullOrEmpty());
    EXPECT_EQ(Active(), GameStateID::ST_LOADING) << "on the way through the scene \"main\"";
}

TEST_F(LoginStateTest, GuestLoginSendsFreeLoginAndAfterALogoutGoogleOnce) {
    JavaBridge::Reset();
    // Marks a fresh logout. The first TryLogin uses the mark up by going to Google, so the second
    // one falls back to the free login with id "0".
    engine::Prefs::Current().SetInt("justLogout", 1);
    EnterState(GameStateID::ST_LOGIN);
    login().TryLogin();
    login().TryLogin();
    ASSERT_EQ(JavaBridge::Sent().size(), 2u);
    EXPECT_EQ(JavaBridge::Sent()[0].function, "callGoogleLogin");
    EXPECT_EQ(JavaBridge::Sent()[1].function, "callFreeLogin");
    EXPECT_EQ(JavaBridge::Sent()[1].map.at("id"), "0");
    EXPECT_EQ(engine::Prefs::Current().GetInt("newPlayer"), 1);
}

TEST_F(LoginStateTest, NoSaveLogsInGetsTheTimeAndStartsANewGame) {
    game().NewbieGuideMgr()->bNewGameGuideEnable = false;
    LogIn();
    auto user = User();
    ASSERT_TRUE(user) << "the login reply built the data systems";
    EXPECT_FALSE(user->charId.IsNullOrEmpty());
    // The server time is carried in whole seconds, so the milliseconds are cut before comparing:
    // 1500 ms counts as second 1.
    EXPECT_EQ(clock().ServerDt().ToUniversalTime().Ticks(),
              engine::DateTime::FromUnixSeconds(serverMs->load() / 1000).Ticks());
    EXPECT_FALSE(BuildState::bLoadGame());
    EXPECT_FALSE(game().NewbieGuideMgr()->bEnable) << "the guide follows its new-game switch";
    EXPECT_EQ(user->viewUser->mana, 0);
    EXPECT_EQ(user->Company().cash, 100);
    EXPECT_EQ(user->Company().debt, 0);
    EXPECT_EQ(Active(), GameStateID::ST_LOADING) << "on the way through the scene \"main\"";
    // The new game has already been written to its slot when the login ends.
    EXPECT_TRUE(engine::FileSystem::Current().Exists(SlotFile("myData.sav")));
}

TEST_F(LoginStateTest, ASavedGameLoadsAndADamagedOneOffersTheBackup) {
    LogIn();
    ASSERT_TRUE(SaveLoadMgr::SaveUserData(0));
    ASSERT_TRUE(SaveLoadMgr::SaveGameTime(0));
    // An amount a new game cannot have, since that starts with 100; the cash alone later tells
    // whether a save was loaded.
    User()->Company().cash = 4321;
    ASSERT_TRUE(SaveLoadMgr::SaveUserData(0));
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    struct Case {
        const char* damage;  // what happens to the player file before the login
        bool dialog;
        bool confirm;
        bool bakFails;
        bool loaded;
    };
    const Case cases[] = {
        {"", false, false, false, true},
        {"garbage", true, true, false, true},  // the backup loads
        {"garbage", true, false, false, false},  // the player gives it up: a new game
        {"garbage", true, true, true, false},  // no usable backup either: a new game
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.damage) + (c.confirm ? " confirm" : " cancel") + (c.bakFails ? " bak fails" : ""));
        auto& fs = engine::FileSystem::Current();
        // Made before the player file is damaged. The first row leaves the cash at 4321, so the
        // backup that the second row restores holds that amount too.
        ASSERT_TRUE(SaveLoadMgr::SaveBak());
        User()->Company().cash = 4321;
        ASSERT_TRUE(SaveLoadMgr::SaveUserData(0));
        if (*c.damage) { ASSERT_TRUE(fs.WriteAll(SlotFile("myData.sav"), c.damage)); }
        if (c.bakFails) { ASSERT_TRUE(fs.WriteAll(BakFile("myData.bak"), "bad")); }
        UITestUtil::ResetUI();
        // Preset to the opposite of the expected result, so the check below passes only if this
        // login sets the flag itself.
        BuildState::bLoadGame(!c.loaded);
        EnterState(GameStateID::ST_LOGIN);
        login().OnAllLoginProcessDoneSuccess();  // the server time has arrived
        if (c.dialog) {
            ASSERT_TRUE(UITestUtil::CommonDialogOpen());
            EXPECT_EQ(LastShownText("commonDialog"), Text("sys_hint_saveCorrupt"));
            if (c.confirm) UITestUtil::ConfirmCommon();
            else UITestUtil::CancelCommon();
            // Accepting a backup that cannot be read leads to a second dialog; cancelling that one
            // starts the new game.
            if (c.bakFails) {
                ASSERT_TRUE(UITestUtil::CommonDialogOpen());
                EXPECT_EQ(LastShownText("commonDialog"), Text("sys_hint_LoadBakSaveFailed"));
                UITestUtil::CancelCommon();
            }
        }
        EXPECT_FALSE(UITestUtil::CommonDialogOpen());
        EXPECT_EQ(BuildState::bLoadGame(), c.loaded);
        EXPECT_EQ(User()->Company().cash, c.loaded ? 4321 : 100);
        EXPECT_EQ(Active(), GameStateID::ST_LOADING);
    }
}

TEST_F(LoginStateTest, AirportBuildsTheCompanysObjectsAndTheMapComesAndGoes) {
    LogIn();
    LevelInfo scene;
    LevelInfo::instance = &scene;
    auto& mgr = *game().GameStateMgr();
    mgr.SwitchTo(GameStateID::ST_BUILDING, nullptr);
    // Each facility's template loads before the next is made.
    for (int i = 0; i < 500 && (i == 0 || mgr.DuringEnter); ++i) Frames(1);
    EXPECT_FALSE(mgr.DuringEnter);
    EXPECT_TRUE(scene.bInitialized);
    auto user = User();
    int expected = 0, owned = 0;
    for (const auto& cfg : game().GDHolder()->GetAllContainerObjectConfig()) {
        // One facility is expected per configured level, owned or not: two configs with 3 and 2
        // levels would give 5.
        expected += static_cast<int>(cfg->allLevels.size());
        for (const auto& lv : cfg->allLevels) {
            const auto* f = scene.GetFacility(cfg->id, lv->level);
            ASSERT_NE(f, nullptr) << cfg->id << " level " << lv->level;
            const bool has = user->GetContainerObject(cfg->id, lv->level) != nullptr;
            // Facilities the player does not own are still built, but locked.
            EXPECT_EQ(f->bLocked, !has);
            owned += has ? 1 : 0;
        }
    }
    EXPECT_EQ(scene.FacilityCount(), expected);
    EXPECT_GT(owned, 0) << "a new game owns its first facilities";
    // One refresh serves the whole build, not one per facility.
    EXPECT_EQ(scene.aStarRefreshes, 1);

    // The world map and back: no rebuild.
    mgr.SwitchTo(GameStateID::ST_MAP, nullptr);
    Frames(1);
    EXPECT_EQ(Active(), GameStateID::ST_MAP);
    EXPECT_TRUE(scene.mapMarkCreated);
    auto* map = dynamic_cast<MapState*>(mgr.GetState(GameStateID::ST_MAP));
    EXPECT_FALSE(map->mapMarks.empty());
    mgr.SwitchTo(GameStateID::ST_BUILDING, nullptr);
    Frames(1);
    EXPECT_EQ(Active(), GameStateID::ST_BUILDING);
    // An unchanged count after the return shows that the facilities were neither built a second
    // time nor removed.
    EXPECT_EQ(scene.FacilityCount(), expected);
    LevelInfo::instance = nullptr;
}
