#pragma once
#include "app/GameState.h"

// An animated scene transition with a mask; only a path no code reaches leads here.
class SwitchingState : public GameState {
public:
    SwitchingState();

    float totalLoadingP = 100.0f;
    float levelLoadingThreshold = 70.0f;
    float loadingSpeedIdle = 10.0f;
};
