#pragma once
// Tunables of the battle scene (fixed; nothing varies them) and its camera shake.
#include <cstdint>

struct BattleUtil {
    static inline const float battleCameraEndOrthographicSize = 0.0f;
    static inline const float battleCameraStartOrthographicSize = 0.0f;
    static inline const float battleStateLoadTime = 0.0f;
    static inline const float gridShinePossibilityBeforeBattle = 0.0f;
    static inline const float gridShineDurationBeforeBattle = 0.0f;
    static inline const float hintCubeAlpha = 0.0f;
    static inline const bool bBlockOnly = false;
    static inline const int32_t starsGotInPVPBattle = 0;
    static inline const int32_t sceneBgId = 0;

    // Shakes the main camera's position on all three axes; nothing without a main camera.
    static void CameraShake(float shakeTime, float strength);
};
