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
#include "screens/routes/FoodSlotItem.h"
#include "screens/operations/FoodStorageItem.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/routes/ViewParts.h"
#include "screens/routes/crew2ChooseItem.h"

#include "engine/core/Time.h"

#include <algorithm>

using namespace viewparts;

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
std::string Common(const std::string& s) { return GameConfig::commonTextColorCode + s + "[-]"; }
RouteDetailFrame* Frame() { return RouteDetailFrame::Instance; }
std::shared_ptr<PBRoute> Route() { return Frame() ? Frame()->myRoute : nullptr; }
int64_t Cash() {
    auto user = CurrentUserDataSys();
    return user && user->viewUser && user->viewUser->myCompany ? user->Company().Cash() : 0;
}
int32_t CompanyLevel() {
    auto user = CurrentUserDataSys();
    return user && user->viewUser && user->viewUser->myCompany ? user->Company().currentLevel : 0;
}
}  // namespace

RouteDetailWrapper::RouteDetailWrapper() {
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

void RouteDetailWrapper::Awake() { LocalizeLabels(gameObject()); }

void RouteDetailWrapper::Update() {
    if (!bRecruiting) return;
    recruitTime += engine::Time::deltaTime;
    const float r = recruitTime / recruitDuration;
    if (r >= 1.0f) {
        bRecruiting = false;
        ShowRecruitResult();
    } else {
        SetLabel(gameObject(), "pb_recruiting", std::to_string(static_cast<int>(r * 100.0f)) + "%");
    }
}

ChildObjItem* RouteDetailWrapper::ConfigItem(int32_t type) const {
    engine::GameObject* g = Child(gameObject(), "rd_item" + std::to_string(type));
    return g ? g->GetComponent<ChildObjItem>() : nullptr;
}

void RouteDetailWrapper::SetPrice(const std::string& label, int32_t price) {
    const bool shortOf = Cash() < price;
    SetLabel(gameObject(), label,
             (shortOf ? std::string("[FF0000]") : GameConfig::commonTextColorCode) + std::to_string(price) + "[-]");
}

void RouteDetailWrapper::Init() {
    auto route = Route();
    auto cfg = route ? GameDesignHolder::Current().GetRouteConfig(route->type) : nullptr;
    if (!cfg) return;
    routeCfg = cfg;
    SetLabel(gameObject(), "lb_name", cfg->Name());
    SetLabel(gameObject(), "lb_boardingGate", "");
    if (auto city = GameDesignHolder::Current().GetCityById(cfg->endCity))
        SetLabel(gameObject(), "lb_desc", city->Desc());
    RefreshLevelInfo();
    RefreshFlightInfo();
    RefreshAllFlightsStatus();
    for (int32_t i = 0; i < 6; ++i) {
        const int32_t type = 12001 + i;
        ChildObjItem* item = ConfigItem(type);
        if (!item) continue;
        const bool levelled = type == 12001 || type == 12002 || type == 12006;
        const int32_t level = type == 12001 ? route->airplaneLevel
            : type == 12002                 ? route->seatLeve
            : type == 12006                 ? route->entertainmentLevel
                                            : 1;
        item->Initialize(type, level, levelled);
        item->OnDeselected();
    }
    const bool noPilot = !route->pilot && !route->pilot2;
    const bool noHostess = !route->hostress && !route->hostress2;
    if (noPilot || noHostess) {
        RefreshRecruitPrice();
        Frame()->selectedChildObjType = noPilot ? 12003 : 12004;
    }
    SelectChild(Frame()->selectedChildObjType);
    if (ChildObjItem* sel = ConfigItem(Frame()->selectedChildObjType)) sel->OnSelected();

    auto user = CurrentUserDataSys();
    const auto& design = GameDesignHolder::Current();
    for (const auto& [type, label] :
         {std::pair<int32_t, const char*>{10001, "lb_checkInDesk"}, {10003, "lb_boardingGate"}}) {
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
}

void RouteDetailWrapper::RefreshFlightInfo() {
    auto route = Route();
    if (!route || !routeCfg) return;
    SetLabel(gameObject(), "lb_flightCount",
             Text("flightCount") + std::to_string(route->ActivatedFlightCount()) + " / " +
                 std::to_string(RouteConfig::maxFlightCount));
    const int32_t owned = static_cast<int32_t>(route->flights.size());
    const bool canBuy = owned < RouteConfig::maxFlightCount;
    Show(gameObject(), "rd_addFlightBtn", canBuy);
    newFlightPrice = canBuy ? routeCfg->GetNewFlightCost(owned) : -1;
    if (canBuy) SetPrice("newFlightPrice", newFlightPrice);
    RefreshCustomerFlow();
    RefreshTicketPrice();
}

void RouteDetailWrapper::RefreshCustomerFlow() {
    auto route = Route();
    if (!route) return;
    SetLabel(gameObject(), "lb_passengerPerDay",
             Common(ModelContext::Format(
                 Text("routeDetailTodayPassengers"),
                 {std::to_string(route->todayPassengerCountLeft + route->GetPassengersAlreadySoldTicketToday()),
                  std::to_string(route->GetPassengersAlreadyOnBoardToday())})));
    SetLabel(gameObject(), "lb_flightCapacity",
             Common(ModelContext::Format(
                 Text("routeDetailCapacity"),
                 {std::to_string(route->FlightCapacity()), std::to_string(route->ActivatedFlightCount())})));
    Show(gameObject(), "lb_notEnoughFlight", route->FlightCapacity() < route->GetPassengerCountPerDay());
}

void RouteDetailWrapper::RefreshTicketPrice() {
    auto route = Route();
    if (!route) return;
    SetLabel(gameObject(), "lb_ticketPrice", Common(std::to_string(route->TicketPrice())));
    SetLabel(gameObject(), "lb_incomePerHour",
             GameConfig::commonTextColorCode + std::to_string(route->GetPassengerCountPerDay()) + Text("perDay"));
    SetLabel(gameObject(), "lb_satisfication",
             GameConfig::commonTextColorCode + std::to_string(route->Satisfication()));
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
    ClearChildren(grid);
    int32_t row = 0;
    for (const auto& f : route->flights) {
        if (!f || !f->bActivated) continue;
        engine::GameObject* go = AddEntry("Prefab/routes/flightInfoItem", grid);
        if (!go) continue;
        go->SetName("flight" + std::to_string(row));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, -40.0f * static_cast<float>(row++), 0.0f));
        if (auto* item = go->GetComponent<FlightInfoItem>()) item->Init(f);
    }
}

