#include "ServerTestClient.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {
size_t ThreadCount() {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}
// A raw client on loopback, for clients that misbehave on purpose.
struct RawClient {
    int fd = -1;
    // receiveBuffer > 0: a client that takes little at a time.
    explicit RawClient(int port, int receiveBuffer = 0) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
            close(fd);
            fd = -1;
        }
        timeval limit{30, 0};  // generous: a closed connection is seen long before
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    }
    ~RawClient() {
        if (fd >= 0) close(fd);
    }
    bool Send(std::string_view bytes) const {
        return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    // True while the server keeps the connection open and has said nothing.
    bool Open() const {
        char c;
        const ssize_t n = recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK);
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    // The server has sent something that waits to be read.
    bool HasData() const {
        char c;
        return recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
    }
    // Everything the server sends until it ends the connection.
    std::string ReadAll() const {
        std::string all;
        char c[65536];
        for (;;) {
            const ssize_t n = recv(fd, c, sizeof(c), 0);
            if (n <= 0) return all;
            all.append(c, static_cast<size_t>(n));
        }
    }
    // Sends a whole request and reads the whole reply; empty when the connection failed.
    std::string Exchange(const std::string& request) const {
        if (fd < 0 || !Send(request)) return {};
        return ReadAll();
    }
    // Blocks until the server closes the connection (or the generous limit passes).
    bool ClosedByServer() const {
        char c[256];
        for (;;) {
            const ssize_t n = recv(fd, c, sizeof(c), 0);
            if (n == 0 || (n < 0 && errno == ECONNRESET)) return true;
            if (n < 0) return false;
        }
    }
};

const char* kFormType = "application/x-www-form-urlencoded";

// A whole request of one action, as a client that closes after the reply sends it.
std::string Request(const std::string& action, const std::string& body) {
    return "POST /air/server/" + action +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + kFormType +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
}  // namespace

TEST(GameServer, SlowClientsDelayNobody) {
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    ServerConfig config = ServerTestClient::Config(clock);
    config.requestTimeoutMs = 120000;  // the slow clients must outlast the test
    GameServer server(config);
    ASSERT_TRUE(server.Start());

    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 50; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_GE(slow.back()->fd, 0);
    }
    const std::string trickle = "POST /air/server/getVersion HTTP/1.1\r\n";
    httplib::Client http("127.0.0.1", server.Port());
    http.set_read_timeout(30, 0);
    // Each second every slow client sends one more byte; the normal client is
    // answered in between, every time.
    for (size_t round = 0; round < 3; ++round) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (auto& c : slow) ASSERT_TRUE(c->Send(trickle.substr(round, 1)));
        auto r = http.Post("/air/server/getVersion", ServerTestClient::Body({}), kFormType);
        ASSERT_TRUE(r) << "round " << round;
        EXPECT_EQ(r->status, 200);
        std::this_thread::sleep_until(next);
    }
    for (auto& c : slow) EXPECT_TRUE(c->Open());
}

