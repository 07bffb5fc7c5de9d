/*
 * Builds and takes down a small running application for tests of the online code: an engine on a
 * virtual clock, the game root, a game server inside the process and a scripted HTTP peer. SetUp
 * leaves the client addressed to the game server; UsePeer and UseServer then switch where later
 * requests go. Replies reach their handlers while the engine steps, so a test sends, calls Settle
 * or Frames, and then checks. The peer answers on its own threads, so its script and its records
 * are shared with the test under peerMutex.
 */
#include "online/OnlineFixture.h"
#include "support/RequestRecorder.h"
#include "support/UITestUtil.h"

#include "app/BuildState.h"
#include "app/LoginState.h"
#include "app/MapState.h"
#include "design/GameConfig.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/fs/FileSystem.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/web/WebLayer.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "online/EncryptWWWForm.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "scene/LevelInfoHost.h"
#include "online/ThirdPartyLoginMgr.h"
#include "online/WebRequestMgr.h"
#include "platform/AndroidSide.h"
#include "protocol/FormField.h"

#include <httplib.h>
#include <unistd.h>

#include <filesystem>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

int LoopbackPort(bool listen, int& fd) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    // sin_port stays 0 from the zeroed struct, so bind picks a free port, which getsockname then
    // reads back.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // Bound without listen, the port refuses connections at once. With listen, the system
    // completes a connection although nobody accepts it, so a client waits for a reply. In both
    // cases the open fd keeps the port from being taken by another socket.
    if (listen) ::listen(fd, 4);
    return ntohs(a.sin_port);
}

namespace {
// Stands in for any state id that EnterState has no real class for, with the base class's
// behaviour.
class PlainState : public GameState {
public:
    using GameState::GameState;
};
}  // namespace

// Constructor and destructor are defined here because the header merely forward-declares
// httplib::Server, and a unique_ptr needs the complete type to delete it.
OnlineFixture::OnlineFixture() = default;
OnlineFixture::~OnlineFixture() = default;

void OnlineFixture::SetUp() {
    // The airport state builds facilities from templates that name the scene components.
    RegisterSceneTypes();
    engine::Log::SetEcho(false);
    // A login ends in the local save: keep it in a folder of this test run.
    dataDir = ::testing::TempDir() + "airline-online-test-" + std::to_string(::getpid());
    // The name holds just the process id, so the tests of one process share the folder: it is
    // emptied before each of them.
    std::filesystem::remove_all(dataDir);
    engine::DataFolder::SetCurrent(dataDir);
    ASSERT_TRUE(engine::DataFolder::Current().Ensure(engine::FileSystem::Current()));
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());
    engine::Device d;
    d.deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    engine::Device::SetCurrent(d);
    engine::Time::Reset();
    source = std::make_shared<engine::VirtualTimeSource>(
        engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
    // The server address is a setting kept with the current engine, so this must come before the
    // UseServer at the end of SetUp.
    eng = std::make_unique<engine::Engine>(source);
    UITestUtil::EnsureUIRoot();
    UITestUtil::ResetUI();
    // These are statics and outlive a test, so the session and request times of an earlier one are
    // cleared.
    HttpSender::sessionId.clear();
    HttpSender::tickLastGetUnixTime = 0;
    HttpSender::ForgetTicketRequests();
    RequestRecorder::Reset();
    RequestRecorder::Reset();
    platform::AndroidSide::Shared().Reset();

    App::Create();
    App* app = App::Instance();
    // The login manager is the App's: a fresh one is a guest's.
    auto* login = ThirdPartyLoginMgr::GetInstance();
    login->currentChannel = 0;
    login->userId3rdParty = "0";
    app->game = std::make_unique<Game>();
    app->game->gameStMgr = std::make_unique<GameStateMgr>();
    app->clock = std::make_unique<Clock>();
    app->clock->Pause(true);

    ServerConfig c;
    // The lambda holds its own share of the counter, which is atomic because the test may move it
    // while the server reads it. Adding 61000 passes the 60000 ms session lifetime below.
    c.nowMs = [ms = serverMs] { return ms->load(); };
    c.sessionLifetimeMs = 60000;
    server = std::make_unique<GameServer>(c);
    ASSERT_TRUE(server->Start());

    peer = std::make_unique<httplib::Server>();
    peer->set_keep_alive_max_count(1);  // no idle connection holds the stop back
    // The body is read by the handler: the library alone refuses forms over 8 KiB (cloud saves).
    peer->Post(R"(/peer/(\w+))",
               [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                   std::string body;
                   // Called once per piece of the body; returning true asks for the next piece.
                   read([&](const char* data, size_t n) {
                       body.append(data, n);
                       return true;
                   });
                   std::lock_guard<std::mutex> lock(peerMutex);
                   ++peerHits[req.matches[1]];
                   peerBodies.push_back(body);
                   // An action with its own body skips peerStatus and is answered with 200: after
                   // UsePeer(302, "") a scripted tryLogin still succeeds.
                   const auto own = peerActionBodies.find(req.matches[1]);
                   if (own != peerActionBodies.end()) {
                       res.set_content(own->second, "application/json");
                       return;
                   }
                   res.status = peerStatus;
                   res.set_content(peerBody, "application/json");
               });
    // Binding before the thread starts makes the port known here. The wait after it matters for
    // TearDown: a stop that came before the server listens would have nothing to end, and the join
    // would hang.
    peerPort = peer->bind_to_any_port("127.0.0.1");
    peerThread = std::thread([this] { peer->listen_after_bind(); });
    while (!peer->is_running()) std::this_thread::yield();
    UseServer();
}

