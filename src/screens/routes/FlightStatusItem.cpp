/*
 * Fills one row with a flight's code, route name, take-off time, status and passenger count. Init
 * stores the flight, looks up its route design and tints the row; Refresh rewrites only the labels
 * and can be called again whenever the flight changes.
 */
#include "screens/routes/FlightStatusItem.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/UIUtil.h"
#include "model/PBFlight.h"
#include "screens/routes/FlightOffReason.h"
#include "gui/ViewParts.h"

using namespace viewparts;

void FlightStatusItem::Init(std::shared_ptr<PBFlight> f, int idx) {
    flight = std::move(f);
    rtCfg = flight ? GameDesignHolder::Current().GetRouteConfig(flight->routeType) : nullptr;
    // Odd rows are light and even ones dark, so row 0 is dark and row 1 light.
    const GameConfig::RGBA& c = idx % 2 == 1 ? GameConfig::barBgColorLight : GameConfig::barBgColorDark;
    engine::GameObject* bg = Child(gameObject(), "sp_bg");
    if (auto* s = bg ? bg->GetComponent<engine::UISprite>() : nullptr) s->color = engine::Color(c.r, c.g, c.b, c.a);
    Refresh();
}

void FlightStatusItem::Refresh() {
    if (!flight) return;
    const StringResMgr& s = StringResMgr::Current();
    SetLabel(gameObject(), "lb_code", flight->name.str());
    SetLabel(gameObject(), "lb_routeName", rtCfg ? rtCfg->Name() : std::string());
    SetLabel(gameObject(), "lb_takeoffTime",
             s.GetMutiText("takeOffTime") + UIUtil::GetTimeString(flight->takeOffHour, flight->takeOffMinute));
    SetLabel(gameObject(), "lb_status", FlightOffReason::StatusText(*flight));
    // Statuses 4 to 8 show the passenger count; 3 or 9 writes an empty label, which also clears an
    // older count.
    const bool flown = flight->status >= 4 && flight->status <= 8;
    SetLabel(gameObject(), "lb_passengers",
             flown ? s.GetMutiText("passengerCount") + std::to_string(flight->passengerOnBoard) : "");
}
