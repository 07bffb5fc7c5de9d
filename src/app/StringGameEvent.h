#pragma once
#include "app/GameEvent.h"

// A named event carrying a text.
class StringGameEvent : public GameEvent {
public:
    StringGameEvent(std::string name, std::string param, float delay = 0.0f)
        : GameEvent(std::move(name), delay), Param(std::move(param)) {}
    std::string Param;
};
