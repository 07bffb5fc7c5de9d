// Routes and flights: lookups, the new-route job, new flights, the aeroplane
// repair job and the aeroplane records.
#include "model/DataSysUser.h"

#include "app/Logger.h"
#include "design/AirPlaneConfig.h"
#include "design/ObjectTypes.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/RulesText.h"
#include "model/ModelContext.h"
#include "save/SaveLoadMgr.h"
#include "model/SceneHooks.h"
#include "model/AppHooks.h"
#include "app/GameStateID.h"
#include "model/AnalyticsHooks.h"
#include "engine/core/TimeSpan.h"

// Looks routes up by type through a small index and runs the two timed jobs, a new route and an
// aeroplane repair. Each job is held in company fields: a start sets or relies on an id, a start
// tick and a length, a check compares elapsed time, and the completion applies the result and
// clears the id. New flights are built as previews from a route's state and become real once
// added. Aeroplanes are kept in lists by model, and flights refer to them by id.
void DataSysUser::IndexRoutes() const {
    const auto& company = *viewUser->myCompany;
    routeIndex_.clear();
    for (const auto& r : company.allRoutes)
        if (r) routeIndex_.emplace(r->type, r);  // the first route of a type, as a scan finds it
    // The company's address and route count are the stamp by which GetRoute notices that the index
    // belongs to another company or that routes were added or removed.
    routeIndexCompany_ = &company;
    routeIndexCount_ = company.allRoutes.Count();
}

// Tries the index first, then the list. The index holds weak references, so an entry may have
// expired and its type is checked again before use.
std::shared_ptr<PBRoute> DataSysUser::GetRoute(int32_t type) const {
    const auto& company = *viewUser->myCompany;
    if (routeIndexCompany_ != &company || routeIndexCount_ != company.allRoutes.Count()) IndexRoutes();
    auto it = routeIndex_.find(type);
    if (it != routeIndex_.end())
        if (auto r = it->second.lock(); r && r->type == type) return r;
    // Not in the index, or the index is out of date (a route replaced or
    // retyped in place): the list itself answers.
    for (const auto& r : company.allRoutes)
        if (r && r->type == type) {
            // Rebuilt so that the next lookup of this type is answered by the index. A type with
            // no route is scanned for on each call.
            IndexRoutes();
            return r;
        }
    return nullptr;
}

std::shared_ptr<PBFlight> DataSysUser::GetFlightById(int32_t id) const {
    for (const auto& r : viewUser->myCompany->allRoutes) {
        if (!r) continue;
        for (const auto& f : r->flights)
            if (f && f->id == id) return f;
    }
    return nullptr;
}

// Starts the paid negotiation for a route. Money is taken before the job is recorded, and a route
// with no waiting time is completed on the spot.
void DataSysUser::AddNewRoute(int32_t routeType) {
    auto cfg = GameDesignHolder::Current().GetRouteConfig(routeType);
    // One negotiation at a time: a second would pay again for the same route.
    if (Company().newRouteId > 0) return;
    if (!cfg || !CheckEnoughMoney(cfg->moneyCost)) return;
    TryUseMoney(cfg->moneyCost, GameConfig::CoinCostWay::ccw_newRoute, false);
    auto& c = Company();
    c.newRouteId = routeType;
    if (cfg->timeCost <= 0) {
        OnNewRouteCompleted();
        return;
    }
    c.newRouteStartTick = NowTicks();
    c.newRouteTotalSeconds = cfg->timeCost;
    c.newRouteStatus = 1;
    RulesHooks::Scene().StartMapMarkProgress(cfg->endCity);
}

bool DataSysUser::CheckNewRouteCompleted() {
    const auto& c = Company();
    if (c.newRouteId == 0) return false;
    // A job without a start tick has no timer, so it counts as finished.
    if (c.newRouteStartTick == 0) return true;
    // Ticks are cut down to whole seconds: 59.9 seconds counts as 59, so a 60-second job is not
    // yet done.
    return (NowTicks() - c.newRouteStartTick) / engine::TimeSpan::TicksPerSecond >= c.newRouteTotalSeconds;
}

