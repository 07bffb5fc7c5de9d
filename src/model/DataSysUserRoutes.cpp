// Routes: the least the new game, the tasks and the offers need. The map
// marker, dialogs, gate routing and screen refreshes come with the route rules.
#include "model/DataSysUser.h"

#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "engine/core/Log.h"
#include "gui/UIUtil.h"

// Looks up the company's routes by type or by end city, and takes a new route from purchase to
// completion. AddNewRoute charges the cost and records the pending route in the company's newRoute
// fields; OnNewRouteCompleted reads newRouteId back, builds the route with its flights and saves.
// A route without build time passes through both steps in one call. The lookups return null when
// there is no user, company or match.
std::shared_ptr<PBRoute> DataSysUser::GetRoute(int32_t routeType) const {
    if (!viewUser || !viewUser->myCompany) return nullptr;
    for (const auto& r : viewUser->myCompany->allRoutes)
        if (r && r->type == routeType) return r;
    return nullptr;
}

std::shared_ptr<PBRoute> DataSysUser::GetRouteByCity(int32_t cityId) const {
    if (!viewUser || !viewUser->myCompany) return nullptr;
    for (const auto& r : viewUser->myCompany->allRoutes) {
        auto cfg = r ? r->Cfg() : nullptr;
        if (cfg && cfg->endCity == cityId) return r;
    }
    return nullptr;
}

void DataSysUser::AddNewRoute(int32_t routeType) {
    auto cfg = GameDesignHolder::Current().GetRouteConfig(routeType);
    if (!cfg || !CheckEnoughMoney(cfg->moneyCost)) return;
    TryUseMoney(cfg->moneyCost, GameConfig::CoinCostWay::ccw_newRoute, false);
    auto& c = Company();
    // Must be set before OnNewRouteCompleted runs, which takes the route type from it and refuses
    // 0 or below.
    c.newRouteId = routeType;
    if (cfg->timeCost <= 0) {
        OnNewRouteCompleted();
        return;
    }
    c.newRouteStartTick = NowTicks();
    c.newRouteTotalSeconds = cfg->timeCost;
    c.newRouteStatus = 1;
}

void DataSysUser::OnNewRouteCompleted() {
    auto& c = Company();
    if (c.newRouteId <= 0) {
        engine::Log::Error("错误！");
        return;
    }
    auto cfg = GameDesignHolder::Current().GetRouteConfig(c.newRouteId);
    auto r = PBRoute::New();
    r->type = c.newRouteId;
    r->level = 1;
    r->airplaneLevel = 1;
    r->seatLeve = 1;
    r->cityWeather = 1;
    r->cityUpgradableItems = {0, 0, 0, 0};
    c.allRoutes.Add(r);
    c.lastNewRouteId = c.newRouteId;
    c.newRouteStartTick = 0;
    c.newRouteTotalSeconds = 0;
    c.newRouteId = 0;
    // Without a config the route is still added, but has no flights.
    if (cfg) {
        for (std::size_t i = 0; i < cfg->flightCost.size(); ++i) {
            auto f = PBFlight::New();
            // The counter belongs to the company, so ids run on across routes: after 4, three new
            // flights get 5, 6 and 7.
            f->id = ++c.lastFlightId;
            f->routeType = r->type;
            f->flightIdx = static_cast<int32_t>(i);
            f->name = UIUtil::GetFlightName(cfg->codePrefix, f->id);
            // The hour list may be shorter than the cost list; flights beyond its end take off at
            // hour 0.
            f->takeOffHour = i < cfg->flightTakeOffHour.size() ? cfg->flightTakeOffHour[i] : 0;
            r->flights.Add(f);
        }
    }
    SaveUser();
}

void DataSysUser::OnRouteAirPlaneRepairCompleted() {
    auto& c = Company();
    if (auto r = GetRoute(c.routeInRepair)) {
        r->bAirPlaneInRepair = false;
        r->airPlaneRepairStartTick = 0;
        r->airPlaneRepairSeconds = 0;
    }
    c.routeInRepair = 0;
}

// The promotion itself comes with the route economy.
void DataSysUser::StartPromotionByAdv() {}

// Investment incomes come with the route economy.
void DataSysUser::CalculateInvestIncome() { totalInvestIncomePerHour = 0; }
