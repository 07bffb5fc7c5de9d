// One world minute and one day change of a company with 5, 20 and 100 routes
// of 5 flights each: the model's logic alone. The minutes run inside engine
// frames whose saves wait for an interval that never ends on the benchmark's
// stopped wall clock, so nothing is serialized or written while timing; the
// save folder is a temporary one all the same.
#include "BenchApp.h"
#include "BenchTempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameClockHooks.h"
#include "app/GameStateMgr.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/VirtualTimeSource.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/UserLookup.h"
#include "save/SaveQueue.h"
#include "scene/LevelInfo.h"

namespace {

// Runs one step of the benchmark inside an engine frame.
class FrameStep : public engine::Component {
public:
    void Update() override {
        if (step) step();
    }
    std::function<void()> step;
};

struct BenchWorld {
    int64_t now = 638400000000000000LL;
    BenchTempFolder folder;
    LevelInfo scene;
    std::shared_ptr<DataSysUser> user;
    std::unique_ptr<engine::Engine> eng;
    FrameStep* frame = nullptr;

    explicit BenchWorld(int routeCount) {
        engine::Log::SetEcho(false);
        engine::DataFolder::SetCurrent(folder.path);
        eng = std::make_unique<engine::Engine>(std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc)));
        // The engine's save queue.
        SaveQueue::SetMinIntervalMs(50);
        SaveQueue::SetWallClock([] { return int64_t{0}; });
        frame = engine::GameObject::Create("bench")->AddComponent<FrameStep>();
        user = bench::StartApp([this] { return now; });
        auto* app = App::Instance();
        user->viewUser->AddDailyInfo(1, 1, 1);
        scene.bInitialized = true;
        scene.bRecordCalls = false;
        LevelInfo::instance = &scene;
        auto& c = *user->viewUser->myCompany;
        c.currentLevel = 3;
        c.SetCash(1000000000);
        auto& holder = *app->game->GDHolder();
        const auto& routes = holder.allRouteList;
        for (int i = 0; i < routeCount; ++i) {
            auto r = PBRoute::New();
            const auto& base = routes[static_cast<std::size_t>(i) % routes.size()];
            r->type = base->id + 1000 * (i / static_cast<int>(routes.size()));
            if (r->type != base->id) {
                // More routes than the design has: each extra one flies as a copy of
                // a real one, so every route does the same work whatever their number.
                auto copy = std::make_shared<RouteConfig>(*base);
                copy->id = r->type;
                holder.allRouteDic.TryAdd(r->type, copy);
            }
            r->airplaneLevel = 1;
            r->cityWeather = 1;
            r->todayPassengerCountLeft = 100;
            auto crew = [&](int32_t id, int32_t type) {
                auto e = PBViewEmployee::New();
                e->characterId = id;
                e->type = type;
                e->routeId = r->type;
                e->maxMood = 20;
                e->curMood = 20;
                c.allEmployees.Add(e);
                return e;
            };
            r->pilot = crew(11001, 0);
            r->hostress = crew(12001, 1);
            for (int k = 0; k < 5; ++k) {
                auto f = PBFlight::New();
                f->id = ++c.lastFlightId;
                f->routeType = r->type;
                f->takeOffHour = 7 + 3 * k;
                f->flightDuration = 60;
                f->bActivated = true;
                f->name = "BN00" + std::to_string(k + 1);
                r->flights.Add(f);
            }
            c.allRoutes.Add(r);
        }
    }
    ~BenchWorld() {
        LevelInfo::instance = nullptr;
        user.reset();
        App::Destroy();
        eng.reset();
    }
    // Runs `f` once inside a frame, then ends the frame.
    template <class F>
    void InFrame(F f) {
        frame->step = f;
        eng->Step();
    }
};

// Argument: the number of routes. The cost of a minute should grow with it, no faster.
void BM_WorldMinute(benchmark::State& state) {
    BenchWorld w(static_cast<int>(state.range(0)));
    auto* clock = App::TimeClock();
    for (auto _ : state) {
        w.InFrame([clock] { clock->UpdateGameWorldTime(1); });
    }
    state.counters["routes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WorldMinute)->ArgName("routes")->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_DayChange(benchmark::State& state) {
    BenchWorld w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.InFrame([&w] {
            w.user->OnDayChange();
            w.user->viewUser->dailyInfos.RemoveAt(0);
        });
    }
}
BENCHMARK(BM_DayChange)->ArgName("routes")->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
