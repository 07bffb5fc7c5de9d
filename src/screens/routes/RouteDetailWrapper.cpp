/*
 * Draws the route detail screen and answers operations sent by name. The constructor ties the
 * names to methods, ReadProps collects widgets and prefabs, and Init fills the screen from the
 * frame's route before SelectChild picks the upgrade, crew or food panel. Selection, shift and
 * picks live in RouteDetailFrame and are read from there; the view keeps what it has drawn, the
 * last prices (below zero for none), the recruit timer and a shift move waiting for consent.
 * Update runs the recruit progress, and RefreshSelectedCrew may pause while a photo loads, so it
 * must check that the view still exists.
 */
#include "screens/routes/RouteDetailWrapper.h"

#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/CityWeather.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectEffectType.h"
#include "design/ObjectLevelConfig.h"
#include "design/PeopleConfig.h"
#include "design/RouteConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "screens/routes/ChildObjItem.h"
#include "screens/routes/FlightControlItem.h"
#include "screens/routes/FlightInfoItem.h"
#include "scene/passengerProcessorObj.h"
#include "screens/routes/FoodSlotItem.h"
#include "screens/routes/ObjDetailFrame.h"
#include "screens/operations/FoodStorageItem.h"
#include "screens/routes/RouteDetailFrame.h"
#include "gui/ViewParts.h"
#include "screens/routes/crew2ChooseItem.h"

#include "app/App.h"
#include "gui/widgets/DeactiveAfterTime.h"
#include "assets/ResMgr.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UITexture.h"

#include <algorithm>

