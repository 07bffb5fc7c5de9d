#include "app/GameClockHooks.h"

#include "app/App.h"
#include "app/Game.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"

namespace {
DataSysUser* User() {
    Game* game = App::Game();
    if (!game || !game->DataMgr()) return nullptr;
    return dynamic_cast<DataSysUser*>(game->DataMgr()->GetDataSys(10).get());
}
}  // namespace

bool GameClockHooks::HasUserDataSys() { return User() != nullptr; }

void GameClockHooks::UserUpdatePerSec(int32_t seconds) {
    if (auto* u = User()) u->UpdatePerSec(seconds);
}

void GameClockHooks::UserUpdateKitchenTime(float seconds) {
    if (auto* u = User()) u->UpdateKitchenTime(seconds);
}

void GameClockHooks::UserOnHourChange() {
    if (auto* u = User()) u->OnHourChange();
}

void GameClockHooks::UserOnDayChange() {
    if (auto* u = User()) u->OnDayChange();
}

void GameClockHooks::UserUpdateGameWorldTime() {
    if (auto* u = User()) u->UpdateGameWorldTime();
}

void GameClockHooks::UserUpdatePerMin(int32_t minutes) {
    if (auto* u = User()) u->UpdatePerMin(minutes);
}

void GameClockHooks::StampGameTime(int32_t addMinutes, int64_t nowTicks) {
    auto* u = User();
    if (!u || !u->gameTimeSaved) return;
    u->gameTimeSaved->gameMinutes += addMinutes;
    u->gameTimeSaved->localSysTime = nowTicks;
}

int32_t GameClockHooks::SavedGameMinutes() {
    auto* u = User();
    return u && u->gameTimeSaved ? u->gameTimeSaved->gameMinutes : 0;
}

int64_t GameClockHooks::SavedLocalSysTime() {
    auto* u = User();
    return u && u->gameTimeSaved ? u->gameTimeSaved->localSysTime : 0;
}

int64_t GameClockHooks::GetOfflineMark() {
    auto* u = User();
    return u && u->viewUser ? u->viewUser->tickNotGetOfflineBenifit : 0;
}

void GameClockHooks::SetOfflineMark(int64_t ms) {
    auto* u = User();
    if (u && u->viewUser) u->viewUser->tickNotGetOfflineBenifit = ms;
}

bool GameClockHooks::HasAirportScene() { return LevelInfo::instance != nullptr; }

void GameClockHooks::SceneUpdateGameWorldTime() {
    if (LevelInfo::instance) LevelInfo::instance->UpdateGameWorldTime();
}

void GameClockHooks::SaveGameTime(int32_t slot) { SaveLoadMgr::SaveGameTime(slot); }

int32_t GameClockHooks::CurrentSaveSlotId() {
    Game* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}
