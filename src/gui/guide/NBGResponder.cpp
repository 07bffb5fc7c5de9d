#include "gui/guide/NBGResponder.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/guide/NewbieGuideMgr.h"

#include "engine/core/GameObject.h"

NBGResponder::NBGResponder() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void NBGResponder::OnClick() {
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    if (!guide || !guide->IsDoingGuide()) return;
    if (guide->CheckNewBieGuide(gameObject()->name())) return;
    if (engine::GameObject* p = gameObject()->parent()) guide->CheckNewBieGuide(p->name() + "/" + gameObject()->name());
}
