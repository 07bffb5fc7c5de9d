/*
 * Drives a flat city marker. Init fills in the label, the city id and, for a served city, its
 * route, then plays the fade-in after the given delay. Update passes the marker to MapMarkSteps
 * each frame, for the looping fill only while progress runs and for the hotness effect in either
 * case. A tap highlights the label, sends the id out as ClickMarkMsg and reports to the newbie
 * guide.
 */
#include "screens/map/MapMarkItem.h"

#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/UserLookup.h"
#include "scene/map/MapMark3D.h"
#include "scene/map/MapMarkSteps.h"

#include "app/App.h"
#include "app/Game.h"

#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

MapMarkItem::MapMarkItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void MapMarkItem::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("label")) label = p.Get<engine::UILabel>("label");
    if (p.Has("sp_bg")) sp_bg = p.Get<engine::UISprite>("sp_bg");
    if (p.Has("sp_progress")) sp_progress = p.Get<engine::UISprite>("sp_progress");
    if (p.Has("sp_airline")) sp_airline = p.Get<engine::UISprite>("sp_airline");
    if (p.Has("ta")) ta = p.Get<engine::TweenAlpha>("ta");
}

// The route is looked up only when bRoute is set, and stays null without a user. Otherwise only
// the background changes, to the unserved colour.
void MapMarkItem::Init(const std::string& str, int32_t data, bool bRoute, float delay2Show) {
    if (engine::UILabel* l = label.Get()) l->SetText(str);
    param = data;
    if (bRoute) {
        auto user = UserLookup::Current();
        route = user ? user->GetRouteByCity(param) : nullptr;
    } else if (engine::UISprite* bg = sp_bg.Get()) {
        bg->color = MapMark3D::kUnservedColor;
    }
    if (engine::TweenAlpha* t = ta.Get()) {
        t->delay = delay2Show;
        t->PlayForward();
    }
}

void MapMarkItem::SetRoute() {
    if (engine::UISprite* bg = sp_bg.Get()) bg->color = MapMark3D::kServedColor;
}

void MapMarkItem::StartProgress() {
    bProgress = true;
    // StopProgress leaves the time where it was, so it is zeroed here for a new run.
    progressTime = 0.0f;
    if (engine::UISprite* s = sp_progress.Get()) s->gameObject()->SetActive(true);
}

void MapMarkItem::StopProgress() {
    bProgress = false;
    if (engine::UISprite* s = sp_progress.Get()) s->gameObject()->SetActive(false);
}

void MapMarkItem::OnDeselect() {
    if (engine::UILabel* l = label.Get()) l->color = engine::Color::White();
}

void MapMarkItem::Update() {
    if (bProgress) {
        // Computed before the sprite is looked up, so the step runs even when the marker has no
        // progress sprite.
        const float fill = MapMarkSteps::Fill(*this);
        if (engine::UISprite* s = sp_progress.Get()) s->SetFillAmount(fill);
    }
    MapMarkSteps::Hotness(*this);
}

void MapMarkItem::OnClick() {
    engine::GameObject* hovered = engine::UICamera::hoveredObject();
    // The tap counts when nothing is hovered, or when the hovered object is this marker or the one
    // named UI Root. Another widget on top swallows it.
    if (hovered && hovered != gameObject() && hovered->name() != "UI Root") return;
    if (engine::UILabel* l = label.Get()) l->color = engine::Color(1.0f, 1.0f, 0.0f, 1.0f);
    // A marker with an id of zero or below still lights up and reports to the guide, but sends no
    // message.
    if (param > 0) {
        auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
        msg->_int = param;
        MsgSender::Send(std::move(msg));
    }
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (NewbieGuideMgr* guide = game ? game->NewbieGuideMgr() : nullptr; guide && guide->IsDoingGuide())
        guide->CheckNewBieGuide(gameObject()->name());
}