using namespace viewparts;

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// Wraps the text in the common colour; "[-]" ends that colour, so text appended afterwards keeps
// its own.
std::string Common(const std::string& s) { return GameConfig::commonTextColorCode + s + "[-]"; }
RouteDetailFrame* Frame() { return RouteDetailFrame::Instance; }
// Null while the screen's frame does not exist, which is why the methods below test it before
// drawing.
std::shared_ptr<PBRoute> Route() { return Frame() ? Frame()->myRoute : nullptr; }
// Without a company the balance reads as 0, so prices above 0 are drawn as too expensive.
int64_t Cash() {
    auto user = CurrentUserDataSys();
    return user && user->viewUser && user->viewUser->myCompany ? user->Company().Cash() : 0;
}
// Without a company the level is 0, which keeps the level-gated parts (crew tabs, free upgrade)
// hidden.
int32_t CompanyLevel() {
    auto user = CurrentUserDataSys();
    return user && user->viewUser && user->viewUser->myCompany ? user->Company().currentLevel : 0;
}
template <class T>
void Restart(const engine::Handle<T>& t) {
    // The reset comes first because a tween that has already finished would otherwise have nothing
    // left to play.
    if (T* tween = t.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
void ShowObj(const engine::Handle<engine::GameObject>& h, bool show) {
    if (engine::GameObject* g = h.Get()) g->SetActive(show);
}
engine::Color Colour(const GameConfig::RGBA& c) { return engine::Color{c.r, c.g, c.b, c.a}; }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// These names must stay in step with the ones bound in the constructor: an operation needs an
// entry in both places.
constexpr std::string_view kRouteDetailWrapperOperations[] = {
    "Init",
    "SelectChild",
    "OnChildUpgraded",
    "HideFreeUpgradeBtn",
    "RefreshTicketPrice",
    "RefreshFlight",
    "OnCashChange",
    "ShowItemDetail",
    "HideItemDetail",
    "ShowExplain",
    "ShowAdjustsFlight",
    "RefreshAdjustFlightStrings",
    "RefreshNoCrewWarning",
    "SwitchCrewTab",
    "RefreshSelectedCrew",
    "RefreshSelectedFood",
    "ShowCrew2Choose",
    "HideCrew2Choose",
    "ShowFoodStorage2Choose",
    "HideFoodStorage2Choose",
    "RefreshFoodStorage",
    "ShowRecruitOption",
    "ShowRecruitProgress",
    "CloseRecruit",
    "RefreshRecruitPrice",
};
}  // namespace
const ViewNames RouteDetailWrapper::kNames{kRouteDetailWrapperOperations, {}};

RouteDetailWrapper::RouteDetailWrapper() {
    // The callable is copied into the stored handler, since op's parameter is gone once the
    // constructor returns. The outer lambda drops whatever the method returns, so a method that
    // gives back a task can be bound like the rest.
    auto op = [this](const char* name, auto f) { ExposeOperation(name, [f](const engine::Variant& v) { f(v); }); };
    op("Init", [this](const engine::Variant&) { Init(); });
    op("SelectChild", [this](const engine::Variant& v) { SelectChild(v.AsInt()); });
    op("OnChildUpgraded", [this](const engine::Variant& v) { OnChildUpgraded(v.AsInt()); });
    op("HideFreeUpgradeBtn", [this](const engine::Variant&) { Show(gameObject(), "childUpradeFreeBtn", false); });
    op("RefreshTicketPrice", [this](const engine::Variant&) { RefreshTicketPrice(); });
    op("RefreshFlight", [this](const engine::Variant&) { RefreshFlight(); });
    op("OnCashChange", [this](const engine::Variant&) { OnCashChange(); });
    op("ShowItemDetail", [this](const engine::Variant& v) { ShowItemDetail(v.AsBool()); });
    op("HideItemDetail", [this](const engine::Variant&) { Show(gameObject(), "itemDetailGroup", false); });
    op("ShowExplain", [this](const engine::Variant& v) { ShowExplain(v.AsInt()); });
    op("ShowAdjustsFlight", [this](const engine::Variant&) { ShowAdjustsFlight(); });
    op("RefreshAdjustFlightStrings", [this](const engine::Variant&) { RefreshAdjustFlightStrings(); });
    op("RefreshNoCrewWarning", [this](const engine::Variant&) { RefreshNoCrewWarning(); });
    op("SwitchCrewTab", [this](const engine::Variant&) { SwitchCrewTab(); });
    op("RefreshSelectedCrew", [this](const engine::Variant&) { RefreshSelectedCrew(); });
    op("RefreshSelectedFood", [this](const engine::Variant&) { RefreshSelectedFood(); });
    op("ShowCrew2Choose", [this](const engine::Variant&) { ShowCrew2Choose(); });
    op("HideCrew2Choose", [this](const engine::Variant&) { Show(gameObject(), "crew2ChooseGroup", false); });
    op("ShowFoodStorage2Choose", [this](const engine::Variant&) { ShowFoodStorage2Choose(); });
    op("HideFoodStorage2Choose",
       [this](const engine::Variant&) { Show(gameObject(), "foodStorage2ChooseGroup", false); });
    op("RefreshFoodStorage", [this](const engine::Variant&) { RefreshFoodStorage(); });
    op("ShowRecruitOption", [this](const engine::Variant&) { ShowRecruitOption(); });
    op("ShowRecruitProgress", [this](const engine::Variant&) { ShowRecruitProgress(); });
    op("CloseRecruit", [this](const engine::Variant&) { CloseRecruit(); });
    op("RefreshRecruitPrice", [this](const engine::Variant&) { RefreshRecruitPrice(); });
}

void RouteDetailWrapper::ReadProps(const engine::PropertyBag& p) {
    // The present value is passed as the default, so a prefab name missing from the bag keeps what
    // the member already holds.
    flightPrefab = p.GetString("flightPrefab", flightPrefab);
    crew2ChooseItemPrefab = p.GetString("crew2ChooseItemPrefab", crew2ChooseItemPrefab);
    foodStoragePrefab = p.GetString("foodStoragePrefab", foodStoragePrefab);
    if (p.Has("newFlightBtn")) newFlightBtn = p.GetObject("newFlightBtn");
    // These are found by their objType, so their order is free. The tweens on the next line are
    // matched by position: entry 0 belongs to item 12001, entry 5 to 12006.
    configItems = RefList<ChildObjItem>(p, "configItems");
    ts_childrenItem = RefList<engine::TweenScale>(p, "ts_childrenItem");
    flightItems = RefList<FlightControlItem>(p, "flightItems");
    foodSlotItems = RefList<FoodSlotItem>(p, "foodSlotItems");
    // The position in this list is the shift index that SwitchCrewTab compares with.
    sp_crewTabs = RefList<engine::UISprite>(p, "sp_crewTabs");
    tp_current_detail = p.Get<engine::TweenPosition>("tp_current_detail");
    tp_next_detail = p.Get<engine::TweenPosition>("tp_next_detail");
    ta_current_detail = p.Get<engine::TweenAlpha>("ta_current_detail");
    ta_next_detail = p.Get<engine::TweenAlpha>("ta_next_detail");
    ts_itemDetail = p.Get<engine::TweenScale>("ts_itemDetail");
    ts_itemDetailCaption = p.Get<engine::TweenScale>("ts_itemDetailCaption");
    ts_explain = p.Get<engine::TweenScale>("ts_explain");
    if (p.Has("ps_itemDetail")) ps_itemDetail = p.GetObject("ps_itemDetail");
    dat_explain = p.Get<DeactiveAfterTime>("dat_explain");
    // The crew widgets come in two sets, the plain one for the first shift and the one ending in 2
    // for the second. The first four labels of a set take name, ability, salary and quality, in
    // that order.
    lb_crewInfo = RefList<engine::UILabel>(p, "lb_crewInfo");
    lb_crewInfo2 = RefList<engine::UILabel>(p, "lb_crewInfo2");
    ta_crewInfo = RefList<engine::TweenAlpha>(p, "ta_crewInfo");
    ta_crewInfo2 = RefList<engine::TweenAlpha>(p, "ta_crewInfo2");
    tp_crewInfo = RefList<engine::TweenPosition>(p, "tp_crewInfo");
    tp_crewInfo2 = RefList<engine::TweenPosition>(p, "tp_crewInfo2");
    sp_crewPhoto = p.Get<engine::UITexture>("sp_crewPhoto");
    sp_crewPhoto2 = p.Get<engine::UITexture>("sp_crewPhoto2");
    ts_crewPhoto = p.Get<engine::TweenScale>("ts_crewPhoto");
    ts_crewPhoto2 = p.Get<engine::TweenScale>("ts_crewPhoto2");
    sp_staff_stars = RefList<engine::UISprite>(p, "sp_staff_stars");
    sp_staff_stars2 = RefList<engine::UISprite>(p, "sp_staff_stars2");
    // In both placeholder lists entry 0 stands for an empty pilot slot and the later entries for
    // an empty hostress slot.
    invalidCrew1Tex = ObjectRefList(p, "invalidCrew1Tex");
    invalidCrew2Tex = ObjectRefList(p, "invalidCrew2Tex");
}

void RouteDetailWrapper::Awake() { LocalizeLabels(gameObject()); }

// Advances the recruit progress that ShowRecruitProgress started; while none runs it costs a
// single test.
void RouteDetailWrapper::Update() {
    if (!bRecruiting) return;
    recruitTime += engine::Time::deltaTime;
    const float r = recruitTime / recruitDuration;
    if (r >= 1.0f) {
        // Cleared before the result is drawn, so the result is produced once and not again on the
        // next frame.
        bRecruiting = false;
        ShowRecruitResult();
    } else {
        // The percentage is cut, not rounded: a ratio of 0.999 reads 99%, and 100% is not written
        // because the result takes over.
        SetLabel(gameObject(), "pb_recruiting", std::to_string(static_cast<int>(r * 100.0f)) + "%");
    }
}

// Null for a type without an item on this screen; callers test for it.
ChildObjItem* RouteDetailWrapper::ConfigItem(int32_t type) const {
    for (const auto& h : configItems)
        if (ChildObjItem* item = h.Get(); item && item->objType == type) return item;
    return nullptr;
}

void RouteDetailWrapper::SetPrice(const std::string& label, int32_t price) {
    // Having exactly the price is enough: 500 in cash against a price of 500 keeps the normal
    // colour, 499 turns it red.
    const bool shortOf = Cash() < price;
    SetLabel(gameObject(), label,
             (shortOf ? std::string("[FF0000]") : GameConfig::commonTextColorCode) + std::to_string(price) + "[-]");
}

// Fills the whole screen for the frame's route. The order matters: the route's config is stored
// before the flight info reads it, and the items get their levels before SelectChild reads them.
void RouteDetailWrapper::Init() {
    auto route = Route();
    auto cfg = route ? GameDesignHolder::Current().GetRouteConfig(route->type) : nullptr;
    if (!cfg) return;
    // RefreshFlightInfo takes the price of the next flight from this row and returns early without
    // it.
    routeCfg = cfg;
    SetLabel(gameObject(), "lb_name", cfg->Name());
    // Emptied first, because the loop at the end writes it only if it finds a design row;
    // otherwise the previous route's gate could stay.
    SetLabel(gameObject(), "lb_boardingGate", "");
    if (auto city = GameDesignHolder::Current().GetCityById(cfg->endCity))
        SetLabel(gameObject(), "lb_desc", city->Desc());
    RefreshLevelInfo();
    RefreshFlightInfo();
    RefreshAllFlightsStatus();
    for (int32_t i = 0; i < 6; ++i) {
        // Six items, 12001 to 12006, each with its tween at the same position in ts_childrenItem.
        const int32_t type = 12001 + i;
        ChildObjItem* item = ConfigItem(type);
        if (!item) continue;
        // Only these three have a level of their own on the route. The crew and food items are
        // passed level 1, where SelectChild looks up their row.
        const bool levelled = type == 12001 || type == 12002 || type == 12006;
        const int32_t level = type == 12001 ? route->airplaneLevel
            : type == 12002                 ? route->seatLeve
            : type == 12006                 ? route->entertainmentLevel
                                            : 1;
        item->Initialize(type, level, levelled);
        // Every item starts deselected; the one that ends up selected is marked after SelectChild
        // below.
        item->OnDeselected();
        if (static_cast<std::size_t>(i) < ts_childrenItem.size()) Restart(ts_childrenItem[static_cast<std::size_t>(i)]);
    }
    // A kind is missing only when both shifts lack it, so a route with just pilot2 does not count
    // as lacking a pilot.
    const bool noPilot = !route->pilot && !route->pilot2;
    const bool noHostess = !route->hostress && !route->hostress2;
    if (noPilot || noHostess) {
        RefreshRecruitPrice();
        // A missing crew overrides the remembered selection so that the screen opens on the gap,
        // and the pilot comes first when both kinds are missing.
        Frame()->selectedChildObjType = noPilot ? 12003 : 12004;
    }
    SelectChild(Frame()->selectedChildObjType);
    // Reads the selection again, as SelectChild leaves it unchanged when there is no such item.
    if (ChildObjItem* sel = ConfigItem(Frame()->selectedChildObjType)) sel->OnSelected();

    auto user = CurrentUserDataSys();
    const auto& design = GameDesignHolder::Current();
    for (const auto& [type, label] :
         {std::pair<int32_t, const char*>{10001, "lb_checkInDesk"}, {10003, "lb_boardingGate"}}) {
        // The route's own object is named if it has one, and marked as not built when its level is
        // above the built one: level 3 against a built level of 2 is marked. Without an object the
        // row after the built level gives the name.
        const int32_t built = user ? user->GetContainerObjectUnlockedLevel(type) : 0;
        auto obj = user ? user->GetContainerObj4Route(type, route->type) : nullptr;
        if (obj) {
            if (auto row = design.GetObjectLevelConfig(obj->type, obj->level))
                SetLabel(gameObject(), label,
                         obj->level > built ? ModelContext::Format(Text("notBuilt"), {row->Name()}) : row->Name());
        } else if (auto row = design.GetObjectLevelConfig(type, built + 1)) {
            SetLabel(gameObject(), label,
                     type == 10003 ? ModelContext::Format(Text("notBuilt"), {row->Name()}) : row->Name());
        }
    }
    RefreshNoCrewWarning();
    RefreshWeatherInfo();
}

void RouteDetailWrapper::RefreshLevelInfo() {
    auto route = Route();
    if (!route) return;
    SetLabel(gameObject(), "lb_takeOffCount", Text("totalFlights") + std::to_string(route->GetTotalTakeOffCount()));
    SetLabel(gameObject(), "lb_totalPassengerCount",
             Text("totalPassengers") + std::to_string(route->GetTotalPassengerCount()));
    SetLabel(gameObject(), "lb_level", Text("LV") + std::to_string(route->level));
    if (engine::UISprite* bar = Sprite(gameObject(), "sp_levelExp")) bar->SetFillAmount(0.3f);
}

// Needs routeCfg, so it draws nothing until Init has found the route's config.
void RouteDetailWrapper::RefreshFlightInfo() {
    auto route = Route();
    if (!route || !routeCfg) return;
    SetLabel(gameObject(), "lb_flightCount",
             Text("flightCount") + std::to_string(route->ActivatedFlightCount()) + " / " +
                 std::to_string(RouteConfig::maxFlightCount));
    // Counts every flight owned, activated or not, because the limit and the price depend on
    // ownership. The label above counts the activated ones.
    const int32_t owned = static_cast<int32_t>(route->flights.size());
    const bool canBuy = owned < RouteConfig::maxFlightCount;
    ShowObj(newFlightBtn, canBuy);
    // The cost is looked up by the number already owned: with two flights the argument is 2. At
    // the limit the price becomes -1, which tells OnCashChange to leave the label alone.
    newFlightPrice = canBuy ? routeCfg->GetNewFlightCost(owned) : -1;
    if (canBuy) SetPrice("newFlightPrice", newFlightPrice);
    RefreshCustomerFlow();
    RefreshTicketPrice();
}

void RouteDetailWrapper::RefreshCustomerFlow() {
    auto route = Route();
    if (!route) return;
    // The first number is the day's whole demand, passengers still left plus those who already
    // hold a ticket; the second is those on board. With 80 left, 40 sold and 25 boarded it gives
    // 120 and 25.
    SetLabel(gameObject(), "lb_passengerPerDay",
             Common(ModelContext::Format(
                 Text("routeDetailTodayPassengers"),
                 {std::to_string(route->todayPassengerCountLeft + route->GetPassengersAlreadySoldTicketToday()),
                  std::to_string(route->GetPassengersAlreadyOnBoardToday())})));
    SetLabel(gameObject(), "lb_flightCapacity",
             Common(ModelContext::Format(
                 Text("routeDetailCapacity"),
                 {std::to_string(route->FlightCapacity()), std::to_string(route->ActivatedFlightCount())})));
    // The warning needs the capacity to be below the daily passengers: 300 seats for 320
    // passengers shows it, 320 for 320 does not.
    Show(gameObject(), "lb_notEnoughFlight", route->FlightCapacity() < route->GetPassengerCountPerDay());
}

void RouteDetailWrapper::RefreshTicketPrice() {
    auto route = Route();
    if (!route) return;
    SetLabel(gameObject(), "lb_ticketPrice", Common(std::to_string(route->TicketPrice())));
    // The label lb_incomePerHour is given the passengers per day, not a sum of money.
    SetLabel(gameObject(), "lb_incomePerHour",
             GameConfig::commonTextColorCode + std::to_string(route->GetPassengerCountPerDay()) + Text("perDay"));
    SetLabel(gameObject(), "lb_satisfication",
             GameConfig::commonTextColorCode + std::to_string(route->Satisfication()));
    // The colour comes from the route's own check, not from comparing the number here, so it
    // agrees with the suspension warning in RefreshNoCrewWarning.
    SetLabel(gameObject(), "lb_safety",
             (route->IsSafetyEnough() ? GameConfig::routeSafeLevel1Color : GameConfig::routeSafeLevel3Color) +
                 std::to_string(route->Safety()) + "%");
}

void RouteDetailWrapper::RefreshWeatherInfo() {
    auto route = Route();
    if (!route) return;
    SetSprite(gameObject(), "sp_weather", CityWeather::GetSpriteName(route->cityWeather));
    SetLabel(gameObject(), "lb_weather", CityWeather::GetWeatherName(route->cityWeather));
}

void RouteDetailWrapper::RefreshNoCrewWarning() {
    auto route = Route();
    if (!route) return;
    // One warning at a time, the first that applies. A route without a current pilot and without
    // flights reads lackPilot; the flight hint appears once both crew members are there. The
    // current crew counts here, not the shift tab on view.
    std::string key;
    if (!route->CurrentPilot()) key = "lackPilot";
    else if (!route->CurrentHostress()) key = "lackHostress";
    else if (route->ActivatedFlightCount() == 0) key = "ready2AddFlight";
    else if (!route->IsSafetyEnough()) key = "suspendFlight4Safety";
    Show(gameObject(), "lb_warning_noCrew", !key.empty());
    if (!key.empty()) SetLabel(gameObject(), "lb_warning_noCrew", Text(key));
}

void RouteDetailWrapper::RefreshAllFlightsStatus() {
    auto route = Route();
    engine::GameObject* grid = Child(gameObject(), "flightGrid");
    if (!route || !grid) return;
    // Grid and list are emptied together, since AddFlightItem takes the next row's name and place
    // from the list's size.
    ClearChildren(grid);
    allFlgihtItems.clear();
    // RefreshFlight pairs entries with flights by this same filter and order, so a change here
    // must be made there too.
    for (const auto& f : route->flights)
        if (f && f->bActivated) AddFlightItem(f);
}

// Entries fade in one after the other, by their flight's place in the route's list.
void RouteDetailWrapper::AddFlightItem(const std::shared_ptr<PBFlight>& flight) {
    engine::GameObject* grid = Child(gameObject(), "flightGrid");
    engine::GameObject* go = grid ? AddEntry(flightPrefab, grid) : nullptr;
    if (!go) return;
    // The place follows the entries drawn so far, while the fade delay follows flightIdx. If
    // flight 1 is inactive, flight 2 sits in row 1 at -40 and starts fading after 0.3 seconds.
    const auto row = static_cast<float>(allFlgihtItems.size());
    go->SetName("flight" + std::to_string(allFlgihtItems.size()));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f, -40.0f * row, 0.0f));
    if (auto* fade = go->GetComponent<engine::TweenAlpha>()) {
        fade->duration = 0.3f;
        fade->delay = 0.15f * static_cast<float>(flight->flightIdx);
    }
    auto* item = go->GetComponent<FlightInfoItem>();
    if (item) item->Init(flight);
    // Added even when the component is missing, so the list keeps one element for each row and
    // later rows do not slide onto this one.
    allFlgihtItems.emplace_back(item);
}

