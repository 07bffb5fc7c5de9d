/*
 * Runs the promotion on screen. Init shows the price held by PromotionGameFrame, and
 * StartPromotion, called once that frame has taken the money, swaps the start button for a
 * progress bar and schedules ShowResult. Update fills the bar in the meantime. ShowResult makes
 * the selected route hot, announces it and closes the frame.
 */
#include "screens/map/PromotionGameWrapper.h"

#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/PBRoute.h"
#include "save/SaveLoadMgr.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/PromotionGameFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

#include <algorithm>

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kPromotionGameWrapperOperations[] = {
    "Init",
    "StartPromotion",
    "ShowResult",
};
}  // namespace
const ViewNames PromotionGameWrapper::kNames{kPromotionGameWrapperOperations, {}};

PromotionGameWrapper::PromotionGameWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("StartPromotion", [this](const engine::Variant&) { StartPromotion(); });
    ExposeOperation("ShowResult", [this](const engine::Variant&) { ShowResult(); });
}

void PromotionGameWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    if (p.Has("startBtn")) startBtn = p.GetObject("startBtn");
    if (p.Has("progressGroup")) progressGroup = p.GetObject("progressGroup");
    if (p.Has("ps_success")) ps_success = p.GetObject("ps_success");
    if (p.Has("lb_cost")) lb_cost = p.Get<engine::UILabel>("lb_cost");
    if (p.Has("lb_passengerCount")) lb_passengerCount = p.Get<engine::UILabel>("lb_passengerCount");
    if (p.Has("pbar")) pbar = p.Get<engine::UIProgressBar>("pbar");
}

void PromotionGameWrapper::Init() {
    LocalizeLabels(lb_localizations);
    if (auto* l = lb_cost.Get())
        l->SetText(std::to_string(PromotionGameFrame::Instance ? PromotionGameFrame::Instance->cost : 0));
    // The passenger count is a fixed text and does not depend on the route.
    if (auto* l = lb_passengerCount.Get()) l->SetText("3");
}

void PromotionGameWrapper::StartPromotion() {
    if (auto* g = progressGroup.Get()) g->SetActive(true);
    if (auto* b = pbar.Get()) b->SetValue(0.0f);
    bInProgress = true;
    if (auto* b = startBtn.Get()) b->SetActive(false);
    // The timer, not the bar, ends the promotion. The two agree because the bar gains speed = 0.5
    // a second, and 2 seconds times 0.5 fills it to 1. Change kResultSeconds and speed together.
    Invoke("ShowResult", kResultSeconds);
}

void PromotionGameWrapper::Update() {
    if (!bInProgress) return;
    // The bar's own value holds the progress, which is why StartPromotion sets it back to 0. The
    // cap keeps a long last frame from going past full.
    if (auto* b = pbar.Get()) b->SetValue(std::min(1.0f, b->value() + engine::Time::deltaTime * speed));
}

void PromotionGameWrapper::ShowResult() {
    if (auto* g = progressGroup.Get()) g->SetActive(false);
    // The route is read when the promotion ends and not when it starts, so the one selected at
    // that moment gets the effect.
    auto route = CityDetailFrame::Instance ? CityDetailFrame::Instance->selectedCityRoute : nullptr;
    // The user's data is saved only when StartHotness reports success.
    if (route && route->StartHotness(2)) SaveLoadMgr::SaveUserData(0);
    auto city = route ? route->CityCfg() : nullptr;
    // The dialog appears whether or not the route became hot, with an empty name when there is no
    // route or no city for it.
    UIUtil::ShowNewRouteDoneDialog(city ? city->Name() : std::string(),
                                   StringResMgr::Current().GetMutiText("news_hotnessUp"));
    if (PromotionGameFrame::Instance) PromotionGameFrame::Instance->ShowResult();
    if (auto* v = ps_success.Get()) v->SetActive(true);
    // Stops Update from moving the bar until the next StartPromotion.
    bInProgress = false;
}
