/*
 * Loads posters into a row, tracks which one is shown and moves them all together. AddPoster
 * instantiates a prefab, gives it the next slot and registers its mover; CreateIndicators then
 * adds one marker per registered mover. The move methods only pass the request to every mover, and
 * the mover that arrives at x = 0 writes currentPosterIdx back. RefreshIndicators turns that index
 * into marker colours.
 */
#include "gui/widgets/UIPosterMgr.h"

#include "app/App.h"
#include "assets/ResMgr.h"
#include "assets/StringResMgr.h"
#include "gui/widgets/PosterGuide.h"
#include "gui/widgets/UIDynamicPoster.h"
#include "gui/widgets/UIScrollViewAutoMove.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

UIPosterMgr::~UIPosterMgr() {
    // Another manager's Start may have taken over Instance, so it is cleared only if it still
    // points here.
    if (Instance == this) Instance = nullptr;
}

void UIPosterMgr::ReadProps(const engine::PropertyBag& p) {
    contentWidth = p.GetInt("contentWidth", contentWidth);
    if (p.Has("indicatorGrid")) indicatorGrid = p.Get<engine::UIGrid>("indicatorGrid");
    bAutoMove = p.GetBool("bAutoMove", bAutoMove);
}

engine::Task<void> UIPosterMgr::AddPoster(int32_t type, std::string info, std::string, int32_t) {
    if (type == 0 || !App::ResourceMgr()) co_return;
    // The manager can be destroyed while the prefab loads. After co_await, members are reached
    // only through mgr, fetched again from this handle.
    engine::Handle<UIPosterMgr> self(this);
    auto prefab = co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>("UI/Poster/poster" + std::to_string(type),
                                                                            ResMgr::AssetType::prefab);
    UIPosterMgr* mgr = self.Get();
    if (!prefab || !mgr) co_return;
    engine::GameObject* go = prefab->Instantiate(mgr->gameObject());
    if (!go) co_return;
    // The slot is taken after loading, so posters line up in the order their loads finish. With
    // contentWidth 600, the third poster lands at x = 1200.
    go->transform()->SetLocalPosition(
        engine::Vector3(static_cast<float>(mgr->posterCount * mgr->contentWidth), 0.0f, 0.0f));
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    UIDynamicPoster* poster = go->GetComponent<UIDynamicPoster>();
    if (poster) {
        poster->posterMgr = mgr;
        poster->posterType = type;
    }
    if (auto* mover = go->GetComponent<UIScrollViewAutoMove>()) {
        mover->idx = mgr->posterCount;
        mgr->posters.emplace_back(mover);
    }
    // Counts each instantiated poster, even one without a mover, so posterCount can exceed
    // posters.size().
    ++mgr->posterCount;
    if (poster && type != 1) {
        if (auto* l = poster->lb_info.Get()) l->SetText(info);
        auto* deco = poster->lb_deco.Get();
        if (deco && type == 2) deco->SetText(StringResMgr::Current().GetMutiText("popular"));
        if (deco && type == 11) deco->SetText(StringResMgr::Current().GetMutiText("headHunt"));
    }
}

engine::Task<void> UIPosterMgr::CreateIndicators() {
    engine::UIGrid* grid = indicatorGrid.Get();
    if (!grid || !App::ResourceMgr()) co_return;
    engine::Handle<engine::UIGrid> g(grid);
    grid->SetEnabled(false);
    engine::Handle<UIPosterMgr> self(this);
    auto prefab = co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>("UI/Poster/posterIndicator",
                                                                            ResMgr::AssetType::prefab);
    UIPosterMgr* mgr = self.Get();
    if (!mgr || !g) co_return;
    if (prefab)
        for (size_t i = 0; i < mgr->posters.size(); ++i) {
            engine::GameObject* go = prefab->Instantiate(g->gameObject());
            if (!go) break;
            go->transform()->SetLocalScale(engine::Vector3(1.0f));
            go->transform()->SetLocalPosition(engine::Vector3(0.0f));
            // Adds an entry for each marker, with or without a sprite, so that indexes stay
            // aligned with posters; RefreshIndicators skips empty handles.
            mgr->indicators.emplace_back(go->GetComponent<engine::UISprite>());
        }
    g->SetEnabled(true);
    g->Reposition();
}

void UIPosterMgr::RefreshIndicators() {
    for (size_t i = 0; i < posters.size() && i < indicators.size(); ++i) {
        UIScrollViewAutoMove* p = posters[i].Get();
        engine::UISprite* s = indicators[i].Get();
        if (!p || !s) continue;
        // Compares the mover's own idx, not the loop position, because posters may have fewer
        // entries than there are slots.
        s->color = p->idx == currentPosterIdx ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
    }
}

void UIPosterMgr::MoveForward() {
    for (auto& p : posters)
        if (auto* m = p.Get()) m->MoveForward();
    if (PosterGuideFromHelp()) PosterGuideNextStep();
}

void UIPosterMgr::MoveBackward() {
    for (auto& p : posters)
        if (auto* m = p.Get()) m->MoveBackward();
    if (PosterGuideFromHelp()) PosterGuideNextStep();
}

void UIPosterMgr::MoveAtOnce() {
    for (auto& p : posters)
        if (auto* m = p.Get()) m->MoveAtOnce(false);
}

void UIPosterMgr::Move2Poster(int32_t destType) {
    // Slot 0 is the target when no poster has the requested type.
    int32_t target = 0;
    for (auto& p : posters) {
        UIScrollViewAutoMove* m = p.Get();
        if (m && m->Poster() && m->Poster()->posterType == destType) {
            target = m->idx;
            break;
        }
    }
    if (target != currentPosterIdx) {
        // Each pass shifts the row by one page, and the poster reaching x = 0 updates
        // currentPosterIdx. Going from 0 to 2 among three posters takes two passes. The
        // posterCount limit ends the loop if the target never comes up.
        for (int32_t i = 0; i < posterCount && currentPosterIdx != target; ++i) MoveAtOnce();
        RefreshIndicators();
    }
    // Stops automatic sliding so that the chosen poster stays in view.
    bAutoMove = false;
}
