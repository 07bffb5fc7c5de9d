#include "app/MapState.h"

#include "app/GameStateID.h"

MapState::MapState() : GameState(GameStateID::ST_MAP) {}
