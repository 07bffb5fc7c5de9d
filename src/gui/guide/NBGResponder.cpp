/*
 * Turns a click on its widget into a report to the newbie guide, and does nothing unless a guide
 * is running. Names are tried from short to long, and the first one the guide accepts ends the
 * search.
 */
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
    if (engine::GameObject* p = gameObject()->parent())
        if (guide->CheckNewBieGuide(p->name() + "/" + gameObject()->name())) return;
    // A target deeper in its screen is named by its path below the UI root.
    const std::string path = gameObject()->Path();
    // A path "UI Root/Shop/Panel/Buy" is reported as "Shop/Panel/Buy".
    if (const auto slash = path.find('/'); slash != std::string::npos) guide->CheckNewBieGuide(path.substr(slash + 1));
}
