/*
 * Writes a rectangle into a texture's material, and builds the tween that moves one over time. The
 * tween changes nothing itself: it hands each value to the caller's update, which can pass it on
 * to ApplyClipRect.
 */
#include "gui/widgets/ClipRect.h"

#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITexture.h"

bool ApplyClipRect(engine::UITexture* texture, const engine::Rect& rect) {
    engine::UIMaterial* m = texture ? texture->drawMaterial() : nullptr;
    if (!m) return false;
    m->SetVector("_ClipRect", glm::vec4(rect.x, rect.y, rect.width, rect.height));
    return true;
}

std::shared_ptr<engine::Tween> TweenClipRect(engine::Component* owner, const engine::Rect& from, const engine::Rect& to,
                                             float duration, engine::Ease ease,
                                             std::function<void(const engine::Rect&)> update,
                                             std::function<void()> complete) {
    // Both callbacks hold this handle instead of the raw pointer, so each can test that the owner
    // still exists before calling into it.
    engine::Handle<engine::Component> self(owner);
    auto t = engine::TweenManager::To<engine::Rect>(
        nullptr,
        [self, update = std::move(update)](const engine::Rect& r) {
            if (self && update) update(r);
        },
        to, duration);
    t->From(from);
    t->SetEase(ease).SetTarget(owner).OnComplete([self, complete = std::move(complete)] {
        if (self && complete) complete();
    });
    return t;
}
