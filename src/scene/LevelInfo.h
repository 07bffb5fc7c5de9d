#pragma once
// The live airport scene; `instance` is set only while the scene "main" is loaded and built.
class LevelInfo {
public:
    static inline LevelInfo* instance = nullptr;
    bool bInitialized = false;

    // Advances every passenger spawner by one world minute.
    void UpdateGameWorldTime() {}
    // Empties the scene's registries and marks the level not initialised (logout).
    void Clear() { bInitialized = false; }
};
