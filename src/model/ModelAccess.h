#pragma once
// How records reach the player data service and the design data of the run.
#include <memory>

class DataSysUser;

// The player data service (data system 10), or null before a login.
std::shared_ptr<DataSysUser> CurrentUserDataSys();