// Updates the entries already drawn without rebuilding the grid, so the fade does not play again.
void RouteDetailWrapper::RefreshFlight() {
    if (auto route = Route()) {
        // Counts activated flights only, to match the position each was given when the list was
        // drawn.
        std::size_t k = 0;
        for (const auto& f : route->flights) {
            if (!f || !f->bActivated) continue;
            // A flight activated after the last rebuild has no entry yet and is passed over.
            if (k < allFlgihtItems.size())
                if (FlightInfoItem* item = allFlgihtItems[k].Get()) item->Refresh();
            ++k;
        }
    }
    RefreshLevelInfo();
    RefreshCustomerFlow();
    RefreshTicketPrice();
    RefreshWeatherInfo();
}

// Redraws the prices last worked out, because their colour depends on the cash. A negative price
// means that none is on show.
void RouteDetailWrapper::OnCashChange() {
    if (newFlightPrice >= 0) SetPrice("newFlightPrice", newFlightPrice);
    if (childUpgradePrice >= 0) SetPrice("childUpgradePrice", childUpgradePrice);
    if (recruitPrice >= 0) SetPrice("recruitPrice", recruitPrice);
}

void RouteDetailWrapper::SelectChild(int32_t type) {
    // Set before the item is looked up, so the button follows the requested type even if there is
    // no item for it.
    Show(gameObject(), "effectExplainGo", type == 12003);
    ChildObjItem* item = ConfigItem(type);
    if (!item || !Frame()) return;
    Frame()->selectedChildObjType = type;
    const auto& design = GameDesignHolder::Current();
    // The level comes from the item on screen, not from the route, so the item has to be brought
    // up to date before this is called.
    const int32_t level = item->objLevel;
    // The two rows decide the layout: both present means an upgrade is possible; the current one
    // alone means crew, food or the top level; the next one alone, for 12006, means nothing has
    // been bought yet.
    auto cur = design.GetObjectLevelConfig(type, level);
    auto next = design.GetObjectLevelConfig(type, level + 1);
    // Shows one of the groups 0 to 3 and hides the others. 0 is the upgrade panel, 1 the crew and
    // 2 the food.
    auto panel = [this](int shown) {
        for (int i = 0; i < 4; ++i) Show(gameObject(), "detailGroup" + std::to_string(i), i == shown);
        // The recruit button stands beside the crew panel, where the guide names it.
        Show(gameObject(), "rd_recruitBtn", shown == 1);
        Show(gameObject(), "recruitPrice", shown == 1);
    };
    auto effects = [this](const ObjectLevelConfig* a, const ObjectLevelConfig* b) {
        // The next row chooses the layout when there is one, so an effect that first appears at
        // the next level already gets its line.
        ShowEffectGroups(b ? b : a);
        WriteEffectLines(a, b);
    };
    // Forgets the previous item's price, so crew, food and top-level items do not have it redrawn
    // by OnCashChange.
    childUpgradePrice = -1;
    Show(gameObject(), "childUpgradePrice", false);
    if (cur && next) {
        panel(0);
        // The price of an upgrade stands in the row being upgraded to, not in the current one.
        childUpgradePrice = next->costMoney;
        Show(gameObject(), "childUpgradePrice", true);
        SetPrice("childUpgradePrice", childUpgradePrice);
        effects(cur.get(), next.get());
        Show(gameObject(), "sp_max_level_detai", false);
        Show(gameObject(), "sp_arrow2Right", true);
        Show(gameObject(), "sp_detail", true);
        Show(gameObject(), "sp_nextlv_detail", true);
        SetSprite(gameObject(), "sp_detail", cur->SpriteName());
        SetSprite(gameObject(), "sp_nextlv_detail", next->SpriteName());
        PlayDetailPictures();
        if (auto oc = design.GetObjectConfig(cur->objectId))
            SetLabel(gameObject(), "lb_selected_childName", Text("routeConfig") + ": " + oc->PureName());
        SetLabel(gameObject(), "lb_selected_currentLevelName", Text("LV") + std::to_string(level) + ": " + cur->Name());
        SetLabel(gameObject(), "lb_selected_nextLevelName",
                 Text("LV") + std::to_string(level + 1) + ": " + next->Name());
        // Clears the text the top-level case may have left from another item.
        SetLabel(gameObject(), "lb_max_level_detail", "");
        // Comes after childUpgradePrice is set, since the free offer depends on whether the cash
        // covers it.
        RefreshUpgradeChildBtn();
    } else if (cur) {
        SetLabel(gameObject(), "lb_selected_childName", Text("routeConfig") + ": " + cur->Name());
        // Types above 10 are the crew and food rows, which do not pass through the effects helper,
        // so their group is chosen here.
        if (cur->effectType > 10) ShowEffectGroups(cur.get());
        // Types 11 and 12 lead to the crew panel, and SwitchCrewTab then fills it for the selected
        // shift.
        if (cur->effectType == 11 || cur->effectType == 12) {
            panel(1);
            SwitchCrewTab();
        } else if (cur->effectType == 13) {
            panel(2);
            RefreshSelectedFood();
        } else if (cur->effectType <= 10) {
            panel(0);
            // No next row: the lines show the current value alone instead of an increase.
            effects(cur.get(), nullptr);
            SetLabel(gameObject(), "lb_selected_currentLevelName", "");
            SetLabel(gameObject(), "lb_selected_nextLevelName", "");
            SetLabel(gameObject(), "lb_max_level_detail", Text("LV") + std::to_string(level) + ": " + cur->Name());
            Show(gameObject(), "sp_max_level_detai", true);
            SetSprite(gameObject(), "sp_max_level_detai", cur->SpriteName());
            // The current and next pictures with the arrow give way to the one large picture; the
            // upgrade case turns them on again.
            for (const char* n : {"sp_arrow2Right", "sp_detail", "sp_nextlv_detail"}) Show(gameObject(), n, false);
        }
    } else if (type == 12006 && next) {
        // No row exists for the item's present level although one exists for the next, so this is
        // the first purchase.
        panel(0);
        childUpgradePrice = next->costMoney;
        Show(gameObject(), "childUpgradePrice", true);
        SetPrice("childUpgradePrice", childUpgradePrice);
        // Before the first purchase: one or two lines from the next row alone.
        const bool two = next->effectType2 > 0;
        Show(gameObject(), "oneEffectGroup", !two);
        Show(gameObject(), "twoEffectGroup", two);
        Show(gameObject(), "threeEffectGroup", false);
        Show(gameObject(), "lb_selected_upgrade_effect3", false);
        // The next row goes in as the first argument, so its plain values are written, not a
        // difference from nothing.
        WriteEffectLines(next.get(), nullptr);
        Show(gameObject(), "sp_max_level_detai", false);
        for (const char* n : {"sp_arrow2Right", "sp_detail", "sp_nextlv_detail"}) Show(gameObject(), n, true);
        SetSprite(gameObject(), "sp_detail", "none");
        SetSprite(gameObject(), "sp_nextlv_detail", next->SpriteName());
        PlayDetailPictures();
        if (auto oc = design.GetObjectConfig(12006))
            SetLabel(gameObject(), "lb_selected_childName", Text("routeConfig") + ": " + oc->PureName());
        SetLabel(gameObject(), "lb_selected_currentLevelName", Text("none"));
        SetLabel(gameObject(), "lb_selected_nextLevelName", Text("LV") + "1: " + next->Name());
        SetLabel(gameObject(), "lb_max_level_detail", "");
        // As in the upgrade case, the price has to be stored before this runs.
        RefreshUpgradeChildBtn();
    }
}

