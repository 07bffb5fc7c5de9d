/*
 * Fills the build list with an entry for each buildable facility type whose next level the
 * player's level allows, and redraws the prices when the frame calls "OnCashChange". Start runs
 * InitItems, which empties the grid and calls AddItem for each type that passes. The items vector
 * holds plain pointers to components living in the grid, so the two have to be emptied together.
 */
#include "screens/routes/AirPortWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "screens/routes/AirPortItem.h"
#include "gui/ViewParts.h"

using namespace viewparts;

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kAirPortWrapperOperations[] = {
    "OnCashChange",
};
}  // namespace
const ViewNames AirPortWrapper::kNames{kAirPortWrapperOperations, {}};

AirPortWrapper::AirPortWrapper() {
    ExposeOperation("OnCashChange", [this](const engine::Variant&) {
        // Before Start has run the list is empty, so an early cash change does nothing.
        for (auto* item : items) item->RefreshPrice();
    });
}

void AirPortWrapper::Awake() { LocalizeLabels(gameObject()); }

// The entries are built on the view's first frame.
void AirPortWrapper::Start() { InitItems(); }

void AirPortWrapper::InitItems() {
    auto user = UserLookup::Current();
    engine::GameObject* grid = Child(gameObject(), "itemGrid");
    if (!user || !grid) return;
    SetLabel(gameObject(), "lb_decoration", std::to_string(user->Company().GetDecorationFromContainerObject()));
    // Clearing the grid without the vector would leave pointers to removed entries for the next
    // cash change to follow.
    ClearChildren(grid);
    items.clear();
    const auto& design = GameDesignHolder::Current();
    for (const auto& cfg : design.GetAllBuildableObjectConfig()) {
        if (!cfg) continue;
        const auto levels = design.GetObjectAllLevelConfig(cfg->id);
        if (levels.empty()) continue;
        const int32_t u = user->GetContainerObjectUnlockedLevel(cfg->id);
        auto next = design.GetObjectLevelConfig(cfg->id, u + 1);
        // With level 2 unlocked the row for level 3 decides: no such row means no entry, and a
        // required level of 4 is listed from player level 4 on.
        if (!next || next->requiredMainLv > static_cast<float>(user->GetPlayerLevel4FunctionalityOpen())) continue;
        AddItem(cfg->id, u + 1, u >= static_cast<int32_t>(levels.size()));
    }
    Show(gameObject(), "noItemWarning", grid->childCount() == 0);
}

void AirPortWrapper::AddItem(int32_t type, int32_t level, bool bAllDone) {
    engine::GameObject* grid = Child(gameObject(), "itemGrid");
    engine::GameObject* go = AddEntry("Prefab/routes/airPortItem", grid);
    if (!go) return;
    // The position is taken before the entry joins items, so the first sits at 0, the second at
    // -130 and the third at -260.
    go->transform()->SetLocalPosition(engine::Vector3(0.0f, -130.0f * static_cast<float>(items.size()), 0.0f));
    if (auto* item = go->GetComponent<AirPortItem>()) {
        item->Initialize(type, level, bAllDone);
        items.push_back(item);
    }
}
