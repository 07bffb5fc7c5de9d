#include "server/GameServer.h"

#include "engine/core/Log.h"
#include "server/GameService.h"
#include "server/HttpRequestReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 505: return "HTTP Version Not Supported";
        default: return "Status";
    }
}

std::string Response(int status, const std::string& body) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    if (!body.empty()) out += "Content-Type: application/json\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    out += body;
    return out;
}

bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// The action named by a path under the base path, or empty.
std::string ActionOf(const std::string& path, const std::string& base) {
    if (path.size() <= base.size() || path.compare(0, base.size(), base) != 0) return {};
    std::string action = path.substr(base.size());
    if (action.size() > 64) return {};
    for (char c : action)
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    return action;
}

struct Connection {
    int fd = -1;
    uint64_t id = 0;
    // Draining: a refused request's reply is sent; what the client still sends is
    // read and dropped, so it sees the reply rather than a reset.
    enum class Phase { Reading, Running, Writing, Draining } phase = Phase::Reading;
    HttpRequestReader reader;
    bool continueSent = false;
    std::string out;
    size_t written = 0;
    Clock::time_point deadline;
    Clock::time_point lastActive;
    explicit Connection(size_t maxBody) : reader(maxBody) {}
};

struct Job {
    uint64_t connection;
    std::string action;
    std::string body;
};
}  // namespace

struct GameServer::Impl {
    explicit Impl(ServerConfig c) : config(c), service(std::move(c)) {}
    ServerConfig config;
    GameService service;
    std::string base;
    int listenFd = -1;
    int wake[2] = {-1, -1};  // workers and Stop wake the loop through this pipe
    std::thread loop;
    std::vector<std::thread> workers;
    std::atomic<bool> stopping{false};
    std::atomic<bool> running{false};
    int port = 0;
    bool started = false;

    std::mutex jobMutex;
    std::condition_variable jobReady;
    std::deque<Job> jobs;
    std::mutex doneMutex;
    std::vector<std::pair<uint64_t, std::string>> done;

    void Wake() {
        const char b = 1;
        [[maybe_unused]] ssize_t n = write(wake[1], &b, 1);
    }
    void Work();
    void Loop();
    void CloseAll();
};

void GameServer::Impl::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(jobMutex);
            jobReady.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        ServerReply r;
        try {
            r = service.Handle(job.action, job.body);
        } catch (const std::exception&) { r = ServerReply{500, ""}; }
        {
            std::lock_guard lock(doneMutex);
            done.emplace_back(job.connection, Response(r.status, r.body));
        }
        Wake();
    }
}

