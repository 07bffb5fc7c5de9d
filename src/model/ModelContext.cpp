#include "model/ModelContext.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "model/DataSysMgr.h"
#include "model/RulesHooks.h"
#include "model/ScreenHooks.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"

DataSysUser* ModelContext::User() {
    auto* game = App::Game();
    if (!game || !game->DataMgr()) return nullptr;
    return dynamic_cast<DataSysUser*>(game->DataMgr()->GetDataSys(10).get());
}

Clock* ModelContext::TimeClock() { return App::Instance() ? App::TimeClock() : nullptr; }

int64_t ModelContext::NowTicks() {
    auto* c = TimeClock();
    return c ? c->Now().Ticks() : 0;
}

int32_t ModelContext::WorldHour() {
    auto* c = TimeClock();
    return c ? c->world_hour : 0;
}

int32_t ModelContext::WorldMinute() {
    auto* c = TimeClock();
    return c ? c->world_minute : 0;
}

int32_t ModelContext::WorldDay() {
    auto* c = TimeClock();
    return c ? c->world_day : 0;
}

int32_t ModelContext::CurrentSaveSlot() {
    auto* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}

std::string ModelContext::Text(const std::string& key) {
    auto* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}

std::string ModelContext::Format(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const auto& a : args) {
        const std::string mark = std::string("{").append(std::to_string(i++)).append("}");
        for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos + a.size()))
            text.replace(pos, mark.size(), a);
    }
    return text;
}

void ModelContext::SaveUser() { SaveLoadMgr::SaveUserData(CurrentSaveSlot()); }

bool ModelContext::IsFrameOpen(int32_t frameId) { return RulesHooks::Screens().IsFrameActive(frameId); }
