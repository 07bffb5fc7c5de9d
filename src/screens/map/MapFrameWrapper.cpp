/*
 * Draws the map's new-route panel in its three faces: the offer button, the details of the next
 * city and the running negotiation. RefreshNewRoute chooses between offer and negotiation from the
 * company's newRouteId, while ShowNextCityDetail and CloseCityDetail swap the group for the city
 * panel and back. OnCashChange recolours whichever price is in view. Update counts the negotiation
 * down on screen and passes its progress to the user model, so the model's steps advance from here
 * while the panel is visible.
 */
#include "screens/map/MapFrameWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "gui/ViewRefs.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/core/TimeSpan.h"

#include <cstdio>

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
// This and SetText accept an empty handle, so a view that lacks an object or label simply goes
// without it.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (auto* g = h.Get()) g->SetActive(on);
}
void SetText(const engine::Handle<engine::UILabel>& h, const std::string& text) {
    if (auto* l = h.Get()) l->SetText(text);
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kMapFrameWrapperOperations[] = {
    "RefreshNewRoute", "ShowNextCityDetail", "CloseCityDetail", "OnCashChange",
    "SelectChild",     "ShowCityDetail",     "OnChildUpgraded",
};
}  // namespace
const ViewNames MapFrameWrapper::kNames{kMapFrameWrapperOperations, {}};

MapFrameWrapper::MapFrameWrapper() {
    ExposeOperation("RefreshNewRoute", [this](const engine::Variant&) { RefreshNewRoute(); });
    ExposeOperation("ShowNextCityDetail", [this](const engine::Variant&) { ShowNextCityDetail(); });
    ExposeOperation("CloseCityDetail", [this](const engine::Variant&) { CloseCityDetail(); });
    ExposeOperation("OnCashChange", [this](const engine::Variant&) { OnCashChange(); });
    // The served city's own panel: nothing on this screen opens it (a marker tap opens the city screen).
    for (const char* name : {"SelectChild", "ShowCityDetail", "OnChildUpgraded"})
        ExposeOperation(name, [](const engine::Variant&) {});
}

void MapFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    spotTextures = RefList<engine::UITexture>(p, "spotTextures");
    // Only keys that are present are written, so a missing one leaves its handle as it was.
    auto obj = [&](const char* key, engine::Handle<engine::GameObject>& h) {
        if (p.Has(key)) h = p.GetObject(key);
    };
    auto lbl = [&](const char* key, engine::Handle<engine::UILabel>& h) {
        if (p.Has(key)) h = p.Get<engine::UILabel>(key);
    };
    obj("newRouteGroup", newRouteGroup);
    obj("newRouteBtn", newRouteBtn);
    obj("inProgressGroup", inProgressGroup);
    obj("speedUpBtn", speedUpBtn);
    obj("selectedCityPanel", selectedCityPanel);
    obj("unlockedCityInfo", unlockedCityInfo);
    obj("lockedCityInfo", lockedCityInfo);
    lbl("lb_newRoute", lb_newRoute);
    lbl("priceInfo", priceInfo);
    lbl("lb_city", lb_city);
    lbl("lb_timeLeft", lb_timeLeft);
    lbl("lb_step", lb_step);
    lbl("lb_cityName", lb_cityName);
    lbl("lb_nextPrice", lb_nextPrice);
    lbl("lb_desc", lb_desc);
    lbl("lb_ticketPrice", lb_ticketPrice);
    lbl("lb_checkIn", lb_checkIn);
    lbl("lb_gate", lb_gate);
}

void MapFrameWrapper::Awake() {
    LocalizeLabels(lb_localizations);
    RefreshNewRoute();
    // The city panel starts hidden; ShowNextCityDetail brings it up.
    Show(selectedCityPanel, false);
}

// Cash red when the company cannot pay it.
void MapFrameWrapper::ShowPrice(engine::UILabel* label, int64_t price) {
    if (!label) return;
    auto user = CurrentUserDataSys();
    // Cash equal to the price is enough. A missing user counts as unable to pay, so the price is
    // then red.
    const bool enough = user && user->Company().Cash() >= price;
    // The brackets are the label's inline colour markup: with 499 in cash, a price of 500 becomes
    // "[ff0000]500[-]", and the closing tag ends the red.
    label->SetText(enough ? std::to_string(price) : "[ff0000]" + std::to_string(price) + "[-]");
}

void MapFrameWrapper::RefreshNewRoute() {
    Show(newRouteGroup, true);
    auto user = CurrentUserDataSys();
    if (!user) return;
    const auto& c = user->Company();
    // No negotiation is running. The button and the progress group exclude each other, so each
    // branch sets both.
    if (c.newRouteId <= 0) {
        // The offer needs bNewRoute. While GetPlayerLevel4FunctionalityOpen gives 1, it also needs
        // more than one flight: a count of 1 hides the button and 2 shows it. At other values the
        // flight count does not matter.
        const bool offered =
            user->viewUser->bNewRoute && (user->GetPlayerLevel4FunctionalityOpen() != 1 || c.TotalFlightCount() > 1);
        Show(newRouteBtn, offered);
        Show(inProgressGroup, false);
        if (!offered) return;
        if (auto next = user->GetNextRouteConfig()) {
            auto city = GameDesignHolder::Current().GetCityById(next->endCity);
            SetText(lb_newRoute, Text("newRoute") + (city ? city->Name() : std::string()));
            ShowPrice(priceInfo.Get(), next->moneyCost);
        } else {
            // With no route left the button stays visible and says so; tapping it gives the same
            // text as a toast from MapFrame::TryNewRoute.
            SetText(lb_newRoute, Text("moreRouteInDesign"));
        }
        return;
    }
    Show(newRouteBtn, false);
    Show(inProgressGroup, true);
    if (auto cfg = GameDesignHolder::Current().GetRouteConfig(c.newRouteId)) {
        SetText(lb_city, ModelContext::Format(Text("newRouteInProgress"), {cfg->Name()}));
        // Speeding up is offered only for end cities above 2. MapFrame makes its own test by route
        // id before it opens the dialog.
        Show(speedUpBtn, cfg->endCity > 2);
    }
}

