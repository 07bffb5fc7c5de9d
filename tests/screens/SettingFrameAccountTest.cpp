// The account functions of the settings screen through taps on its template:
// binding the guest to a login channel at the game server, and the cloud save's
// upload and download with the confirmation that replaces the local game.
#include "screens/ActivityFixture.h"
#include "support/ScreenRecorder.h"
#include "support/RequestRecorder.h"

#include "app/Clock.h"
#include "app/GameStateMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameID.h"
#include "model/DataSysMgr.h"
#include "model/GameTime.h"
#include "online/GoogleAuthMgr.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "online/ThirdPartyLoginMgr.h"
#include "platform/AndroidSide.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/SettingFrame.h"

#include "engine/core/Prefs.h"
#include "engine/fs/FileSystem.h"

#include <algorithm>

namespace {
// Drives the settings screen's account functions from a tap to their effect on save files, stored
// identity and player data. The binding tests share BindGuestToQQ, which goes from the guest
// button through the channel list and the confirmation to the QQ answer and the server's reply.
// The cloud tests pick upload or download first and then an identity, and the download waits in
// cloudVu until the player confirms. Login state is reached through static calls, so the fixture
// clears it before and after each test.
constexpr int kSettings = GUIFrameID::SettingsUIFrame;
const std::string kQQ = "qq-open-id-1";

class SettingFrameAccountTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        UseServer();
        JavaBridge::Create();
        GoogleAuthMgr::LoginStatus("");
        // Channel 2 is QQ throughout: the stored id, the channel_2 button and the bound folder all
        // use this number.
        ThirdPartyLoginMgr::SetStoredId(2, "");
    }
    void TearDown() override {
        GoogleAuthMgr::LoginStatus("");
        ThirdPartyLoginMgr::SetStoredId(2, "");
        // A test may end with a binding still under way, and the flag would otherwise carry over
        // into the next test.
        ThirdPartyLoginMgr::SetBindingChannel(false);
        ActivityFixture::TearDown();
    }
    bool Shown(const std::string& path) {
        engine::GameObject* go = Find(kSettings, path);
        // Judged in the hierarchy, so a control that is itself active under a hidden parent counts
        // as not shown. A path that finds nothing also gives false.
        return go && go->activeInHierarchy();
    }
    std::string GuestSave() { return SaveLoadMgr::GetLocalDataPathStr(true, true) + "World0/myData.sav"; }
    std::string BoundFolder() { return SaveLoadMgr::GetLocalDataPathStrWithChannelAndUID(2, kQQ); }
    std::string Read(const std::string& path) {
        std::string s;
        engine::FileSystem::Current().ReadAll(path, s);
        return s;
    }
    // The player's taps and the QQ answer of a guest binding, up to the server's reply.
    std::string SavedGuest() {
        SaveLoadMgr::SaveUserData(0);
        // Saving alone may leave the write pending; flushing it puts the current game on disk
        // before the file is read back.
        SaveLoadMgr::WritePendingSaves();
        return Read(GuestSave());
    }
    // The ASSERT in here leaves only this helper, not the test that called it, so callers check
    // the request count and the outcome themselves.
    void BindGuestToQQ() {
        Open(kSettings);
        Tap(kSettings, "content/btn_bindGuest");
        ASSERT_TRUE(Shown("channelGroupGroup"));
        EXPECT_TRUE(Shown("bindChannelMask"));
        Tap(kSettings, "channelGroupGroup/channel_2");
        EXPECT_FALSE(Shown("channelGroupGroup"));
        EXPECT_EQ(UITestUtil::DialogText("commonDlg"), Text("sys_hint_guestBind_ask"));
        UITestUtil::ConfirmCommon();
        Pump(2);
        // Checked between the confirmation and the QQ answer: the player has agreed, and the
        // identity is still to come.
        EXPECT_TRUE(ThirdPartyLoginMgr::bBindingChannel());
        // The platform's QQ authorisation answers with the identity.
        ThirdPartyLoginMgr::GetInstance()->OnQQLoginFinished(1, kQQ);
        Settle();
        Pump(2);
    }
};
}  // namespace

