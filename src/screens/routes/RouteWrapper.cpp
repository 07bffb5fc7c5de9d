/*
 * Builds the route list and keeps its summary labels current. The frame reaches it through the
 * operations exposed in the constructor; "Init" rebuilds everything, while the others touch rows
 * already in routeItemList. Rows for existing routes go into that list, but the row under
 * negotiation does not, as it runs its own countdown. Update rewrites the price-raise countdown,
 * and RefreshStatics fills the income block from the user's totals.
 */
#include "screens/routes/RouteWrapper.h"

#include "assets/StringResMgr.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "gui/widgets/priceInfo.h"
#include "screens/routes/RouteItem.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"

using namespace viewparts;

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// These are the same names the constructor exposes; keep the two in step when adding or renaming
// an operation.
constexpr std::string_view kRouteWrapperOperations[] = {
    "Init",
    "Refresh",
    "OnRaisePriceCompleted",
    "RefreshOneRoute",
};
}  // namespace
const ViewNames RouteWrapper::kNames{kRouteWrapperOperations, {}};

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
        // A row whose Init turned its route down still sits in the list with no route, hence the
        // null check.
        for (auto* r : routeItemList)
            if (r->routeInfo && r->routeInfo->type == v.AsInt()) r->Refresh();
    });
}

void RouteWrapper::ReadProps(const engine::PropertyBag& p) {
    routeItemPrefab = p.GetString("routeItemPrefab", routeItemPrefab);
}

void RouteWrapper::Awake() { LocalizeLabels(gameObject()); }

void RouteWrapper::Update() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    // Written on each update, so the text also disappears by itself once the raise is over.
    SetLabel(gameObject(), "lb_priceRaised",
             user->IsRaisingPrice()
                 ? ModelContext::Format(Text("raisingPrice"), {std::to_string(user->GetRaisingPriceLeftTime())})
                 : "");
}

void RouteWrapper::Init() {
    InitRoutes();
    auto user = UserLookup::Current();
    if (!user) return;
    SetLabel(gameObject(), "lb_routeCount",
             ModelContext::Format(Text("hasRouteCount"), {std::to_string(user->Company().allRoutes.size())}));
    RefreshStatics();
}

void RouteWrapper::InitRoutes() {
    auto user = UserLookup::Current();
    engine::GameObject* grid = Child(gameObject(), "routeGrid");
    if (!user || !grid) return;
    ClearChildren(grid);
    // The list holds plain pointers to components of the entries just cleared, so it must be
    // emptied with them, before any operation walks it again.
    routeItemList.clear();
    int row = 0;
    auto add = [&](int number) -> RouteItem* {
        engine::GameObject* go = AddEntry(routeItemPrefab, grid);
        if (!go) return nullptr;
        go->SetName("route" + std::to_string(number));
        // Rows are stacked 170 units apart: 0, -170, -340. The row counter moves only when an
        // entry was made, so a failed one leaves no gap, whereas the number in the name still
        // advances.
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
}

void RouteWrapper::RefreshStatics() {
    auto user = UserLookup::Current();
    if (!user) return;
    const int32_t ticket = user->TotalRouteIncome(true);
    // A percentage of the ticket income with the fraction cut off: 1250 at a rate of 15 gives 187,
    // not 187.5. The total below is asked for separately, not summed from these two figures.
    const auto addon = static_cast<int32_t>(static_cast<float>(ticket) *
                                            static_cast<float>(user->Company().TicketAddByRate()) / 100.0f);
    const int32_t total = user->TotalRouteIncome(false);
    for (const auto& [name, value] :
         {std::pair<const char*, int32_t>{"ticketIncome", ticket}, {"addonIncome", addon}, {"totalIncome", total}}) {
        engine::GameObject* g = Child(gameObject(), name);
        if (auto* price = g ? g->GetComponent<priceInfo>() : nullptr) price->SetText(value, 0, false);
    }
    SetLabel(gameObject(), "lb_totalIncome", std::to_string(total) + Text("perDay"));
}