void RouteDetailWrapper::RefreshFlight() {
    if (engine::GameObject* grid = Child(gameObject(), "flightGrid"))
        for (int32_t i = 0; i < grid->childCount(); ++i)
            if (auto* item = grid->GetChild(i)->GetComponent<FlightInfoItem>()) item->Refresh();
    RefreshLevelInfo();
    RefreshCustomerFlow();
    RefreshTicketPrice();
    RefreshWeatherInfo();
}

void RouteDetailWrapper::OnCashChange() {
    if (newFlightPrice >= 0) SetPrice("newFlightPrice", newFlightPrice);
    if (childUpgradePrice >= 0) SetPrice("childUpgradePrice", childUpgradePrice);
    if (recruitPrice >= 0) SetPrice("recruitPrice", recruitPrice);
}

void RouteDetailWrapper::SelectChild(int32_t type) {
    Show(gameObject(), "effectExplainGo", type == 12003);
    ChildObjItem* item = ConfigItem(type);
    if (!item || !Frame()) return;
    Frame()->selectedChildObjType = type;
    const auto& design = GameDesignHolder::Current();
    const int32_t level = item->objLevel;
    auto cur = design.GetObjectLevelConfig(type, level);
    auto next = design.GetObjectLevelConfig(type, level + 1);
    auto panel = [this](int shown) {
        for (int i = 0; i < 4; ++i) Show(gameObject(), "detailGroup" + std::to_string(i), i == shown);
        // The recruit button stands beside the crew panel, where the guide names it.
        Show(gameObject(), "rd_recruitBtn", shown == 1);
        Show(gameObject(), "recruitPrice", shown == 1);
    };
    auto effects = [this](const ObjectLevelConfig* a, const ObjectLevelConfig* b) {
        SetLabel(gameObject(), "lb_selected_upgrade_effect", ObjectEffectType::GetEffectValue(a, b, 0.0f, 1));
    };
    childUpgradePrice = -1;
    Show(gameObject(), "childUpgradePrice", false);
    if (cur && next) {
        panel(0);
        childUpgradePrice = next->costMoney;
        Show(gameObject(), "childUpgradePrice", true);
        SetPrice("childUpgradePrice", childUpgradePrice);
        effects(cur.get(), next.get());
        SetLabel(gameObject(), "lb_selected_childName",
                 Text("routeConfig") + ": " + design.GetObjectConfig(cur->objectId)->PureName());
        SetLabel(gameObject(), "lb_selected_currentLevelName", Text("LV") + std::to_string(level) + ": " + cur->Name());
        SetLabel(gameObject(), "lb_selected_nextLevelName",
                 Text("LV") + std::to_string(level + 1) + ": " + next->Name());
        SetLabel(gameObject(), "lb_max_level_detail", "");
        RefreshUpgradeChildBtn();
    } else if (cur) {
        SetLabel(gameObject(), "lb_selected_childName", Text("routeConfig") + ": " + cur->Name());
        if (cur->effectType == 11 || cur->effectType == 12) {
            panel(1);
            SwitchCrewTab();
        } else if (cur->effectType == 13) {
            panel(2);
            RefreshSelectedFood();
        } else if (cur->effectType <= 10) {
            panel(0);
            effects(cur.get(), nullptr);
            SetLabel(gameObject(), "lb_selected_currentLevelName", "");
            SetLabel(gameObject(), "lb_selected_nextLevelName", "");
            SetLabel(gameObject(), "lb_max_level_detail", Text("LV") + std::to_string(level) + ": " + cur->Name());
        }
    } else if (type == 12006 && next) {
        panel(0);
        childUpgradePrice = next->costMoney;
        Show(gameObject(), "childUpgradePrice", true);
        SetPrice("childUpgradePrice", childUpgradePrice);
        effects(next.get(), nullptr);
        if (auto oc = design.GetObjectConfig(12006))
            SetLabel(gameObject(), "lb_selected_childName", Text("routeConfig") + ": " + oc->PureName());
        SetLabel(gameObject(), "lb_selected_currentLevelName", Text("none"));
        SetLabel(gameObject(), "lb_selected_nextLevelName", Text("LV") + "1: " + next->Name());
        SetLabel(gameObject(), "lb_max_level_detail", "");
        RefreshUpgradeChildBtn();
    }
}

