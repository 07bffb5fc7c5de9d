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

#include "BenchTempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>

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
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("UI Root"));
        engine::GameObject::Create("Main")->AddComponent<Main>();
        int frames = 0;
        for (; frames < 2000; ++frames) {
            eng->Step();
            const auto& entered = App::Game()->GameStateMgr()->StatesEntered();
            if (std::find(entered.begin(), entered.end(), GameStateID::ST_LOGIN) != entered.end()) break;
        }
        state.counters["frames"] = frames;
        eng->Shutdown();
        App::Destroy();
        eng.reset();
        GameStateMgr::DuringEnter = false;
    }
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_BootToLoginState)->Unit(benchmark::kMillisecond);
