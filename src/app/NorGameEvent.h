#pragma once
#include "app/GameEvent.h"

// A plain named event.
class NorGameEvent : public GameEvent {
public:
    explicit NorGameEvent(std::string name, float delay = 0.0f) : GameEvent(std::move(name), delay) {}
};
