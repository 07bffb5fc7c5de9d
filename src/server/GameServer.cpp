#include "server/GameServer.h"

#include "engine/core/Log.h"
#include "server/GameService.h"
#include "server/HttpRequestReader.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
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
    std::string out;
    out.reserve(body.size() + 160);  // one allocation: a reply may be a whole cloud save
    out += "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    if (!body.empty()) out += "Content-Type: application/json\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    out += body;
    return out;
}

bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// The actions that carry or return a whole save.
bool IsHeavy(const std::string& action) {
    return action == "getChunk" || action == "saveChunk" || action == "commitData";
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

// A reply on its way out: in memory, or, past the memory bound, in an unlinked
// temporary file that is sent from the disk.
struct Reply {
    std::string text;
    int file = -1;
    size_t size = 0;
    size_t held = 0;  // bytes of `text` counted against the memory bound
};

struct Connection {
    int fd = -1;
    uint64_t id = 0;
    // Draining: a refused request's reply is sent; what the client still sends is
    // read and dropped, so it sees the reply rather than a reset.
    enum class Phase { Reading, Running, Writing, Draining } phase = Phase::Reading;
    HttpRequestReader reader;
    bool continueSent = false;
    std::string out;  // "100 Continue" while reading; the reply's text when it is held in memory
    int outFile = -1;
    size_t outSize = 0;
    size_t written = 0;
    size_t held = 0;
    // Reading: the whole request's deadline; writing: the reply must move on before it.
    Clock::time_point deadline;
    explicit Connection(size_t maxBody) : reader(maxBody) {}
};

struct Job {
    uint64_t connection;
    std::string action;
    std::string body;
};

// An unlinked file in `folder` that holds `bytes`; -1 when none can be made.
int SpillFile(const std::string& folder, const std::string& bytes) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return fd;
}

std::string SpillFolder(const ServerConfig& config) {
    if (!config.spillFolder.empty()) return config.spillFolder;
    if (config.dbPath != ":memory:" && !config.dbPath.empty()) {
        const size_t slash = config.dbPath.find_last_of('/');
        if (slash == std::string::npos) return ".";
        return slash == 0 ? "/" : config.dbPath.substr(0, slash);
    }
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}
}  // namespace

struct GameServer::Impl {
    explicit Impl(ServerConfig c) : config(c), service(std::move(c)) {}
    ServerConfig config;
    GameService service;
    std::string base;
    std::string spillFolder;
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
    // Cloud saves and uploads are large and slow; they wait in a queue of their own
    // and never take the last worker, so a burst of them delays no other action.
    std::deque<Job> jobs;
    std::deque<Job> heavyJobs;
    int heavyRunning = 0;
    // A heavy action goes to the store only while no other action is on its way there.
    int lightRunning = 0;
    int MaxHeavy() const { return std::max(1, config.workerThreads - 1); }
    std::mutex doneMutex;
    std::vector<std::pair<uint64_t, Reply>> done;
    // Bytes of replies held in memory, finished or on their way out.
    std::atomic<size_t> heldBytes{0};
    std::atomic<bool> spillWarned{false};

    // The database's opening beside the caller (ServerConfig::openInBackground):
    // actions wait until it has ended.
    std::thread opener;
    std::mutex openMutex;
    std::condition_variable openEnded;
    bool opening = false;
    bool opened = false;
    void WaitUntilOpen() {
        std::unique_lock lock(openMutex);
        openEnded.wait(lock, [this] { return !opening; });
    }

    void Wake() {
        const char b = 1;
        [[maybe_unused]] ssize_t n = write(wake[1], &b, 1);
    }
    Reply MakeReply(std::string text);
    void Work();
    void Loop();
    void CloseAll();
    class ConnectionLoop;
};

Reply GameServer::Impl::MakeReply(std::string text) {
    Reply r;
    r.size = text.size();
    if (r.size >= config.spillMinBytes && heldBytes.load() + r.size > config.replyMemoryBytes) {
        r.file = SpillFile(spillFolder, text);
        if (r.file >= 0) return r;
        // Without a temporary file the reply stays in memory: served late is better than not at all.
        if (!spillWarned.exchange(true))
            service.Log(engine::LogLevel::Warning,
                        "game server: no temporary file in " + spillFolder + "; large replies stay in memory");
    }
    r.held = r.size;
    heldBytes += r.held;
    r.text = std::move(text);
    return r;
}

