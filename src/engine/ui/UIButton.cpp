/*
 * Turns the OnClick, OnPress and OnHover messages sent to the object into clicks and states, and
 * tints the target widget to match. The handlers registered in the constructor do nothing while
 * the button is disabled. State changes go through SetState, which starts from a default colour
 * remembered once.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton::UIButton() {
    ExposeOperation("OnClick", [this](const Variant&) {
        if (isEnabled()) Click();
    });
    ExposeOperation("OnPress", [this](const Variant& v) {
        if (isEnabled()) SetState(v.AsBool() ? State::Pressed : State::Normal);
    });
    ExposeOperation("OnHover", [this](const Variant& v) {
        // Hover must not replace the pressed tint while the button is held.
        if (isEnabled() && state_ != State::Pressed) SetState(v.AsBool() ? State::Hover : State::Normal);
    });
}

bool UIButton::isEnabled() const {
    if (!isActiveAndEnabled()) return false;
    auto* c = gameObject()->GetComponent<BoxCollider>();
    return !c || c->enabled();
}

// A collider, when there is one, is switched in place of the button, which stays enabled as a
// component.
void UIButton::SetIsEnabled(bool on) {
    if (auto* c = gameObject()->GetComponent<BoxCollider>()) c->SetEnabled(on);
    else SetEnabled(on);
    SetState(on ? State::Normal : State::Disabled);
}

void UIButton::Click() {
    UIButton* previous = current;
    current = this;
    Handle<UIButton> self(this);
    // Copied first, because a handler may change the list while the loop runs.
    const auto actions = onClickActions;
    NamedCall::ExecuteAll(onClick);
    for (auto& a : actions)
        if (a) a();
    current = previous;
}

UIWidget* UIButton::targetWidget() const {
    GameObject* go = tweenTarget ? tweenTarget.Get() : gameObject();
    return go ? go->GetComponent<UIWidget>() : nullptr;
}

void UIButton::SetState(State s) {
    state_ = s;
    UIWidget* w = targetWidget();
    if (!w) return;
    // Covers a state change that comes before Awake has stored the colour. It is stored only once,
    // or a tint would later be taken for the default.
    if (!colourKnown_) {
        defaultColor_ = w->color;
        colourKnown_ = true;
    }
    Color c = defaultColor_;
    if (s == State::Hover) c = hover;
    else if (s == State::Pressed) c = pressed;
    else if (s == State::Disabled) c = disabledColor;
    c.a = w->color.a;  // tints keep the widget's alpha, which tweens own
    w->color = c;
}

void UIButton::Awake() {
    if (UIWidget* w = targetWidget()) {
        defaultColor_ = w->color;
        colourKnown_ = true;
    }
}

void UIButton::OnEnable() {
    // A button whose collider is off keeps its disabled tint here.
    if (isEnabled()) SetState(State::Normal);
}

void UIButton::OnDisable() {
    if (colourKnown_) SetState(State::Normal);
}

void UIButton::ReadProps(const PropertyBag& p) {
    onClick = p.GetCalls("onClick");
    if (p.Has("tweenTarget")) tweenTarget = p.GetObject("tweenTarget");
    hover = p.GetColor("hover", hover);
    pressed = p.GetColor("pressed", pressed);
    disabledColor = p.GetColor("disabledColor", disabledColor);
}

}  // namespace engine
