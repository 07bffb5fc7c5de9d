/*
 * Sends the version, login and server time requests through the real request runner and checks the
 * overlay, the dialogs, the session and the game clock once the replies are in. The other end is a
 * refusing port, a silent port, a peer with a fixed reply or the fixture's server. A send shows
 * the busy overlay at once but its reply is handled in later frames, so a test sends, lets things
 * settle and then checks. Time requests are throttled by the last one's tick, which tests move
 * back or clear by advancing the time source before they ask again.
 */
#include "online/OnlineFixture.h"
#include "support/RequestRecorder.h"
#include "support/UITestUtil.h"

#include "app/BuildState.h"
#include "app/Clock.h"
#include "app/GameStateID.h"
#include "assets/StringResMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Log.h"
#include "online/LoginCredential.h"
#include "engine/core/Time.h"
#include "engine/web/WebLayer.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "online/EncryptWWWForm.h"
#include "online/HttpHandler.h"
#include "online/HttpSender.h"
#include "online/LoginCredential.h"
#include "online/WebRequestMgr.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>

namespace {
// Takes the expected wording from the string resources by key, so the cases hold no copies of it.
std::string Text(const std::string& key) { return App::StringResCtrl()->GetMutiText(key); }

}  // namespace

using Sender = void (*)();

// Every failure of the three actions, through the real runner and the handlers.
TEST_F(OnlineFixture, FailureOutcomesOfVersionLoginAndTime) {
    // LoopbackPort fills in the descriptor. It stays open until the last case is done, so the same
    // address serves them all, and the test closes it itself.
    int refusedFd = -1;
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackPort(false, refusedFd)) + "/air/server/";
    enum class Via { Refused, Peer };
    struct Case {
        const char* action;
        Sender send;
        Via via;
        int status;
        const char* body;
        const char* kind;  // what the player sees
        std::string text;
        bool confirmResends;  // confirming the dialog sends the action again
        const char* confirmSends;  // or this other action
    };
    // The login toast has the code put after this text, while the time dialog has it set in by
    // FormatText, so the cases build the two in different ways.
    const std::string err = Text("sys_hint_serverError");
    // Every failed version request offers to ask again: nothing else moves the login on.
    const Case cases[] = {
        {"getVersion", &HttpSender::SendGetVersion, Via::Refused, 0, "", "commonDialog", Text("sys_hint_connectFail"),
         true, ""},
        {"getVersion", &HttpSender::SendGetVersion, Via::Peer, 302, "", "commonDialog", Text("sys_hint_connectFail"),
         true, ""},
        {"getVersion", &HttpSender::SendGetVersion, Via::Peer, 200, R"({"code":404})", "commonDialog",
         Text("sys_hint_connectFail"), true, ""},
        {"getVersion", &HttpSender::SendGetVersion, Via::Peer, 200, R"({"code":500})", "commonDialog",
         Text("sys_hint_connectFail"), true, ""},
        {"getVersion", &HttpSender::SendGetVersion, Via::Peer, 200, "not json", "commonDialog",
         Text("sys_hint_connectFail"), true, ""},
        {"getVersion", &HttpSender::SendGetVersion, Via::Peer, 200, R"({"code":200})", "commonDialog",
         Text("sys_hint_connectFail"), true, ""},
        {"tryLogin", &HttpSender::SendTryLogin, Via::Refused, 0, "", "commonDialog", Text("sys_hint_connectFail"), true,
         ""},
        {"tryLogin", &HttpSender::SendTryLogin, Via::Peer, 204, "", "toast", err + "204", false, ""},
        {"tryLogin", &HttpSender::SendTryLogin, Via::Peer, 200, R"({"code":404,"msg":"gone"})", "commonDialog", "gone",
         false, ""},
        {"tryLogin", &HttpSender::SendTryLogin, Via::Peer, 200, R"({"code":501,"msg":"banned"})", "commonDialog",
         "banned", false, ""},
        // The account is another folder's: plain words of why and what to do, not the server's own.
        {"tryLogin", &HttpSender::SendTryLogin, Via::Peer, 200,
         R"({"code":403,"msg":"this account belongs to another device"})", "commonDialog",
         Text("sys_hint_loginRefusedCredential"), false, ""},
        {"getUnixTime", &HttpSender::SendGetUnixTime, Via::Refused, 0, "", "commonDialog", Text("sys_hint_connectFail"),
         true, ""},
        {"getUnixTime", &HttpSender::SendGetUnixTime, Via::Peer, 302, "", "commonDialog",
         HttpHandler::FormatText(err, "302"), true, ""},
        {"getUnixTime", &HttpSender::SendGetUnixTime, Via::Peer, 200, R"({"code":500})", "commonDialog",
         HttpHandler::FormatText(err, "500"), true, ""},
        {"getUnixTime", &HttpSender::SendGetUnixTime, Via::Peer, 200, R"({"code":200})", "commonDialog",
         HttpHandler::FormatText(err, "200"), true, ""},
        // The dialogs show the reply's own code. An expired session also logs in
        // again, so the repeated request has a live session.
        {"getUnixTime", &HttpSender::SendGetUnixTime, Via::Peer, 200, R"({"code":404})", "commonDialog",
         HttpHandler::FormatText(err, "404"), true, "tryLogin"},
    };
    // Each case runs in two halves: the failure and what the player sees of it, then the confirmed
    // dialog and what that sends.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.status) + " " + c.body);
        UITestUtil::ResetUI();
        HttpSender::tickLastGetUnixTime = 0;
        source->Advance(20000000);  // clear of the time request's throttle
        if (c.via == Via::Refused) UseAddress(refused);
        else UsePeer(c.status, c.body);
        // The peer's counts run on through all the cases, so only differences from here mean
        // anything.
        const int before = PeerHits(c.action);
        const int loginsBefore = PeerHits("tryLogin");
        c.send();
        EXPECT_TRUE(UITestUtil::NetworkingShown());
        Settle();
        EXPECT_FALSE(UITestUtil::NetworkingShown()) << "the reply closes the overlay";
        // An assertion that ends the test, since confirming a dialog other than the expected one
        // would tell nothing.
        ASSERT_EQ(LastShownText(c.kind), c.text);
        if (std::string(c.action) == "tryLogin") {
            EXPECT_EQ(LoginCredential::Refused(), std::string(c.body).find("403") != std::string::npos)
                << "only a refused credential counts as a refused login";
        }
        // A refused connection never reaches the peer, so hits are counted for the peer's cases
        // alone.
        if (c.via == Via::Peer) {
            EXPECT_EQ(PeerHits(c.action), before + 1);
            // Counts the logins sent besides the case's own request. The time request answered
            // with 404 gives 1 - 0 = 1, the login made for the expired session; a login case gives
            // 1 - 1 = 0. This is read before the dialog is confirmed.
            EXPECT_EQ(PeerHits("tryLogin") - loginsBefore - (std::string(c.action) == "tryLogin" ? 1 : 0),
                      std::string(c.confirmSends) == "tryLogin" ? 1 : 0);
        }
        EXPECT_TRUE(clock().Pause()) << "only a good server time runs the clock";
        // A toast has nothing to confirm, so its case ends here.
        if (std::string(c.kind) != "commonDialog") continue;
        ASSERT_TRUE(UITestUtil::CommonDialogOpen());
        // From here the peer answers for the refused cases too, since a repeated request could not
        // be counted at an address that refuses it.
        UsePeer(200, R"({"code":500})");
        const int again = PeerHits(c.action);
        // The first time request has set the throttle again, and without this step its repeat
        // could be held back.
        source->Advance(20000000);
        UITestUtil::ConfirmCommon();
        Settle();
        EXPECT_EQ(PeerHits(c.action) - again, c.confirmResends ? 1 : 0);
        // The repeated request fails as well and leaves its own dialog, which must not stay for
        // the next case.
        UITestUtil::ResetUI();
    }
    ::close(refusedFd);
}