void GameServer::Impl::Work() {
    for (;;) {
        Job job;
        bool heavy = false;
        {
            std::unique_lock lock(jobMutex);
            jobReady.wait(lock, [this] {
                return stopping || !jobs.empty() || (!heavyJobs.empty() && heavyRunning < MaxHeavy());
            });
            if (stopping) return;
            heavy = jobs.empty();
            auto& queue = heavy ? heavyJobs : jobs;
            job = std::move(queue.front());
            queue.pop_front();
            if (heavy) {
                ++heavyRunning;
                jobReady.wait(lock, [this] { return stopping || lightRunning == 0; });
            } else {
                ++lightRunning;
            }
        }
        ServerReply r;
        WaitUntilOpen();
        try {
            r = service.Handle(job.action, job.body);
        } catch (const std::exception&) { r = ServerReply{500, ""}; }
        job.body = std::string();
        if (!heavy) {
            {
                std::lock_guard lock(jobMutex);
                --lightRunning;
            }
            jobReady.notify_all();
        }
        std::string text = Response(r.status, r.body);
        r = ServerReply{};  // a large reply is held once, not twice
        Reply reply = MakeReply(std::move(text));
        {
            std::lock_guard lock(doneMutex);
            done.emplace_back(job.connection, std::move(reply));
        }
        Wake();
        if (heavy) {
            {
                std::lock_guard lock(jobMutex);
                --heavyRunning;
            }
            jobReady.notify_one();
        }
    }
}

// The one thread that owns the sockets: it accepts connections, reads requests, hands
// them to the worker pool, writes the pool's replies and drops clients that stall.
class GameServer::Impl::ConnectionLoop {
public:
    explicit ConnectionLoop(GameServer::Impl& server)
        : s(server),
          timeout(std::max<int64_t>(1, server.config.requestTimeoutMs)),
          sendTimeout(std::max<int64_t>(1, server.config.sendTimeoutMs)),
          maxConns(std::max<size_t>(1, server.config.maxConnections)) {
        // A file sent to a client that has gone raises SIGPIPE (sendfile takes no
        // MSG_NOSIGNAL): this thread keeps it blocked and takes it back, so it never
        // ends the process.
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    }

