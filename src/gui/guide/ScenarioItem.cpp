/*
 * Fills one chat bubble and grows it by an estimated line count, not by measuring the laid-out
 * text. Init sets the avatar, text and size, and Height then tells the caller how much room the
 * bubble takes.
 */
#include "gui/guide/ScenarioItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
// Counts UTF-16 units in UTF-8 text: continuation bytes are skipped, and a lead byte from 0xF0 up
// counts 2, since such a character needs a surrogate pair.
int32_t Utf16Units(const std::string& s) {
    int32_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}
}  // namespace

void ScenarioItem::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("sp_bg")) sp_bg = p.Get<engine::UISprite>("sp_bg");
    if (p.Has("lb_msg")) lb_msg = p.Get<engine::UILabel>("lb_msg");
    if (p.Has("sp_avatar")) sp_avatar = p.Get<engine::UISprite>("sp_avatar");
    if (p.Has("tp")) tp = p.Get<engine::TweenPosition>("tp");
    charCountPerLine = p.GetInt("charCountPerLine", charCountPerLine);
}

void ScenarioItem::Awake() {
    if (!tp) tp = gameObject()->GetComponent<engine::TweenPosition>();
}

void ScenarioItem::Init(const std::string& msg, int npcId, bool bLeft) {
    // An npcId of 2003 gives passenger_f_03, and 1012 gives passenger_m_12.
    const bool female = npcId > 2000;
    const int look = female ? npcId - 2000 : npcId - 1000;
    if (engine::UISprite* a = sp_avatar.Get())
        a->spriteName = fmt::format("passenger_{}{:02}", female ? "f_" : "m_", look);
    if (engine::UILabel* l = lb_msg.Get()) l->SetText(msg);
    const int perLine = std::max(1, charCountPerLine);
    // Rounds up: 41 units at 20 per line give (41 + 19) / 20 = 3 lines, and an empty text still
    // counts as one.
    lineCount = std::max(1, (Utf16Units(msg) + perLine - 1) / perLine);
    // The height grows from its current value, so Init is meant to run once per bubble.
    if (engine::UISprite* bg = sp_bg.Get()) bg->SetHeight(bg->height() + (lineCount - 1) * TextHeight());
    if (!bLeft) {
        if (engine::TweenPosition* t = tp.Get())
            t->from = engine::Vector3(100.0f, gameObject()->transform()->localPosition().y, 0.0f);
        if (engine::UISprite* bg = sp_bg.Get()) bg->flip = engine::UIFlip::Horizontally;
        if (engine::UISprite* a = sp_avatar.Get())
            a->transform()->SetLocalPosition(engine::Vector3(255.0f, 0.0f, 0.0f));
    }
}

int ScenarioItem::TextHeight() const {
    const engine::UILabel* l = lb_msg.Get();
    return l ? l->fontSize + l->spacingY : 0;
}

int ScenarioItem::Height() const {
    const int bg = sp_bg ? sp_bg->height() : 0;
    const int av = sp_avatar ? sp_avatar->height() : 0;
    return std::max(bg, av);
}
