#include "app/SwitchingState.h"

#include "app/GameStateID.h"

SwitchingState::SwitchingState() : GameState(GameStateID::ST_SWITCHING) {}
