/*
 * Fills one row of the route list in one of two modes. Init stores an existing route and Refresh
 * writes its figures, while Init4NewRoute drops the route and shows a countdown instead. Update
 * then keeps the time-dependent labels current, either the negotiation's remaining time or the
 * repair state, reading the company afresh on each call. A click is sent on as a message carrying
 * the route's type, and only for a row that holds a route.
 */
#include "screens/routes/RouteItem.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "gui/LabelItem.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/ModelContext.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"
#include "engine/core/TimeSpan.h"

#include <cstdio>
#include <tuple>

using namespace viewparts;

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// Hours within the day; a time past its end shows without sign.
std::string Hms(int64_t seconds) {
    if (seconds < 0) seconds = -seconds;
    char buf[16];
    // Days are dropped: 90061 seconds is 25 h 1 min 1 s and shows as 01:01:01. A time 5 seconds
    // past its end shows as 00:00:05. The result is 8 characters, so it fits the buffer.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return buf;
}
}  // namespace

RouteItem::RouteItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void RouteItem::ReadProps(const engine::PropertyBag& p) { flightPrefab = p.GetString("flightPrefab", flightPrefab); }

void RouteItem::Awake() {
    // Kept so that Refresh can give the label its own colour back after showing it red for a route
    // without active flights.
    if (engine::UILabel* l = Label(gameObject(), "lb_flightCount")) originalColor = l->color;
}

void RouteItem::Init(std::shared_ptr<PBRoute> route) {
    // A null route, or one whose type has no config, leaves the row as it was.
    if (!route || !GameDesignHolder::Current().GetRouteConfig(route->type)) return;
    routeInfo = std::move(route);
    Refresh();
}

void RouteItem::Refresh() {
    if (!routeInfo) return;
    auto user = UserLookup::Current();
    const auto& design = GameDesignHolder::Current();
    PBRoute& r = *routeInfo;
    SetLabel(gameObject(), "lb_name", r.Name());
    SetLabel(gameObject(), "lb_level", Text("LV") + std::to_string(r.level));
    const int32_t n = r.ActivatedFlightCount();
    const std::string count = std::to_string(n) + " / " + std::to_string(RouteConfig::maxFlightCount);
    SetLabel(gameObject(), "lb_flightCount", count);
    if (engine::UILabel* l = Label(gameObject(), "lb_flightCount"))
        l->color = n == 0 ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f} : originalColor;
    SetLabel(gameObject(), "lb_passengerPerDay",
             ModelContext::Format(Text("estimatePassenger"), {std::to_string(r.todayPassengerCountLeft)}));
    SetLabel(gameObject(), "lb_ticketPrice", std::to_string(r.TicketPrice()));
    SetLabel(gameObject(), "lb_boardingGate", "");
    SetLabel(gameObject(), "lb_estimatedIncomePerDay", std::to_string(r.EstimatedIncome4Offline()) + Text("perDay"));
    // Set when either facility is not found for this route, which is also the case when there is
    // no current user. Satisfaction, safety and income per day then show as 0, whatever the route
    // itself would report.
    bool missing = false;
    for (const auto& [type, label, key] :
         {std::tuple<int32_t, const char*, const char*>{10003, "lb_boardingGate", "notBuilt_boardingGate"},
          {10001, "lb_checkInDesk", "notBuilt_CheckIn"}}) {
        auto obj = user ? user->GetContainerObj4Route(type, r.type) : nullptr;
        if (obj) {
            // A facility that exists but has no config row for its level leaves the label alone
            // and does not count as missing.
            if (auto row = design.GetObjectLevelConfig(obj->type, obj->level))
                SetLabel(gameObject(), label, row->Name());
        } else {
            SetLabel(gameObject(), label, GameConfig::negativeTextColorCode + Text(key));
            missing = true;
        }
    }
    if (auto plane = design.GetObjectLevelConfig(12001, r.airplaneLevel)) {
        SetSprite(gameObject(), "sp_airPlane", plane->SpriteName());
        SetLabel(gameObject(), "lb_airplane", plane->Name());
    }
    Show(gameObject(), "sp_noPilot", !r.CurrentPilot());
    Show(gameObject(), "sp_noHostress", !r.CurrentHostress());
    SetLabel(gameObject(), "lb_satisfication", std::to_string(missing ? 0 : r.Satisfication()));
    // Replaces the estimate written further up, so this has to come after the facility loop.
    if (missing) SetLabel(gameObject(), "lb_estimatedIncomePerDay", "0");
    if (engine::UISprite* bar = Sprite(gameObject(), "sp_satisfication")) bar->SetFillAmount(1.0f);
    const int32_t safety = missing ? 0 : r.Safety();
    SetLabel(gameObject(), "lb_safety", std::to_string(safety));
    // The bar takes a fraction: a safety of 85 fills it to 0.85.
    if (engine::UISprite* bar = Sprite(gameObject(), "sp_safety"))
        bar->SetFillAmount(static_cast<float>(safety) * 0.01f);
    // Undoes what Init4NewRoute sets, so a row can go from negotiation to an existing route.
    bNewRoute = false;
    Show(gameObject(), "routeDetailGroup", true);
    Show(gameObject(), "newRouteGroup", false);
    Show(gameObject(), "notEnoughFlight", false);
    // Warns only when capacity is below demand: 80 seats for 100 passengers warns, 100 for 100
    // does not. With a facility missing the warning is left out, as the red label already tells
    // why nothing is earned.
    if (!missing && r.FlightCapacity() < r.GetPassengerCountPerDay()) {
        Show(gameObject(), "notEnoughFlight", true);
        SetLabel(gameObject(), "lb_notEnoughFlight", Text("notEnoughFlight"));
    }
    // Shares its label with the capacity warning and runs after it, so the strike text wins when
    // both apply. A route lacking a pilot or hostess shows the crew marks instead.
    if (r.CurrentPilot() && r.CurrentHostress() && r.IsSuspended()) {
        Show(gameObject(), "notEnoughFlight", true);
        SetLabel(gameObject(), "lb_notEnoughFlight", Text("crewStrike"));
    }
    RefreshPriceRaised();
}

