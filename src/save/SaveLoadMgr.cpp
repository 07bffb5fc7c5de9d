#include "save/SaveLoadMgr.h"

namespace {
int g_userSaves = 0;
}

void SaveLoadMgr::SaveUserData(int32_t) { ++g_userSaves; }
int SaveLoadMgr::SaveUserDataCount() { return g_userSaves; }
void SaveLoadMgr::ResetCounts() { g_userSaves = 0; }