void MapFrameWrapper::ShowNextCityDetail() {
    Show(selectedCityPanel, true);
    Show(unlockedCityInfo, false);
    Show(lockedCityInfo, true);
    // The group gives way to the panel. OnCashChange relies on this to tell which of the two price
    // labels is in view.
    Show(newRouteGroup, false);
    if (auto* g = selectedCityPanel.Get())
        if (auto* t = g->GetComponent<engine::TweenScale>()) t->PlayForward();
    auto user = CurrentUserDataSys();
    auto next = user ? user->GetNextRouteConfig() : nullptr;
    // The panel is already open at this point; without a next route its labels keep their old
    // text.
    if (!next) return;
    const auto& design = GameDesignHolder::Current();
    if (auto city = design.GetCityById(next->endCity)) {
        SetText(lb_cityName, city->Name());
        ShowPrice(lb_nextPrice.Get(), next->moneyCost);
        SetText(lb_desc, city->Desc());
        // Fills at most four pictures, and fewer if the view has fewer; picture i takes the city's
        // sprite i.
        for (size_t i = 0; i < spotTextures.size() && i < 4; ++i)
            if (auto* t = spotTextures[i].Get())
                t->mainTexture = "Textures/cityBuilding/" + city->SpriteName(static_cast<int32_t>(i));
    }
    SetText(lb_ticketPrice, std::to_string(next->baseTicketPrice));
    if (auto row = design.GetObjectLevelConfig(10003, next->gateNumber)) SetText(lb_checkIn, row->Name());
    if (auto row = design.GetObjectLevelConfig(10004, next->gateNumber)) SetText(lb_gate, row->Name());
}

void MapFrameWrapper::CloseCityDetail() {
    if (auto* g = selectedCityPanel.Get()) {
        // The panel is only shrunk here, not deactivated, so that the tween can play back. The
        // locked-city group inside the view's state therefore stays active after closing.
        if (auto* t = g->GetComponent<engine::TweenScale>()) t->PlayReverse();
        // Without a tween to play back the panel simply goes.
        else g->SetActive(false);
    }
    Show(newRouteGroup, true);
}

void MapFrameWrapper::OnCashChange() {
    auto user = CurrentUserDataSys();
    auto next = user ? user->GetNextRouteConfig() : nullptr;
    if (!next) return;
    // The order matters: lockedCityInfo can still count as active after the panel has been closed,
    // so the new-route group has to be asked first.
    if (newRouteGroup.Get() && newRouteGroup->activeSelf()) ShowPrice(priceInfo.Get(), next->moneyCost);
    else if (lockedCityInfo.Get() && lockedCityInfo->activeSelf()) ShowPrice(lb_nextPrice.Get(), next->moneyCost);
}

// The negotiation's time left and displayed step; completing it is the company model's.
void MapFrameWrapper::Update() {
    auto* group = inProgressGroup.Get();
    auto user = CurrentUserDataSys();
    // Nothing is computed or advanced from here while the progress group is hidden, whether by
    // itself or by a parent.
    if (!group || !group->activeInHierarchy() || !user || !App::Instance() || !App::TimeClock()) return;
    const auto& c = user->Company();
    // A total of zero would also make the progress below a division by zero.
    if (c.newRouteId <= 0 || c.newRouteTotalSeconds <= 0) return;
    const int64_t elapsed = App::TimeClock()->Now().Ticks() - c.newRouteStartTick;
    // Worked out in ticks. With a total of 600 seconds and 90 elapsed, 510 seconds are left and
    // the label reads 00:08:30.
    int64_t left = static_cast<int64_t>(c.newRouteTotalSeconds) * engine::TimeSpan::TicksPerSecond - elapsed;
    // The sign is taken off and printed separately, so the divisions below work on a positive
    // number. Five seconds past the end reads -00:00:05, not a minus in front of each part.
    const bool negative = left < 0;
    if (negative) left = -left;
    const int64_t secs = left / engine::TimeSpan::TicksPerSecond;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d:%02d:%02d", negative ? "-" : "", static_cast<int>(secs / 3600 % 24),
                  static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
    SetText(lb_timeLeft, Text("timeLeft") + buf);
    // Elapsed time is cut to whole seconds before the division, so the value moves once a second:
    // 90 of 600 gives 0.15. It is not capped and goes above 1 once the time is over.
    const float progress =
        static_cast<float>(elapsed / engine::TimeSpan::TicksPerSecond) / static_cast<float>(c.newRouteTotalSeconds);
    // The step shown is the one before this refresh moves it on.
    switch (c.newRouteStatus) {
        case 1: SetText(lb_step, Text("newRouteStep1")); break;
        case 2: SetText(lb_step, Text("newRouteStep2")); break;
        case 3: SetText(lb_step, Text("newRouteStep3")); break;
        default: SetText(lb_step, Text("done"));
    }
    // Called after the labels are written, so a step that changes here shows at the next refresh.
    user->AdvanceNewRouteStatus(progress);
}
