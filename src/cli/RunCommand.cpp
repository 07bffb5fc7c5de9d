#include "cli/RunCommand.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "app/Main.h"

#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "online/EventRecorder.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/airline";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/airline";
    return "airline-data";
}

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
    engine::FileSystem& fs = engine::FileSystem::Current();
    if (!fs.DirectoryExists(dataDir) && !fs.CreateDirectories(dataDir)) {
        std::cerr << "cannot create the data folder " << dataDir << "\n";
        return 1;
    }
    engine::DataFolder::SetCurrent(dataDir);
    EventRecorder::SetFileOutput(true);

    engine::Random::Shared().Seed(o.seed);
    auto source = engine::VirtualTimeSource::ForRun(fs, dataDir, start, o.awaySeconds);
    engine::Time::Reset();
    auto eng = std::make_unique<engine::Engine>(source);

    // The first scene: one persistent object carrying Main.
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
