/*
 * Runs the client's form signing, web requests and reply classification over real loopback HTTP,
 * first against an in-process GameServer and then against small peers that refuse, stay silent or
 * answer oddly. In the fixture a form is signed, sent, stepped frame by frame until the request is
 * done, and turned into an HttpReply by Classify. Two clocks are kept apart: the server reads an
 * atomic millisecond clock that a test can push forward, while the client's time-outs run on
 * engine seconds advanced by the frame loop. The salt set through SetSalt applies to each form
 * signed after it, so a test that changes it has to put it back.
 */
#include "online/OnlineFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/WebLayer.h"
#include "online/EncryptWWWForm.h"
#include "online/HttpReply.h"
#include "protocol/FormSigner.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <atomic>
#include <thread>

namespace {
constexpr const char* kSalt = "clientsaltab";

// The client against the in-process server on loopback, one frame at a time.
class ServerReplies : public ::testing::Test {
protected:
    void SetUp() override {
        // Client and server get the same salt, otherwise the server refuses each signed form with
        // 403.
        EncryptWWWForm::SetSalt(kSalt);
        ServerConfig c;
        c.salt = kSalt;
        // The lambda keeps its own share of the atomic, so the server and the test read and move
        // one clock while the server is running.
        c.nowMs = [clock = clock] { return clock->load(); };
        c.sessionLifetimeMs = 60000;
        server = std::make_unique<GameServer>(c);
        ASSERT_TRUE(server->Start());
    }
    // The server stops before the members go. The salt is put back while eng still exists, because
    // members are destroyed after TearDown.
    void TearDown() override {
        server->Stop();
        EncryptWWWForm::SetSalt(protocol::kDevelopmentSalt);
    }

    // Posts like the request runner does (sign, then send) and steps frames until it is handled.
    HttpReply Post(const std::string& url, WWWForm& form, double timeout = 10.0, int waitMs = 2000) {
        // Signing has to come before form.Body() is read, as it appends the signv field to the
        // body. A plain WWWForm fails the cast and goes out unsigned.
        if (auto* e = dynamic_cast<EncryptWWWForm*>(&form)) e->Sign();
        auto r = engine::WebRequest::Post(url, form.Body(), "application/x-www-form-urlencoded");
        r->SetTimeout(timeout);
        web.Send(r, now);
        // Each frame waits up to waitMs real milliseconds but adds only 1/60 s of engine time. The
        // cap of 1000 frames is about 16.7 engine seconds, beyond the default time-out of 10 s
        // (600 frames), so an unanswered request times out before the loop gives up.
        for (int frame = 0; frame < 1000 && !r->isDone(); ++frame) {
            web.Wait(waitMs);
            now += 1.0 / 60.0;
            web.Poll(now);
        }
        return HttpReply::Classify(*r);
    }
    HttpReply Action(const std::string& action, WWWForm& form) { return Post(server->BaseUrl() + action, form); }

    // Gives the new session id, or an empty string when the login or its reply fails.
    std::string Login() {
        EncryptWWWForm f;
        f.EncryptAddField("channel", 0);
        f.EncryptAddField("platformUid", "device-9");
        f.EncryptAddField("platformType", 0);
        f.EncryptAddField("os", 1);
        HttpReply r = Action("tryLogin", f);
        return r.kind == HttpReplyKind::Success ? r.Body().value("sessionId", "") : "";
    }

    // Milliseconds: getUnixTime answers this value divided by 1000, that is 1700000000.
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    std::unique_ptr<GameServer> server;
    engine::Engine eng;  // the salt set is the run's
    engine::WebLayer web;
    double now = 0.0;
};
}  // namespace

TEST(EncryptWWWForm, BodyKeepsOrderWhileSignatureSortsAndIntegersAreDecimal) {
    engine::Engine eng;
    EncryptWWWForm::SetSalt("saltsaltsalt");
    EncryptWWWForm f;
    f.EncryptAddField("sessionId", "s1");
    f.EncryptAddField("mailId", 7);
    f.EncryptAddField("count", -5);
    // One three-byte UTF-8 character, a space, a plus and an ampersand: each is written
    // differently in the body and in the signed text.
    f.EncryptAddField("name", "\xE5\xBC\xA0 +&");
    f.EncryptAddField("mailId", 8);  // names are unique: refused
    EXPECT_FALSE(f.HasField("signv"));
    f.Sign();
    // Signing twice must leave a single signv, as the expected body shows.
    f.Sign();
    const std::string sig = protocol::FormSigner::Sign(
        {{"sessionId", "s1"}, {"mailId", "7"}, {"count", "-5"}, {"name", "\xE5\xBC\xA0 +&"}}, "saltsaltsalt");
    EXPECT_EQ(f.Body(), "sessionId=s1&mailId=7&count=-5&name=%E5%BC%A0+%2B%26&signv=" + sig);
    // The signed text is sorted by name, count, mailId, name, sessionId, with raw values, "?" for
    // the non-ASCII character and the salt joined on without a separator.
    EXPECT_EQ(EncryptWWWForm::GetMD5Hash("count=-5&mailId=7&name=? +&&sessionId=s1saltsaltsalt"), sig);
    EncryptWWWForm::SetSalt(protocol::kDevelopmentSalt);

    WWWForm plain;
    plain.AddField("sessionId", "");
    EXPECT_EQ(plain.Body(), "sessionId=");
}

