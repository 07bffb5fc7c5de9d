#pragma once
// Tunables of the battle scene (nothing sets them yet) and its camera shake.
#include <cstdint>

struct BattleUtil {
    static inline float battleCameraEndOrthographicSize = 0.0f;
    static inline float battleCameraStartOrthographicSize = 0.0f;
    static inline float battleStateLoadTime = 0.0f;
    static inline float gridShinePossibilityBeforeBattle = 0.0f;
    static inline float gridShineDurationBeforeBattle = 0.0f;
    static inline float hintCubeAlpha = 0.0f;
    static inline bool bBlockOnly = false;
    static inline int32_t starsGotInPVPBattle = 0;
    static inline int32_t sceneBgId = 0;

    // Shakes the main camera's position on all three axes; nothing without a main camera.
    static void CameraShake(float shakeTime, float strength);
};