TEST_F(SettingFrameAccountTest, SettingFrameBoundGuestKeepsItsSaveUnderTheNewIdentity) {
    const std::string before = SavedGuest();
    ASSERT_FALSE(before.empty());
    // Counts are taken beforehand and compared as differences, so earlier events do not matter.
    const int successes = ScreenRecorder::Count("SettingFrame::bindSuccesses"),
              asked = RequestRecorder::Asked("bindGuest");
    BindGuestToQQ();
    EXPECT_EQ(RequestRecorder::Asked("bindGuest"), asked + 1);
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::bindSuccesses"), successes + 1);
    EXPECT_TRUE(Read(BoundFolder() + "World0/myData.sav") == before) << "the save reads back whole in the bound folder";
    // The save has moved rather than been copied: after a success the guest's path is empty.
    EXPECT_FALSE(engine::FileSystem::Current().Exists(GuestSave()));
    EXPECT_EQ(ThirdPartyLoginMgr::GetStoredId(2), kQQ);
    EXPECT_EQ(UITestUtil::DialogText("commonDlg"), Text("sys_hint_guestBind_success"));

    // Its confirmation logs out: the player data goes and the login state waits.
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_FALSE(Gui().IsActive(kSettings));
    // No service on the data manager is how these tests recognise a finished logout.
    EXPECT_EQ(testplayer::ServiceOf(*game().DataMgr()), nullptr);
}

TEST_F(SettingFrameAccountTest, SettingFrameFailedBindingKeepsTheGuest) {
    const std::string before = SavedGuest();
    // The bound identity's folder cannot be made: a file stands in its place.
    std::string blocked = BoundFolder();
    // The folder path ends in a slash, as appending "World0/" to it shows. Without that slash the
    // same path can name a plain file.
    blocked.pop_back();
    auto& fs = engine::FileSystem::Current();
    // The parent has to exist before the blocking file can be written into it.
    ASSERT_TRUE(fs.CreateDirectories(engine::PathParent(blocked)));
    ASSERT_TRUE(fs.WriteAll(blocked, "not a folder"));
    const int failures = ScreenRecorder::Count("SettingFrame::bindFailures"),
              successes = ScreenRecorder::Count("SettingFrame::bindSuccesses");
    const int asked = RequestRecorder::Asked("bindGuest");
    BindGuestToQQ();
    EXPECT_EQ(RequestRecorder::Asked("bindGuest"), asked + 1);
    // The server is still asked once; the failure comes from moving the save, and it must count as
    // a failure and not as a success.
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::bindFailures"), failures + 1);
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::bindSuccesses"), successes);
    EXPECT_TRUE(Read(GuestSave()) == before) << "the guest's save stays where it was";
    EXPECT_EQ(ThirdPartyLoginMgr::GetStoredId(2), "") << "no identity is stored for a channel without the save";
    // rfind with position 0 tests for a prefix, so the wording after it is left open.
    EXPECT_EQ(UITestUtil::DialogText("commonDlg").rfind("异常！", 0), 0u) << UITestUtil::DialogText("commonDlg");
    EXPECT_NE(testplayer::ServiceOf(*game().DataMgr()), nullptr) << "no logout";
}

TEST_F(SettingFrameAccountTest, SettingFrameBindingStopsWhereTheChannelHasASave) {
    auto& fs = engine::FileSystem::Current();
    // This is the channel's path without an identity, unlike BoundFolder, because no QQ id is
    // known before the login.
    const std::string theirs = SaveLoadMgr::GetLocalDataPathStr(2) + "World0/myData.sav";
    ASSERT_TRUE(fs.CreateDirectories(engine::PathParent(theirs)));
    // The content is no real save, yet the binding stops.
    ASSERT_TRUE(fs.WriteAll(theirs, "theirs"));
    Open(kSettings);
    Tap(kSettings, "content/btn_bindGuest");
    Tap(kSettings, "channelGroupGroup/channel_2");
    EXPECT_EQ(UITestUtil::DialogText("commonDlg"), Text("sys_hint_guestBind_stop"));
    EXPECT_EQ(SettingFrame::Instance->channel2Bind, 2) << "kept from the list's opening";
    // The stop dialog takes the place of the question, so no binding begins and QQ is not asked.
    EXPECT_FALSE(ThirdPartyLoginMgr::bBindingChannel());
}

