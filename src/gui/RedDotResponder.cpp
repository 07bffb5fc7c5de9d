/*
 * Passes a tap to the badge, whether it comes from the button's click list or from the OnClick
 * operation called by name.
 */
#include "gui/RedDotResponder.h"

#include "gui/RedDotItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"

RedDotResponder::RedDotResponder() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void RedDotResponder::Awake() {
    engine::GameObject* go = gameObject()->Find("dot");
    dot = go ? go->GetComponent<RedDotItem>() : gameObject()->GetComponent<RedDotItem>();
    // Without a button on this object only the named operation leads to OnClick.
    if (auto* b = gameObject()->GetComponent<engine::UIButton>()) b->onClickActions.push_back([this] { OnClick(); });
}

void RedDotResponder::OnClick() {
    if (dot) dot->OnRead();
}
