#pragma once
// Save and load of the player files. Until the files are written, a save of the
// player record is counted, per slot.
#include <cstdint>

class SaveLoadMgr {
public:
    static void SaveUserData(int32_t worldSaveSlot);

    static int SaveUserDataCount();
    static void ResetCounts();
};