void OnlineFixture::TearDown() {
    eng->Shutdown();
    UITestUtil::ResetUI();
    eng.reset();
    // Requests still in flight are dropped before the App goes, so no late reply runs a handler on
    // destroyed game objects.
    engine::WebLayer::Shared().AbortAll();
    App::Destroy();
    server->Stop();
    // Stopping ends listen_after_bind, which lets the join return. The handler uses members of the
    // fixture, so its thread must be over before they are destroyed.
    peer->stop();
    peerThread.join();
    UITestUtil::ResetUI();
    HttpSender::sessionId.clear();
    // The next test's clock starts at the same instant: a request time left here would throttle its own.
    HttpSender::tickLastGetUnixTime = 0;
    HttpSender::lastReplyMs = -1;
    WebRequestMgr::postTimeoutMs = 20000;
    platform::AndroidSide::Shared().Reset();
    engine::Prefs::SetCurrent(nullptr);
    engine::Device::SetCurrent(engine::Device{});
    engine::TimeSource::SetCurrent(nullptr);
    std::filesystem::remove_all(dataDir);
}

void OnlineFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The virtual clock does not wait for the network, so real time is given to replies here,
        // once per frame at most.
        if (engine::WebLayer::Shared().InFlight() > 0) engine::WebLayer::Shared().Wait(20);
        eng->Step();
        server->FlushLog();
    }
}

void OnlineFixture::Settle(int max) {
    // The count is read again after each step because a handler may send a new request, such as
    // the silent login after an expired session. After `max` rounds it returns even if something
    // is still in flight.
    for (int i = 0; i < max && engine::WebLayer::Shared().InFlight() > 0; ++i) {
        engine::WebLayer::Shared().Wait(2000);
        eng->Step();
        server->FlushLog();
    }
    Frames(1);  // the handlers of the last replies
}

void OnlineFixture::EnterState(int id) {
    GameStateMgr& mgr = *game().GameStateMgr();
    // A state is registered once; entering the same id again reuses it.
    if (!mgr.GetState(id)) {
        if (id == 3) mgr.Register(std::make_unique<LoginState>());
        else if (id == 5) mgr.Register(std::make_unique<BuildState>());
        else if (id == 7) mgr.Register(std::make_unique<MapState>());
        else mgr.Register(std::make_unique<PlainState>(id));
    }
    mgr.SwitchTo(id, nullptr);
}

void OnlineFixture::UseServer() { UseAddress(server->BaseUrl()); }

void OnlineFixture::UsePeer(int status, const std::string& body) {
    // The peer may be answering an earlier request, so status and body change together under the
    // lock. Hits and bodies already recorded are kept.
    std::lock_guard<std::mutex> lock(peerMutex);
    peerStatus = status;
    peerBody = body;
    UseAddress("http://127.0.0.1:" + std::to_string(peerPort) + "/peer/");
}

void OnlineFixture::UsePeerFor(const std::string& action, const std::string& body) {
    std::lock_guard<std::mutex> lock(peerMutex);
    peerActionBodies[action] = body;
}

// The address goes with the test's engine: a fresh one reads the default.
void OnlineFixture::UseAddress(const std::string& base) { EXPECT_TRUE(GameConfig::officalServerURL.Set(base)); }

int OnlineFixture::PeerHits(const std::string& action) {
    std::lock_guard<std::mutex> lock(peerMutex);
    // Asking for an action never received inserts a 0, so even this read changes the map and needs
    // the lock.
    return peerHits[action];
}

std::string OnlineFixture::PeerBody(size_t i) {
    std::lock_guard<std::mutex> lock(peerMutex);
    // An index past the end gives an empty string, the same as a request that had an empty body.
    return i < peerBodies.size() ? peerBodies[i] : std::string();
}

int OnlineFixture::Shown(const std::string& kind) {
    // Toasts are counted one by one, while the common dialog counts as 0 or 1; other kinds are
    // looked up by name among the open ones.
    if (kind == "toast") return static_cast<int>(UITestUtil::Toasts().size());
    if (kind == "commonDialog") return UITestUtil::CommonDialogOpen() ? 1 : 0;
    return UITestUtil::CountOpen(kind);
}

std::string OnlineFixture::LastShownText(const std::string& kind) {
    if (kind == "toast") {
        auto toasts = UITestUtil::Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    if (kind == "commonDialog") return UITestUtil::DialogText(UITestUtil::OpenCommonDialog());
    return UITestUtil::DialogText(kind);
}
