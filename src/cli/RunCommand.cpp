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

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

std::string DefaultDataDir() { return engine::DataFolder::DefaultRoot(); }

namespace {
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
    engine::DataFolder::SetCurrent(dataDir);
    const engine::DataFolder& folder = engine::DataFolder::Current();
    if (!folder.Ensure(fs)) {
        std::cerr << "cannot create the data folder " << dataDir << "\n";
        return 1;
    }

    engine::Random::Shared().Seed(o.seed);
    // The phone the engine presents: its identity, its settings store and its configuration.
    engine::Device device = engine::Device::FromEnvironment([](const char* k) { return std::getenv(k); });
    device.deviceUniqueIdentifier = engine::Device::LoadOrCreateDeviceId(fs, folder, engine::Random::Shared());
    engine::Device::SetCurrent(device);
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>(fs, folder.prefsPath()));
    engine::Config::SetCurrent(std::make_shared<engine::Config>(
        engine::Config::Load(fs, std::string(AIRLINE_CONTENT_DIR) + "/config.json", folder.configPath(), {})));
    auto source = engine::VirtualTimeSource::ForRun(fs, dataDir, start, o.awaySeconds);
    engine::Time::Reset();
    auto eng = std::make_unique<engine::Engine>(source);

    RegisterAppTypes();
    // The first scene: the persistent objects Main, the UI root and the audio host.
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>();
    uiRoot->AddComponent<AutomaticAdaptation>();
    engine::GameObject::DontDestroyOnLoad(uiRoot);
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("GameController"));
    engine::GameObject::Create("Main")->AddComponent<Main>();
    int64_t frames = 0;
    while (frames < o.frames) {
        eng->Step();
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
    return rc;
}
