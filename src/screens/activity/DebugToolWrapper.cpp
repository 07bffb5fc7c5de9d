/*
 * Draws the debug tool: a list of open cities, a status line and an input for the login days.
 * Start fills all three, and DebugToolFrame later asks by name for the city list or the status to
 * be redrawn after a change. The drawing methods read the user afresh on each call and keep no
 * copy, so they can be repeated at will. Only OnInputCompleteAutoCloudSave writes to the user.
 */
#include "screens/activity/DebugToolWrapper.h"

#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/GridEntries.h"
#include "gui/LabelItem.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

#include <cstdlib>

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Holds the same names as the operations exposed in the constructor; a change to one list has to
// be made in the other.
constexpr std::string_view kDebugToolWrapperOperations[] = {
    "RefreshCities",  "RefreshStatus", "ShowRouteGroup",
    "HideRouteGroup", "ShowFoodGroup", "HideFoodGroup",
    "ShowCrewGroup",  "HideCrewGroup", "OnInputCompleteAutoCloudSave",
    "OnInputMoney",
};
}  // namespace
const ViewNames DebugToolWrapper::kNames{kDebugToolWrapperOperations, {}};

DebugToolWrapper::DebugToolWrapper() {
    ExposeOperation("RefreshCities", [this](const engine::Variant&) { RefreshCities(); });
    ExposeOperation("RefreshStatus", [this](const engine::Variant&) { RefreshStatus(); });
    ExposeOperation("ShowRouteGroup", [this](const engine::Variant&) { ShowRouteGroup(); });
    ExposeOperation("HideRouteGroup", [this](const engine::Variant&) { HideRouteGroup(); });
    ExposeOperation("ShowFoodGroup", [this](const engine::Variant&) { ShowFoodGroup(); });
    ExposeOperation("HideFoodGroup", [this](const engine::Variant&) { HideFoodGroup(); });
    ExposeOperation("ShowCrewGroup", [this](const engine::Variant&) { ShowCrewGroup(); });
    ExposeOperation("HideCrewGroup", [this](const engine::Variant&) { HideCrewGroup(); });
    ExposeOperation("OnInputCompleteAutoCloudSave", [this](const engine::Variant&) { OnInputCompleteAutoCloudSave(); });
    // Asked for as a hostess is added; the tool has no money input to read, so it changes nothing.
    ExposeOperation("OnInputMoney", [](const engine::Variant&) {});
}

void DebugToolWrapper::ReadProps(const engine::PropertyBag& p) {
    routesGroup = p.GetObject("routesGroup");
    foodsGroup = p.GetObject("foodsGroup");
    crewGroup = p.GetObject("crewGroup");
    cityGrid = p.Get<engine::UIGrid>("cityGrid");
    // The present value is passed as the fallback, so a prefab name set beforehand survives when
    // the property is absent.
    cityItemPrefab = p.GetString("cityItemPrefab", cityItemPrefab);
    autoCloudSaveDays = p.Get<engine::UIInput>("autoCloudSaveDays");
    lb_status = p.Get<engine::UILabel>("lb_status");
}

void DebugToolWrapper::Start() {
    RefreshCities();
    RefreshStatus();
    auto user = UserLookup::Current();
    // The field starts with the stored number of login days, so the user edits the current value.
    if (engine::UIInput* in = autoCloudSaveDays.Get(); in && user)
        in->SetValue(std::to_string(user->viewUser->loginDayz));
}

// A group that is not bound or no longer exists is passed over.
void DebugToolWrapper::Show(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

// Rebuilds the whole list: the old entries are removed, then one entry is added for each route
// that leads to an open city. Without a grid or a user the old list stays.
void DebugToolWrapper::RefreshCities() {
    engine::UIGrid* grid = cityGrid.Get();
    auto user = UserLookup::Current();
    if (!grid || !user) return;
    grid->SetEnabled(false);
    engine::GameObject* g = grid->gameObject();
    while (g->childCount() > 0) {
        engine::GameObject* c = g->GetChild(0);
        // Taking the child off its parent is what makes childCount fall and lets the loop end. It
        // also keeps the old entries out of the Reposition that follows, whenever the destroyed
        // object really goes away.
        c->SetParent(nullptr);
        engine::Object::Destroy(c);
    }
    grid->Reposition();
    const GameDesignHolder& design = GameDesignHolder::Current();
    for (const auto& route : user->viewUser->myCompany->allRoutes) {
        // The lookup goes from route to config to end city, and a gap at any point leaves the
        // route out of the list.
        auto cfg = route ? route->Cfg() : nullptr;
        auto city = cfg ? design.GetCityById(cfg->endCity) : nullptr;
        if (!city || !city->bOpen) continue;
        engine::GameObject* go = GridEntries::Add(grid, cityItemPrefab);
        if (!go) continue;
        go->SetName("city_" + city->name);
        // Spot levels count from 0 but are shown from 1, so level 0 reads "LV1". The entry also
        // gets the route's type, the kind of number that DebugToolFrame::ClickCityItemMsg uses to
        // find a route.
        if (auto* item = go->GetComponent<LabelItem>())
            item->Init(city->Name() + " LV" + std::to_string(route->GetCitySpotLevel() + 1), route->type);
    }
    GridEntries::Done(grid);
}

void DebugToolWrapper::RefreshStatus() {
    auto user = UserLookup::Current();
    engine::UILabel* l = lb_status.Get();
    if (!user || !l) return;
    const PBViewUser& u = *user->viewUser;
    // The three parts show only yes or no: a VIP level of 1 or 3 reads the same, and so does one
    // purchase or ten.
    l->SetText(std::string("免广告：") + (u.bSkipAdv ? "有" : "无") + " / VIP：" + (u.VipLevel > 0 ? "有" : "无") +
               " / 购买记录：" + (u.purchaseItemBought.Count() > 0 ? "有" : "无"));
}

void DebugToolWrapper::OnInputCompleteAutoCloudSave() {
    engine::UIInput* in = autoCloudSaveDays.Get();
    auto user = CurrentUserDataSys();
    if (!in || !user) return;
    // Text that is not a whole number reads as 0.
    const int32_t days = static_cast<int32_t>(std::strtol(in->value().c_str(), nullptr, 10));
    // The number as it was understood is written back, so the field shows what is stored: "12abc"
    // is read up to the first letter and becomes 12.
    in->SetValue(std::to_string(days));
    user->SetLoginDays(days);
}
