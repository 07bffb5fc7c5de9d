/*
 * Moves one reusable notice through its life: Show places it off screen and slides it in, Raise
 * lifts it a row, and Update adds up its time and calls Hide, which slides it out. bVisible marks
 * the span from Show to the start of Hide and guards the shared count of visible notices, so a
 * notice is added once and taken off once. Hide leaves the object active, and another Show starts
 * it over from the bottom row.
 */
#include "gui/SideMessageItem.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <cmath>

void SideMessageItem::ReadProps(const engine::PropertyBag& p) {
    intervalY = p.GetInt("intervalY", intervalY);
    startY = p.GetInt("startY", startY);
    visibleDuration = p.GetFloat("visibleDuration", visibleDuration);
}

void SideMessageItem::Awake() {
    engine::GameObject* m = gameObject()->Find("msg");
    label = m ? m->GetComponent<engine::UILabel>() : nullptr;
    engine::GameObject* i = gameObject()->Find("icon");
    sp_icon = i ? i->GetComponent<engine::UISprite>() : nullptr;
    ts = gameObject()->GetComponent<engine::TweenPosition>();
    if (!ts) ts = gameObject()->AddComponent<engine::TweenPosition>();
    // 100 UI units right of the screen's left edge, whatever the aspect.
    engine::GameObject* rootGo = UIUtil::FindUIRoot();
    auto* root = rootGo ? rootGo->GetComponent<engine::UIRoot>() : nullptr;
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    if (root && screen.y > 0.0f) {
        // A 1136 by 640 screen with manualHeight 640 gives -568 + 100 = -468, so startX is -668
        // and visibleX is -478. Without a root the fields keep their preset values.
        const int32_t x0 = static_cast<int32_t>(
            std::floor(static_cast<float>(root->manualHeight) * screen.x / screen.y * -0.5f + 100.0f));
        startX = x0 - 200;
        visibleX = x0 - 10;
    }
    transform()->SetLocalPosition(engine::Vector3(static_cast<float>(startX), static_cast<float>(startY), 0.0f));
}

void SideMessageItem::OnDestroy() {
    // A notice destroyed while showing has not passed through Hide, so its share of the count is
    // given back here.
    if (bVisible) --visibleMsgCount;
}

void SideMessageItem::Slide(float fromX, float toX, float y) {
    if (!ts) return;
    // Both ends share one y, so a slide is level and keeps the notice in its row.
    ts->from = engine::Vector3(fromX, y, 0.0f);
    ts->to = engine::Vector3(toX, y, 0.0f);
    ts->SetEnabled(true);
    ts->ResetToBeginning();
    ts->PlayForward();
}

void SideMessageItem::Show(const std::string& text, int type) {
    if (label) label->SetText(text);
    if (sp_icon) sp_icon->spriteName = type == 1 ? "icon_12005" : "icon_12001";
    msg = text;
    timeVisible = 0.0f;
    // A notice reused while still visible is counted once.
    if (!bVisible) ++visibleMsgCount;
    bVisible = true;
    row = 0;
    gameObject()->SetActive(true);
    transform()->SetLocalPosition(engine::Vector3(static_cast<float>(startX), static_cast<float>(startY), 0.0f));
    Slide(static_cast<float>(startX), static_cast<float>(visibleX), static_cast<float>(startY));
}

void SideMessageItem::Raise() {
    // A slide still running ends at once; a finished one is not replayed (that would undo earlier raises).
    if (ts && ts->enabled()) {
        // A tween left running would write its own y over the raise. Two raises from -100 with
        // intervalY 50 end at 0.
        ts->Sample(1.0f, true);
        ts->SetEnabled(false);
    }
    ++row;
    engine::Vector3 p = transform()->localPosition();
    p.y += static_cast<float>(intervalY);
    transform()->SetLocalPosition(p);
}

void SideMessageItem::Hide() {
    if (!bVisible) return;
    // Cleared as the slide out begins, so Update stops timing the notice and a second Hide does
    // nothing.
    bVisible = false;
    Slide(static_cast<float>(visibleX), static_cast<float>(startX), transform()->localPosition().y);
    --visibleMsgCount;
}

void SideMessageItem::Update() {
    if (!bVisible) return;
    // Real time: a notice stays its 30 s at any game speed.
    timeVisible += engine::Time::unscaledDeltaTime;
    if (timeVisible >= visibleDuration) Hide();
}
