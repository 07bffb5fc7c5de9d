#pragma once
// The application the benchmarks run the game in: a game with its state
// machine, the shipped design tables, a clock on the benchmark's own time and
// the player data service of a new game.
#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameClockHooks.h"
#include "app/GameStateMgr.h"
#include "design/GameDesignHolder.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace bench {

inline std::shared_ptr<DataSysUser> StartApp(std::function<int64_t()> now) {
    App::Create();
    auto* app = App::Instance();
    app->game = std::make_unique<Game>();
    app->game->gameStMgr = std::make_unique<GameStateMgr>();
    app->game->GDHolder()->InitGameConfigWithLocalData();
    app->clock = std::make_unique<Clock>(std::move(now), std::make_shared<GameClockHooks>());
    app->clock->Start();
    DataSysFact::Build(*app->game->dataControl);
    return app->game->dataControl->GetDataSys<DataSysUser>(10);
}

}  // namespace bench