// The login chain against the real server: login, data systems, server time, clock running.
TEST_F(OnlineFixture, LoginThenServerTimeSetsTheClockInTheLoginState) {
    // The airport state is registered, not entered: its entry would ask for the mail list.
    game().GameStateMgr()->Register(std::make_unique<BuildState>());
    // Nothing is sent by hand in this test: entering the state has to set off the whole chain.
    EnterState(GameStateID::ST_LOGIN);
    auto* build = dynamic_cast<BuildState*>(game().GameStateMgr()->GetState(GameStateID::ST_BUILDING));
    // The state's entry asks for the version; the version reply starts the login.
    EXPECT_TRUE(UITestUtil::NetworkingShown());
    EXPECT_TRUE(HttpSender::sessionId.empty()) << "nothing lands inside the call";
    Settle();
    EXPECT_FALSE(HttpSender::sessionId.empty());
    auto user = game().DataMgr()->GetDataSys<DataSysUser>(10);
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->charId.IsNullOrEmpty());
    EXPECT_TRUE(game().DataMgr()->IsRegister(11));
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 1) << "the login state asks for the time";
    // The time travels as whole Unix seconds, so the server's milliseconds are cut by the
    // division: 1700000000999 would become 1700000000. Both sides are compared in universal time,
    // which keeps the machine's zone out of it.
    EXPECT_EQ(clock().ServerDt().ToUniversalTime().Ticks(),
              engine::DateTime::FromUnixSeconds(serverMs->load() / 1000).Ticks());
    EXPECT_FALSE(clock().Pause());
    EXPECT_FALSE(UITestUtil::NetworkingShown());
    (void)build;
}

