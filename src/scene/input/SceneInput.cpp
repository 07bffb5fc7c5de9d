#include "scene/input/SceneInput.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

namespace {
// The UI camera also sees the scene's box colliders; only those under a UI root are widgets.
engine::GameObject* UIHit(engine::Vector2 screen) {
    for (engine::GameObject* hit : engine::UICamera::RaycastAll(screen))
        if (hit->GetComponentInParent<engine::UIRoot>()) return hit;
    return nullptr;
}
}  // namespace

engine::GameObject* SceneInput::WidgetUnderPointer(engine::Vector2 screen) {
    if (engine::GameObject* hit = UIHit(screen)) return hit;
    return engine::GameObject::FindInScene("UI Root");
}

bool SceneInput::OverScreenWidget(engine::Vector2 screen) {
    engine::GameObject* hit = UIHit(screen);
    return hit && !hit->GetComponent<engine::UIRoot>();
}

bool SceneInput::CanResponseClick() { return UIUtil::CanResponseClick(); }
