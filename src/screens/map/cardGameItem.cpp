/*
 * Turns a card face up on a tap, turns it back on a mismatch, and at the end flies a copy of its
 * face to the reward. Initialize has to run first, since it gives the picture, the target and the
 * group the copy moves into. A tap is reported to CardGameFrame, whose bPairing flag locks all
 * cards until ShowDefault clears it. The flight is a chain of Invoke calls by operation name:
 * PlayEndAnimation, OnMovingScaled, StartMoving, OnMovingDone.
 */
#include "screens/map/cardGameItem.h"

#include "screens/map/ReplayTween.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"

#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "screens/map/CardGameFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UISprite.h"

namespace {
constexpr const char* kBack = "icon_route";
std::string Face(int32_t data) { return "icon_" + std::to_string(data); }
}  // namespace

cardGameItem::cardGameItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
    ExposeOperation("ShowDefault", [this](const engine::Variant&) { ShowDefault(); });
    ExposeOperation("StartMoving", [this](const engine::Variant&) {
        if (engine::TweenPosition* t = tp_Moving.Get()) {
            // The start is read only now because PlayEndAnimation may have given the copy a new
            // parent, which changes its local position.
            t->from = t->transform()->localPosition();
            t->to = destPos;
            ReplayTween(t);
        } else if (auto* copy = sp_iconMoving.Get()) {
            engine::TweenManager::DOMove(copy->transform(), destPos, kMoveSeconds);
        }
        // The landing is timed by kMoveSeconds and not by the tween's own end, so both have to
        // last equally long.
        Invoke("OnMovingDone", kMoveSeconds);
    });
    ExposeOperation("OnMovingDone", [this](const engine::Variant&) {
        if (auto* copy = sp_iconMoving.Get()) copy->gameObject()->SetActive(false);
        // Each copy that lands makes this call, so it runs once per flown card.
        if (CardGameFrame::Instance) CardGameFrame::Instance->StartRewardAnimation();
    });
    ExposeOperation("OnMovingScaled", [this](const engine::Variant&) {
        Invoke("StartMoving", engine::Random::Shared().Range(0.3f, 0.5f));
    });
}

void cardGameItem::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("sp_icon")) sp_icon = p.Get<engine::UISprite>("sp_icon");
    if (p.Has("sp_bg")) sp_bg = p.Get<engine::UISprite>("sp_bg");
    if (p.Has("sp_iconMoving")) sp_iconMoving = p.Get<engine::UISprite>("sp_iconMoving");
    if (p.Has("ps_paired")) ps_paired = p.GetObject("ps_paired");
    if (p.Has("ts_moving")) ts_moving = p.Get<engine::TweenScale>("ts_moving");
    if (p.Has("tp_Moving")) tp_Moving = p.Get<engine::TweenPosition>("tp_Moving");
}

void cardGameItem::Initialize(int32_t d, const engine::Vector3& dest, engine::GameObject* group) {
    data = d;
    destPos = dest;
    movingGroup = group;
    if (auto* s = sp_icon.Get()) s->spriteName = kBack;
    bShowIcon = false;
}

void cardGameItem::OnClick() {
    CardGameFrame* f = CardGameFrame::Instance;
    // A face-up card is turned away here, or a second tap on it would be reported as another card.
    if (!f || !f->IsActive() || bShowIcon || f->bPairing) return;
    if (f->clickTimesLeft <= 0) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("gameStepUsedUp"));
        return;
    }
    if (auto* s = sp_icon.Get()) {
        s->spriteName = Face(data);
        s->color = engine::Color::White();
    }
    if (auto* b = sp_bg.Get()) b->color = engine::Color(0.99215686f, 0.78431374f, 0.28627452f, 1.0f);
    // This is set before the frame is told, so OnItemClicked already finds the card face up.
    bShowIcon = true;
    f->OnItemClicked(this);
}

void cardGameItem::ShowDefault() {
    if (auto* s = sp_icon.Get()) {
        s->spriteName = kBack;
        s->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    }
    if (auto* b = sp_bg.Get()) b->color = engine::Color(0.29411766f, 0.40784314f, 1.0f, 1.0f);
    bShowIcon = false;
    if (CardGameFrame::Instance) CardGameFrame::Instance->bPairing = false;
}

void cardGameItem::ShowPaired() {
    if (auto* p = ps_paired.Get()) p->SetActive(true);
}

void cardGameItem::PlayEndAnimation() {
    engine::UISprite* copy = sp_iconMoving.Get();
    // Cards still face down drop out here, so the call may be made on any card.
    if (!bShowIcon || !copy) return;
    copy->gameObject()->SetActive(true);
    copy->gameObject()->SetName(Face(data));
    if (auto* s = sp_icon.Get()) {
        copy->atlas = s->atlas;
        copy->spriteName = s->spriteName;
    }
    if (auto* g = movingGroup.Get()) copy->transform()->SetParent(g->transform(), true);
    const float delay = engine::Random::Shared().Range(0.0f, 0.5f);
    if (engine::TweenScale* t = ts_moving.Get()) {
        t->delay = delay;
        ReplayTween(t);
    }
    // With a delay of 0.2 the scaling ends at 0.45 seconds; StartMoving follows 0.3 to 0.5 later,
    // and the landing 0.4 after that.
    Invoke("OnMovingScaled", delay + kScaleSeconds);
}
