// The network test harness against its own test server on loopback.
#include "online/OnlineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "online/nettest/BtnHandler.h"
#include "online/nettest/HttpMgr.h"
#include "online/nettest/LoginData.h"
#include "online/nettest/NetTestSettings.h"
#include "online/nettest/Ws.h"
#include "online/nettest/WsTest.h"
#include "platform/AndroidSide.h"
#include "support/NetTestServer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {
class NetHarness : public OnlineFixture {
protected:
    void SetUp() override { OnlineFixture::SetUp(); }
    // Frames until `done` holds. The test server answers on its own thread, so
    // each frame also gives it up to 2 ms of wall time to do so (a bounded yield).
    bool Until(const std::function<bool()>& done, int max = 2000) {
        // The condition is tested before each frame, so one that already holds costs none. It is
        // called once more for the result, so it must bear repeated calls. The limit turns an
        // endless wait into false: 2000 rounds are about 4 s of yielding plus the frames
        // themselves.
        for (int i = 0; i < max && !done(); ++i) {
            Frames(1);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
            while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
        }
        return done();
    }
    // Counts lines, not occurrences, and unlike Contains it takes no account of the log level.
    static int Lines(const engine::LogCapture& log, const std::string& part) {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const auto& l) { return l.text.find(part) != std::string::npos; }));
    }
    // A new fixture is built for each test, so every test has its own server and its own counts,
    // ready before SetUp runs.
    NetTestServer test;
};

// Counts calls whatever their action or text, so an observer registered twice would show 2 for a
// single message.
struct Recorder : IWebSocketObserver {
    int calls = 0;
    void OnMessageReceived(WsAction, const std::string&) override { ++calls; }
};
}  // namespace

TEST_F(NetHarness, WsTestLogsInOverTheSocketAndOverHttp) {
    engine::LogCapture log;
    auto* t = engine::GameObject::Create("wsTest")->AddComponent<WsTest>();
    // The addresses are set before any frame runs, because the component opens its socket by
    // itself once frames pass.
    t->wsUrl = test.WsUrl();
    t->httpUrl = test.HttpUrl();
    ASSERT_TRUE(Until([&] { return t->wsObj && t->wsObj->IsOpen(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "@wsocket opened: " + test.WsUrl()));
    EXPECT_EQ(test.LastToken(), NetTestSettings::token) << "the token travels as a header";

    // 60 frames make one second, so 61 are enough for one look before the login is sent.
    Frames(61);  // the registration routine looks once a second
    t->SendLoginMsg();
    ASSERT_TRUE(Until([&] { return !t->wsToken.empty(); }));
    EXPECT_EQ(t->wsToken, "ws-token");
    // Searching for fragments leaves the order of the top-level fields open, but within dic Feb
    // must come before Jan.
    const std::string login = test.LastLogin();
    for (const char* part : {"\"action\":1", "\"name\":\"tester\"", "\"score\":1000", "\"posX\":0.996",
                             "\"list\":[\"one\",\"two\",\"three\"]", "\"dic\":{\"Feb\":1,\"Jan\":0}"})
        EXPECT_NE(login.find(part), std::string::npos) << part << " in " << login;
    EXPECT_EQ(Lines(log, "error when receive msg"), 2) << "the text that is not JSON and the one without an action";

    t->SendHttpPostMsg();
    t->SendHttpGetMsg();
    // The post and the get are under way together, so the wait ends only when both have answered,
    // in whichever order.
    ASSERT_TRUE(Until([&] { return !t->httpToken.empty() && !t->httpTime.empty(); }));
    EXPECT_EQ(t->httpToken, "http-token");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "http get time:2024-05-01 09:00:00"));
    engine::Object::DestroyImmediate(t->gameObject());
}

