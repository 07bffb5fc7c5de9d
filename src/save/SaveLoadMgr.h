#pragma once
// Save and load of the player files. Until the files are written, each save is
// counted: the player record per call, the time, passenger and backup files too.
#include <cstdint>

class SaveLoadMgr {
public:
    static void SaveUserData(int32_t worldSaveSlot);
    static bool SaveGameTime(int32_t worldSaveSlot);
    static bool SavePassengerData(int32_t worldSaveSlot);
    static bool SaveBak();

    static int SaveUserDataCount();
    static int SaveGameTimeCount();
    static int SavePassengerDataCount();
    static int SaveBakCount();
    static void ResetCounts();
};
