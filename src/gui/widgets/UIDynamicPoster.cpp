/*
 * Runs a poster's entrance animations and turns its input into page changes. Awake collects the
 * tweens from the three part objects and switches them off; Play rewinds and starts them, while
 * Reset only rewinds them. Drags go to the shared poster manager, and clicks to the guide and to
 * the poster's own manager.
 */
#include "gui/widgets/UIDynamicPoster.h"

#include "gui/QuickIntMsgItem.h"
#include "gui/widgets/PosterGuide.h"
#include "gui/widgets/UIMaskAnim.h"
#include "gui/widgets/UIPosterMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace {
void Replay(engine::UITweener* t) {
    if (!t) return;
    // Awake left the tween disabled, so it is enabled before it is rewound and played.
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

UIDynamicPoster::UIDynamicPoster() {
    ExposeOperation("OnDragEnd", [this](const engine::Variant&) { OnDragEnd(); });
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void UIDynamicPoster::ReadProps(const engine::PropertyBag& p) {
    go_Bg = p.GetObject("go_Bg");
    go_Main = p.GetObject("go_Main");
    go_Title = p.GetObject("go_Title");
    if (p.Has("msgItem")) msgItem = p.Get<QuickIntMsgItem>("msgItem");
    if (p.Has("lb_info")) lb_info = p.Get<engine::UILabel>("lb_info");
    if (p.Has("sp_icon")) sp_icon = p.Get<engine::UISprite>("sp_icon");
    if (p.Has("sp_bg")) sp_bg = p.Get<engine::UITexture>("sp_bg");
    if (p.Has("lb_deco")) lb_deco = p.Get<engine::UILabel>("lb_deco");
}

void UIDynamicPoster::Awake() {
    // Needs the three objects from ReadProps. If one is missing no tween is collected, and Play
    // and Reset then do nothing.
    if (!go_Bg || !go_Main || !go_Title) return;
    tp_Bg = go_Bg->GetComponent<engine::TweenPosition>();
    ts_Bg = go_Bg->GetComponent<engine::TweenScale>();
    tp_Main = go_Main->GetComponent<engine::TweenPosition>();
    ma_Main = go_Main->GetComponent<UIMaskAnim>();
    tp_Title = go_Title->GetComponent<engine::TweenPosition>();
    ta_Title = go_Title->GetComponent<engine::TweenAlpha>();
    // Keeps the entrance from running by itself before Play is called.
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             tp_Bg.Get(), ts_Bg.Get(), tp_Main.Get(), ma_Main.Get(), tp_Title.Get(), ta_Title.Get()})
        if (c) c->SetEnabled(false);
}

void UIDynamicPoster::Play() {
    // The animations go in pairs: a part that lacks one of its two is left still, and the other
    // parts play on.
    if (tp_Bg && ts_Bg) {
        Replay(tp_Bg.Get());
        Replay(ts_Bg.Get());
    }
    if (tp_Main && ma_Main) {
        ma_Main->SetEnabled(true);
        // The mask is rewound before the picture starts to move and activated last, so both begin
        // from their first state.
        ma_Main->ResetToBeginning();
        Replay(tp_Main.Get());
        ma_Main->Activate();
    }
    if (tp_Title && ta_Title) {
        Replay(tp_Title.Get());
        Replay(ta_Title.Get());
    }
}

// Puts the parts back at their starting state without enabling or playing anything, ready for the
// next Play.
void UIDynamicPoster::Reset() {
    if (tp_Bg && ts_Bg) {
        tp_Bg->ResetToBeginning();
        ts_Bg->ResetToBeginning();
    }
    if (tp_Main && ma_Main) {
        tp_Main->ResetToBeginning();
        ma_Main->ResetToBeginning();
    }
    if (tp_Title && ta_Title) {
        tp_Title->ResetToBeginning();
        ta_Title->ResetToBeginning();
    }
}

void UIDynamicPoster::OnDragEnd() {
    const float dx = engine::UICamera::totalDelta.x;
    UIPosterMgr* mgr = UIPosterMgr::Instance;
    if (!mgr) return;
    // Uses the drag's whole horizontal travel, with a dead zone of 10 either way: -25 moves
    // forward, 25 moves backward, and 10 exactly does nothing.
    if (dx < -10.0f) mgr->MoveForward();
    else if (dx > 10.0f) mgr->MoveBackward();
}

void UIDynamicPoster::OnClick() {
    // The guide advances only if it was started from the help; automatic paging is switched on
    // after any click, as long as the poster has its manager.
    if (PosterGuideFromHelp()) PosterGuideNextStep();
    if (UIPosterMgr* mgr = posterMgr.Get()) mgr->bAutoMove = true;
}
