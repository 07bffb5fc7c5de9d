/*
 * Shows one review in a list cell and opens the route it belongs to when clicked. Refresh stores
 * the review config and the route id as well as drawing them, and OnClick reads those stored
 * values, so a reused cell leads to the review it was last given.
 */
#include "screens/operations/ReviewItem.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameDesignHolder.h"
#include "design/ReviewConfig.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/UserLookup.h"
#include "screens/operations/ViewFind.h"
#include "screens/routes/RouteDetailFrame.h"

#include "engine/ui/TweenAlpha.h"

ReviewItem::ReviewItem() {
    // Publishes the handler under a name, so the string must match what callers use.
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void ReviewItem::Awake() {
    auto* go = gameObject();
    lb_text = ViewFind::Get<engine::UILabel>(go, "lb_text");
    lb_route = ViewFind::Get<engine::UILabel>(go, "lb_route");
    lb_flight = ViewFind::Get<engine::UILabel>(go, "lb_flight");
    sp_avatar = ViewFind::Get<engine::UISprite>(go, "sp_avatar");
    sp_good = ViewFind::Obj(go, "sp_good");
    ta_bg = go->GetComponent<engine::TweenAlpha>();
}

void ReviewItem::Refresh(int32_t reviewId, int32_t avatar, int32_t route, float fadeDelay) {
    const auto& design = GameDesignHolder::Current();
    cfg = design.GetReviewConfig(reviewId);
    routeId = route;
    // An unknown review id clears the text and hides the good mark, so nothing of the previous
    // review stays in those widgets.
    ViewFind::SetText(lb_text.Get(), cfg ? cfg->Text() : std::string());
    auto routeCfg = design.GetRouteConfig(route);
    ViewFind::SetText(lb_route.Get(), routeCfg ? routeCfg->Name() : std::string());
    ViewFind::Show(sp_good, cfg && cfg->bGood);
    ViewFind::SetSprite(sp_avatar.Get(), UIUtil::GetReviewPassengerSpriteName(avatar));
    // A negative delay skips the fade and 0 starts it without waiting. The tween is rewound first
    // so that a reused cell fades from the start again.
    if (auto* t = ta_bg.Get(); t && fadeDelay >= 0.0f) {
        t->delay = fadeDelay;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void ReviewItem::OnClick() {
    auto user = UserLookup::Current();
    Game* g = App::Instance() ? App::Game() : nullptr;
    // All conditions are tested before the shared detail frame is touched, so a refused click
    // changes nothing.
    if (!user || !g || !g->GUIFrameMgr() || !RouteDetailFrame::Instance) return;
    // Route and selection are written before Active, so the frame already has them when it opens.
    // Without a review config the selection is 0.
    RouteDetailFrame::Instance->myRoute = user->GetRoute(routeId);
    RouteDetailFrame::Instance->selectedChildObjType = cfg ? cfg->objectId : 0;
    g->GUIFrameMgr()->Active(GUIFrameID::RouteDetailFrame);
}
