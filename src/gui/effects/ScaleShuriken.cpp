/*
 * Adapts particle systems to the UI in two ways. Awake derives fScale from the UI root, and Start
 * multiplies start size and speed by it. Separately, ResetSize assigns a start size computed from
 * UseSprite to the whole tree below the object, not just to direct children.
 */
#include "gui/effects/ScaleShuriken.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <functional>

void ScaleShuriken::ReadProps(const engine::PropertyBag& p) {
    fScale = p.GetFloat("fScale", fScale);
    baseHeight = p.GetFloat("baseHeight", baseHeight);
    UseSprite = p.Get<engine::UISprite>("UseSprite");
}

namespace {
// The UI root, found once for every instance of the engine's scene.
struct FoundRoot {
    engine::Handle<engine::UIRoot> root;
};
}  // namespace

// With baseHeight 640 and a manual height of 1280, fScale becomes 0.5, replacing the value from
// ReadProps. A manual height of 0 is skipped, which avoids a division by zero.
void ScaleShuriken::Awake() {
    FoundRoot* found = engine::Engine::CurrentOwned<FoundRoot>();
    if (!found) return;
    engine::Handle<engine::UIRoot>& root = found->root;
    if (!root)
        if (engine::GameObject* r = engine::GameObject::FindInScene("UI Root"))
            root = engine::Handle<engine::UIRoot>(r->GetComponent<engine::UIRoot>());
    // Without a UI root the particles keep their size.
    if (engine::UIRoot* r = root.Get(); r && r->manualHeight > 0)
        fScale = baseHeight / static_cast<float>(r->manualHeight);
}

void ScaleShuriken::Start() {
    ScalePS(gameObject()->GetComponent<engine::ParticleSystem>());
    for (int32_t i = 0; i < gameObject()->childCount(); ++i)
        ScalePS(gameObject()->GetChild(i)->GetComponent<engine::ParticleSystem>());
}

// Multiplies in place, so a second call on the same system would compound the scale.
void ScaleShuriken::ScalePS(engine::ParticleSystem* ps) {
    if (!ps) return;
    ps->startSize *= fScale;
    ps->startSpeed *= fScale;
}

void ScaleShuriken::ResetSize(float parentScale) {
    if (!UseSprite) return;
    // A sprite 327 high at scale 1 with parentScale 1 gives (327 - 5) / 322 = 1.
    const float size = (static_cast<float>(UseSprite->height()) - 5.0f) * UseSprite->transform()->localScale().y *
        parentScale / 322.0f;
    std::function<void(engine::GameObject*)> apply = [&](engine::GameObject* o) {
        if (auto* ps = o->GetComponent<engine::ParticleSystem>()) ps->startSize = size;
        for (int32_t i = 0; i < o->childCount(); ++i) apply(o->GetChild(i));
    };
    apply(gameObject());
}
