#pragma once
// A named event with an optional delay in engine seconds (0: deliver without delay).
#include <string>

class GameEvent {
public:
    explicit GameEvent(std::string name, float delay = 0.0f) : delay(delay), name(std::move(name)) {}
    virtual ~GameEvent() = default;
    const std::string& Name() const { return name; }

    float delay;

protected:
    std::string name;
};