TEST_F(SettingFrameAccountTest, SettingFrameAccountAndLogoutAskThePlatform) {
    Open(kSettings);
    auto& side = platform::AndroidSide::Shared();
    // A known Google identity: a toast and no command.
    GoogleAuthMgr::LoginStatus("g-1");
    Tap(kSettings, "content/btn_account");
    EXPECT_EQ(LastShownText("toast"), Text("alreadyBindUser"));
    EXPECT_EQ(std::count(side.Commands().begin(), side.Commands().end(), "callBindUser"), 0);
    GoogleAuthMgr::LoginStatus("");
    Tap(kSettings, "content/btn_account");
    EXPECT_EQ(std::count(side.Commands().begin(), side.Commands().end(), "callBindUser"), 1);

    // Logout: the platform answers "onLogout", and a second later the game logs out.
    Tap(kSettings, "content/btn_logout");
    // The flag is stored at the tap already, while the screen is still open and the player data
    // still there.
    EXPECT_EQ(engine::Prefs::Current().GetInt("justLogout", 0), 1);
    Pump(3);
    EXPECT_TRUE(Gui().IsActive(kSettings)) << "the logout waits a second";
    Pump(70);
    EXPECT_FALSE(Gui().IsActive(kSettings));
    EXPECT_EQ(testplayer::ServiceOf(*game().DataMgr()), nullptr);
}

TEST_F(SettingFrameAccountTest, SettingFrameCloudSaveNeedsAnIdentity) {
    Open(kSettings);
    Tap(kSettings, "content/btn_cloudSave");
    ASSERT_TRUE(Shown("cloudSaveGroup"));
    Tap(kSettings, "cloudSaveGroup/btn_upload");
    // cloudSave holds the chosen direction while the identity panel is open: 1 for upload, 2 for
    // download.
    EXPECT_EQ(SettingFrame::Instance->cloudSave, 1);
    EXPECT_TRUE(Shown("cloudSaveLoginChannelGroup/googleLoginBtn"));
    EXPECT_FALSE(Shown("cloudSaveLoginChannelGroup/qqLoginBtn"));
    EXPECT_FALSE(Shown("cloudSaveLoginChannelGroup/appleLoginBtn"));
    // Both an empty id and the single character "x" are turned away, so being non-empty is not
    // enough to count as an identity.
    for (const char* uid : {"", "x"}) {
        GoogleAuthMgr::LoginStatus(uid);
        Tap(kSettings, "cloudSaveLoginChannelGroup/googleLoginBtn");
        EXPECT_EQ(LastShownText("toast"), Text("bindFirst")) << uid;
    }
    // The refusals happen before anything is sent to the server.
    EXPECT_EQ(RequestRecorder::Asked("saveChunk"), 0);
    Tap(kSettings, "cloudSaveLoginChannelGroup/btn_close");
    EXPECT_FALSE(Shown("cloudSaveLoginChannelGroup"));
    EXPECT_FALSE(Shown("cloudSaveGroup"));
}

