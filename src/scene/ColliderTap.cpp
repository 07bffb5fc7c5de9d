/*
 * Turns the UI camera's running count of releases into taps on scene colliders. ReleasedOn
 * compares that count with seen_, rejects drags, casts the release point into the scene and picks
 * a hit; Released climbs from that hit through its parents to find its own object. Both methods
 * and Arm write seen_, so one instance hands a release to whichever of them looks first.
 */
#include "scene/ColliderTap.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/GameCamera.h"
#include "scene/input/SceneInput.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/InputLock.h"
#include "engine/ui/UICamera.h"

#include <glm/geometric.hpp>

void ColliderTap::Arm() { seen_ = engine::UICamera::releaseCount; }

engine::GameObject* ColliderTap::ReleasedOn(const std::function<bool(const engine::GameObject&)>& takes) {
    if (seen_ == engine::UICamera::releaseCount) return nullptr;
    // The release is used up before the checks below, so a drag or a missing camera is not looked
    // at again next time.
    seen_ = engine::UICamera::releaseCount;
    if (glm::length(engine::UICamera::totalDelta) >= engine::UICamera::clickThreshold) return nullptr;
    const engine::Vector2 at = engine::UICamera::lastEventPosition;
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* cam = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    if (!cam || !cam->camera()) return nullptr;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f));
    // Walkers queue in front of a desk: their colliders are passed over for the one asked for.
    engine::GameObject* go = nullptr;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray))
        if (hit.collider && (!takes || takes(*hit.collider->gameObject()))) {
            go = hit.collider->gameObject();
            break;
        }
    if (!go) return nullptr;
    if (SceneInput::OverScreenWidget(at) && !engine::InputLock::Holds(go)) return nullptr;
    return go;
}

bool ColliderTap::Released(const engine::GameObject* self) {
    // With no object to test, the count is still brought up to date, so releases made meanwhile do
    // not count once one appears.
    if (!self) {
        Arm();
        return false;
    }
    for (const engine::GameObject* g = ReleasedOn(); g; g = g->parent())
        if (g == self) return true;
    return false;
}
