#include "app/BattleState.h"

#include "app/GameStateID.h"

BattleState::BattleState() : GameState(GameStateID::ST_BATTLE) {}
