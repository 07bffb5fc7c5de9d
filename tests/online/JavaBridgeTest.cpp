/*
 * Feeds the bridge JSON messages as Java would send them and checks what each one sets off, then
 * covers the login channels, the login manager's lifetime and the login request. Messages enter
 * through javaCallGame, and their effects are read from outside: screen counters, captured log
 * lines, sent commands and requests the peer received. Commands the other way go through
 * JavaBridge::Send to the platform side, whose answers arrive only when frames are run. The
 * fixture sets up the purchase manager, the bridge and the Google login state again for each test.
 */
#include "online/LoginCredential.h"
#include "online/OnlineFixture.h"
#include "support/ScreenRecorder.h"
#include "support/RequestRecorder.h"
#include "support/UITestUtil.h"

#include "app/App.h"
#include "app/GameStateID.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "gui/UIUtil.h"
#include "online/GoogleAuthMgr.h"
#include "online/HttpSender.h"
#include "online/IAPMgr.h"
#include "online/JavaBridge.h"
#include "online/RewardVideoAdTopOn.h"
#include "online/ThirdPartyLoginMgr.h"
#include "platform/AndroidSide.h"
#include "screens/activity/SettingFrame.h"

#include <functional>

namespace {
class Bridge : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        game().purchaseMgr = std::make_unique<IAPMgr>();
        game().purchaseMgr->Initialize();
        bridge = JavaBridge::Create();
        // The Google login state is reached through static calls and would carry over from one
        // test to the next, so it is reset both before and after each one.
        GoogleAuthMgr::LoginStatus("");
        ScreenRecorder::Reset();
    }
    void TearDown() override {
        GoogleAuthMgr::LoginStatus("");
        OnlineFixture::TearDown();
    }
    // Asks the manager anew on each call, so a test sees what the latest price message left. The
    // item pointer is not checked, so 7001 must be in the table that Initialize loads.
    std::string Price7001() { return game().PurchaseMgr()->GetPurchaseItemByItemId(7001)->priceString; }
    // Looks only at the newest command, so it must be called right after the message under test:
    // an fbLog followed by another command gives false. The empty check comes first because back()
    // needs an element.
    static bool Sent(const std::string& function) {
        return !JavaBridge::Sent().empty() && JavaBridge::Sent().back().function == function;
    }
    // As a member this is constructed before SetUp and lasts for the whole test, so Contains can
    // also match a line left by an earlier step.
    engine::LogCapture log;
    JavaBridge* bridge = nullptr;
};
}  // namespace

TEST_F(Bridge, DispatchesEveryMessageByItsFunction) {
    // All cases run in one fixture and the counters are not reset between them. A second onLogout
    // in the table would bring its count to 2 and fail the check for exactly 1.
    struct Case {
        const char* message;
        std::function<bool()> happened;
    };
    // In the price message the four arrays run in parallel: index 0 pairs diamondpacka_001 with
    // EUR, the text "1,09 €" and the amount 1090000. Item 7001 then shows the price text just as
    // it was received, comma included.
    const Case cases[] = {
        {R"({"function":"onLogout"})", [] { return ScreenRecorder::Count("SettingFrame::logouts") == 1; }},
        {R"({"function":"onQuickGoogleLoginSuccess","gid":"g-42","uid":"u-7"})",
         [] { return GoogleAuthMgr::UID() == "g-42"; }},
        {R"({"function":"onQuickGoogleBindSuccess"})",
         [] { return ScreenRecorder::Count("SettingFrame::bindSuccesses") == 1; }},
        {R"({"function":"onPurchaseSuccessCallback","orderId":"o1","orderNo":"n1","goodsId":"diamondpacka_001","extraParams":"x"})",
         [this] { return log.Contains(engine::LogLevel::Info, "currentPurchaseEA is NULL! (order o1)"); }},
        {R"({"function":"onPurchaseFailedCallback","orderId":"o2","orderNo":"n2","errorMessage":"declined"})",
         [] { return LastShownText("commonDialog") == "OnPurchaseValidateFailedFromJava declined"; }},
        {R"({"function":"onGooglePurchaseSuccessCallback","orderId":"o3","signature":"s","originalJson":"{\"productId\":\"diamondpacka_001\",\"purchaseState\":0}","sandbox":true})",
         [] { return Sent("fbLog"); }},
        {R"({"function":"onQueryGoogleSKUCallback","productId":["diamondpacka_001","b"],"currency":["EUR","USD"],"price":["1,09 €","$2"],"amount":["1090000","2"]})",
         [this] { return Price7001() == "1,09 €"; }},
        {R"({"function":"onRewardedVideoAdClosed","id":"getMoney"})",
         [this] { return log.Contains(engine::LogLevel::Info, "@激励视频观看完成getMoney"); }},
        {R"({"function":"onRewardedVideoDidRewardSucess","id":"speedUp"})",
         [this] { return log.Contains(engine::LogLevel::Info, "@激励视频可以给奖励speedUp"); }},
        {R"({"function":"whenJavaAdLoaded","id":"recruit"})",
         [this] { return log.Contains(engine::LogLevel::Info, "@找不到listener，当广告加载完成时。id=recruit"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // No frame runs between the message and its check, so the whole effect has to happen
        // inside this call.
        bridge->javaCallGame(c.message);
        EXPECT_TRUE(c.happened());
    }

    // The real-name pass continues only the login state.
    EnterState(GameStateID::ST_BUILDING);
    // The time request is the visible sign that login goes on. The same message leaves its count
    // at 0 here and raises it to 1 in ST_LOGIN.
    bridge->javaCallGame(R"({"function":"onPassAntiAddiction","id":"1"})");
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 0);
    EnterState(GameStateID::ST_LOGIN);
    bridge->javaCallGame(R"({"function":"onPassAntiAddiction","id":"1"})");
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 1);
}

