#pragma once
// The live airport scene; `instance` is set only while the scene "main" is loaded and built.
class LevelInfo {
public:
    static inline LevelInfo* instance = nullptr;
    bool bInitialized = false;

    // Advances every passenger spawner by one world minute.
    void UpdateGameWorldTime() {}
    // Refreshes the available-to-build markers of all facilities.
    void RefreshAllContainerObjBuildInfo() { ++buildInfoRefreshes; }
    int buildInfoRefreshes = 0;
};
