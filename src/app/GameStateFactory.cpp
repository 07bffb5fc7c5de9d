/*
 * Creates the game states and hands each to the manager, which owns them from then on and finds
 * them by id.
 */
#include "app/GameStateFactory.h"

#include "app/BattleState.h"
#include "app/BootState.h"
#include "app/BuildState.h"
#include "app/DownloadState.h"
#include "app/GameStateMgr.h"
#include "app/LoadingState.h"
#include "app/LoginState.h"
#include "app/MapState.h"
#include "app/SwitchingState.h"

void GameStateFactory::Build(GameStateMgr& mgr) {
    mgr.Register(std::make_unique<BootState>());
    mgr.Register(std::make_unique<LoadingState>());
    mgr.Register(std::make_unique<LoginState>());
    mgr.Register(std::make_unique<DownloadState>());
    mgr.Register(std::make_unique<BuildState>());
    mgr.Register(std::make_unique<MapState>());
    auto battle = std::make_unique<BattleState>();
    // Taken before the move below, which leaves battle null; the pointer does not own the state.
    BattleState::Instance = battle.get();
    mgr.Register(std::move(battle));
    mgr.Register(std::make_unique<SwitchingState>());
}
