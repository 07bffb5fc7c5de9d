/*
 * Holds the text, colour and measured width of one notice, from which the band spaces and removes
 * its notices.
 */
#include "gui/ScrollScreenMsg.h"

#include "gui/ScrollScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"

void ScrollScreenMsg::Awake() {
    engine::GameObject* go = gameObject()->Find("lb_text");
    lb_text = go ? go->GetComponent<engine::UILabel>() : gameObject()->GetComponent<engine::UILabel>();
}

void ScrollScreenMsg::Init(const std::string& msg, int type) {
    this->type = type;
    // Init may run before Awake has found the label, so it does the lookup itself.
    if (!lb_text) Awake();
    if (!lb_text) return;
    lb_text->SetText(msg);
    // 3 and above is red, 1 and 2 are yellow, and anything lower leaves the label's colour alone.
    if (type >= 3) lb_text->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    else if (type >= 1) lb_text->color = engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
}

float ScrollScreenMsg::Length() const { return lb_text ? static_cast<float>(lb_text->width()) : 0.0f; }

bool ScrollScreenMsg::IsTotalVisible() const {
    ScrollScreen* band = ScrollScreen::Instance();
    const float right = band ? band->RightEdgeX() : 0.0f;
    // Tests the right end alone; a notice ending exactly on the edge does not count as visible
    // yet.
    return transform()->localPosition().x + Length() < right;
}

const std::string& ScrollScreenMsg::Text() const {
    static const std::string empty;
    return lb_text ? lb_text->text() : empty;
}