// One effect group by the reference row: three when it has a second and a third effect, two
// with a second only, else one.
void RouteDetailWrapper::ShowEffectGroups(const ObjectLevelConfig* ref) {
    // A null row counts as a single effect, so one group is shown in every case.
    const bool second = ref && ref->effectType2 >= 1;
    // A third effect counts only together with a second: a row with effectType2 at 0 and
    // effectType3 set still gets the single group.
    const bool three = second && ref->effectType3 >= 1;
    Show(gameObject(), "oneEffectGroup", !second);
    Show(gameObject(), "twoEffectGroup", second && !three);
    Show(gameObject(), "threeEffectGroup", three);
    Show(gameObject(), "lb_selected_upgrade_effect3", three);
}

// The lines of the group shown: the increase from a to b, or a's value alone.
void RouteDetailWrapper::WriteEffectLines(const ObjectLevelConfig* a, const ObjectLevelConfig* b) {
    // Only a waiting-time effect reads it: the facility the facility detail shows, when one does.
    const passengerProcessorObj* shown = ObjDetailFrame::Instance ? ObjDetailFrame::Instance->myObj.Get() : nullptr;
    // Zero when no facility is open in the facility detail.
    const float facility = shown ? shown->serviceDuration : 0.0f;
    // The last argument picks the effect by its number in the row, starting at 1.
    auto line = [&](const char* label, int32_t k) {
        SetLabel(gameObject(), label, Common(ObjectEffectType::GetEffectValue(a, b, facility, k)));
    };
    // The labels of all groups are written, hidden ones included, so it does not matter whether
    // the groups are switched before or after. The same effect goes to a different label in each
    // layout.
    line("lb_selected_upgrade_effect", 1);
    line("lb_selected_upgrade_effect1", 1);
    line("lb_selected_upgrade_effect2", 2);
    line("lb_selected_upgrade_effect1_3effects", 1);
    line("lb_selected_upgrade_effect2_3effects", 2);
    line("lb_selected_upgrade_effect3", 3);
    line("lb_selected_upgrade_effect4", 4);
}