TEST_F(Bridge, UnknownMalformedAndIncompleteMessagesAreLoggedAndChangeNothing) {
    // Function names are matched by case, so OnLogout is not onLogout. A well-formed message with
    // an unknown name gives an Info line, while the broken ones below give an Error.
    bridge->javaCallGame(R"({"function":"OnLogout"})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "@not suitable function for message from java:OnLogout"));
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::logouts"), 0);

    // The inputs fail at different depths: text that is not JSON, JSON that is not an object, a
    // function that is not a string or is absent, and finally known functions with a field of the
    // wrong type or none at all.
    for (
        const char* bad :
        {"not json", "[1,2]", R"({"function":7})", R"({"nofunction":"onLogout"})",
         R"({"function":"onQuickGoogleLoginSuccess","gid":5,"uid":"u"})",
         R"({"function":"onGooglePurchaseSuccessCallback","orderId":"o","signature":"s","originalJson":"{}","sandbox":"yes"})",
         R"({"function":"onRewardedVideoAdClosed"})"}) {
        SCOPED_TRACE(bad);
        // Counted afresh for each input, so every bad message must add exactly one error: neither
        // dropped in silence nor reported twice.
        const int errors = log.Count(engine::LogLevel::Error);
        bridge->javaCallGame(bad);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errors + 1);
    }
    // These are the traces the last three inputs would leave if a handler acted before it had
    // checked all its fields.
    EXPECT_TRUE(GoogleAuthMgr::UID().empty());
    EXPECT_FALSE(Sent("fbLog"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "@激励视频"));
}

TEST_F(Bridge, AStorePurchaseIsLoggedByItsOrderIdWithoutItsSecrets) {
    // The two adjacent literals join into one message. originalJson is JSON held inside a string,
    // hence the escaped quotes, and the token lies one level deeper than the signature.
    bridge->javaCallGame(
        R"({"function":"onGooglePurchaseSuccessCallback","orderId":"GPA.1234","signature":"SIG-abc",)"
        R"("originalJson":"{\"productId\":\"diamondpacka_001\",\"purchaseState\":0,\"purchaseToken\":\"TOK-xyz\"}","sandbox":false})");
    EXPECT_TRUE(Sent("fbLog")) << "the report reached the purchase manager";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GPA.1234"));
    // The key name is searched for as well as the values, so logging originalJson with only the
    // token's value masked would still fail.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("SIG-abc"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("TOK-xyz"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("purchaseToken"), std::string::npos) << line.text;
    }
}

