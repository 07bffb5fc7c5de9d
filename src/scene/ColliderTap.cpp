#include "scene/ColliderTap.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/GameCamera.h"
#include "scene/input/SceneInput.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"

#include <glm/geometric.hpp>

void ColliderTap::Arm() { seen_ = engine::UICamera::releaseCount; }

bool ColliderTap::Released(const engine::GameObject* self) {
    if (seen_ == engine::UICamera::releaseCount) return false;
    seen_ = engine::UICamera::releaseCount;
    if (!self || glm::length(engine::UICamera::totalDelta) >= engine::UICamera::clickThreshold) return false;
    const engine::Vector2 at = engine::UICamera::lastEventPosition;
    if (SceneInput::OverScreenWidget(at)) return false;
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* cam = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    if (!cam || !cam->camera()) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f)), hit) || !hit.collider)
        return false;
    for (const engine::GameObject* g = hit.collider->gameObject(); g; g = g->parent())
        if (g == self) return true;
    return false;
}
