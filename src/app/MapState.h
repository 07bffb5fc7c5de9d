#pragma once
#include "app/GameState.h"

// The world map, in the same scene as the airport.
class MapState : public GameState {
public:
    MapState();
};
