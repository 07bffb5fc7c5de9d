#pragma once
// The codes SaveLoadMgr::LoadUserData reports: the login state starts a new
// game on NoPlayerFile without a backup and offers the backup otherwise.
#include <cstdint>

class LoadUserDataResult {
public:
    static constexpr int32_t Loaded = 0;
    static constexpr int32_t NoPlayerFile = 1;
    static constexpr int32_t PlayerFileUnreadable = 2;
    // A null record, or a missing or unreadable time file.
    static constexpr int32_t Incomplete = 3;
};