// Turns the pending route id into a real route, then sets up its desk, flights and gate, updates
// the map and saves. Callers must have set newRouteId; the timer fields may be empty, as they are
// for immediate completion.
void DataSysUser::OnNewRouteCompleted() {
    auto& c = Company();
    if (c.newRouteId <= 0) {
        Logger::LogError("错误！");
        return;
    }
    auto route = PBRoute::New();
    route->type = c.newRouteId;
    route->level = 1;
    route->airplaneLevel = 1;
    route->seatLeve = 1;
    route->cityWeather = 1;
    route->totalPassengersTraveled = 0;
    route->cityUpgradableItems = {0, 0, 0, 0};
    route->OnDayChange();
    c.allRoutes.Add(route);
    // Kept because newRouteId is cleared below, while the dialog's callback runs later and still
    // needs to know which route was opened.
    c.lastNewRouteId = c.newRouteId;
    // The count includes the route just added, so the company's very first route opens without
    // this dialog.
    if (c.allRoutes.size() > 1)
        RulesHooks::Dialogs().ShowNPCDialog(MutiText("newRouteDone"), 0, [this] { OnNewRouteCompletedDialogDone(); });
    c.newRouteStartTick = 0;
    c.newRouteTotalSeconds = 0;
    // Clearing the id is what allows AddNewRoute to start another negotiation.
    c.newRouteId = 0;

    const auto& design = GameDesignHolder::Current();
    auto cfg = design.GetRouteConfig(route->type);
    // A missing design entry leaves gate 0 and means no starting flights, but the route itself
    // still exists.
    const int32_t gate = cfg ? cfg->gateNumber : 0;
    if (auto desk = GetContainerObject(ObjectType::CheckInDesk, gate)) SetContainerObjectRoute(*desk, route->type);
    if (cfg)
        for (std::size_t i = 0; i < cfg->flightCost.size(); ++i)
            if (auto f = GetNewFlightPreview(*route)) route->flights.Add(f);
    if (auto boarding = GetContainerObject(ObjectType::BoardingGate, gate))
        SetContainerObjectRoute(*boarding, route->type);

    ChangeNotices::Post(Change::RouteOpened, route->type);
    // The job the dialog offered to speed up is over.
    RulesHooks::Dialogs().CloseSpeedUpDialog();
    SceneHooks& scene = RulesHooks::Scene();
    // Map marks, the news line, fireworks and sound need the airport scene; the route has been
    // added whether or not it is ready.
    if (scene.IsAirportReady()) {
        if (cfg) {
            scene.StopMapMarkProgress(cfg->endCity);
            scene.UnlockMapMark(cfg->endCity);
        }
        RulesHooks::Dialogs().AddScrollMsg(ModelContext::Format(MutiText("news_newRouteDone_1"), {route->Name()}), 2);
        RulesHooks::Dialogs().ShowFireworks(true);
        PlaySound("snd_upgrade");
    }
    SaveUser();
    SaveLoadMgr::SaveBak();
    RulesHooks::Analytics().UserSet("routes_number", static_cast<int64_t>(c.allRoutes.size()));
}

void DataSysUser::RefreshMapMarks() {
    if (RulesHooks::Application().ActiveStateId() != GameStateID::ST_MAP) return;
    RulesHooks::Scene().RefreshAllMapMarks();
}

// Runs when the player closes the route dialog. It relies on lastNewRouteId, and if the route or
// city has no design entry the second dialog is skipped while the notice and task check still
// happen.
void DataSysUser::OnNewRouteCompletedDialogDone() {
    RulesHooks::Dialogs().ShowFireworks(false);
    const auto& design = GameDesignHolder::Current();
    auto cfg = design.GetRouteConfig(Company().lastNewRouteId);
    auto city = cfg ? design.GetCityById(cfg->endCity) : nullptr;
    if (city) RulesHooks::Dialogs().ShowNewRouteDoneDialog(city->Name(), MutiText("news_newRouteDone"));
    ChangeNotices::Post(Change::NewsConfirmed);
    CheckAnyCurrentTaskNewlyDone();
}

void DataSysUser::OnConfirmTry2CheckNewRoute() {
    RulesHooks::Dialogs().ShowFireworks(false);
    ChangeNotices::Post(Change::NewRouteAsked);
}

void DataSysUser::OnNewRouteCompletedDone() { RulesHooks::Dialogs().ShowFireworks(false); }

// Builds a flight without adding it to the route; AddNewFlight4Route does that. Null means the
// route has no design entry or no free hour.
std::shared_ptr<PBFlight> DataSysUser::GetNewFlightPreview(PBRoute& route) {
    auto cfg = route.Cfg();
    if (!cfg) {
        Logger::LogError("错误！不存在的航线类型");
        return nullptr;
    }
    const int32_t hour = route.GetNewFlightDefaultTakeOffHour();
    if (hour < 0) return nullptr;  // no take-off hour left for another flight
    auto& c = Company();
    auto f = PBFlight::New();
    // The id is used up even if the preview is discarded, so flight ids can have gaps but are not
    // handed out twice.
    f->id = ++c.lastFlightId;
    f->routeType = route.type;
    f->flightIdx = static_cast<int32_t>(route.flights.size());
    // The index counts from 0 while the name counts from 1, so the flight with index 0 is named
    // with number 1.
    f->name = RulesText::GetFlightName(cfg->codePrefix, f->flightIdx + 1);
    f->takeOffHour = hour;
    f->takeOffMinute = 0;
    f->flightDuration = 60;
    f->status = PBFlight::FlightStatus::prepare;
    f->bActivated = false;
    return f;
}