void RouteItem::Init4NewRoute(int32_t routeType) {
    auto cfg = GameDesignHolder::Current().GetRouteConfig(routeType);
    if (!cfg) return;
    Show(gameObject(), "routeDetailGroup", false);
    Show(gameObject(), "newRouteGroup", true);
    bNewRoute = true;
    newRouteType = routeType;
    // With no route held, Update skips the repair check and OnClick does nothing for this row.
    routeInfo = nullptr;
    SetLabel(gameObject(), "lb_name", cfg->Name());
    SetLabel(gameObject(), "lb_level", "");
    // Writes the countdown at once rather than leaving the label's old text until the next update.
    Update();
}

void RouteItem::RefreshPriceRaised() {
    auto user = UserLookup::Current();
    Show(gameObject(), "sp_priceRaised", user && user->IsRaisingPrice());
}

void RouteItem::Update() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    const auto& c = user->Company();
    if (bNewRoute) {
        // Total less elapsed whole seconds, with ticks turned into seconds first. A negotiation of
        // 3600 s begun 100 s ago leaves 3500 s, shown as 00:58:20. Once it is overdue the value
        // turns negative and Hms shows it counting up.
        const int64_t left = c.newRouteTotalSeconds -
            (ModelContext::NowTicks() - c.newRouteStartTick) / engine::TimeSpan::TicksPerSecond;
        SetLabel(gameObject(), "newRouteTime", Text("routeNegotiating") + Hms(left));
    }
    if (routeInfo) RerfreshRepair();
}

void RouteItem::RerfreshRepair() {
    auto user = UserLookup::Current();
    if (!routeInfo || !user) return;
    // The company holds one route in repair, matched here by type. This runs from Update, so
    // during a repair it keeps overwriting the name and facility labels that Refresh wrote.
    if (user->Company().routeInRepair == routeInfo->type) {
        SetLabel(gameObject(), "lb_name", routeInfo->Name() + " (out of service)");
        SetLabel(gameObject(), "lb_boardingGate", "Aeroplane under repair");
        const int64_t left = routeInfo->airPlaneRepairSeconds -
            (ModelContext::NowTicks() - routeInfo->airPlaneRepairStartTick) / engine::TimeSpan::TicksPerSecond;
        SetLabel(gameObject(), "lb_checkInDesk", Hms(left));
    } else {
        SetLabel(gameObject(), "lb_name", routeInfo->Name());
    }
}

void RouteItem::AddFlightItem(const std::shared_ptr<PBFlight>& flight) {
    engine::GameObject* grid = Child(gameObject(), "flightGrid");
    // Flight and grid are checked before the entry is made, so a null flight leaves no blank line
    // in the grid.
    engine::GameObject* go = flight && grid ? AddEntry(flightPrefab, grid) : nullptr;
    if (auto* item = go ? go->GetComponent<LabelItem>() : nullptr) item->Init(flight->GetFlightInfo());
}

void RouteItem::OnClick() {
    if (!routeInfo) return;
    auto msg = std::make_shared<QuickParamMsg>("ClickRouteMsg");
    // The type serves as the route's id: RouteFrame passes this number to GetRoute.
    msg->_int = routeInfo->type;
    MsgSender::Send(std::move(msg));
    MsgSender::PlayClick();
    MsgSender::CheckGuide(gameObject()->name(), false);
}