    void Run() {
        while (!s.stopping) {
            TakeFinishedReplies();
            DropOverdue();
            const int ready = Poll();
            if (ready < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (fds[0].revents & POLLIN) {
                while (read(s.wake[0], buffer, sizeof(buffer)) > 0) {}
            }
            Serve();
            if (fds[1].revents & POLLIN) Accept();
        }
        CloseEverything();
    }

private:
    using Conns = std::list<Connection>;

    void Release(Connection& c) {
        if (c.outFile >= 0) ::close(c.outFile);
        c.outFile = -1;
        s.heldBytes -= c.held;
        c.held = 0;
        c.out.clear();
        c.out.shrink_to_fit();
    }
    Conns::iterator Close(Conns::iterator it) {
        Release(*it);
        ::close(it->fd);
        byId.erase(it->id);
        return conns.erase(it);
    }
    void StartWriting(Connection& c, Reply r) {
        Release(c);
        c.out = std::move(r.text);
        c.outFile = r.file;
        c.outSize = r.size;
        c.held = r.held;
        c.written = 0;
        c.phase = Connection::Phase::Writing;
        c.deadline = Clock::now() + sendTimeout;
    }
    void ReplyStatus(Connection& c, int status) {
        std::string text = Response(status, "");
        Reply r;
        r.size = text.size();
        r.held = r.size;
        s.heldBytes += r.held;
        r.text = std::move(text);
        StartWriting(c, std::move(r));
    }
    // Sends what the socket takes of the reply; false when the connection failed.
    bool SendSome(Connection& c) {
        while (c.written < c.outSize) {
            ssize_t n;
            if (c.outFile >= 0) {
                off_t at = static_cast<off_t>(c.written);
                n = sendfile(c.fd, c.outFile, &at, std::min<size_t>(c.outSize - c.written, 1u << 20));
            } else {
                n = send(c.fd, c.out.data() + c.written, c.outSize - c.written, MSG_NOSIGNAL);
            }
            if (n > 0) {
                c.written += static_cast<size_t>(n);
                c.deadline = Clock::now() + sendTimeout;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EPIPE) {
                const timespec now{};
                sigtimedwait(&pipeSignal, nullptr, &now);
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        return true;
    }

    // Replies the pool finished go out on their connections; a gone client's are dropped.
    void TakeFinishedReplies() {
        std::vector<std::pair<uint64_t, Reply>> finished;
        {
            std::lock_guard lock(s.doneMutex);
            finished.swap(s.done);
        }
        for (auto& [id, r] : finished) {
            auto it = byId.find(id);
            if (it == byId.end()) {
                if (r.file >= 0) ::close(r.file);
                s.heldBytes -= r.held;
                continue;
            }
            StartWriting(*it->second, std::move(r));
        }
    }

    // A request that did not arrive in time, a reply the client stopped taking.
    void DropOverdue() {
        const auto now = Clock::now();
        for (auto it = conns.begin(); it != conns.end();) {
            if (it->phase == Connection::Phase::Running || now < it->deadline) {
                ++it;
                continue;
            }
            // A reply its client stopped taking is dropped at once, kernel buffers and all.
            if (it->phase == Connection::Phase::Writing) {
                const linger abort{1, 0};
                setsockopt(it->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
            }
            it = Close(it);
        }
    }

    // Waits for the wake pipe, the listener (while there is room) and each connection's
    // next step, until the nearest deadline; poll's result.
    int Poll() {
        const auto now = Clock::now();
        const bool room = conns.size() < maxConns && now >= acceptAgain;
        fds.clear();
        polled.clear();
        fds.push_back({s.wake[0], POLLIN, 0});
        // With no room the new connections wait in the listen queue; none is turned away.
        fds.push_back({room ? s.listenFd : -1, POLLIN, 0});
        auto nextDeadline = now + std::max(timeout, sendTimeout);
        if (!room && conns.size() < maxConns) nextDeadline = std::min(nextDeadline, acceptAgain);
        for (auto& c : conns) {
            if (c.phase == Connection::Phase::Running) continue;
            short events = c.phase == Connection::Phase::Writing ? POLLOUT : POLLIN;
            if (c.phase == Connection::Phase::Reading && !c.out.empty()) events |= POLLOUT;  // "100 Continue"
            fds.push_back({c.fd, events, 0});
            polled.push_back(&c);
            nextDeadline = std::min(nextDeadline, c.deadline);
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextDeadline - now).count() + 1;
        return poll(fds.data(), fds.size(), static_cast<int>(std::clamp<int64_t>(wait, 1, 1000)));
    }

    // Each polled connection's step; the connections that ended are closed after the walk.
    void Serve() {
        std::vector<uint64_t> ended;
        for (size_t i = 2; i < fds.size(); ++i) {
            Connection& c = *polled[i - 2];
            const short ev = fds[i].revents;
            if (ev == 0) continue;
            bool over = false;
            if (c.phase == Connection::Phase::Reading) over = Read(c, ev);
            else if (c.phase == Connection::Phase::Writing) over = Write(c, ev);
            else if (c.phase == Connection::Phase::Draining) over = Drain(c);
            if (over) ended.push_back(c.id);
        }
        for (uint64_t id : ended) {
            auto it = byId.find(id);
            if (it != byId.end()) Close(it->second);
        }
    }

    // True when the connection has ended.
    bool Read(Connection& c, short ev) {
        if (ev & POLLOUT && !c.out.empty()) {
            const ssize_t n = send(c.fd, c.out.data() + c.written, c.out.size() - c.written, MSG_NOSIGNAL);
            if (n > 0) c.written += static_cast<size_t>(n);
            if (c.written >= c.out.size()) {
                c.out.clear();
                c.written = 0;
            }
        }
        if (!(ev & (POLLIN | POLLHUP | POLLERR))) return false;
        const ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
        if (n <= 0) return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        const auto status = c.reader.Feed(std::string_view(buffer, static_cast<size_t>(n)));
        if (status == HttpRequestReader::Status::Refused) {
            Refuse(c);
        } else if (status == HttpRequestReader::Status::Ready) {
            Dispatch(c);
        } else if (c.reader.HeadersRead() && c.reader.ExpectsContinue() && !c.continueSent) {
            c.continueSent = true;
            c.out = "HTTP/1.1 100 Continue\r\n\r\n";
            c.written = 0;
        }
        return false;
    }

    void Refuse(Connection& c) {
        const std::string action =
            c.reader.HeadersRead() && c.reader.Method() == "POST" ? ActionOf(c.reader.Path(), s.base) : std::string();
        if (c.reader.RefusedStatus() == 413 && !action.empty()) {
            // The service answers an oversized form as it answers its other refusals.
            const ServerReply r = s.service.TooLarge(action);
            StartWriting(c, s.MakeReply(Response(r.status, r.body)));
        } else {
            ReplyStatus(c, c.reader.RefusedStatus());
        }
    }

    // A whole request goes to the pool: the heavy queue for saves, the other for the rest.
    void Dispatch(Connection& c) {
        const std::string action = c.reader.Method() == "POST" ? ActionOf(c.reader.Path(), s.base) : std::string();
        if (action.empty()) {
            ReplyStatus(c, 404);
            return;
        }
        c.phase = Connection::Phase::Running;
        c.out.clear();
        c.written = 0;
        {
            std::lock_guard lock(s.jobMutex);
            (IsHeavy(action) ? s.heavyJobs : s.jobs).push_back({c.id, action, std::string(c.reader.Body())});
        }
        // The request is with the pool now; the reader's copy is not needed.
        c.reader = HttpRequestReader(0);
        s.jobReady.notify_one();
    }

    // True when the connection has ended.
    bool Write(Connection& c, short ev) {
        if (ev & (POLLERR | POLLHUP) && !(ev & POLLOUT)) return true;
        if (!SendSome(c)) return true;
        if (c.written < c.outSize) return false;
        const bool refused = c.reader.State() == HttpRequestReader::Status::Refused;
        Release(c);
        shutdown(c.fd, SHUT_WR);
        if (!refused) return true;
        c.phase = Connection::Phase::Draining;
        c.deadline = Clock::now() + timeout;
        return false;
    }

    // True when the client has closed its side.
    bool Drain(Connection& c) {
        const ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    // New connections, as many as there is room for.
    void Accept() {
        while (conns.size() < maxConns) {
            const int fd = accept4(s.listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                // After the process ran out of descriptors, new connections wait in the queue a moment.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                    acceptAgain = Clock::now() + std::chrono::milliseconds(50);
                break;
            }
            // A fixed send buffer: what a client that does not read leaves in the kernel stays small.
            const int sendBuffer = static_cast<int>(std::min<size_t>(s.config.sendBufferBytes, INT32_MAX));
            if (sendBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof(sendBuffer));
            Connection& c = conns.emplace_back(s.config.maxRequestBytes);
            c.fd = fd;
            c.id = nextId++;
            c.deadline = Clock::now() + timeout;
            byId.emplace(c.id, std::prev(conns.end()));
        }
    }

    void CloseEverything() {
        for (auto& c : conns) {
            Release(c);
            ::close(c.fd);
        }
        std::lock_guard lock(s.doneMutex);
        for (auto& [id, r] : s.done) {
            if (r.file >= 0) ::close(r.file);
            s.heldBytes -= r.held;
        }
        s.done.clear();
    }

    GameServer::Impl& s;
    const std::chrono::milliseconds timeout;
    const std::chrono::milliseconds sendTimeout;
    const size_t maxConns;
    sigset_t pipeSignal;
    Conns conns;
    std::unordered_map<uint64_t, Conns::iterator> byId;
    uint64_t nextId = 1;
    Clock::time_point acceptAgain{};
    std::vector<pollfd> fds;
    std::vector<Connection*> polled;
    char buffer[16384];
};

void GameServer::Impl::Loop() { ConnectionLoop(*this).Run(); }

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
        // A deep queue: a burst of connections waits there instead of being refused.
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, SOMAXCONN) != 0 || !SetNonBlocking(fd)) {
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
    m.opened = false;
    std::string error;
    if (!m.config.openInBackground) {
        if (!m.service.Open(error)) {
            FlushLog();
            return false;
        }
        m.opened = true;
    }
    m.spillFolder = SpillFolder(m.config);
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
    m.heavyJobs.clear();
    m.heavyRunning = 0;
    m.lightRunning = 0;
    m.done.clear();
    m.heldBytes = 0;
    if (m.config.openInBackground) {
        // The seeded rows take the time of the start, whenever the thread runs.
        const int64_t now = m.service.NowMs();
        m.opening = true;
        m.opener = std::thread([&m, now] {
            std::string why;
            const bool ok = m.service.Open(why, now);
            {
                std::lock_guard lock(m.openMutex);
                m.opened = ok;
                m.opening = false;
            }
            m.openEnded.notify_all();
        });
    }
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
    if (m.opener.joinable()) m.opener.join();
    if (m.loop.joinable()) m.loop.join();
    for (auto& w : m.workers) w.join();
    m.workers.clear();
    // Replies the pool finished after the loop had ended.
    for (auto& [id, r] : m.done)
        if (r.file >= 0) ::close(r.file);
    m.done.clear();
    m.heldBytes = 0;
    m.CloseAll();
    m.running = false;
    m.started = false;
    m.port = 0;
}

bool GameServer::DatabaseOpened() {
    auto& m = *impl_;
    if (!m.started) return false;
    m.WaitUntilOpen();
    return m.opened;
}

bool GameServer::IsRunning() const { return impl_->started && impl_->running; }
int GameServer::Port() const { return impl_->port; }
size_t GameServer::ReplyBytesInMemory() const { return impl_->heldBytes.load(); }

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
