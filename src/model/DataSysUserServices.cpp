// What the player data service asks of the application around it. Each answer
// has a safe default while the application object does not exist.
#include "model/AppHooks.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/RulesHooks.h"

bool DataSysUser::IAPEnabled() { return RulesHooks::Application().IsIAPEnabled(); }

int32_t DataSysUser::ActiveStateId() { return RulesHooks::Application().ActiveStateId(); }

int32_t DataSysUser::CurrentSaveSlot() { return ModelContext::CurrentSaveSlot(); }

int64_t DataSysUser::NowTicks() { return ModelContext::NowTicks(); }

std::string DataSysUser::MutiText(const std::string& key) { return ModelContext::Text(key); }

void DataSysUser::PlaySound(const std::string& name) { RulesHooks::Application().PlaySound(name); }
