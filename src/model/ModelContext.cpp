/*
 * Passes each question on to the application hooks at the moment of the call and keeps no state of
 * its own. Without a clock the times read as 0, and without a data manager the user is null.
 */
#include "model/ModelContext.h"

#include "app/Clock.h"
#include "design/StringResMgr.h"
#include "model/AppHooks.h"
#include "model/DataSysMgr.h"
#include "model/RulesHooks.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"

DataSysUser* ModelContext::User() {
    auto* data = RulesHooks::Application().DataMgr();
    if (!data) return nullptr;
    // The cast gives null if the system under this number is of another type. The raw pointer does
    // not own the service.
    return dynamic_cast<DataSysUser*>(data->GetDataSys(10).get());
}

Clock* ModelContext::TimeClock() { return RulesHooks::Application().TimeClock(); }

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

int32_t ModelContext::CurrentSaveSlot() { return RulesHooks::Application().CurrentSaveSlot(); }

std::string ModelContext::Text(const std::string& key) {
    auto* strings = RulesHooks::Application().Strings();
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}

std::string ModelContext::Format(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const auto& a : args) {
        const std::string mark = std::string("{").append(std::to_string(i++)).append("}");
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // is not replaced again and the loop ends.
        for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos + a.size()))
            text.replace(pos, mark.size(), a);
    }
    return text;
}

void ModelContext::SaveUser() { SaveLoadMgr::SaveUserData(CurrentSaveSlot()); }
