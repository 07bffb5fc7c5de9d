/*
 * Turns the touch operations sent to an object into calls of the std::function handlers stored on
 * its listener. The constructor registers the operations once, and each looks at its handler when
 * the event arrives, so a handler can be assigned after construction and an empty one is skipped.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"

namespace engine {

UIEventListener::UIEventListener() {
    ExposeOperation("OnClick", [this](const Variant&) {
        if (onClick) onClick(gameObject());
    });
    ExposeOperation("OnPress", [this](const Variant& v) {
        if (onPress) onPress(gameObject(), v.AsBool());
    });
    ExposeOperation("OnHover", [this](const Variant& v) {
        if (onHover) onHover(gameObject(), v.AsBool());
    });
    ExposeOperation("OnSelect", [this](const Variant& v) {
        if (onSelect) onSelect(gameObject(), v.AsBool());
    });
    ExposeOperation("OnDragStart", [this](const Variant&) {
        if (onDragStart) onDragStart(gameObject());
    });
    ExposeOperation("OnDrag", [this](const Variant&) {
        if (onDrag) onDrag(gameObject(), UICamera::currentDelta);
    });
    ExposeOperation("OnDragEnd", [this](const Variant&) {
        if (onDragEnd) onDragEnd(gameObject());
    });
    ExposeOperation("OnScroll", [this](const Variant& v) {
        if (onScroll) onScroll(gameObject(), v.AsFloat());
    });
}

// A null object gives null, so a caller that may hold one has to check the result before assigning
// handlers.
UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

}  // namespace engine
