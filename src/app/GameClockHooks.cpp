#include "app/GameClockHooks.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LevelInfo.h"

bool GameClockHooks::HasAirportScene() { return LevelInfo::instance != nullptr; }

void GameClockHooks::SceneUpdateGameWorldTime() {
    if (LevelInfo::instance) LevelInfo::instance->UpdateGameWorldTime();
}

int32_t GameClockHooks::CurrentSaveSlotId() {
    Game* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}
