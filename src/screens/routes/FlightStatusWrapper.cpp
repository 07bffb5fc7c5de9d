/*
 * Builds the flight board from the company's routes and keeps its rows current. Init gathers the
 * activated flights, sorts them by time and adds a row for each; the RefreshFlight operation then
 * only asks the rows already built to rewrite their labels, so a new flight or a changed order
 * needs Init again.
 */
#include "screens/routes/FlightStatusWrapper.h"

#include "assets/StringResMgr.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/routes/FlightStatusItem.h"
#include "gui/ViewParts.h"

#include <algorithm>

using namespace viewparts;

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kFlightStatusWrapperOperations[] = {
    "Init",
    "RefreshFlight",
};
}  // namespace
const ViewNames FlightStatusWrapper::kNames{kFlightStatusWrapperOperations, {}};

FlightStatusWrapper::FlightStatusWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("RefreshFlight", [this](const engine::Variant&) {
        for (auto* item : allFlgihtItems) item->Refresh();
    });
}

void FlightStatusWrapper::Awake() { LocalizeLabels(gameObject()); }

void FlightStatusWrapper::Init() {
    engine::GameObject* grid = Child(gameObject(), "flightGrid");
    auto user = UserLookup::Current();
    if (!grid || !user || !user->viewUser || !user->viewUser->myCompany) return;
    ClearChildren(grid);
    // The raw pointers belong to the rows just cleared, so they must go too before RefreshFlight
    // walks the list again.
    allFlgihtItems.clear();
    std::vector<std::shared_ptr<PBFlight>> flights;
    for (const auto& r : user->Company().allRoutes)
        if (r)
            for (const auto& f : r->flights)
                if (f && f->bActivated) flights.push_back(f);
    // Flights that compare equal keep the order of their routes and lists, so they do not swap
    // places between builds.
    std::stable_sort(flights.begin(), flights.end(),
                     [](const auto& a, const auto& b) { return PBFlight::CompareTime(*a, *b) < 0; });
    int idx = 0;
    for (const auto& f : flights) {
        engine::GameObject* go = AddEntry("Prefab/routes/flightStatusItem", grid);
        if (!go) continue;
        go->SetName("flight" + std::to_string(idx));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f, -60.0f * static_cast<float>(idx), 0.0f));
        if (auto* item = go->GetComponent<FlightStatusItem>()) {
            item->Init(f, idx);
            allFlgihtItems.push_back(item);
        }
        // Counts only rows that were created, so a failed entry leaves no gap; the third row,
        // index 2, sits at y -120.
        ++idx;
    }
}