TEST_F(Bridge, PriceListNeedsEveryArrayAndStopsAtAMissingAmount) {
    bridge->javaCallGame(
        R"({"function":"onQueryGoogleSKUCallback","productId":["diamondpacka_001"],"currency":["USD"],"price":[],"amount":["1"]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "### parse price failed"));
    EXPECT_EQ(Price7001(), "$0.99") << "an empty price list refreshes nothing";

    // The price is present but its amount is not, and the item keeps $0.99: a new price must not
    // be applied before its amount has been found.
    bridge->javaCallGame(
        R"({"function":"onQueryGoogleSKUCallback","productId":["diamondpacka_001"],"currency":["USD"],"price":["$1"],"amount":[]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "### parse amount failed"));
    EXPECT_EQ(Price7001(), "$0.99");
}

// The desktop's platform side answers as an Android phone with no other login app would, a frame later.
TEST_F(Bridge, DesktopPlatformSideAnswersOnLaterFramesAndLogsNoIds) {
    // Hides the fixture's capture, so the checks below read only lines logged from here on.
    engine::LogCapture log;
    JavaBridge::Send("callFreeLogin", {{"id", "0"}});
    EXPECT_TRUE(GoogleAuthMgr::UID().empty()) << "nothing answers inside the call";
    Frames(1);
    EXPECT_EQ(GoogleAuthMgr::UID(), engine::Device::Current().deviceUniqueIdentifier) << "the guest is the device";

    // The state has to be set before the answer arrives, because onPassAntiAddiction is ignored
    // outside ST_LOGIN.
    EnterState(GameStateID::ST_LOGIN);
    JavaBridge::Send("doAntiAddiction", {{"accountId", "12"}});
    Frames(1);
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 1) << "the real-name check passes";

    JavaBridge::Send("callLogout", {{"id", "0"}});
    for (const char* none : {"callGoogleLogin", "callBindUser", "loginwopla", "pleaseInitSDK", "requestStoreRate"})
        JavaBridge::Send(none, {{"id", "0"}});
    // The answers above came within one frame, so two leave time to spare. With Pending at 0
    // afterwards, a missing answer is not merely a late one.
    Frames(2);
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::logouts"), 1);
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::bindSuccesses"), 0) << "no Google app: binding never answers";
    EXPECT_EQ(platform::AndroidSide::Shared().Pending(), 0u);
    // A command is logged with the names of its parameters only: the id appears, its value "0"
    // does not.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "bridge command callGoogleLogin (id)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "bridge message {\"function\":\"onLogout\"}"));
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Info,
        "bridge message {\"function\":\"onQuickGoogleLoginSuccess\",\"gid\":\"(withheld)\",\"uid\":\"(withheld)\"}"));
    // The guest's platform id is its account: it never reaches the log, from either side of the bridge.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(engine::Device::Current().deviceUniqueIdentifier), std::string::npos) << line.text;

    // Off a phone the commands go nowhere.
    engine::Device pc = engine::Device::Current();
    // Only the platform changes in this copy; the device id and the other fields stay as they
    // were.
    pc.platform = engine::RuntimePlatform::LinuxPlayer;
    engine::Device::SetCurrent(pc);
    const size_t sent = platform::AndroidSide::Shared().Commands().size();
    JavaBridge::Send("callLogout", {{"id", "0"}});
    Frames(2);
    EXPECT_EQ(platform::AndroidSide::Shared().Commands().size(), sent);
    EXPECT_EQ(ScreenRecorder::Count("SettingFrame::logouts"), 1);
}

TEST_F(Bridge, LoginChannelsAndTheirStoredIds) {
    auto* mgr = ThirdPartyLoginMgr::GetInstance();
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString("loginId42", "qq-open-id");
    prefs.SetString("loginId41", "google-id");

    struct Case {
        int channel;
        std::string uid;
    };
    const Case cases[] = {
        {0, engine::Device::Current().deviceUniqueIdentifier}, {2, "qq-open-id"}, {1, "google-id"}, {5, ""}};
    // A guest has a stored entry too, yet GetUID must go on returning the device id for channel 0.
    prefs.SetString("loginId40", "ignored-for-guests");
    for (const auto& c : cases) {
        mgr->currentChannel = c.channel;
        EXPECT_EQ(mgr->GetUID(), c.uid) << c.channel;
    }

    // A remembered id of five characters does not log in at once; one of six does.
    for (const auto& [id, quick] : std::vector<std::pair<std::string, bool>>{{"12345", false}, {"123456", true}}) {
        // Both are cleared in each round, because the networking display left by the
        // five-character id would make the six-character round fail.
        UITestUtil::ResetUI();
        mgr->bLoginWithLocalInfo = false;
        prefs.SetString("loginId45", id);
        mgr->TryLogin(5);
        EXPECT_EQ(mgr->currentChannel, 5);
        // The two outcomes exclude each other: "12345" leaves the flag false and shows the
        // networking display, while "123456" sets the flag, shows nothing and becomes
        // userId3rdParty.
        EXPECT_EQ(mgr->bLoginWithLocalInfo, quick) << id;
        EXPECT_EQ(UITestUtil::NetworkingShown(), !quick) << id;
        if (quick) { EXPECT_EQ(mgr->userId3rdParty, id); }
    }

    // Logout forgets only the current channel's id, and a guest's logout forgets nothing.
    EnterState(GameStateID::ST_LOADING);
    // Leaves ST_LOADING again, so that finding it active after TryLogout shows that the logout
    // itself went there.
    EnterState(GameStateID::ST_BUILDING);
    mgr->currentChannel = 0;
    mgr->TryLogout();
    EXPECT_EQ(prefs.GetString("loginId42"), "qq-open-id");
    EXPECT_EQ(prefs.GetString("loginId40"), "ignored-for-guests");
    EXPECT_EQ(game().GameStateMgr()->ActiveStateId(), GameStateID::ST_LOADING);
    mgr->currentChannel = 2;
    mgr->TryLogout();
    EXPECT_EQ(prefs.GetString("loginId42"), "");
    EXPECT_EQ(prefs.GetString("loginId41"), "google-id");

    EXPECT_EQ(ThirdPartyLoginMgr::SaveFolder(5), "fb/");
    EXPECT_EQ(ThirdPartyLoginMgr::SaveFolder(6), "");
    EXPECT_EQ(mgr->currentOS, 1) << "the desktop is an Android phone";
}