void RouteDetailWrapper::RefreshUpgradeChildBtn() {
    Show(gameObject(), "childUpradeFreeBtn", false);
    auto user = CurrentUserDataSys();
    auto route = Route();
    if (!user || !route || !Frame()) return;
    const bool can = user->CanUpradeRouteChildItem(*route, Frame()->selectedChildObjType);
    SetSprite(gameObject(), "chiildUpgradeBtn", can ? "button_blue" : "button_disable");
    if (!can || Cash() >= childUpgradePrice) return;
    const auto& u = *user->viewUser;
    if (u.freeUpgradeUsedToday == 0 && CompanyLevel() >= 3 && !u.bSkipAdv)
        Show(gameObject(), "childUpradeFreeBtn", true);
}

void RouteDetailWrapper::OnChildUpgraded(int32_t type) {
    if (ChildObjItem* item = ConfigItem(type)) item->OnUpgraded();
    SelectChild(type);
    RefreshTicketPrice();
    RefreshCustomerFlow();
    ShowItemDetail(false);
}

void RouteDetailWrapper::ShowItemDetail(bool bNextLevel) {
    auto route = Route();
    if (!route || !Frame()) return;
    const int32_t type = Frame()->selectedChildObjType;
    const int32_t level = route->GetConfigLevel(type) + (bNextLevel ? 1 : 0);
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(type, level);
    if (!row) return;
    Show(gameObject(), "itemDetailGroup", true);
    SetSprite(gameObject(), "sp_itemDetail", row->SpriteName());
    SetLabel(gameObject(), "lb_itemDetailName", row->Name());
    SetLabel(gameObject(), "lb_itemDetailDesc", row->Desc());
    if (auto oc = GameDesignHolder::Current().GetObjectConfig(row->objectId))
        SetLabel(gameObject(), "lb_itemDetailCaption", oc->PureName());
    std::string effect = "+" + ObjectEffectType::GetEffectValue(row.get(), nullptr, 0.0f, 1);
    if (row->effectType2 > 0) {
        effect += "   +" + ObjectEffectType::GetEffectValue(row.get(), nullptr, 0.0f, 2);
        if (row->effectType3 > 0) effect += "   +" + ObjectEffectType::GetEffectValue(row.get(), nullptr, 0.0f, 3);
    }
    SetLabel(gameObject(), "lb_itemDetailEffect", effect);
}

void RouteDetailWrapper::ShowExplain(int32_t type) {
    engine::GameObject* group = Child(gameObject(), "explainGroup");
    if (!group || (group->activeSelf() && currentExplainType == type)) return;
    group->SetActive(true);
    SetLabel(gameObject(), "lb_explain", Text("ui_explain_" + std::to_string(type)));
    const float x = type == 2 ? 140.0f : type == 3 ? 280.0f : type == 4 ? 400.0f : 0.0f;
    group->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
    currentExplainType = type;
}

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
        const bool has = static_cast<std::size_t>(i) < route->flights.size();
        entry->SetActive(show && has);
        if (show && has)
            if (auto* item = entry->GetComponent<FlightControlItem>())
                item->Initialize(route->flights[static_cast<std::size_t>(i)]);
    }
    if (!show) RefreshAllFlightsStatus();
    else RefreshAdjustFlightStrings();
}