void RouteDetailWrapper::PlayDetailPictures() {
    Restart(tp_current_detail);
    Restart(ta_current_detail);
    Restart(tp_next_detail);
    Restart(ta_next_detail);
}

void RouteDetailWrapper::RefreshUpgradeChildBtn() {
    // Hidden first, so the early returns below leave no free offer behind from another item.
    Show(gameObject(), "childUpradeFreeBtn", false);
    auto user = CurrentUserDataSys();
    auto route = Route();
    if (!user || !route || !Frame()) return;
    // The button's look follows this check alone; being short of cash does not grey it.
    const bool can = user->CanUpradeRouteChildItem(*route, Frame()->selectedChildObjType);
    SetSprite(gameObject(), "chiildUpgradeBtn", can ? "button_blue" : "button_disable");
    // The free offer is for an upgrade that is permitted but not affordable, so having the money
    // ends it here.
    if (!can || Cash() >= childUpgradePrice) return;
    const auto& u = *user->viewUser;
    // It also needs no free upgrade used today, company level 3 or above and adverts not skipped.
    // With 800 in cash, a price of 1000 and level 3, it appears on the first use of the day.
    if (u.freeUpgradeUsedToday == 0 && CompanyLevel() >= 3 && !u.bSkipAdv)
        Show(gameObject(), "childUpradeFreeBtn", true);
}

// The item hears of the upgrade before SelectChild runs, because SelectChild takes the level from
// the item. Price and capacity lines follow, as the new level can change them.
void RouteDetailWrapper::OnChildUpgraded(int32_t type) {
    if (ChildObjItem* item = ConfigItem(type)) item->OnUpgraded();
    SelectChild(type);
    RefreshTicketPrice();
    RefreshCustomerFlow();
    // False asks for the level now held, which after the upgrade is the new one.
    ShowItemDetail(false);
}

void RouteDetailWrapper::ShowItemDetail(bool bNextLevel) {
    auto route = Route();
    if (!route || !Frame()) return;
    const int32_t type = Frame()->selectedChildObjType;
    // Taken from the route itself: an item at level 2 shows row 2, or row 3 when the next level is
    // asked for.
    const int32_t level = route->GetConfigLevel(type) + (bNextLevel ? 1 : 0);
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(type, level);
    // Past the top level there is no row, and the pop-up stays as it was.
    if (!row) return;
    Show(gameObject(), "itemDetailGroup", true);
    Restart(ts_itemDetail);
    Restart(ts_itemDetailCaption);
    // The burst plays from its start each time the pop-up opens.
    ShowObj(ps_itemDetail, false);
    ShowObj(ps_itemDetail, true);
    SetSprite(gameObject(), "sp_itemDetail", row->SpriteName());
    SetLabel(gameObject(), "lb_itemDetailName", row->Name());
    SetLabel(gameObject(), "lb_itemDetailDesc", row->Desc());
    if (auto oc = GameDesignHolder::Current().GetObjectConfig(row->objectId))
        SetLabel(gameObject(), "lb_itemDetailCaption", oc->PureName());
    // Effects are joined into one line such as "+5   +3". The third is looked at only when there
    // is a second, the same rule as in ShowEffectGroups.
    std::string effect = "+" + ObjectEffectType::GetEffectValue(row.get(), nullptr, 0.0f, 1);
    if (row->effectType2 > 0) {
        effect += "   +" + ObjectEffectType::GetEffectValue(row.get(), nullptr, 0.0f, 2);
        if (row->effectType3 > 0) effect += "   +" + ObjectEffectType::GetEffectValue(row.get(), nullptr, 0.0f, 3);
    }
    SetLabel(gameObject(), "lb_itemDetailEffect", effect);
}

void RouteDetailWrapper::ShowExplain(int32_t type) {
    engine::GameObject* group = Child(gameObject(), "explainGroup");
    // Asking for the explanation already on show changes nothing, so its animation and timer do
    // not start over. Another type moves the open box.
    if (!group || (group->activeSelf() && currentExplainType == type)) return;
    group->SetActive(true);
    SetLabel(gameObject(), "lb_explain", Text("ui_explain_" + std::to_string(type)));
    // Types 2, 3 and 4 have their own offset, to 140, 280 and 400; every other type stays at 0.
    const float x = type == 2 ? 140.0f : type == 3 ? 280.0f : type == 4 ? 400.0f : 0.0f;
    group->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
    Restart(ts_explain);
    // Starts the timed hiding with each new explanation.
    if (DeactiveAfterTime* hide = dat_explain.Get()) hide->Active();
    currentExplainType = type;
}

