/*
 * Fills a skill cell from the config of a skill type and level, and toggles its hint bubble. Awake
 * has to run before Initialize, which writes through the handles found there.
 */
#include "screens/operations/SkillItem.h"

#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/SkillConfig.h"
#include "screens/operations/ViewFind.h"

#include "engine/ui/TweenScale.h"

SkillItem::SkillItem() {
    ExposeOperation("ShowHint", [this](const engine::Variant&) { ShowHint(); });
    ExposeOperation("HideHint", [this](const engine::Variant&) { HideHint(); });
}

void SkillItem::Awake() {
    auto* go = gameObject();
    sp_bg = go->GetComponent<engine::UISprite>();
    sp_icon = ViewFind::Get<engine::UISprite>(go, "sp_icon");
    lb_name = ViewFind::Get<engine::UILabel>(go, "lb_name");
    hintGroup = ViewFind::Obj(go, "hintGroup");
    lb_hint = ViewFind::Get<engine::UILabel>(go, "hintGroup/lb_hint");
    ts_hint = ViewFind::Get<engine::TweenScale>(go, "hintGroup");
    ViewFind::Show(hintGroup, false);
}

void SkillItem::Initialize(int32_t skillType, int32_t skillLevel) {
    auto cfg = GameDesignHolder::Current().GetSkillConfig(skillType, skillLevel);
    // A type and level without a config leave the cell as it was.
    if (!cfg) return;
    ViewFind::SetText(lb_name.Get(), cfg->Name());
    ViewFind::SetText(lb_hint.Get(), GameConfig::commonTextColorCode + cfg->EffectDesc());
    ViewFind::SetSprite(sp_icon.Get(), cfg->SpriteName());
}

// Works as a toggle: called while the bubble is open, it closes it.
void SkillItem::ShowHint() {
    auto* g = hintGroup.Get();
    if (!g) return;
    if (g->activeSelf()) {
        g->SetActive(false);
        return;
    }
    // Rewound before the bubble is activated, so it appears at the tween's start and not at the
    // scale left from last time.
    if (auto* t = ts_hint.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    g->SetActive(true);
}

void SkillItem::HideHint() { ViewFind::Show(hintGroup, false); }
