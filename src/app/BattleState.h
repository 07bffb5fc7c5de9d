#pragma once
#include "app/GameState.h"

// A small scene state; only a path no code reaches leads here.
class BattleState : public GameState {
public:
    BattleState();

    static inline BattleState* Instance = nullptr;
    bool bFirstFight = true;
    float CurrentBattleSpeed = 1.0f;
};
