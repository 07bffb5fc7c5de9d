// What the player data service asks of the application around it. Each answer
// has a safe default while the application object does not exist.
#include "model/DataSysUser.h"
#include "model/RulesHooks.h"
#include "model/ScreenHooks.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"

bool DataSysUser::IAPEnabled() {
    auto* game = App::Game();
    return game && game->IsIAPEnabled();
}

int32_t DataSysUser::ActiveStateId() {
    auto* game = App::Game();
    return game && game->GameStateMgr() ? game->GameStateMgr()->ActiveStateId() : 0;
}

int32_t DataSysUser::CurrentSaveSlot() {
    auto* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}

int64_t DataSysUser::NowTicks() {
    auto* clock = App::Instance() ? App::TimeClock() : nullptr;
    return clock ? clock->Now().Ticks() : 0;
}

std::string DataSysUser::MutiText(const std::string& key) {
    auto* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}

void DataSysUser::PlaySound(const std::string& name) {
    auto* snd = App::Instance() ? App::SndMgr() : nullptr;
    if (snd) snd->Play(name, false, 1.0f);
}

bool DataSysUser::IsFrameActive(int32_t frameId) { return RulesHooks::Screens().IsFrameActive(frameId); }

void DataSysUser::ActiveFrame(int32_t frameId) { RulesHooks::Screens().ActiveFrame(frameId); }