// Opens the panel when it is closed and closes it when it is open, so one operation serves both.
void RouteDetailWrapper::ShowAdjustsFlight() {
    engine::GameObject* group = Child(gameObject(), "adjustFlightsGroup");
    auto route = Route();
    if (!group || !route) return;
    const bool show = !group->activeSelf();
    group->SetActive(show);
    // The panel's entries and its confirm button sit beside it, where the guide can name them.
    Show(gameObject(), "rd_confirmAdjustBtn", show);
    for (int32_t i = 0; i < RouteConfig::maxFlightCount; ++i) {
        engine::GameObject* entry = Child(gameObject(), "rd_flight" + std::to_string(i));
        if (!entry) continue;
        // Entries exist for the maximum number of flights, and those past the route's own stay
        // hidden: with two flights, entries 0 and 1 show.
        const bool has = static_cast<std::size_t>(i) < route->flights.size();
        entry->SetActive(show && has);
        // Entries are filled on opening only; closing just hides them.
        if (show && has)
            if (auto* item = entry->GetComponent<FlightControlItem>())
                item->Initialize(route->flights[static_cast<std::size_t>(i)]);
    }
    // The set of activated flights may have changed while the panel was open, so closing rebuilds
    // the list. Opening writes the totals instead.
    if (!show) RefreshAllFlightsStatus();
    else RefreshAdjustFlightStrings();
}

void RouteDetailWrapper::RefreshAdjustFlightStrings() {
    auto route = Route();
    if (!route || !Frame()) return;
    const auto& flags = Frame()->flightsStatusAdjust;
    // Counts the flights ticked in the panel, which are the frame's pending choice and not yet the
    // route's activated flights.
    const int32_t n = static_cast<int32_t>(std::count(flags.begin(), flags.end(), true));
    SetLabel(gameObject(), "lb_totalPassengerPerDay_flightAdjust",
             Common(ModelContext::Format(
                 Text("flightAdjustTodayPassengers"),
                 {std::to_string(route->todayPassengerCountLeft + route->GetPassengersAlreadySoldTicketToday())})));
    // Capacity and fuel scale with the ticks: at 100 seats and 50 fuel for a flight, three ticks
    // give 300, 3 and 150.
    SetLabel(gameObject(), "lb_totalCapacity_flightAdjust",
             Common(ModelContext::Format(Text("flightAdjustCapacity"),
                                         {std::to_string(route->FlightMaxSeat() * n), std::to_string(n),
                                          std::to_string(route->FuelCostPerFlight() * n)})));
}

// Shows the group of the selected shift and then fills it. The index comes from the frame, so it
// must be set there before this is called.
void RouteDetailWrapper::SwitchCrewTab() {
    if (!Frame()) return;
    const int idx = Frame()->selectedCrewIdx;
    // The tabs appear from company level 4. The group for the chosen shift is shown either way.
    Show(gameObject(), "crewTabs", CompanyLevel() > 3);
    for (std::size_t i = 0; i < sp_crewTabs.size(); ++i)
        if (engine::UISprite* tab = sp_crewTabs[i].Get())
            tab->color = Colour(static_cast<int>(i) == idx ? GameConfig::barBgColorDark : GameConfig::barBgColorLight);
    Show(gameObject(), "crewInfoGroup", idx == 0);
    Show(gameObject(), "crewInfoGroup2", idx != 0);
    RefreshSelectedCrew();
}

// Draws the selected shift's person or its empty slot. For a person with a photo the work pauses
// at the load, and the effect line, stars, mood and job-change line are written after it.
engine::Task<void> RouteDetailWrapper::RefreshSelectedCrew() {
    // Taken before the wait: once the view is destroyed the handle turns false, whereas the bare
    // this pointer would give no sign.
    engine::Handle<RouteDetailWrapper> self(this);
    auto route = Route();
    auto user = CurrentUserDataSys();
    if (!route || !Frame() || !user) co_return;
    // The duty marks follow the crew working now, not the tab being looked at.
    Show(gameObject(), "onDuty", route->currentCrewIdx == 0);
    Show(gameObject(), "onDuty2", route->currentCrewIdx == 1);
    // Item and shift are copied before the wait, so the rest of the method keeps to the slot it
    // began with.
    const int32_t type = Frame()->selectedChildObjType;
    const int shift = Frame()->selectedCrewIdx;
    const bool second = shift == 1;
    // Widgets of the second shift carry the same names with a 2 at the end.
    const std::string sfx = second ? "2" : "";
    if (type == 12003 || type == 12004) {
        auto slot =
            type == 12003 ? (second ? route->pilot2 : route->pilot) : (second ? route->hostress2 : route->hostress);
        Show(gameObject(), "validCrewDetail" + sfx, slot != nullptr);
        Show(gameObject(), "invalidCrewDetail" + sfx, slot == nullptr);
        if (slot) {
            const auto cfg = slot->Cfg();
            const auto& lines = second ? lb_crewInfo2 : lb_crewInfo;
            // The order has to match the labels in lb_crewInfo and lb_crewInfo2.
            const std::string texts[] = {Common(Text("crewName") + slot->Name()), Common(slot->AbilityStr()),
                                         Common(Text("crewSalary") + std::to_string(slot->Salary()) + Text("perDay")),
                                         Common(cfg ? cfg->Quality() : std::string())};
            // Stops at the shorter of the label list and the four texts, so a layout with fewer
            // labels works too.
            for (std::size_t i = 0; i < lines.size() && i < 4; ++i)
                if (engine::UILabel* l = lines[i].Get()) l->SetText(texts[i]);
            if (cfg && App::Instance() && App::ResourceMgr()) {
                const std::string photoKey = "Textures/test/" + cfg->SpriteName();
                auto photo =
                    co_await App::ResourceMgr()->LoadResAsync<engine::Texture2D>(photoKey, ResMgr::AssetType::texture);
                // The view may have been closed during the load; nothing of it may be touched
                // before this check.
                if (!self) co_return;
                // A photo that does not load leaves the one shown before.
                if (engine::UITexture* tex = (second ? sp_crewPhoto2 : sp_crewPhoto).Get(); tex && photo)
                    tex->mainTexture = photoKey;
            }
            // Two colours are opened and two closed: the first "[-]" ends the highlight after the
            // number, the second ends the common colour after the word. A pilot shows safety in
            // percent, a hostress charm as a plain number.
            SetLabel(gameObject(), "lb_selected_upgrade_effect",
                     type == 12003 ? GameConfig::commonTextColorCode + GameConfig::highLightColorCode + "+" +
                             std::to_string(slot->Safety()) + "%[-]" + Text("safety") + "[-]"
                                   : GameConfig::commonTextColorCode + GameConfig::highLightColorCode + "+" +
                             std::to_string(slot->Charm()) + "[-]" + Text("service") + "[-]");
            const auto& stars = second ? sp_staff_stars2 : sp_staff_stars;
            // A person of level 3 lights stars 0, 1 and 2.
            for (std::size_t i = 0; i < stars.size(); ++i)
                if (engine::UISprite* star = stars[i].Get())
                    star->gameObject()->SetActive(static_cast<int>(i) < slot->level);
            SetSprite(gameObject(), "sp_crewMood" + sfx, "mood_" + std::to_string(slot->GetMoodLevel()));
            RefreshJobChange(*slot);
        } else {
            const auto& placeholders = second ? invalidCrew2Tex : invalidCrew1Tex;
            // Placeholder 0 shows when the pilot slot is empty, the others when the hostress slot
            // is.
            for (std::size_t i = 0; i < placeholders.size(); ++i) ShowObj(placeholders[i], (i == 0) == (type == 12003));
            // An empty slot has no effect, so the last person's value is removed.
            SetLabel(gameObject(), "lb_selected_upgrade_effect", "");
            // Someone may already be due to take this slot; then their name is shown in place of
            // the hint that nobody is there.
            const int32_t incoming = type == 12003 ? user->IsRouteHasPilot2AssignIn(*route, shift)
                                                   : user->IsRouteHasHostress2AssignIn(*route, shift);
            auto in = incoming > 0 ? user->GetEmployeeByPeopleId(incoming) : nullptr;
            SetLabel(gameObject(), "lb_warning_noCrewInDetail" + sfx,
                     in ? ModelContext::Format(Text("changeJob2"), {in->Name()}) : Text("hintNoCrew"));
            // A shift move is offered only if nobody is on the way, as it would compete for the
            // same slot.
            if (!in) OfferCrewIdxChange(shift, type);
        }
    }
    Restart(second ? ts_crewPhoto2 : ts_crewPhoto);
    for (const auto& t : second ? ta_crewInfo2 : ta_crewInfo) Restart(t);
    for (const auto& t : second ? tp_crewInfo2 : tp_crewInfo) Restart(t);
    // The crew just drawn may have changed since the last warning, so it is worked out again.
    RefreshNoCrewWarning();
}