TEST_F(SettingFrameAccountTest, SettingFrameDownloadedSaveReplacesTheGameOnlyWhenConfirmedAndAfterABackup) {
    GoogleAuthMgr::LoginStatus("g-cloud-1");
    // Level and cash mark the uploaded game, so that it can be told from the local one later.
    record().myCompany->currentLevel = 7;
    const int64_t uploadedCash = Cash();
    Open(kSettings);
    Tap(kSettings, "content/btn_cloudSave");
    Tap(kSettings, "cloudSaveGroup/btn_upload");
    Tap(kSettings, "cloudSaveLoginChannelGroup/googleLoginBtn");
    Settle();
    Pump(2);
    EXPECT_EQ(UITestUtil::DialogText("commonDlg"), Text("hintCloudSaveOK"));
    UITestUtil::ConfirmCommon();
    Pump(30);
    EXPECT_FALSE(Shown("cloudSaveGroup"));

    // The game goes on; the download offers the cloud's level-7 game.
    record().myCompany->currentLevel = 9;
    // The local game now differs in both marks, level 9 against 7 and 777 more cash, so the checks
    // below show which of the two is loaded.
    testplayer::TryAddMoney(user(), 777, GameConfig::CoinWay::cw_debug);
    const int64_t localCash = Cash();
    Tap(kSettings, "content/btn_cloudSave");
    Tap(kSettings, "cloudSaveGroup/btn_download");
    EXPECT_EQ(SettingFrame::Instance->cloudSave, 2);
    // The identity panel stays up after a cancel: the player can ask again.
    auto download = [&] {
        Tap(kSettings, "cloudSaveLoginChannelGroup/googleLoginBtn");
        Settle();
        Pump(2);
        // The dialog has to name the level of the cloud's game, 7, and not only ask for a
        // confirmation.
        EXPECT_NE(UITestUtil::DialogText("commonDlg").find("7"), std::string::npos)
            << UITestUtil::DialogText("commonDlg");
    };
    download();
    UITestUtil::CancelCommon();
    Pump(30);
    EXPECT_EQ(Cash(), localCash) << "a cancel changes nothing";
    EXPECT_NE(SettingFrame::Instance->cloudVu, nullptr) << "the download waits for the next one";

    // Read after the cancelled round, so only saves made by the confirmed download can raise the
    // count.
    const int userSaves = SaveLoadMgr::SaveUserDataCount();
    download();
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_EQ(Cash(), uploadedCash);
    EXPECT_EQ(record().myCompany->currentLevel, 7);
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), userSaves);
    // Flushed before the backup is looked for, so that the check does not depend on a write still
    // pending.
    SaveLoadMgr::WritePendingSaves();
    // The local level-9 game is the backup.
    ASSERT_TRUE(SaveLoadMgr::HasBakSave());
    EXPECT_TRUE(App::TimeClock()->Pause()) << "nothing runs on the replaced records before the logout";
    EXPECT_FALSE(Gui().IsActive(GUIFrameID::MainUIFrame));
    // Loading the backup puts the local game back into the player's records, which is why the
    // level-7 checks come before it.
    ASSERT_TRUE(SaveLoadMgr::LoadBakSave());
    EXPECT_EQ(testplayer::Company(user()).currentLevel, 9);
}

TEST_F(SettingFrameAccountTest, SettingFrameCloudReaderRefusesWhatCannotBeAGame) {
    Open(kSettings);
    // Each text fails for its own reason. The long one consists of 'A', a valid Base64 letter, and
    // is four characters over the bound, so its length is what gets it refused.
    struct Case {
        const char* what;
        std::string bin1;
    };
    const Case cases[] = {
        {"not Base64", "@@@@"},
        {"beyond the reader's bound", std::string(SaveLoadMgr::kMaxCloudSaveText + 4, 'A')},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a null afterwards means that this text produced no game.
        SettingFrame::Instance->cloudVu.reset();
        SaveLoadMgr::LoadCloudSave(c.bin1, "", "");
        Pump(2);
        EXPECT_EQ(SettingFrame::Instance->cloudVu, nullptr) << c.what;
        EXPECT_EQ(UITestUtil::DialogText("commonDlg").rfind("加载异常: ", 0), 0u) << c.what;
        // Closes the error dialog, so the next case reads its own message and not this one.
        UITestUtil::ConfirmCommon();
        Pump(2);
    }
}
