#pragma once
// A particle emitter's settings as the game sets them (state only: the window
// build draws the particles): the size and speed a particle starts with.
#include "engine/core/Component.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

class ParticleSystem : public Component {
public:
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;

    void ReadProps(const PropertyBag& p) override {
        startSize = p.GetFloat("startSize", startSize);
        startSpeed = p.GetFloat("startSpeed", startSpeed);
        startLifetime = p.GetFloat("startLifetime", startLifetime);
    }
};

}  // namespace engine