void GameServer::Impl::Loop() {
    std::list<Connection> conns;
    uint64_t nextId = 1;
    const auto timeout = std::chrono::milliseconds(std::max<int64_t>(1, config.requestTimeoutMs));
    const size_t maxConns = std::max<size_t>(1, config.maxConnections);
    std::vector<pollfd> fds;
    std::vector<Connection*> polled;
    char buffer[16384];

    auto close = [&](std::list<Connection>::iterator it) {
        ::close(it->fd);
        return conns.erase(it);
    };
    auto reply = [](Connection& c, int status) {
        c.out = Response(status, "");
        c.written = 0;
        c.phase = Connection::Phase::Writing;
    };

    while (!stopping) {
        // Replies the pool finished.
        {
            std::lock_guard lock(doneMutex);
            for (auto& [id, text] : done) {
                auto it =
                    std::find_if(conns.begin(), conns.end(), [id = id](const Connection& c) { return c.id == id; });
                if (it == conns.end()) continue;
                it->out = std::move(text);
                it->written = 0;
                it->phase = Connection::Phase::Writing;
            }
            done.clear();
        }
        // The whole-request time-out.
        const auto now = Clock::now();
        for (auto it = conns.begin(); it != conns.end();) {
            if (it->phase != Connection::Phase::Running && now >= it->deadline) it = close(it);
            else ++it;
        }
        auto oldestIdle = [&] {
            auto oldest = conns.end();
            for (auto it = conns.begin(); it != conns.end(); ++it)
                if ((it->phase == Connection::Phase::Reading || it->phase == Connection::Phase::Draining) &&
                    (oldest == conns.end() || it->lastActive < oldest->lastActive))
                    oldest = it;
            return oldest;
        };
        const bool room = conns.size() < maxConns || oldestIdle() != conns.end();

        fds.clear();
        polled.clear();
        fds.push_back({wake[0], POLLIN, 0});
        // With every connection busy the new ones wait in the backlog.
        fds.push_back({room ? listenFd : -1, POLLIN, 0});
        auto nextDeadline = now + timeout;
        for (auto& c : conns) {
            if (c.phase == Connection::Phase::Running) continue;
            short events = c.phase == Connection::Phase::Writing ? POLLOUT : POLLIN;
            if (c.phase == Connection::Phase::Reading && !c.out.empty()) events |= POLLOUT;  // "100 Continue"
            fds.push_back({c.fd, events, 0});
            polled.push_back(&c);
            nextDeadline = std::min(nextDeadline, c.deadline);
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextDeadline - now).count() + 1;
        const int ready = poll(fds.data(), fds.size(), static_cast<int>(std::clamp<int64_t>(wait, 1, 1000)));
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents & POLLIN) {
            while (read(wake[0], buffer, sizeof(buffer)) > 0) {}
        }
        std::vector<uint64_t> finished;
        for (size_t i = 2; i < fds.size(); ++i) {
            Connection& c = *polled[i - 2];
            const short ev = fds[i].revents;
            if (ev == 0) continue;
            if (c.phase == Connection::Phase::Reading) {
                if (ev & POLLOUT && !c.out.empty()) {
                    const ssize_t n = send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
                    if (n > 0) c.written += static_cast<size_t>(n);
                    if (c.written >= c.out.size()) {
                        c.out.clear();
                        c.written = 0;
                    }
                }
                if (ev & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
                    if (n <= 0) {
                        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) finished.push_back(c.id);
                        continue;
                    }
                    c.lastActive = Clock::now();
                    const auto status = c.reader.Feed(std::string_view(buffer, static_cast<size_t>(n)));
                    if (status == HttpRequestReader::Status::Refused) {
                        const std::string action = c.reader.HeadersRead() && c.reader.Method() == "POST"
                            ? ActionOf(c.reader.Path(), base)
                            : std::string();
                        if (c.reader.RefusedStatus() == 413 && !action.empty()) {
                            // The service answers an oversized form as it answers its other refusals.
                            const ServerReply r = service.TooLarge(action);
                            c.out = Response(r.status, r.body);
                            c.written = 0;
                            c.phase = Connection::Phase::Writing;
                        } else {
                            reply(c, c.reader.RefusedStatus());
                        }
                    } else if (status == HttpRequestReader::Status::Ready) {
                        const std::string action =
                            c.reader.Method() == "POST" ? ActionOf(c.reader.Path(), base) : std::string();
                        if (action.empty()) {
                            reply(c, 404);
                        } else {
                            c.phase = Connection::Phase::Running;
                            {
                                std::lock_guard lock(jobMutex);
                                jobs.push_back({c.id, action, std::string(c.reader.Body())});
                            }
                            jobReady.notify_one();
                        }
                    } else if (c.reader.HeadersRead() && c.reader.ExpectsContinue() && !c.continueSent) {
                        c.continueSent = true;
                        c.out = "HTTP/1.1 100 Continue\r\n\r\n";
                        c.written = 0;
                    }
                }
            } else if (c.phase == Connection::Phase::Writing) {
                if (ev & (POLLERR | POLLHUP) && !(ev & POLLOUT)) {
                    finished.push_back(c.id);
                    continue;
                }
                const ssize_t n = send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
                if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    finished.push_back(c.id);
                    continue;
                }
                if (n > 0) c.written += static_cast<size_t>(n);
                if (c.written >= c.out.size()) {
                    shutdown(c.fd, SHUT_WR);
                    if (c.reader.State() == HttpRequestReader::Status::Refused) c.phase = Connection::Phase::Draining;
                    else finished.push_back(c.id);
                }
            } else if (c.phase == Connection::Phase::Draining) {
                const ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) finished.push_back(c.id);
            }
        }
        for (uint64_t id : finished) {
            auto it = std::find_if(conns.begin(), conns.end(), [id](const Connection& c) { return c.id == id; });
            if (it != conns.end()) close(it);
        }
        // New connections; when full, the oldest idle one makes room, never the new one.
        if (fds[1].revents & POLLIN) {
            for (;;) {
                if (conns.size() >= maxConns && oldestIdle() == conns.end()) break;
                const int fd = accept(listenFd, nullptr, nullptr);
                if (fd < 0) break;
                if (!SetNonBlocking(fd)) {
                    ::close(fd);
                    continue;
                }
                if (conns.size() >= maxConns) close(oldestIdle());
                Connection& c = conns.emplace_back(config.maxRequestBytes);
                c.fd = fd;
                c.id = nextId++;
                c.lastActive = Clock::now();
                c.deadline = c.lastActive + timeout;
            }
        }
    }
    for (auto& c : conns) ::close(c.fd);
}