void RouteDetailWrapper::RefreshAdjustFlightStrings() {
    auto route = Route();
    if (!route || !Frame()) return;
    const auto& flags = Frame()->flightsStatusAdjust;
    const int32_t n = static_cast<int32_t>(std::count(flags.begin(), flags.end(), true));
    SetLabel(gameObject(), "lb_totalPassengerPerDay_flightAdjust",
             Common(ModelContext::Format(
                 Text("flightAdjustTodayPassengers"),
                 {std::to_string(route->todayPassengerCountLeft + route->GetPassengersAlreadySoldTicketToday())})));
    SetLabel(gameObject(), "lb_totalCapacity_flightAdjust",
             Common(ModelContext::Format(Text("flightAdjustCapacity"),
                                         {std::to_string(route->FlightMaxSeat() * n), std::to_string(n),
                                          std::to_string(route->FuelCostPerFlight() * n)})));
}

void RouteDetailWrapper::SwitchCrewTab() {
    if (!Frame()) return;
    const int idx = Frame()->selectedCrewIdx;
    Show(gameObject(), "crewTabs", CompanyLevel() > 3);
    Show(gameObject(), "crewInfoGroup", idx == 0);
    Show(gameObject(), "crewInfoGroup2", idx != 0);
    RefreshSelectedCrew();
}

void RouteDetailWrapper::RefreshSelectedCrew() {
    auto route = Route();
    if (!route || !Frame()) return;
    Show(gameObject(), "onDuty", route->currentCrewIdx == 0);
    Show(gameObject(), "onDuty2", route->currentCrewIdx == 1);
    const int32_t type = Frame()->selectedChildObjType;
    const int shift = Frame()->selectedCrewIdx;
    if (type == 12003 || type == 12004) {
        const std::string sfx = shift == 1 ? "2" : "";
        auto slot = type == 12003 ? (shift == 1 ? route->pilot2 : route->pilot)
                                  : (shift == 1 ? route->hostress2 : route->hostress);
        Show(gameObject(), "validCrewDetail" + sfx, slot != nullptr);
        Show(gameObject(), "invalidCrewDetail" + sfx, slot == nullptr);
        if (slot) {
            auto cfg = slot->Cfg();
            SetLabel(gameObject(), "lb_crewInfo" + sfx, Common(Text("crewName") + slot->Name()));
            SetLabel(gameObject(), "lb_selected_upgrade_effect",
                     type == 12003 ? GameConfig::commonTextColorCode + GameConfig::highLightColorCode + "+" +
                             std::to_string(slot->Safety()) + "%[-]" + Text("safety") + "[-]"
                                   : GameConfig::commonTextColorCode + GameConfig::highLightColorCode + "+" +
                             std::to_string(slot->Charm()) + "[-]" + Text("service") + "[-]");
        } else {
            SetLabel(gameObject(), "lb_selected_upgrade_effect", "");
            auto user = CurrentUserDataSys();
            const int32_t incoming = !user ? 0
                : type == 12003            ? user->IsRouteHasPilot2AssignIn(*route, shift)
                                           : user->IsRouteHasHostress2AssignIn(*route, shift);
            auto in = incoming > 0 && user ? user->GetEmployeeByPeopleId(incoming) : nullptr;
            SetLabel(gameObject(), "lb_warning_noCrewInDetail" + sfx,
                     in ? ModelContext::Format(Text("changeJob2"), {in->Name()}) : Text("hintNoCrew"));
        }
    }
    RefreshNoCrewWarning();
}

void RouteDetailWrapper::RefreshSelectedFood() {
    auto route = Route();
    if (!route) return;
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* g = Child(gameObject(), "foodSlot" + std::to_string(i + 1));
        auto* slot = g ? g->GetComponent<FoodSlotItem>() : nullptr;
        if (slot && static_cast<std::size_t>(i) < route->foodIds.size())
            slot->Init(route->foodIds[static_cast<std::size_t>(i)]);
        else if (slot) slot->Init(0);
    }
    SetLabel(gameObject(), "lb_selected_upgrade_effect",
             GameConfig::commonTextColorCode + GameConfig::highLightColorCode + "+" +
                 std::to_string(route->SatisficationFromFoods()) + "[-]" + Text("service") + "[-]");
}

