// What the player data service asks of the application around it. Each answer
// has a safe default while the application object does not exist.
#include "model/AppHooks.h"
#include "model/DataSysUser.h"
#include "model/RulesHooks.h"
#include "model/ScreenHooks.h"

#include "app/Clock.h"
#include "design/StringResMgr.h"

bool DataSysUser::IAPEnabled() { return RulesHooks::Application().IsIAPEnabled(); }

int32_t DataSysUser::ActiveStateId() { return RulesHooks::Application().ActiveStateId(); }

int32_t DataSysUser::CurrentSaveSlot() { return RulesHooks::Application().CurrentSaveSlot(); }

int64_t DataSysUser::NowTicks() {
    auto* clock = RulesHooks::Application().TimeClock();
    return clock ? clock->Now().Ticks() : 0;
}

std::string DataSysUser::MutiText(const std::string& key) {
    auto* strings = RulesHooks::Application().Strings();
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}

void DataSysUser::PlaySound(const std::string& name) { RulesHooks::Application().PlaySound(name); }

bool DataSysUser::IsFrameActive(int32_t frameId) { return RulesHooks::Screens().IsFrameActive(frameId); }

void DataSysUser::ActiveFrame(int32_t frameId) { RulesHooks::Screens().ActiveFrame(frameId); }
