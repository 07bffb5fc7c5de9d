#pragma once
#include "gui/GameStateParam.h"

// Enter the world map, optionally opening one city (data: a route type or a city id).
class MapStateParam : public GameStateParam {
public:
    MapStateParam() = default;
    MapStateParam(bool directOpenCity, int d) : bDirectOpenCity(directOpenCity), data(d) {}

    bool bDirectOpenCity = false;
    int data = 0;
};
