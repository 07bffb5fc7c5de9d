/*
 * Shows a text in a list entry and reports clicks with the entry's number. Awake looks up the two
 * children, so Init has to come after it or the text is dropped.
 */
#include "gui/LabelItem.h"

#include "gui/MsgSender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

LabelItem::LabelItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void LabelItem::ReadProps(const engine::PropertyBag& p) {
    clickMsgName = p.GetString("clickMsgName", clickMsgName);
    param = p.GetInt("param", param);
}

void LabelItem::Awake() {
    engine::GameObject* l = gameObject()->Find("label");
    label = l ? l->GetComponent<engine::UILabel>() : nullptr;
    engine::GameObject* b = gameObject()->Find("bg");
    bg = b ? b->GetComponent<engine::UISprite>() : nullptr;
}

void LabelItem::Init(const std::string& text) {
    if (label) label->SetText(text);
}

void LabelItem::Init(const std::string& text, const engine::Color& colour) {
    Init(text);
    if (bg) bg->color = colour;
}

// The value replaces the `param` read from the template and becomes what a click sends.
void LabelItem::Init(const std::string& text, int value) {
    Init(text);
    param = value;
}

void LabelItem::OnClick() {
    // Zero and negative numbers mean the entry is not clickable, so list values must start at 1.
    if (param <= 0 || clickMsgName.empty()) return;
    auto msg = std::make_shared<QuickParamMsg>(clickMsgName);
    msg->_int = param;
    MsgSender::Send(std::move(msg));
}
