#include "ServerTestClient.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

namespace {
size_t ThreadCount() {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}
}  // namespace

TEST(GameServer, ServesSignedFormsOnLoopbackFromOneThread) {
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    const size_t before = ThreadCount();
    GameServer server(ServerTestClient::Config(clock));
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(ThreadCount(), before + 1) << "the server is exactly one thread";
    ASSERT_GT(server.Port(), 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/air/server/");

    httplib::Client http("127.0.0.1", server.Port());
    const char* type = "application/x-www-form-urlencoded";
    auto login = http.Post("/air/server/tryLogin",
                           ServerTestClient::Body({{"channel", "0"}, {"platformUid", "dev"}, {"platformType", "0"}, {"os", "1"}}),
                           type);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);
    const auto j = nlohmann::json::parse(login->body);
    EXPECT_EQ(j["code"], 200);

    // The server runs on the time source it was given.
    *clock += 5000;
    auto time = http.Post("/air/server/getUnixTime", ServerTestClient::Body({{"sessionId", j["sessionId"]}}), type);
    ASSERT_TRUE(time);
    EXPECT_EQ(nlohmann::json::parse(time->body)["time"], 1700000005);

    auto bad = http.Post("/air/server/getUnixTime", ServerTestClient::Body({{"sessionId", j["sessionId"]}}, false), type);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 403);

    auto unknown = http.Post("/elsewhere/getUnixTime", ServerTestClient::Body({}), type);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    // A cloud save is far more than a small form: a 200 KiB one goes up and comes back whole.
    const std::string save(200000, 'Q');
    auto up = http.Post("/air/server/saveChunk",
                        ServerTestClient::Body({{"bin1", save}, {"bin2", "b"}, {"bin3", "c"}, {"openId", "g-1"},
                                                {"sessionId", j["sessionId"]}}),
                        type);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->status, 200);
    EXPECT_EQ(nlohmann::json::parse(up->body)["code"], 200);
    auto down = http.Post("/air/server/getChunk", ServerTestClient::Body({{"openId", "g-1"}, {"sessionId", j["sessionId"]}}),
                          type);
    ASSERT_TRUE(down);
    EXPECT_EQ(nlohmann::json::parse(down->body)["bin1"], save);

    // An oversized body is refused: either a 413 or the connection closed before
    // the body was read; in both cases the server goes on serving.
    auto huge = http.Post("/air/server/saveChunk", std::string(17u * 1024 * 1024, 'a'), type);
    if (huge) EXPECT_EQ(huge->status, 413);
    auto after = http.Post("/air/server/getUnixTime", ServerTestClient::Body({{"sessionId", j["sessionId"]}}), type);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);

    // Refusals are logged on the game's thread when it flushes, never with a secret in them.
    engine::LogCapture log;
    server.FlushLog();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bad signature"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(ServerTestClient::kSalt), std::string::npos);

    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(ThreadCount(), before);
    server.Stop();
}

TEST(GameServer, StartFailsCleanlyWhenThePortIsTaken) {
    auto clock = std::make_shared<std::atomic<int64_t>>(0);
    GameServer first(ServerTestClient::Config(clock));
    ASSERT_TRUE(first.Start());
    ServerConfig again = ServerTestClient::Config(clock);
    again.port = first.Port();
    GameServer second(again);
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_FALSE(second.Start());
    engine::Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot bind"));
    EXPECT_TRUE(first.IsRunning());
}
