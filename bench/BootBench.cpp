// Boot to the login state: the string table, every design table, and every
// screen built from its template, on the virtual clock. Whatever the boot
// writes goes to a temporary data folder.
#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/Main.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/AssetCatalogue.h"
#include "engine/ui/TemplateLibrary.h"
#include "design/GameConfig.h"
#include "server/GameServer.h"
#include "server/ServerConfig.h"

#include "BenchTempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {
// Steps a fresh boot until the login state; the frames it took.
int BootFrames(engine::Engine& eng) {
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("UI Root"));
    engine::GameObject::Create("Main")->AddComponent<Main>();
    int frames = 0;
    for (; frames < 2000; ++frames) {
        eng.Step();
        const auto& entered = App::Game()->GameStateMgr()->StatesEntered();
        if (std::find(entered.begin(), entered.end(), GameStateID::ST_LOGIN) != entered.end()) break;
    }
    return frames;
}
}  // namespace

static void BM_BootToLoginState(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BenchTempFolder folder;
    engine::DataFolder::SetCurrent(folder.path);
    for (auto _ : state) {
        // A fresh process each time: nothing cached from the previous boot.
        engine::TemplateLibrary::ClearCache();
        engine::AssetCatalogue::Current().Reset();
        auto source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        auto eng = std::make_unique<engine::Engine>(source);
        state.counters["frames"] = BootFrames(*eng);
        eng->Shutdown();
        App::Destroy();
        eng.reset();
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_BootToLoginState)->Unit(benchmark::kMillisecond);

// As a headless run boots on a fresh data folder: the embedded game server opens
// (creates) its database in the folder first. Argument 0: the folder in memory
// (/dev/shm), 1: on the ordinary disk (the temporary folder).
static void BM_BootWithServerOnFreshFolder(benchmark::State& state) {
    const bool disk = state.range(0) != 0;
    if (!disk && !std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    engine::Log::SetEcho(false);
    BenchTempFolder root(disk ? std::filesystem::temp_directory_path() : std::filesystem::path("/dev/shm"));
    int run = 0;
    for (auto _ : state) {
        const std::string folder = root.path + "/" + std::to_string(run++);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetCurrent(folder);
        engine::TemplateLibrary::ClearCache();
        engine::AssetCatalogue::Current().Reset();
        auto source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        auto eng = std::make_unique<engine::Engine>(source);
        ServerConfig sc;
        sc.dbPath = folder + "/server.db";
        sc.syncEachCommit = false;  // as the embedded server runs
        sc.openInBackground = true;
        sc.nowMs = [] { return int64_t{1714554000000}; };
        GameServer server(sc);
        if (!server.Start()) {
            state.SkipWithError("the server did not start");
            break;
        }
        if (!GameConfig::officalServerURL.Set(server.BaseUrl())) {
            state.SkipWithError("no engine for the server address");
            break;
        }
        state.counters["frames"] = BootFrames(*eng);
        eng->Shutdown();
        App::Destroy();
        eng.reset();
        server.Stop();
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_BootWithServerOnFreshFolder)->ArgName("disk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
