/*
 * Cycles a mesh colour by moving one channel per phase and writing the result to the material.
 * Start takes the material's own colour, when it has one, as the starting point. Update steps the
 * current channel, stores the colour, then advances the phase once its time is up.
 */
#include "scene/effects/GradiantColorChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

void GradiantColorChange::ReadProps(const engine::PropertyBag& p) {
    startColor = p.GetColor("startColor", startColor);
    speed = p.GetFloat("speed", speed);
    singeChannelChangeDuration = p.GetFloat("singeChannelChangeDuration", singeChannelChangeDuration);
}

void GradiantColorChange::Start() {
    minChannelValue = std::min({startColor.r, startColor.g, startColor.b});
    maxChannelValue = 1.0f;
    elapsedTime = 0.0f;
    myRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* r = myRenderer.Get()) {
        auto it = r->material.colors.find("_Color1");
        if (it != r->material.colors.end()) startColor = it->second;
    }
    curColor = startColor;
}

void GradiantColorChange::Update() {
    const float dt = engine::Time::deltaTime;
    elapsedTime += dt;
    // The two tables pair up by phase: blue up, red down, green up, blue down, red up, green down.
    const std::size_t phase = static_cast<std::size_t>(currentChannel) % 6;
    // With a range of 0.2 to 1, a duration of 2, speed 1 and a 0.1 second frame, the step is 0.8 /
    // 2 * 0.1 = 0.04. Speed scales the step but not the phase's length.
    const float change = (maxChannelValue - minChannelValue) / singeChannelChangeDuration * dt * speed *
        static_cast<float>(ChannelChangeSignOrder[phase]);
    switch (ChannelChangeOrder[phase]) {
        case 0: curColor.r += change; break;
        case 1: curColor.g += change; break;
        case 2: curColor.b += change; break;
        default: break;
    }
    if (engine::MeshRenderer* r = myRenderer.Get()) r->material.colors["_Color1"] = curColor;
    if (elapsedTime > singeChannelChangeDuration) {
        elapsedTime = 0.0f;
        currentChannel = (currentChannel + 1) % 6;
    }
}