// An empty slot whose kind the other shift holds, while this shift has the other kind and the
// other shift lacks it: moving that person here gives one shift a whole crew.
void RouteDetailWrapper::OfferCrewIdxChange(int32_t shift, int32_t type) {
    // Runs each time an empty slot is drawn with nobody due. For the first shift's pilot slot it
    // asks only if pilot2 and hostress are set and hostress2 is empty.
    auto route = Route();
    if (!route) return;
    const bool second = shift == 1;
    const bool pilot = type == 12003;
    auto otherSameKind =
        pilot ? (second ? route->pilot : route->pilot2) : (second ? route->hostress : route->hostress2);
    auto hereOtherKind =
        pilot ? (second ? route->hostress2 : route->hostress) : (second ? route->pilot2 : route->pilot);
    auto thereOtherKind =
        pilot ? (second ? route->hostress : route->hostress2) : (second ? route->pilot : route->pilot2);
    if (!otherSameKind || !hereOtherKind || thereOtherKind) return;
    // Shifts count from 0 on screen but from 1 for MoveCrewToShift: the first shift is passed as
    // 1.
    crewIdxChange_newIdx = shift + 1;
    crewIdxChange_type = type;
    // The person is kept until the dialog is answered, so the move concerns whoever was offered
    // even if the slots change meanwhile.
    crewIdxChange_ve = otherSameKind;
    engine::Handle<RouteDetailWrapper> self(this);
    // The text takes the shift left, the kind of crew and the shift joined: filling the second
    // shift reads from 1 to 2. The handler holds a handle and not this, because the dialog may be
    // answered after the view is gone.
    UIUtil::ShowCommonDialog(
        ModelContext::Format(
            Text("confirmCrewIdxChange"),
            {second ? "1" : "2", Text(pilot ? "objName_220301" : "objName_220401"), second ? "2" : "1"}),
        [self] {
            if (RouteDetailWrapper* me = self.Get()) me->ConfirmCrewIdxChange();
        },
        nullptr);
}

void RouteDetailWrapper::ConfirmCrewIdxChange() {
    auto route = Route();
    // Without an offer on record there is nobody to move.
    if (!route || !crewIdxChange_ve) return;
    if (auto user = CurrentUserDataSys())
        user->MoveCrewToShift(*route, crewIdxChange_type, crewIdxChange_newIdx, crewIdxChange_ve);
    SaveLoadMgr::SaveUserData(0);
    RefreshSelectedCrew();
}

// Writes at most one line about a pending change, in this order: the person leaves for another
// route, a replacement is coming, or a change is pending without a new route.
void RouteDetailWrapper::RefreshJobChange(const PBViewEmployee& person) {
    auto route = Route();
    auto user = CurrentUserDataSys();
    if (!route || !user || !Frame()) return;
    const int shift = Frame()->selectedCrewIdx;
    const std::string line = shift == 1 ? "lb_changeJob2" : "lb_changeJob";
    // Hidden first, so a person without a pending change does not keep the line of the one shown
    // before.
    Show(gameObject(), line, false);
    // A positive id is the route the person will move to. This case returns early, so leaving wins
    // over a replacement coming in.
    const int32_t target = user->Company().GetCrewChangeJobNewRoute(person);
    if (target > 0) {
        Show(gameObject(), line, true);
        if (auto r = user->GetRoute(target))
            SetLabel(gameObject(), line, ModelContext::Format(Text("changeJob1"), {r->Name()}));
        return;
    }
    const int32_t incoming = user->Is2ChangeJob(*route, shift);
    if (incoming > 0) {
        auto in = user->GetEmployeeByPeopleId(incoming);
        // The lookup goes by route and shift, not by kind, so an incoming hostress must not be
        // announced on the pilot's card.
        if (in && in->type == person.type) {
            Show(gameObject(), line, true);
            SetLabel(gameObject(), line, ModelContext::Format(Text("changeJob2"), {in->Name()}));
        }
    } else if (user->Company().GetCrewChange(person)) {
        Show(gameObject(), line, true);
        SetLabel(gameObject(), line, ModelContext::Format(Text("jobChangeStatus_1"), {route->Name()}));
    }
}

void RouteDetailWrapper::RefreshSelectedFood() {
    auto route = Route();
    if (!route) return;
    // Stops at the shorter list, so extra widgets or extra ids are left alone.
    for (std::size_t i = 0; i < foodSlotItems.size() && i < route->foodIds.size(); ++i)
        if (FoodSlotItem* slot = foodSlotItems[i].Get()) slot->Init(route->foodIds[i]);
    // The effect line is shared with the other panels; here it carries the sum of the route's
    // foods, not of one slot.
    SetLabel(gameObject(), "lb_selected_upgrade_effect",
             GameConfig::commonTextColorCode + GameConfig::highLightColorCode + "+" +
                 std::to_string(route->SatisficationFromFoods()) + "[-]" + Text("service") + "[-]");
}

