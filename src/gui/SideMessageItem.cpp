#include "gui/SideMessageItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void SideMessageItem::ReadProps(const engine::PropertyBag& p) {
    spacing = p.GetFloat("spacing", spacing);
    visibleTime = p.GetFloat("visibleTime", visibleTime);
}

void SideMessageItem::Show(const std::string& text, int type) {
    if (engine::GameObject* m = gameObject()->Find("msg"))
        if (auto* l = m->GetComponent<engine::UILabel>()) l->SetText(text);
    if (engine::GameObject* i = gameObject()->Find("icon"))
        if (auto* s = i->GetComponent<engine::UISprite>()) s->spriteName = type == 1 ? "icon_12005" : "icon_12001";
    timeVisible = 0.0f;
    bVisible = true;
    row = 0;
    gameObject()->SetActive(true);
    transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
}

void SideMessageItem::Raise() {
    ++row;
    transform()->SetLocalPosition(engine::Vector3(0.0f, spacing * static_cast<float>(row), 0.0f));
}

void SideMessageItem::Update() {
    if (!bVisible) return;
    timeVisible += engine::Time::deltaTime;
    if (timeVisible >= visibleTime) {
        bVisible = false;
        gameObject()->SetActive(false);
    }
}
