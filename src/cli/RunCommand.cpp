#include "cli/RunCommand.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "app/AppTypes.h"
#include "app/AutomaticAdaptation.h"
#include "app/Main.h"
#include "gui/GUIFrameMgr.h"

#include "engine/core/Config.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/web/WebLayer.h"

#include "assets/ResourcesFolder.h"
#include "design/GameConfig.h"
#include "online/EncryptWWWForm.h"
#include "online/JavaBridge.h"
#include "platform/AndroidSide.h"
#include "online/EventRecorder.h"
#include "server/GameServer.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

std::string DefaultDataDir() { return engine::DataFolder::DefaultRoot(); }

namespace {
// A reply in flight is waited for this long in wall time before a virtual frame;
// a server that keeps silent longer no longer holds the frames back, and the
// request's own time-out (engine seconds) ends it.
constexpr int kReplyWaitMs = 10000;

// Settings, the settings store and the device identity of the data folder.
bool OpenDataFolder(engine::FileSystem& fs, const std::string& dataDir) {
    engine::DataFolder::SetCurrent(dataDir);
    const engine::DataFolder& folder = engine::DataFolder::Current();
    if (!folder.Ensure(fs)) return false;
    auto config = std::make_shared<engine::Config>(
        engine::Config::Load(fs, ResourcesFolder::Root() + "/config.json", folder.configPath(), {}));
    engine::Config::SetCurrent(config);
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>(fs, folder.prefsPath()));
    engine::Device device = engine::Device::FromEnvironment([](const char* n) { return std::getenv(n); });
    device.deviceUniqueIdentifier = engine::Device::LoadOrCreateDeviceId(fs, folder, engine::Random::Shared());
    engine::Device::SetCurrent(device);
    platform::AndroidSide::Shared().SetEventsPath(folder.eventsPath());
    return true;
}

nlohmann::ordered_json Report(int64_t frames) {
    nlohmann::ordered_json r;
    r["frames"] = frames;
    Game* game = App::Game();
    GameStateMgr* st = game ? game->GameStateMgr() : nullptr;
    r["state"] = st ? st->ActiveStateId() : 0;
    r["states_entered"] = st ? st->StatesEntered() : std::vector<int>{};
    nlohmann::ordered_json clock = nlohmann::ordered_json::object();
    if (App::Instance() && App::TimeClock()) {
        Clock* c = App::TimeClock();
        clock["world_year"] = c->world_year;
        clock["world_month"] = c->world_month;
        clock["world_day"] = c->world_day;
        clock["world_hour"] = c->world_hour;
        clock["world_minute"] = c->world_minute;
    }
    r["clock"] = clock;
    GUIFrameMgr* gui = game ? game->GUIFrameMgr() : nullptr;
    r["frames_built"] = gui ? gui->BuildOrder() : std::vector<int>{};
    return r;
}
}  // namespace

int RunGame(const RunOptions& o) {
    if (o.frames < 0) {
        std::cerr << "--frames must not be negative\n";
        return 2;
    }
    std::optional<engine::DateTime> start;
    if (!o.startTime.empty()) {
        engine::DateTime t;
        if (!engine::DateTime::TryParseIso8601(o.startTime, t)) {
            std::cerr << "--start-time: not an ISO 8601 date-time: " << o.startTime << "\n";
            return 2;
        }
        start = t;
    }
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    if (dataDir.empty()) {
        std::cerr << "no data folder: give --data-dir, or set XDG_DATA_HOME or HOME\n";
        return 2;
    }
    engine::FileSystem& fs = engine::FileSystem::Current();
    engine::Random::Shared().Seed(o.seed);
    if (!OpenDataFolder(fs, dataDir)) {
        std::cerr << "cannot create the data folder " << dataDir << "\n";
        return 1;
    }
    EventRecorder::SetFileOutput(true);
    auto source = engine::VirtualTimeSource::ForRun(fs, dataDir, start, o.awaySeconds);
    engine::Time::Reset();
    auto eng = std::make_unique<engine::Engine>(source);

    RegisterAppTypes();
    // The game server: the one asked for, the configured one, else our own on loopback.
    const engine::Config& config = engine::Config::Current();
    const std::string salt = config.Get(engine::Config::SignatureSalt, protocol::kDevelopmentSalt);
    EncryptWWWForm::SetSalt(salt);
    std::string serverUrl = !o.serverUrl.empty() ? o.serverUrl : config.Get(engine::Config::ServerUrl);
    auto now = std::make_shared<std::atomic<int64_t>>(0);
    auto utcMs = [&] { return (source->UtcNowTicks() - engine::DateTime::UnixEpochTicks) / 10000; };
    now->store(utcMs());
    std::unique_ptr<GameServer> server;
    if (serverUrl.empty()) {
        ServerConfig sc;
        sc.port = 0;
        sc.dbPath = dataDir + "/server.db";
        sc.salt = salt;
        sc.nowMs = [now] { return now->load(); };
        server = std::make_unique<GameServer>(sc);
        if (!server->Start()) {
            std::cerr << "cannot start the game server\n";
            return 1;
        }
        serverUrl = server->BaseUrl();
    }
    if (serverUrl.back() != '/') serverUrl += '/';
    GameConfig::officalServerURL = serverUrl;
    engine::Log::Info("game server {}", serverUrl);

    // The first scene: the persistent objects Main, the platform bridge, the UI root and the audio host.
    JavaBridge::Create();
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>();
    uiRoot->AddComponent<AutomaticAdaptation>();
    engine::GameObject::DontDestroyOnLoad(uiRoot);
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("GameController"));
    engine::GameObject::Create("Main")->AddComponent<Main>();
    engine::WebLayer& web = engine::WebLayer::Shared();
    int waitMs = kReplyWaitMs;
    int64_t frames = 0;
    while (frames < o.frames) {
        // Every reply lands on the frame after its request, so a run repeats exactly.
        if (web.InFlight() == 0) {
            waitMs = kReplyWaitMs;
        } else if (waitMs > 0 && !web.Wait(waitMs)) {
            engine::Log::Warning("the game server keeps silent; frames go on without waiting for it");
            waitMs = 0;
        }
        eng->Step();
        now->store(utcMs());
        if (server) server->FlushLog();
        ++frames;
        if (Main::QuitRequested()) break;
    }

    int rc = 0;
    if (!o.reportFile.empty()) {
        if (!fs.WriteAll(o.reportFile, Report(frames).dump(2) + "\n")) {
            engine::Log::Error("cannot write the report {}", o.reportFile);
            rc = 1;
        }
    }
    if (!source->SaveRunEnd(fs, dataDir)) rc = 1;

    // Free what is still waiting before the roots go, so nothing resumes into them.
    eng->Shutdown();
    App::Destroy();
    web.AbortAll();
    if (server) {
        server->Stop();
        server->FlushLog();
    }
    return rc;
}