// The flight is moved into the route before the level check and the save, so both see it. A null
// preview is ignored.
void DataSysUser::AddNewFlight4Route(PBRoute& route, std::shared_ptr<PBFlight> flight) {
    if (!flight) return;
    route.flights.Add(std::move(flight));
    Company().CheckUpgradeLevel();
    SaveUser();
    PlaySound("snd_hint");
    RulesHooks::Scene().OnAddNewFlight4Route(route.type);
}

bool DataSysUser::CheckRouteAirPlaneRepairCompleted() {
    const auto& c = Company();
    // One repair runs at a time for the company, identified by routeInRepair. The route's own flag
    // must agree, or the job is not reported as complete.
    auto route = c.routeInRepair > 0 ? GetRoute(c.routeInRepair) : nullptr;
    if (!route || !route->bAirPlaneInRepair) return false;
    return (NowTicks() - route->airPlaneRepairStartTick) / engine::TimeSpan::TicksPerSecond >=
        route->airPlaneRepairSeconds;
}

void DataSysUser::OnRouteAirPlaneRepairCompleted() {
    auto& c = Company();
    if (c.routeInRepair <= 0) return;
    if (auto route = GetRoute(c.routeInRepair)) {
        RulesHooks::Dialogs().ShowToast(ModelContext::Format(MutiText("planeRepaired"), {route->Name()}));
        ChangeNotices::Post(Change::RouteRepaired, route->type);
        route->bAirPlaneInRepair = false;
    }
    // Cleared even when the route no longer exists, so a lost route cannot leave the repair job
    // open.
    c.routeInRepair = 0;
    SaveLoadMgr::SaveUserData(0);
}

std::shared_ptr<PBAirPlane> DataSysUser::AddNewAirPlane(int32_t model) {
    auto& c = Company();
    auto plane = PBAirPlane::New();
    plane->id = ++c.lastAirPlaneId;
    plane->planeModel = model;
    plane->status = 0;
    // Indexing creates the entry for a model seen for the first time, and its list may then be
    // null, so the next line gives it an empty one before the add.
    auto& list = c.allAirPlanes[model];
    if (list.IsNull()) list = engine::List<std::shared_ptr<PBAirPlane>>::Empty();
    list.Add(plane);
    return plane;
}

std::shared_ptr<PBAirPlane> DataSysUser::GetAirPlaneById(int32_t id) const {
    for (const auto& [model, list] : viewUser->myCompany->allAirPlanes)
        for (const auto& p : list)
            if (p && p->id == id) return p;
    return nullptr;
}

// Flights store the plane's id rather than a pointer, so the search goes through all routes.
// Inactive flights are left out even if the plane is assigned to them.
std::vector<std::shared_ptr<PBFlight>> DataSysUser::GetAirPlaneFlight(const PBAirPlane& plane) const {
    std::vector<std::shared_ptr<PBFlight>> out;
    for (const auto& r : viewUser->myCompany->allRoutes) {
        if (!r) continue;
        for (const auto& f : r->flights)
            if (f && f->bActivated && f->airPlane == plane.id) out.push_back(f);
    }
    return out;
}

void DataSysUser::AssignAirPlane4Flight(PBFlight& flight, const PBAirPlane& plane) {
    flight.AssignAirPlane(plane);
    const auto& design = GameDesignHolder::Current();
    auto routeCfg = design.GetRouteConfig(flight.routeType);
    auto planeCfg = design.GetPlaneConfig(plane.planeModel);
    // Distance over speed times 60, cut to a whole number: 1200 at speed 800 gives 90. Without
    // both design entries, or with a speed of zero, the flight keeps its former duration.
    if (routeCfg && planeCfg && planeCfg->speed > 0)
        flight.flightDuration =
            static_cast<int32_t>(static_cast<float>(routeCfg->distance) / static_cast<float>(planeCfg->speed) * 60.0f);
}

// Counts routes by aeroplane level rather than individual planes: levels 1, 1 and 3 give two at
// level 1 and one at level 3. Levels without a route are absent.
std::map<int32_t, int32_t> DataSysUser::GetAllAirPlaneInfo() const {
    std::map<int32_t, int32_t> out;
    for (const auto& r : viewUser->myCompany->allRoutes)
        if (r) ++out[r->airplaneLevel];
    return out;
}