TEST_F(NetHarness, SocketWithoutServerLogsSendsNothingAndReconnectsEveryTwoSeconds) {
    engine::LogCapture log;
    Ws ws;
    ws.SendMessage(LoginData());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "@ws is null"));

    int fd = -1;
    // The descriptor stays open until both attempts have been counted, which keeps the port taken
    // while nothing accepts connections on it.
    const std::string closed = "ws://127.0.0.1:" + std::to_string(LoopbackPort(false, fd)) + "/";
    ws.Connect(closed, "t");
    EXPECT_EQ(Lines(log, "@error: "), 1);
    Frames(110);  // 1.8 s
    EXPECT_EQ(Lines(log, "@error: "), 1);
    // 110 and 20 frames make 130, about 2.17 s: past the first retry at 2 s and well short of the
    // next at 4 s.
    Frames(20);
    EXPECT_EQ(Lines(log, "@error: "), 2) << "tried again after 2 s, with no limit";
    ::close(fd);

    Recorder a;
    ws.On(WsAction::loginRes, &a);
    ws.On(WsAction::loginRes, &a);
    ws.Off(WsAction::loginRes, &a);
    ws.Connect(test.WsUrl(), "t");
    ASSERT_TRUE(ws.IsOpen());
    ws.SendMessage(LoginData());
    ASSERT_TRUE(Until([&] {
        // This Ws belongs to no component, so the test has to poll it itself for messages to reach
        // the observer.
        ws.Poll();
        return a.calls > 0;
    }));
    // 150 frames are 2.5 s, longer than the 2 s retry delay, so a retry left over from the closed
    // address would have fired by now.
    Frames(150);
    EXPECT_TRUE(ws.IsOpen()) << "a reconnect planned for the old address is dropped by the new connection";
    EXPECT_EQ(a.calls, 1) << "a duplicate registration is kept; one removal leaves the other";
}

TEST_F(NetHarness, AnOpenSocketPingsTheServerEveryFiveSecondsOfRealTime) {
    Ws ws;
    ws.Connect(test.WsUrl(), "t");
    ASSERT_TRUE(ws.IsOpen());
    const float opened = engine::Time::realtimeSinceStartup;
    // The seconds count from the opening, not from the previous call: pollFor(5.1f) after
    // pollFor(4.9f) waits only about 0.2 s more.
    auto pollFor = [&](float seconds) {
        return Until([&] {
            ws.Poll();
            return engine::Time::realtimeSinceStartup - opened >= seconds;
        });
    };
    ASSERT_TRUE(pollFor(4.9f));
    Frames(1);
    EXPECT_EQ(test.Pings(), 0) << "none before five seconds";
    ASSERT_TRUE(pollFor(5.1f));
    // The server counts on its own thread, so the ping may show up late. 200 frames are about 3.3
    // s, which ends before the second ping is due at 10 s.
    EXPECT_TRUE(Until([&] { return test.Pings() == 1; }, 200));
    ASSERT_TRUE(pollFor(10.1f));
    EXPECT_TRUE(Until([&] { return test.Pings() == 2; }, 200));
    EXPECT_TRUE(ws.IsOpen());
}

TEST_F(NetHarness, HttpRequestsWithoutResponseAreTriedThreeTimesThenFail) {
    int fd = -1;
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackPort(false, fd)) + "/";
    // A list rather than a flag, so that a failure reported twice would show.
    std::vector<std::string> failures;
    const double start = engine::Time::UnscaledTimeAsDouble();
    double failedAt = 0.0;
    HttpMgr::Instance().Get<HttpGetTimeRes>(url, nullptr, [&](const std::string& why) {
        failures.push_back(why);
        failedAt = engine::Time::UnscaledTimeAsDouble();
    });
    ASSERT_TRUE(Until([&] { return !failures.empty(); }, 400));
    // Two more seconds leave room for a fourth attempt to report, if there were one. The attempts
    // fall at about 0, 1 and 2 s, hence the failure near 2.0.
    Frames(120);
    EXPECT_EQ(failures, (std::vector<std::string>{"HttpMgr Get Failed: " + url}))
        << "one failure after the last attempt";
    EXPECT_NEAR(failedAt - start, 2.0, 0.1) << "three attempts, 1 s apart";
    ::close(fd);

    // An error status fails at once, without another attempt.
    const int before = test.HttpHits();
    std::string status;
    HttpMgr::Instance().Get<HttpGetTimeRes>(test.HttpUrl() + "missing", nullptr,
                                            [&](const std::string& w) { status = w; });
    ASSERT_TRUE(Until([&] { return !status.empty(); }));
    EXPECT_EQ(status, "Not Found") << "the status line's own text";
    EXPECT_EQ(test.HttpHits(), before);

    // XGet writes property values as they are.
    EXPECT_EQ(HttpMgr::Query(HttpGetTime{"a b&c", 8}), "sessionID=a b&c&timeZone=8");
}

TEST_F(NetHarness, DebugButtonAsksThePhoneForItsMapView) {
    auto* b = engine::GameObject::Create("btn")->AddComponent<BtnHandler>();
    // The handler is called directly and no frame follows, so the command must be recorded within
    // the call. The list is checked for being empty first, since back() needs an element.
    b->OnClick();
    const auto& sent = platform::AndroidSide::Shared().Commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "loadMap");
}