// An expired session during play: a new login without the login state, keeping the player data.
TEST_F(OnlineFixture, ExpiredSessionLogsInSilentlyAndKeepsThePlayerData) {
    // The login is sent from the building state, so nothing of the login state's own chain can
    // follow it.
    EnterState(GameStateID::ST_BUILDING);
    engine::LogCapture log;
    HttpSender::SendTryLogin();
    Settle();
    // Kept as a copy to compare with after the silent login, which has to put another id in its
    // place.
    const std::string first = HttpSender::sessionId;
    ASSERT_FALSE(first.empty());
    auto user = game().DataMgr()->GetDataSys<DataSysUser>(10);
    ASSERT_TRUE(user);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "### auto-login success"));
    EXPECT_EQ(RequestRecorder::UnixTimeCalls(), 0) << "outside the login state nothing follows the login";

    *serverMs += 61000;  // past the session's lifetime
    source->Advance(20000000);
    HttpSender::SendGetUnixTime();
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "### session timeout"));
    EXPECT_NE(HttpSender::sessionId, first) << "the silent login replaced the session";
    // Compares the pointers, not the contents: the second login must not put a new object in place
    // of the one in use.
    EXPECT_EQ(game().DataMgr()->GetDataSys<DataSysUser>(10), user) << "the running player data is kept";
    // The silent login does not fetch the time by itself. The clock waits until the player
    // confirms the dialog and the request goes out again.
    EXPECT_TRUE(clock().Pause());
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    // Moves past the throttle, as the request that met the expired session was sent just before.
    source->Advance(20000000);
    UITestUtil::ConfirmCommon();
    Settle();
    EXPECT_FALSE(clock().Pause()) << "asked again with the new session";
}

// The limit itself is allowed: 999 ms after the last request nothing is sent, at 1000 ms one is. A
// last request that lies in the future must not hold the next one back either, or a clock set back
// an hour would block requests for that hour.
TEST_F(OnlineFixture, TimeRequestIsThrottledToOneASecondOfDeviceClock) {
    UsePeer(200, R"({"code":200,"time":1700000000})");
    struct Case {
        int64_t sinceLastMs;
        int sent;
    };
    const Case cases[] = {{999, 0}, {1000, 1}, {-3600 * 1000, 1} /* the clock went back an hour */};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sinceLastMs);
        UITestUtil::ResetUI();
        // Paused by hand, so that a running clock afterwards can only come from this case's reply.
        clock().Pause(true);
        const int before = PeerHits("getUnixTime");
        // Places the last request relative to now. For -3600000 the subtraction puts it an hour
        // ahead.
        HttpSender::tickLastGetUnixTime = HttpSender::NowMillis() - c.sinceLastMs;
        HttpSender::SendGetUnixTime();
        // The overlay tells at once whether the request was let through, before any reply.
        EXPECT_EQ(UITestUtil::NetworkingShown(), c.sent == 1);
        Settle();
        EXPECT_EQ(PeerHits("getUnixTime") - before, c.sent);
        EXPECT_EQ(clock().Pause(), c.sent == 0) << "a held-back request leaves the clock paused";
    }
}

TEST_F(OnlineFixture, UnansweredPostEndsAsTransportFailureInUnscaledEngineSeconds) {
    int silentFd = -1;
    // This port takes the connection but sends no answer, so the time-out is what ends the
    // request.
    UseAddress("http://127.0.0.1:" + std::to_string(LoopbackPort(true, silentFd)) + "/air/server/");
    WebRequestMgr::postTimeoutMs = 1000;
    engine::Time::timeScale = 0.0f;  // a stopped game does not stop the time-out
    HttpSender::SendGetVersion();
    const double start = engine::Time::UnscaledTimeAsDouble();
    int frames = 0;
    // The frame limit ends the loop even if the overlay never closes; the time check below then
    // fails instead of the test hanging.
    while (UITestUtil::NetworkingShown() && frames < 600) {
        Frames(1);
        ++frames;
    }
    engine::Time::timeScale = 1.0f;
    // The time-out of 1000 ms is noticed on a frame, so the measured second may be off by up to
    // 0.05.
    EXPECT_NEAR(engine::Time::UnscaledTimeAsDouble() - start, 1.0, 0.05);
    EXPECT_EQ(LastShownText("commonDialog"), Text("sys_hint_connectFail")) << "a version request offers to ask again";
    ::close(silentFd);
}

