#include "save/SaveLoadMgr.h"

namespace {
int g_userSaves = 0;
int g_timeSaves = 0;
int g_passengerSaves = 0;
int g_bakSaves = 0;
}  // namespace

void SaveLoadMgr::SaveUserData(int32_t) { ++g_userSaves; }
bool SaveLoadMgr::SaveGameTime(int32_t) { return ++g_timeSaves > 0; }
bool SaveLoadMgr::SavePassengerData(int32_t) { return ++g_passengerSaves > 0; }
bool SaveLoadMgr::SaveBak() { return ++g_bakSaves > 0; }
int SaveLoadMgr::SaveUserDataCount() { return g_userSaves; }
int SaveLoadMgr::SaveGameTimeCount() { return g_timeSaves; }
int SaveLoadMgr::SavePassengerDataCount() { return g_passengerSaves; }
int SaveLoadMgr::SaveBakCount() { return g_bakSaves; }
void SaveLoadMgr::ResetCounts() { g_userSaves = g_timeSaves = g_passengerSaves = g_bakSaves = 0; }