TEST(GameServer, KeepsEveryUnreadConnectionAndTimesOutSlowRequests) {
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    ServerConfig config = ServerTestClient::Config(clock);
    config.maxConnections = 3;
    config.requestTimeoutMs = 120000;
    GameServer server(config);
    ASSERT_TRUE(server.Start());
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 5; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(idle.back()->Send("POST /air/server/getVersion HTTP/1.1\r\n"));
    }
    // Past the limit a new client waits in the queue; nobody is closed to make room for it.
    std::string answer;
    std::thread waiting([&] {
        RawClient c(server.Port());
        answer = c.Exchange(Request("getVersion", ServerTestClient::Body({})));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (auto& c : idle) EXPECT_TRUE(c->Open());
    // The idle ones finish their requests and are answered; then the waiting one is served.
    for (auto& c : idle) {
        const std::string rest = Request("getVersion", ServerTestClient::Body({}));
        ASSERT_TRUE(c->Send(rest.substr(std::string("POST /air/server/getVersion HTTP/1.1\r\n").size())));
        EXPECT_EQ(c->ReadAll().rfind("HTTP/1.1 200", 0), 0u);
    }
    waiting.join();
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    server.Stop();

    // A request that does not arrive whole in time is dropped.
    config.maxConnections = 64;
    config.requestTimeoutMs = 200;
    GameServer quick(config);
    ASSERT_TRUE(quick.Start());
    RawClient late(quick.Port());
    ASSERT_TRUE(late.Send("POST /air/server/getVersion HTTP/1.1\r\n"));
    EXPECT_TRUE(late.ClosedByServer());
}

TEST(GameServer, ABurstOfConnectionsIsAllAnswered) {
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    GameServer server(ServerTestClient::Config(clock));
    ASSERT_TRUE(server.Start());
    const std::string request = Request("getVersion", ServerTestClient::Body({{"channel", "0"}}));
    std::atomic<int> answered{0};
    std::vector<std::thread> burst;
    for (int i = 0; i < 200; ++i)
        burst.emplace_back([&] {
            RawClient c(server.Port());
            if (c.Exchange(request).rfind("HTTP/1.1 200", 0) == 0) ++answered;
        });
    for (auto& t : burst) t.join();
    EXPECT_EQ(answered.load(), 200);
}

TEST(GameServer, AClientThatDoesNotReadIsClosedAfterTheSendTimeoutWhileOthersAreServed) {
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    ServerConfig config = ServerTestClient::Config(clock);
    config.sendTimeoutMs = 500;
    config.replyMemoryBytes = 2u * 1024 * 1024;
    const auto folder = std::filesystem::temp_directory_path() / ("server-spill-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    config.spillFolder = folder.string();
    GameServer server(config);
    ASSERT_TRUE(server.Start());
    httplib::Client http("127.0.0.1", server.Port());
    auto login = http.Post(
        "/air/server/tryLogin",
        ServerTestClient::Body({{"channel", "0"}, {"platformUid", "dev"}, {"platformType", "0"}, {"os", "1"}}),
        kFormType);
    ASSERT_TRUE(login);
    const std::string session = nlohmann::json::parse(login->body)["sessionId"];
    const std::string save(1u << 20, 'Q');
    auto up = http.Post("/air/server/saveChunk",
                        ServerTestClient::Body(
                            {{"bin1", save}, {"bin2", save}, {"bin3", "c"}, {"openId", "g-1"}, {"sessionId", session}}),
                        kFormType);
    ASSERT_TRUE(up);
    ASSERT_EQ(nlohmann::json::parse(up->body)["code"], 200);

    // Twenty clients ask for the 2 MiB save with a small receive buffer and never read.
    const std::string ask = Request("getChunk", ServerTestClient::Body({{"openId", "g-1"}, {"sessionId", session}}));
    std::vector<std::unique_ptr<RawClient>> stalled;
    for (int i = 0; i < 20; ++i) {
        stalled.push_back(std::make_unique<RawClient>(server.Port(), 4096));
        ASSERT_TRUE(stalled.back()->Send(ask));
    }
    // Meanwhile the others are served at once, and the stalled replies wait on the disk, not in memory.
    size_t mostHeld = 0;
    for (int i = 0; i < 4; ++i) {
        const auto asked = std::chrono::steady_clock::now();
        auto r = http.Post("/air/server/getVersion", ServerTestClient::Body({}), kFormType);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        // Generous for a loaded machine; a stalled server took several seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(2000));
        mostHeld = std::max(mostHeld, server.ReplyBytesInMemory());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LE(mostHeld, config.replyMemoryBytes + 3 * (2u << 20));
    // Once every reply has begun to arrive, past the send timeout every stalled
    // connection has ended before its reply was whole.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (auto& c : stalled)
        while (!c->HasData() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // One client goes away with its reply half sent: the server takes the broken pipe in its stride.
    stalled.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (auto& c : stalled) EXPECT_LT(c->ReadAll().size(), 2u << 20);
    auto after = http.Post("/air/server/getVersion", ServerTestClient::Body({}), kFormType);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    // The last reply is released just after its final bytes leave, which a loaded
    // machine may let the client see first.
    const auto released = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.ReplyBytesInMemory() != 0u && std::chrono::steady_clock::now() < released)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server.ReplyBytesInMemory(), 0u);
    server.Stop();
    std::filesystem::remove_all(folder);
}

TEST(GameServer, ServesSignedFormsOnLoopbackFromItsOwnThreads) {
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    const size_t before = ThreadCount();
    ServerConfig config = ServerTestClient::Config(clock);
    GameServer server(config);
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(ThreadCount(), before + 1 + config.workerThreads) << "the loop and the pool, nothing more";
    ASSERT_GT(server.Port(), 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/air/server/");

    httplib::Client http("127.0.0.1", server.Port());
    const char* type = "application/x-www-form-urlencoded";
    auto login = http.Post(
        "/air/server/tryLogin",
        ServerTestClient::Body({{"channel", "0"}, {"platformUid", "dev"}, {"platformType", "0"}, {"os", "1"}}), type);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);
    const auto j = nlohmann::json::parse(login->body);
    EXPECT_EQ(j["code"], 200);

    // The server runs on the time source it was given.
    *clock += 5000;
    auto time = http.Post("/air/server/getUnixTime", ServerTestClient::Body({{"sessionId", j["sessionId"]}}), type);
    ASSERT_TRUE(time);
    EXPECT_EQ(nlohmann::json::parse(time->body)["time"], 1700000005);

    auto bad =
        http.Post("/air/server/getUnixTime", ServerTestClient::Body({{"sessionId", j["sessionId"]}}, false), type);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 403);

    auto unknown = http.Post("/elsewhere/getUnixTime", ServerTestClient::Body({}), type);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    // A cloud save is far more than a small form: a 200 KiB one goes up and comes back whole.
    const std::string save(200000, 'Q');
    auto up =
        http.Post("/air/server/saveChunk",
                  ServerTestClient::Body(
                      {{"bin1", save}, {"bin2", "b"}, {"bin3", "c"}, {"openId", "g-1"}, {"sessionId", j["sessionId"]}}),
                  type);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->status, 200);
    EXPECT_EQ(nlohmann::json::parse(up->body)["code"], 200);
    auto down = http.Post("/air/server/getChunk",
                          ServerTestClient::Body({{"openId", "g-1"}, {"sessionId", j["sessionId"]}}), type);
    ASSERT_TRUE(down);
    EXPECT_EQ(nlohmann::json::parse(down->body)["bin1"], save);

    // An oversized body is refused: either a 413 or the connection closed before
    // the body was read; in both cases the server goes on serving.
    auto huge = http.Post("/air/server/saveChunk", std::string(17u * 1024 * 1024, 'a'), type);
    if (huge) { EXPECT_EQ(huge->status, 413); }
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

TEST(GameServer, OpensItsDatabaseBesideTheCallerWhenAsked) {
    // A new folder's database is made on the server's own thread: Start returns at
    // once and the first action waits for it. One that cannot be made answers
    // every action as not ready and says why in the log.
    const auto folder = std::filesystem::temp_directory_path() / ("airline-server-open-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Case {
        std::string db;
        int status;
        bool made;
    };
    for (const Case& c : {Case{(folder / "server.db").string(), 200, true},
                          Case{(folder / "missing" / "server.db").string(), 503, false}}) {
        SCOPED_TRACE(c.db);
        auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
        ServerConfig config = ServerTestClient::Config(clock);
        config.dbPath = c.db;
        config.openInBackground = true;
        GameServer server(config);
        ASSERT_TRUE(server.Start());
        httplib::Client http("127.0.0.1", server.Port());
        auto login = http.Post(
            "/air/server/tryLogin",
            ServerTestClient::Body({{"channel", "0"}, {"platformUid", "dev"}, {"platformType", "0"}, {"os", "1"}}),
            "application/x-www-form-urlencoded");
        ASSERT_TRUE(login);
        EXPECT_EQ(login->status, c.status);
        EXPECT_EQ(server.DatabaseOpened(), c.made);
        engine::Log::SetEcho(false);
        engine::LogCapture log;
        server.Stop();
        server.FlushLog();
        engine::Log::SetEcho(true);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "cannot open the database"), !c.made);
        EXPECT_EQ(std::filesystem::exists(c.db), c.made);
    }
    std::filesystem::remove_all(folder);
}
