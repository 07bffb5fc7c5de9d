#include "server/GameServer.h"

#include "engine/core/Log.h"
#include "server/GameService.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
// Handles each connection on the accepting thread itself, so the server is
// exactly one thread; one request per connection keeps a slow client from
// holding the others for long.
class InlineTaskQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};
}  // namespace

struct GameServer::Impl {
    explicit Impl(ServerConfig c) : config(c), service(std::move(c)) {}
    ServerConfig config;
    GameService service;
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> finished{false};
    int port = 0;
    bool started = false;
    bool routed = false;
};

GameServer::GameServer(ServerConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

GameServer::~GameServer() {
    Stop();
    FlushLog();
}

GameService& GameServer::Service() { return impl_->service; }

bool GameServer::Start() {
    auto& m = *impl_;
    if (m.started) return true;
    std::string error;
    if (!m.service.Open(error)) {
        FlushLog();
        return false;
    }

    if (m.routed) {
        // httplib's server cannot listen again once stopped.
        engine::Log::Error("game server: a stopped server cannot be started again");
        return false;
    }
    m.routed = true;
    m.http.new_task_queue = [] { return new InlineTaskQueue(); };
    // Address reuse for quick restarts, but no port sharing: a second server
    // on the same port must fail rather than split the traffic.
    m.http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<void*>(&yes), sizeof(yes));
    });
    m.http.set_keep_alive_max_count(1);
    m.http.set_read_timeout(5, 0);
    m.http.set_write_timeout(5, 0);
    m.http.set_payload_max_length(m.config.maxRequestBytes + 1);

    std::string base = m.config.basePath;
    if (base.empty() || base.front() != '/') base.insert(base.begin(), '/');
    if (base.back() != '/') base.push_back('/');
    // The body is read here rather than by the HTTP library, which refuses URL-encoded
    // forms of more than 8 KiB and with them every cloud save; the bound is ours.
    m.http.Post(base + "([A-Za-z0-9]{1,64})",
                [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                    const size_t limit = impl_->config.maxRequestBytes;
                    std::string body;
                    // The library stops reading at its own bound without a word, so the declared length decides.
                    bool tooLarge = req.get_header_value<uint64_t>("Content-Length") > limit;
                    if (!tooLarge) read([&](const char* data, size_t n) {
                        if (body.size() + n > limit) {
                            tooLarge = true;
                            return false;
                        }
                        body.append(data, n);
                        return true;
                    });
                    const ServerReply r = tooLarge ? impl_->service.TooLarge(req.matches[1].str())
                                                   : impl_->service.Handle(req.matches[1].str(), body);
                    res.status = r.status;
                    res.set_content(r.body, "application/json");
                });

    if (m.config.port == 0) {
        m.port = m.http.bind_to_any_port(m.config.host);
        if (m.port <= 0) m.port = 0;
    } else if (m.http.bind_to_port(m.config.host, m.config.port)) {
        m.port = m.config.port;
    }
    if (m.port == 0) {
        engine::Log::Error("game server: cannot bind {}:{}", m.config.host, m.config.port);
        return false;
    }

    m.finished = false;
    m.thread = std::thread([&m] {
        m.http.listen_after_bind();
        m.finished = true;
    });
    // The listener flags itself running once it enters its loop; a stop before
    // that would be lost, so wait for it (bounded) before handing back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m.http.is_running() && !m.finished && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    m.started = true;
    if (!m.http.is_running()) {
        engine::Log::Error("game server: the listener did not start");
        Stop();
        return false;
    }
    engine::Log::Info("game server: listening on {}", BaseUrl());
    return true;
}

void GameServer::Stop() {
    auto& m = *impl_;
    if (!m.started) return;
    m.http.stop();
    if (m.thread.joinable()) m.thread.join();
    m.started = false;
    m.port = 0;
}

bool GameServer::IsRunning() const { return impl_->started && impl_->http.is_running(); }
int GameServer::Port() const { return impl_->port; }

std::string GameServer::BaseUrl() const {
    std::string base = impl_->config.basePath;
    if (base.empty() || base.front() != '/') base.insert(base.begin(), '/');
    if (base.back() != '/') base.push_back('/');
    return "http://" + impl_->config.host + ":" + std::to_string(impl_->port) + base;
}

void GameServer::FlushLog() {
    for (auto& [level, text] : impl_->service.TakeLog()) engine::Log::Write(level, text);
}
