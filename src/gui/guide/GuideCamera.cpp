/*
 * Finds the camera through which the guide sees the scene and projects a scene object to the
 * screen with it. State cameras come from a lookup handed in from outside, and a camera that is
 * switched off counts as missing. Without a lookup, the main camera is the sole candidate.
 */
#include "gui/guide/GuideCamera.h"

#include "gui/GameStates.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace {
GuideCamera::StateCameraLookup& Lookup() {
    // A function-local static is built on first use, so the lookup can be set at any point of
    // start-up.
    static GuideCamera::StateCameraLookup lookup;
    return lookup;
}

engine::Camera* StateCamera(int stateId) {
    engine::Camera* cam = Lookup() ? Lookup()(stateId) : nullptr;
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}
}  // namespace

void GuideCamera::SetStateCameraLookup(StateCameraLookup lookup) { Lookup() = std::move(lookup); }

engine::Camera* GuideCamera::Find() {
    if (engine::Camera* main = engine::Camera::main()) return main;
    constexpr int kAirport = 5, kWorldMap = 7;
    const int active = GameStates::Get().ActiveStateId();
    if (active == kAirport || active == kWorldMap)
        if (engine::Camera* cam = StateCamera(active)) return cam;
    if (engine::Camera* cam = StateCamera(kAirport)) return cam;
    return StateCamera(kWorldMap);
}

bool GuideCamera::ScreenPoint(const engine::GameObject* go, engine::Vector3& out) {
    engine::Camera* cam = go ? Find() : nullptr;
    // On failure `out` is left untouched, so callers must test the result before reading it.
    if (!cam) return false;
    engine::Vector3 at = go->transform()->position();
    auto* collider = go->GetComponent<engine::Collider>();
    if (!collider) collider = go->GetComponentInChildren<engine::Collider>();
    if (collider) at = collider->bounds().center;
    out = cam->WorldToScreenPoint(at);
    return true;
}
