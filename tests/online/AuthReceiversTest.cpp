/*
 * Plays the platform side's part: reports login identities, a session failure and a text, or asks
 * for a guest binding, then checks the request, dialog or toast that comes of it. Each test sets
 * what is asked for first and makes the report second, since the report acts on the earlier
 * choice. The receivers are reached through static functions, so the fixture clears the recorded
 * requests before a test and puts both cloud save choices back to -1 after it.
 */
#include "support/RequestRecorder.h"
#include "support/ProgressTestApp.h"
#include "support/UITestUtil.h"

#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "online/AppleAuthMgr.h"
#include "online/HttpSender.h"
#include "online/TencentAuthMgr.h"
#include "online/ThirdPartyLoginMgr.h"
#include "save/SaveLoadMgr.h"

#include <functional>

namespace {
class TencentAuthMgrTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        RequestRecorder::Reset();
        SaveLoadMgr::host()->sentAction.clear();
        // The upload packs all three records.
        if (!fields().gameTimeSaved) fields().gameTimeSaved = GameTime::New();
        if (!fields().existingPassengers) fields().existingPassengers = PBPassengers::New();
    }
    void TearDown() override {
        TencentAuthMgr::SetCloudSaveFunc(-1);
        AppleAuthMgr::SetCloudSaveFunc(-1);
        ProgressTestApp::TearDown();
    }
};
using AppleAuthMgrTest = TencentAuthMgrTest;
using ThirdPartyLoginMgrTest = TencentAuthMgrTest;
}  // namespace

// The identity the platform side reports starts the cloud save asked for: 1 upload, 2 download.
TEST_F(TencentAuthMgrTest, AnIdentityStartsTheCloudSaveAskedForAndAppleDoesTheSame) {
    struct Receiver {
        std::function<void(int)> ask;
        std::function<void(const std::string&)> report;
    };
    const Receiver receivers[] = {{TencentAuthMgr::SetCloudSaveFunc, TencentAuthMgr::QQLoginStatus},
                                  {AppleAuthMgr::SetCloudSaveFunc, AppleAuthMgr::LoginStatus}};
    for (const auto& r : receivers) {
        r.ask(1);
        r.report("x");  // one character: ignored
        EXPECT_TRUE(SaveLoadMgr::host()->sentAction.empty());
        // The action and its openId field are read from the host right after the report, with no
        // frames played in between.
        r.report("open-7");
        EXPECT_EQ(SaveLoadMgr::host()->sentAction, "saveChunk");
        EXPECT_EQ(SaveLoadMgr::host()->sentFields["openId"], "open-7");
        // The download counts once for each receiver, and the report after -1 must ask for
        // nothing, which is why getChunk stands at 2 after both rounds and not at 4.
        r.ask(2);
        r.report("open-7");
        r.ask(-1);
        r.report("open-7");
        // Without this the next receiver's one-character check would still find this round's
        // saveChunk.
        SaveLoadMgr::host()->sentAction.clear();
    }
    EXPECT_EQ(RequestRecorder::Asked("getChunk"), 2);
}

TEST_F(TencentAuthMgrTest, SessionFailureAndAndroidTextsAreShown) {
    TencentAuthMgr::QQLoginFailSessionNotValid("expired");
    EXPECT_EQ(UITestUtil::DialogText(UITestUtil::OpenCommonDialog()), "QQ登录失效，请重新进入游戏再试");
    TencentAuthMgr::FromAndroid("hello");
    EXPECT_TRUE(Toasted("hello"));
}

// Only QQ can end a binding's busy overlay, so the other channels are refused before it shows.
TEST_F(ThirdPartyLoginMgrTest, BindingAGuestToAChannelWithoutAnAuthorisationIsRefused) {
    auto* login = ThirdPartyLoginMgr::GetInstance();
    login->guestBindNewChannel = -1;
    for (int channel : {1, 3, 4, 5}) {
        login->TryBindGuest(channel);
        EXPECT_FALSE(UITestUtil::NetworkingShown()) << channel;
        EXPECT_EQ(login->guestBindNewChannel, -1);
    }
    login->TryBindGuest(2);
    EXPECT_EQ(login->guestBindNewChannel, 2);
    EXPECT_TRUE(ThirdPartyLoginMgr::bBindingChannel());
    EXPECT_TRUE(Toasted("qq auth class not found"));
    // The accepted binding is left under way, so the overlay, the binding flag and the channel are
    // put back by hand.
    UIUtil::CloseNetWorking();
    ThirdPartyLoginMgr::SetBindingChannel(false);
    login->guestBindNewChannel = -1;
}