TEST_F(ServerReplies, ClassifiesSuccessExpiryCodeAndTransportFailures) {
    EncryptWWWForm version;
    version.EncryptAddField("channel", 0);
    HttpReply v = Action("getVersion", version);
    EXPECT_EQ(v.kind, HttpReplyKind::Success);
    EXPECT_EQ(v.Body().value("version", ""), "1.0.0");

    const std::string sid = Login();
    ASSERT_FALSE(sid.empty());
    EncryptWWWForm time;
    time.EncryptAddField("sessionId", sid);
    HttpReply t = Action("getUnixTime", time);
    ASSERT_EQ(t.kind, HttpReplyKind::Success);
    EXPECT_EQ(t.Body().value("time", int64_t{0}), 1700000000);

    *clock += 61000;
    // Login and the first getUnixTime happen at the same clock value, so the 61000 ms step alone
    // carries the session past its 60000 ms lifetime.
    EncryptWWWForm late;
    late.EncryptAddField("sessionId", sid);
    HttpReply e = Action("getUnixTime", late);
    EXPECT_EQ(e.kind, HttpReplyKind::SessionExpired);
    // This 404 is the code inside the reply body, not the HTTP status; a real HTTP 404 counts as a
    // transport failure.
    EXPECT_EQ(e.code, 404);

    EncryptWWWForm chunk;
    chunk.EncryptAddField("openId", "nobody");
    // A fresh login is needed, since the earlier session has just expired.
    chunk.EncryptAddField("sessionId", Login());
    HttpReply c = Action("getChunk", chunk);
    EXPECT_EQ(c.kind, HttpReplyKind::CodeFailure);
    EXPECT_EQ(c.code, 500);
    EXPECT_FALSE(c.msg.empty());

    // A wrongly signed form is refused with 403: for the client, a transport failure.
    EncryptWWWForm::SetSalt("wrongsaltabc");
    EncryptWWWForm bad;
    bad.EncryptAddField("channel", 0);
    HttpReply b = Action("getVersion", bad);
    EXPECT_EQ(b.kind, HttpReplyKind::TransportFailure);
    EXPECT_EQ(b.status, 403);
    // Restored before the next Login(), which signs its form and would otherwise be refused too.
    EncryptWWWForm::SetSalt(kSalt);

    // getDefinition goes as a plain form.
    WWWForm def;
    def.AddField("sessionId", Login());
    HttpReply d = Action("getDefinition", def);
    EXPECT_EQ(d.kind, HttpReplyKind::Success);
    EXPECT_EQ(d.Body().value("definition", ""), protocol::kDevelopmentDefinition);
}

TEST_F(ServerReplies, NoPeerAndNoAnswerAreTransportFailures) {
    // The descriptors stay open until both requests are over and are closed at the end.
    int refusedFd = -1, silentFd = -1;
    const int refused = LoopbackPort(false, refusedFd);
    const int silent = LoopbackPort(true, silentFd);
    EncryptWWWForm a;
    a.EncryptAddField("channel", 0);
    HttpReply r = Post("http://127.0.0.1:" + std::to_string(refused) + "/air/server/getVersion", a);
    EXPECT_EQ(r.kind, HttpReplyKind::TransportFailure);

    EncryptWWWForm b;
    b.EncryptAddField("channel", 0);
    const double start = now;
    // With a wait of 1 ms a frame, the 2.0 engine seconds pass in about 120 short frames. The
    // tolerance of 0.05 s allows three frames either way.
    HttpReply s = Post("http://127.0.0.1:" + std::to_string(silent) + "/air/server/getVersion", b, 2.0, 1);
    EXPECT_EQ(s.kind, HttpReplyKind::TransportFailure);
    EXPECT_NEAR(now - start, 2.0, 0.05) << "gives up after its time-out in engine seconds";
    ::close(refusedFd);
    ::close(silentFd);
}

TEST(HttpReplyClassify, StatusOtherThan200AndNonObjectBodies) {
    httplib::Server peer;
    peer.Post("/s302", [](const httplib::Request&, httplib::Response& res) { res.status = 302; });
    peer.Post("/s204", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    // The body claims code 200, but the HTTP status decides first, so the code is not taken over
    // and stays 0.
    peer.Post("/s404", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content(R"({"code":200})", "application/json");
    });
    peer.Post("/array",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("[1]", "application/json"); });
    peer.Post("/nocode",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    // Binding before the thread starts gives the port number at once; the loop below then waits
    // until the listener is up.
    const int port = peer.bind_to_any_port("127.0.0.1");
    std::thread t([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::yield();

    engine::WebLayer web;
    struct Case {
        const char* path;
        HttpReplyKind kind;
        int32_t code;
    };
    const Case cases[] = {
        {"/s302", HttpReplyKind::StatusFailure, 0},    {"/s204", HttpReplyKind::StatusFailure, 0},
        {"/s404", HttpReplyKind::TransportFailure, 0},  // an HTTP 404 is not an expired session
        {"/array", HttpReplyKind::CodeFailure, 0},     {"/nocode", HttpReplyKind::CodeFailure, 0},
    };
    engine::Log::SetEcho(false);
    for (const auto& c : cases) {
        auto r = engine::WebRequest::Post("http://127.0.0.1:" + std::to_string(port) + c.path, "", "text/plain");
        r->SetTimeout(10.0);
        web.Send(r, 0.0);
        // One wait and one poll must finish the request. Engine time stays at 0, so the 10 s
        // time-out cannot be what ends it.
        web.Wait(5000);
        web.Poll(0.0);
        ASSERT_TRUE(r->isDone()) << c.path;
        const HttpReply h = HttpReply::Classify(*r);
        EXPECT_EQ(h.kind, c.kind) << c.path;
        EXPECT_EQ(h.code, c.code) << c.path;
    }
    engine::Log::SetEcho(true);
    // stop() makes listen_after_bind return, so the join can finish before peer is destroyed.
    peer.stop();
    t.join();
}
