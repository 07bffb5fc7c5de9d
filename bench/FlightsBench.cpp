// One world minute and one day change of a company with 20 routes of 5
// flights each (saves are counted only, so they are excluded).
#include <benchmark/benchmark.h>

#include "BenchApp.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameClockHooks.h"
#include "app/GameStateMgr.h"
#include "design/GameDesignHolder.h"
#include "engine/core/Log.h"
#include "gui/UIUtil.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "scene/LevelInfo.h"

namespace {

struct BenchWorld {
    int64_t now = 638400000000000000LL;
    LevelInfo scene;
    std::shared_ptr<DataSysUser> user;

    BenchWorld() {
        engine::Log::SetEcho(false);
        user = bench::StartApp([this] { return now; });
        auto* app = App::Instance();
        user->viewUser->AddDailyInfo(1, 1, 1);
        scene.bInitialized = true;
        scene.bRecordCalls = false;
        LevelInfo::instance = &scene;
        auto& c = *user->viewUser->myCompany;
        c.currentLevel = 3;
        c.SetCash(1000000000);
        const auto& routes = app->game->GDHolder()->allRouteList;
        for (int i = 0; i < 20; ++i) {
            auto r = PBRoute::New();
            r->type = routes[static_cast<std::size_t>(i) % routes.size()]->id + 1000 * (i / static_cast<int>(routes.size()));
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
    }
};

void BM_WorldMinute20x5(benchmark::State& state) {
    BenchWorld w;
    auto* clock = App::TimeClock();
    for (auto _ : state) {
        clock->UpdateGameWorldTime(1);
        if (UIUtil::Shown().size() > 10000) UIUtil::ClearShown();
    }
}
BENCHMARK(BM_WorldMinute20x5)->Unit(benchmark::kMicrosecond);

void BM_DayChange20x5(benchmark::State& state) {
    BenchWorld w;
    for (auto _ : state) {
        w.user->OnDayChange();
        w.user->viewUser->dailyInfos.RemoveAt(0);
        if (UIUtil::Shown().size() > 10000) UIUtil::ClearShown();
    }
}
BENCHMARK(BM_DayChange20x5)->Unit(benchmark::kMicrosecond);

}  // namespace