TEST_F(OnlineFixture, DestroyedRunnerDropsItsRequestsAndANewOneServes) {
    HttpSender::SendGetVersion();
    WebRequestMgr* first = WebRequestMgr::Instance();
    EXPECT_EQ(engine::WebLayer::Shared().InFlight(), 1u);
    // Destroyed at once and not at the end of the frame, so the count of requests in flight must
    // drop from 1 to 0 before another frame runs.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(engine::WebLayer::Shared().InFlight(), 0u);
    Frames(5);
    EXPECT_TRUE(UITestUtil::NetworkingShown()) << "the dropped request's handler never ran";

    // The handler that would have closed the overlay is gone with its request, so the test closes
    // it.
    UIUtil::CloseNetWorking();
    EnterState(GameStateID::ST_LOGIN);
    HttpSender::SendGetVersion();
    EXPECT_NE(WebRequestMgr::Instance(), nullptr);
    Settle();
    EXPECT_FALSE(UITestUtil::NetworkingShown());
    EXPECT_EQ(Shown("toast"), 0);
}

namespace {
// The process's time zone for one test: the zone database's rules, no fixed offset.
class ZoneGuard {
public:
    // The old value is copied before TZ is set, because the pointer from getenv may not outlive
    // the change. tzset makes the C library read the new zone, and clearing the forced offset lets
    // DateTime follow it.
    explicit ZoneGuard(const char* tz) {
        const char* old = std::getenv("TZ");
        if (old) saved = old;
        hadTz = old != nullptr;
        ::setenv("TZ", tz, 1);
        ::tzset();
        override = engine::DateTime::LocalZoneOffsetOverride();
        engine::DateTime::SetLocalZoneOffset(std::nullopt);
    }
    // Puts back the variable first, then has the C library read it again, then restores the forced
    // offset. It also runs when an assertion leaves the test early.
    ~ZoneGuard() {
        if (hadTz) ::setenv("TZ", saved.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
        engine::DateTime::SetLocalZoneOffset(override);
    }

private:
    std::string saved;
    // Tells an unset TZ from an empty one, as the first must be removed again and not set to an
    // empty text.
    bool hadTz = false;
    // The offset that was forced before the guard, or nothing if none was.
    std::optional<int64_t> override;
};
}  // namespace

// The server's Unix seconds become local time with the offset of their own instant:
// Berlin is two hours ahead in July and one in January.
TEST_F(OnlineFixture, ServerTimeInSummerTimeTakesTheOffsetOfItsInstant) {
    // Declared first, so the zone holds for both cases and for the checks on the local time.
    ZoneGuard berlin("Europe/Berlin");
    struct Case {
        int64_t unixSeconds;  // 12:00 UTC
        int month, localHour;
    };
    // Both instants are noon UTC on the 15th: 12 + 2 gives 14 in July and 12 + 1 gives 13 in
    // January. One fixed offset for both would get one of them wrong.
    for (const Case& c : {Case{1784116800, 7, 14}, Case{1768478400, 1, 13}}) {
        SCOPED_TRACE(c.month);
        UsePeer(200, R"({"code":200,"time":)" + std::to_string(c.unixSeconds) + "}");
        // Five seconds back is well past the one-second throttle, so the second case is sent as
        // well.
        HttpSender::tickLastGetUnixTime = HttpSender::NowMillis() - 5000;
        HttpSender::SendGetUnixTime();
        Settle();
        const engine::DateTime dt = clock().ServerDt();
        EXPECT_EQ(dt.Month(), c.month);
        EXPECT_EQ(dt.Day(), 15);
        EXPECT_EQ(dt.Hour(), c.localHour);
        EXPECT_EQ(dt.Minute(), 0);
        EXPECT_EQ(dt.ToUnixSeconds(), c.unixSeconds) << "the same instant back";
    }
}

// The reply ends the pauses that wait for a server time, and no other owner's.
TEST_F(OnlineFixture, ServerTimeReplyEndsOnlyThePausesThatWaitForIt) {
    UsePeer(200, R"({"code":200,"time":1700000000})");
    // Four owners pause the clock. The reply has to end the focus and loading pauses and leave
    // those of the guide and the interstitial.
    clock().Pause(true, Clock::kPauseFocus);
    clock().Pause(true, Clock::kPauseLoading);
    clock().Pause(true, Clock::kPauseGuide);
    clock().Pause(true, Clock::kPauseInterstitial);
    HttpSender::tickLastGetUnixTime = HttpSender::NowMillis() - 5000;
    HttpSender::SendGetUnixTime();
    Settle();
    EXPECT_FALSE(clock().WaitsForServerTime());
    EXPECT_TRUE(clock().IsPausedBy(Clock::kPauseGuide));
    EXPECT_TRUE(clock().IsPausedBy(Clock::kPauseInterstitial));
    // The clock stands still as long as one owner holds it, whatever the reply has ended.
    EXPECT_TRUE(clock().Pause());
    clock().Pause(false, Clock::kPauseGuide);
    clock().Pause(false, Clock::kPauseInterstitial);
    // With the last two owners released the clock runs, which shows that no other pause was left
    // behind.
    EXPECT_FALSE(clock().Pause());
}