// The login manager is the application's: the engine's shutdown leaves it to the saves of
// App::Destroy, and the next App starts a guest again.
TEST_F(Bridge, TheLoginManagerLivesAndEndsWithTheApplication) {
    auto* mgr = ThirdPartyLoginMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(App::LogginMgr(), mgr);
    // Both values differ from those of a new manager, which are 0 and "0", so surviving Shutdown
    // and starting afresh after App::Create can be told apart.
    mgr->currentChannel = 2;
    mgr->userId3rdParty = "qq-open-id";
    eng->Shutdown();
    // Must hold before the fields are read through mgr, which would dangle if Shutdown had
    // destroyed the manager.
    ASSERT_EQ(ThirdPartyLoginMgr::GetInstance(), mgr);
    EXPECT_EQ(mgr->currentChannel, 2);
    EXPECT_EQ(mgr->userId3rdParty, "qq-open-id");

    App::Destroy();
    EXPECT_EQ(ThirdPartyLoginMgr::GetInstance(), nullptr);
    App::Create();
    // From App::Destroy on, the old pointer must not be used. The new one is not compared with it
    // either, since a new object may get the same address.
    auto* next = ThirdPartyLoginMgr::GetInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(App::LogginMgr(), next);
    EXPECT_EQ(next->currentChannel, 0);
    EXPECT_EQ(next->userId3rdParty, "0");
    EXPECT_EQ(next->currentOS, 1);
}

// The login form carries the identity of the channel: the device id for a guest, the stored id otherwise.
TEST_F(Bridge, LoginFormCarriesTheChannelIdentity) {
    UsePeer(200, R"({"code":500,"msg":"no"})");
    auto* mgr = ThirdPartyLoginMgr::GetInstance();
    mgr->currentChannel = 0;
    HttpSender::SendTryLogin();
    // Each request is finished before the next is sent, so PeerBody(0) and PeerBody(1) match the
    // order of the calls.
    Settle();
    mgr->currentChannel = 2;  // never stored: sent empty
    HttpSender::SendTryLogin();
    Settle();
    EXPECT_EQ(PeerHits("tryLogin"), 2);
    // The signature is taken from the received body, so this fixes its place and its length of 32
    // characters, not its value. A body shorter than 32 would make the subtraction wrap and substr
    // throw.
    EXPECT_EQ(PeerBody(0),
              "channel=0&platformUid=" + engine::Device::Current().deviceUniqueIdentifier +
                  "&platformType=0&os=1&signv=" + PeerBody(0).substr(PeerBody(0).size() - 32));
    // 44 characters reach just past the first letter of signv. The current channel 2 shows up as
    // platformType, while the channel field stays 0.
    EXPECT_EQ(PeerBody(1).substr(0, 44), "channel=0&platformUid=&platformType=2&os=1&s");

    // With the data folder's credential the login carries it last, signed with the rest.
    LoginCredential::SetCurrent(std::string(64, 'c'));
    mgr->currentChannel = 0;
    HttpSender::SendTryLogin();
    Settle();
    // Put back only after the request has settled. The value is static and would otherwise be
    // carried into the login forms of later tests.
    LoginCredential::SetCurrent("");
    EXPECT_EQ(PeerBody(2),
              "channel=0&platformUid=" + engine::Device::Current().deviceUniqueIdentifier +
                  "&platformType=0&os=1&credential=" + std::string(64, 'c') +
                  "&signv=" + PeerBody(2).substr(PeerBody(2).size() - 32));
}