void RouteDetailWrapper::ShowCrew2Choose() {
    auto route = Route();
    auto user = CurrentUserDataSys();
    engine::GameObject* grid = Child(gameObject(), "crew2ChooseGrid");
    if (!route || !user || !grid || !Frame()) return;
    Show(gameObject(), "crew2ChooseGroup", true);
    ClearChildren(grid);
    const int32_t kind = Frame()->selectedChildObjType == 12003 ? 0 : 1;
    std::vector<std::shared_ptr<PBViewEmployee>> candidates;
    for (const auto& e : user->Company().allEmployees)
        if (e && e->routeId != route->type && e->type == kind && !user->Is2ChangeJob(*e)) candidates.push_back(e);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return PBViewEmployee::CompareIdle(*a, *b) < 0; });
    candidates.push_back(nullptr);
    int row = 0;
    for (const auto& c : candidates) {
        engine::GameObject* go = AddEntry("Prefab/routes/crew2ChooseItem", grid);
        if (!go) continue;
        go->SetName("crew" + std::to_string(row));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, -90.0f * static_cast<float>(row++), 0.0f));
        auto* item = go->GetComponent<crew2ChooseItem>();
        if (!item) continue;
        item->Initialize(c);
        if (c && c->characterId == Frame()->selectedCrew) item->OnSelected();
    }
    Show(gameObject(), "lb_noCrew2ChooseWarning", candidates.size() == 1);
}

void RouteDetailWrapper::ShowFoodStorage2Choose() {
    auto user = CurrentUserDataSys();
    engine::GameObject* grid = Child(gameObject(), "foodStorage2ChooseGrid");
    if (!user || !grid || !Frame()) return;
    Show(gameObject(), "foodStorage2ChooseGroup", true);
    ClearChildren(grid);
    int row = 0;
    auto add = [&](int32_t food, int32_t count) {
        engine::GameObject* go = AddEntry("Prefab/routes/foodStorageItem", grid);
        if (!go) return;
        go->SetName("food" + std::to_string(row));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, -90.0f * static_cast<float>(row++), 0.0f));
        if (auto* item = go->GetComponent<FoodStorageItem>()) item->Initialize(food, count, true);
    };
    bool any = false;
    for (const auto& g : user->Company().foodStorage) {
        auto food = g && g->foodId > 0 ? GameDesignHolder::Current().GetFoodById(g->foodId) : nullptr;
        if (!food || food->category != Frame()->selectedFoodStorageFilterType) continue;
        add(g->foodId, g->count);
        any = true;
    }
    add(0, 0);
    Show(gameObject(), "lb_noFoodWarning", !any);
}

void RouteDetailWrapper::RefreshFoodStorage() {
    if (engine::GameObject* grid = Child(gameObject(), "foodStorage2ChooseGrid"))
        for (int32_t i = 0; i < grid->childCount(); ++i)
            if (auto* item = grid->GetChild(i)->GetComponent<FoodStorageItem>()) item->RefreshCount();
}

void RouteDetailWrapper::ShowRecruitOption() {
    if (engine::GameObject* g = Child(gameObject(), "recruitOptionsGroup")) g->SetActive(!g->activeSelf());
    RefreshRecruitPrice();
}

void RouteDetailWrapper::ShowRecruitProgress() {
    Show(gameObject(), "recruitResultGroup", true);
    Show(gameObject(), "recruitInProgressGroup", true);
    Show(gameObject(), "rd_hireBtn", false);
    bRecruiting = true;
    recruitTime = 0.0f;
}

void RouteDetailWrapper::ShowRecruitResult() {
    Show(gameObject(), "recruitInProgressGroup", false);
    auto user = CurrentUserDataSys();
    if (!user || !Frame()) return;
    auto person = user->GetRandomNewEmployee(Frame()->recruitStaffType, Frame()->recruitMethod, false, false);
    if (person) {
        Frame()->recruitResultPeopleId = person->id;
        SetLabel(gameObject(), "lb_recruitResult_name", person->Name());
        Show(gameObject(), "rd_hireBtn", true);
    }
    RefreshRecruitPrice();
}

void RouteDetailWrapper::CloseRecruit() {
    bRecruiting = false;
    Show(gameObject(), "recruitInProgressGroup", false);
    Show(gameObject(), "recruitResultGroup", false);
    Show(gameObject(), "rd_hireBtn", false);
    RefreshRecruitPrice();
}

void RouteDetailWrapper::RefreshRecruitPrice() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    recruitPrice = user->GetRecruitPrice();
    SetPrice("recruitPrice", recruitPrice);
}
