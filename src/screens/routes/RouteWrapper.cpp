#include "screens/routes/RouteWrapper.h"

#include "assets/StringResMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "screens/routes/RouteItem.h"
#include "screens/routes/ViewParts.h"

using namespace viewparts;

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

RouteWrapper::RouteWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("Refresh", [this](const engine::Variant&) {
        for (auto* r : routeItemList) r->RefreshPriceRaised();
    });
    ExposeOperation("OnRaisePriceCompleted", [this](const engine::Variant&) {
        SetLabel(gameObject(), "lb_priceRaised", "");
        for (auto* r : routeItemList) r->RefreshPriceRaised();
    });
    ExposeOperation("RefreshOneRoute", [this](const engine::Variant& v) {
        for (auto* r : routeItemList)
            if (r->routeInfo && r->routeInfo->type == v.AsInt()) r->Refresh();
    });
}

void RouteWrapper::Awake() { LocalizeLabels(gameObject()); }

void RouteWrapper::Update() {
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    SetLabel(gameObject(), "lb_priceRaised",
             user->IsRaisingPrice()
                 ? ModelContext::Format(Text("raisingPrice"), {std::to_string(user->GetRaisingPriceLeftTime())})
                 : "");
}

void RouteWrapper::Init() {
    auto user = CurrentUserDataSys();
    engine::GameObject* grid = Child(gameObject(), "routeGrid");
    if (!user || !grid) return;
    ClearChildren(grid);
    routeItemList.clear();
    int row = 0;
    auto add = [&](int number) -> RouteItem* {
        engine::GameObject* go = AddEntry("Prefab/routes/routeItem", grid);
        if (!go) return nullptr;
        go->SetName("route" + std::to_string(number));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, -170.0f * static_cast<float>(row++), 0.0f));
        return go->GetComponent<RouteItem>();
    };
    int number = 1;
    for (const auto& route : user->Company().allRoutes) {
        RouteItem* item = add(number++);
        if (!item) continue;
        item->Init(route);
        routeItemList.push_back(item);
    }
    if (user->Company().newRouteId > 0)
        if (RouteItem* item = add(99)) item->Init4NewRoute(user->Company().newRouteId);
    SetLabel(gameObject(), "lb_routeCount",
             ModelContext::Format(Text("hasRouteCount"), {std::to_string(user->Company().allRoutes.size())}));
    RefreshStatics();
}

void RouteWrapper::RefreshStatics() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    int64_t ticket = 0;
    for (const auto& r : user->Company().allRoutes)
        if (r) ticket += r->EstimatedIncome4Offline();
    const auto addon = static_cast<int64_t>(static_cast<float>(ticket) *
                                            static_cast<float>(user->Company().TicketAddByRate()) / 100.0f);
    SetLabel(gameObject(), "ticketIncome", std::to_string(ticket));
    SetLabel(gameObject(), "addonIncome", std::to_string(addon));
    SetLabel(gameObject(), "totalIncome", std::to_string(ticket + addon));
    SetLabel(gameObject(), "lb_totalIncome", std::to_string(ticket + addon) + Text("perDay"));
}