// Lists the people who could take the slot, idle ones ordered by CompareIdle, with an entry
// without a person at the end.
void RouteDetailWrapper::ShowCrew2Choose() {
    auto route = Route();
    auto user = CurrentUserDataSys();
    engine::GameObject* grid = Child(gameObject(), "crew2ChooseGrid");
    if (!route || !user || !grid || !Frame()) return;
    Show(gameObject(), "crew2ChooseGroup", true);
    ClearChildren(grid);
    // Employee type 0 is a pilot and 1 a hostress, the same numbers that recruiting uses.
    const int32_t kind = Frame()->selectedChildObjType == 12003 ? 0 : 1;
    std::vector<std::shared_ptr<PBViewEmployee>> candidates;
    // Leaves out people already on this route, in either shift, those of the other kind, and those
    // with a job change pending, who cannot be promised twice.
    for (const auto& e : user->Company().allEmployees)
        if (e && e->routeId != route->type && e->type == kind && !user->Is2ChangeJob(*e)) candidates.push_back(e);
    // A stable sort keeps people who compare equal in the company's order, so the list does not
    // shuffle between openings.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return PBViewEmployee::CompareIdle(*a, *b) < 0; });
    for (const auto& c : candidates) AddCrew2ChooseItem(c);
    AddCrew2ChooseItem(nullptr);
    // Goes by the candidates and not by the rows, because the entry without a person is added in
    // any case.
    Show(gameObject(), "lb_noCrew2ChooseWarning", candidates.empty());
}

void RouteDetailWrapper::AddCrew2ChooseItem(const std::shared_ptr<PBViewEmployee>& person) {
    engine::GameObject* grid = Child(gameObject(), "crew2ChooseGrid");
    engine::GameObject* go = grid ? AddEntry(crew2ChooseItemPrefab, grid) : nullptr;
    if (!go) return;
    // The new entry is already a child of the grid, so its row is the count less one: the third
    // entry gets row 2 and sits at -180.
    const int32_t row = grid->childCount() - 1;
    go->SetName("crew" + std::to_string(row));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f, -90.0f * static_cast<float>(row), 0.0f));
    auto* item = go->GetComponent<crew2ChooseItem>();
    if (!item) return;
    item->Initialize(person);
    // The entry without a person is never marked here, even if nothing has been picked.
    if (person && Frame() && person->characterId == Frame()->selectedCrew) item->OnSelected();
}

void RouteDetailWrapper::ShowFoodStorage2Choose() {
    auto user = CurrentUserDataSys();
    engine::GameObject* grid = Child(gameObject(), "foodStorage2ChooseGrid");
    if (!user || !grid || !Frame()) return;
    Show(gameObject(), "foodStorage2ChooseGroup", true);
    ClearChildren(grid);
    // Emptied with the grid, because AddFoodStorageItem takes the row from this list's size.
    foodStorageItems.clear();
    bool any = false;
    for (const auto& g : user->Company().foodStorage) {
        auto food = g && g->foodId > 0 ? GameDesignHolder::Current().GetFoodById(g->foodId) : nullptr;
        // Only foods of the slot's own category are offered; ids that are not positive or have no
        // design row are skipped as well.
        if (!food || food->category != Frame()->selectedFoodStorageFilterType) continue;
        AddFoodStorageItem(g->foodId, g->count);
        any = true;
    }
    // Food id 0 is the choice of no food: confirming it empties the slot. It is added last,
    // whether or not a food was found.
    AddFoodStorageItem(0, 0);
    Show(gameObject(), "lb_noFoodWarning", !any);
}

void RouteDetailWrapper::AddFoodStorageItem(int32_t foodId, int32_t count) {
    engine::GameObject* grid = Child(gameObject(), "foodStorage2ChooseGrid");
    engine::GameObject* go = grid ? AddEntry(foodStoragePrefab, grid) : nullptr;
    if (!go) return;
    const auto row = static_cast<float>(foodStorageItems.size());
    go->SetName("food" + std::to_string(foodStorageItems.size()));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f, -90.0f * row, 0.0f));
    auto* item = go->GetComponent<FoodStorageItem>();
    if (item) {
        item->Initialize(foodId, count, true);
        // ChangeRouteFood stores the slot's present food before the chooser opens, so that food
        // starts out marked. For an empty slot the value is 0, and the entry without food is
        // marked.
        if (Frame() && foodId == Frame()->selectedFoodStorage) item->OnSelected();
    }
    // Kept even when the component is missing, so the next row does not land on this one.
    foodStorageItems.emplace_back(item);
}

// Updates the counts on the existing rows. A food that was not listed when the chooser opened gets
// its row at the next opening.
void RouteDetailWrapper::RefreshFoodStorage() {
    for (const auto& h : foodStorageItems)
        if (FoodStorageItem* item = h.Get()) item->RefreshCount();
}

// Offers a recruit; with more than three routes the line that lets the player leave it shows.
void RouteDetailWrapper::ShowRecruit() {
    Show(gameObject(), "recruitGroup", true);
    Show(gameObject(), "recruitInProgressGroup", false);
    Show(gameObject(), "recruitResultGroup", false);
    auto user = CurrentUserDataSys();
    const bool many = user && user->Company().allRoutes.size() > 3;
    Show(gameObject(), "lb_cancelRecruiting", many);
    if (many) SetLabel(gameObject(), "lb_cancelRecruiting", Text("forgetIt1"));
}

void RouteDetailWrapper::ShowRecruitOption() {
    // A toggle: calling it again closes the options, which HireStaffMsg relies on after a hire.
    if (engine::GameObject* g = Child(gameObject(), "recruitOptionsGroup")) g->SetActive(!g->activeSelf());
    RefreshRecruitPrice();
}

// Starts the progress that Update runs. The hire button stays hidden until ShowRecruitResult has a
// person to hire.
void RouteDetailWrapper::ShowRecruitProgress() {
    Show(gameObject(), "recruitResultGroup", true);
    Show(gameObject(), "recruitInProgressGroup", true);
    Show(gameObject(), "rd_hireBtn", false);
    Show(gameObject(), "lb_cancelRecruiting", false);
    bRecruiting = true;
    // Reset for each attempt, as the time of the previous one is still in the field.
    recruitTime = 0.0f;
}

void RouteDetailWrapper::ShowRecruitResult() {
    Show(gameObject(), "recruitInProgressGroup", false);
    auto user = CurrentUserDataSys();
    if (!user || !Frame()) return;
    // The person is drawn with the staff type and method stored by DoTryRecruit, so these must not
    // change while the progress runs.
    auto person = user->GetRandomNewEmployee(Frame()->recruitStaffType, Frame()->recruitMethod, false, false);
    if (person) {
        // This id is what HireStaffMsg hires. When nobody is found the button stays hidden and the
        // id keeps its old value.
        Frame()->recruitResultPeopleId = person->id;
        SetLabel(gameObject(), "lb_recruitResult_name", person->Name());
        Show(gameObject(), "rd_hireBtn", true);
    }
    // The attempt may have changed the price of the next one.
    RefreshRecruitPrice();
}

void RouteDetailWrapper::CloseRecruit() {
    // Stops the timer too; otherwise Update would bring up a result after the card has been
    // closed.
    bRecruiting = false;
    Show(gameObject(), "recruitInProgressGroup", false);
    Show(gameObject(), "recruitResultGroup", false);
    Show(gameObject(), "rd_hireBtn", false);
    RefreshRecruitPrice();
}

void RouteDetailWrapper::RefreshRecruitPrice() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // Stored as well as drawn, so OnCashChange can recolour it without asking for the price again.
    recruitPrice = user->GetRecruitPrice();
    SetPrice("recruitPrice", recruitPrice);
}