void GameServer::Impl::CloseAll() {
    for (int* fd : {&listenFd, &wake[0], &wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

GameServer::GameServer(ServerConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

GameServer::~GameServer() {
    Stop();
    FlushLog();
}

GameService& GameServer::Service() { return impl_->service; }

namespace {
// A listening socket on host:port (0: any free port); -1 when none binds.
int Listen(const std::string& host, int port, int& bound) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // Address reuse for quick restarts, but no port sharing: a second server
        // on the same port must fail rather than split the traffic.
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, 128) != 0 || !SetNonBlocking(fd)) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) return -1;
    sockaddr_storage addr{};
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = addr.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    return fd;
}
}  // namespace

bool GameServer::Start() {
    auto& m = *impl_;
    if (m.started) return true;
    std::string error;
    if (!m.service.Open(error)) {
        FlushLog();
        return false;
    }
    m.base = m.config.basePath;
    if (m.base.empty() || m.base.front() != '/') m.base.insert(m.base.begin(), '/');
    if (m.base.back() != '/') m.base.push_back('/');

    int bound = 0;
    m.listenFd = Listen(m.config.host, m.config.port, bound);
    if (m.listenFd < 0) {
        engine::Log::Error("game server: cannot bind {}:{}", m.config.host, m.config.port);
        return false;
    }
    if (pipe2(m.wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        engine::Log::Error("game server: cannot make its wake-up pipe");
        m.CloseAll();
        return false;
    }
    m.port = bound;
    m.stopping = false;
    m.jobs.clear();
    m.done.clear();
    for (int i = 0; i < std::max(1, m.config.workerThreads); ++i) m.workers.emplace_back([&m] { m.Work(); });
    m.loop = std::thread([&m] { m.Loop(); });
    m.running = true;
    m.started = true;
    engine::Log::Info("game server: listening on {}", BaseUrl());
    return true;
}

void GameServer::Stop() {
    auto& m = *impl_;
    if (!m.started) return;
    {
        std::lock_guard lock(m.jobMutex);
        m.stopping = true;
    }
    m.jobReady.notify_all();
    m.Wake();
    if (m.loop.joinable()) m.loop.join();
    for (auto& w : m.workers) w.join();
    m.workers.clear();
    m.CloseAll();
    m.running = false;
    m.started = false;
    m.port = 0;
}

bool GameServer::IsRunning() const { return impl_->started && impl_->running; }
int GameServer::Port() const { return impl_->port; }

std::string GameServer::BaseUrl() const {
    std::string base = impl_->config.basePath;
    if (base.empty() || base.front() != '/') base.insert(base.begin(), '/');
    if (base.back() != '/') base.push_back('/');
    std::string host = impl_->config.host;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(impl_->port) + base;
}

void GameServer::FlushLog() {
    for (auto& [level, text] : impl_->service.TakeLog()) engine::Log::Write(level, text);
}
