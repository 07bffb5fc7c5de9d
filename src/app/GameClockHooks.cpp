#include "app/GameClockHooks.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "scene/LevelInfo.h"

bool GameClockHooks::HasUserDataSys() { return CurrentUserDataSys() != nullptr; }

void GameClockHooks::UserCalcOfflinePlayerBenefits(int32_t seconds) {
    if (auto u = CurrentUserDataSys()) u->CalcOfflinePlayerBenefits(seconds);
}

int64_t GameClockHooks::SavedLocalSysTime() {
    auto u = CurrentUserDataSys();
    return u && u->gameTimeSaved ? u->gameTimeSaved->localSysTime : 0;
}

int32_t GameClockHooks::SavedGameMinutes() {
    auto u = CurrentUserDataSys();
    return u && u->gameTimeSaved ? u->gameTimeSaved->gameMinutes : 0;
}

int64_t GameClockHooks::GetOfflineMark() {
    auto u = CurrentUserDataSys();
    return u && u->viewUser ? u->viewUser->tickNotGetOfflineBenifit : 0;
}

void GameClockHooks::SetOfflineMark(int64_t ms) {
    auto u = CurrentUserDataSys();
    if (u && u->viewUser) u->viewUser->tickNotGetOfflineBenifit = ms;
}

bool GameClockHooks::HasAirportScene() { return LevelInfo::instance != nullptr; }

void GameClockHooks::SceneUpdateGameWorldTime() {
    if (LevelInfo::instance) LevelInfo::instance->UpdateGameWorldTime();
}

int32_t GameClockHooks::CurrentSaveSlotId() {
    Game* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}
