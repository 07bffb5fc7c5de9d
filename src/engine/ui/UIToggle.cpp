/*
 * Keeps a checked state and, within a non-zero group, unchecks the other live toggles when one is
 * checked. Clicks, Awake and outside callers all go through Set, which updates the sprite and
 * then, if asked to notify, runs the change calls. Toggles find each other through the scene
 * registry's list, which OnEnable joins and OnDisable leaves.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine {
namespace {
// The live toggles of the current engine's scene; none without one.
const std::vector<UIToggle*>& Live() {
    static const std::vector<UIToggle*> kNone;
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->toggles : kNone;
}
}  // namespace

UIToggle::UIToggle() {
    ExposeOperation("OnClick", [this](const Variant&) {
        if (!isActiveAndEnabled()) return;
        if (group != 0 && value_ && !optionCanBeNone) return;  // a radio button stays checked
        Set(!value_);
    });
}

UIToggle* UIToggle::GetActiveToggle(int32_t g) {
    for (auto* t : Live())
        if (t->group == g && t->value_) return t;
    return nullptr;
}

void UIToggle::Set(bool state, bool notify) {
    if (state == value_) return;
    if (state && group != 0) {
        // Copied because the calls run below may enable or disable toggles, which edits the live
        // list during the loop. The others are unchecked before this one's value_ changes.
        const auto others = Live();
        for (auto* t : others)
            if (t != this && t->group == group && t->value_) t->Set(false, notify);
    }
    value_ = state;
    if (GameObject* s = activeSprite.Get()) {
        if (auto* w = s->GetComponent<UIWidget>()) w->SetAlpha(state ? 1.0f : 0.0f);
        else s->SetActive(state);
    }
    if (!notify) return;
    // Saved and restored so that a toggle changed inside these calls leaves the outer one current
    // again.
    UIToggle* previous = current;
    current = this;
    const auto actions = onChangeActions;
    NamedCall::ExecuteAll(onChange);
    for (auto& a : actions)
        if (a) a(state);
    current = previous;
}

void UIToggle::ReadProps(const PropertyBag& p) {
    group = p.GetInt("group", group);
    startsActive = p.GetBool("startsActive", startsActive);
    optionCanBeNone = p.GetBool("optionCanBeNone", optionCanBeNone);
    if (p.Has("activeSprite")) activeSprite = p.GetObject("activeSprite");
    onChange = p.GetCalls("onChange");
}

void UIToggle::Awake() {
    // Starts from the opposite value, or Set would return early and leave the sprite as it was.
    value_ = !startsActive;
    Set(startsActive, false);
}

void UIToggle::OnEnable() {
    if (SceneRegistry* r = SceneRegistry::Current()) r->toggles.push_back(this);
}
void UIToggle::OnDisable() {
    if (SceneRegistry* r = SceneRegistry::Current()) std::erase(r->toggles, this);
}

}  // namespace engine
