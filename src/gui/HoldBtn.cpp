/*
 * Tracks how long the button is held and shows it on an optional fill bar. OnPress starts and ends
 * the hold, Update advances it each frame in between, and every event is passed on as a message.
 */
#include "gui/HoldBtn.h"

#include "gui/MsgSender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

HoldBtn::HoldBtn() {
    ExposeOperation("OnPress", [this](const engine::Variant& v) { OnPress(v.AsBool()); });
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void HoldBtn::ReadProps(const engine::PropertyBag& p) {
    clickMsg = p.GetString("clickMsg", clickMsg);
    holdMsg = p.GetString("holdMsg", holdMsg);
    releaseMsg = p.GetString("releaseMsg", releaseMsg);
    if (p.Has("sp_holdBar")) sp_holdBar = p.Get<engine::UISprite>("sp_holdBar");
}

void HoldBtn::Update() {
    if (!bHold || !sp_holdBar) return;
    holdTime += engine::Time::deltaTime;
    // The share is capped at full: 0.75 s of 1.5 fills half, and 2 s still gives 1.
    sp_holdBar->SetFillAmount(std::min(holdTime / kFullHold, 1.0f));
}

void HoldBtn::OnPress(bool pressed) {
    MsgSender::CheckGuide(gameObject()->name(), false);
    if (pressed) {
        // A repeated press without a release sends the hold message again but keeps the running
        // time.
        if (!bHold) {
            bHold = true;
            if (sp_holdBar) sp_holdBar->SetFillAmount(0.0f);
            holdTime = 0.0f;
        }
        MsgSender::Send(std::make_shared<QuickParamMsg>(holdMsg));
        return;
    }
    if (bHold) {
        bHold = false;
        // Must come before holdTime is reset: a completed hold leaves the bar full, a shorter one
        // empties it.
        if (sp_holdBar) sp_holdBar->SetFillAmount(holdTime >= kFullHold ? 1.0f : 0.0f);
        holdTime = 0.0f;
    }
    MsgSender::Send(std::make_shared<QuickParamMsg>(releaseMsg));
}

void HoldBtn::OnClick() {
    MsgSender::CheckGuide(gameObject()->name(), false);
    MsgSender::Send(std::make_shared<QuickParamMsg>(clickMsg));
}
