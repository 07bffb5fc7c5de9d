// The food screen's view: the storage tab, its grid upgrade panel, the stored
// food's detail and the route assignment panel.
#include "screens/operations/FoodWrapper.h"

#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/LabelItem.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "gui/widgets/priceInfo.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/FoodStorageItem.h"
#include "gui/FoodViewUtil.h"
#include "screens/operations/RouteItem4FoodStorage.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

using namespace FoodView;

// The "page2" paths are those of the third tab, counted from 0, which InitPage3 fills.
void FoodWrapper::ReadStorage() {
    engine::GameObject* r = gameObject();
    storageGrid = Child(r, "page2/scroll/grid");
    // Both lists are emptied together and then grow by one entry per child, so the same index
    // always means the same filter button in each.
    lb_filtersPage3.clear();
    sp_filtersPage3.clear();
    if (engine::GameObject* f = Child(r, "page2/filters"))
        for (int32_t i = 0; i < f->childCount(); ++i) {
            sp_filtersPage3.emplace_back(f->GetChild(i)->GetComponent<engine::UISprite>());
            lb_filtersPage3.emplace_back(At<engine::UILabel>(f->GetChild(i), "lb_filter"));
        }
    lb_storageInfo = At<engine::UILabel>(r, "page2/lb_storageInfo");
    upgradeStorageGroup = Child(r, "page2/upgradePanel");
    lb_upgradeFoodStorageGridCount = At<engine::UILabel>(r, "page2/upgradePanel/lb_upgradeFoodStorageGridCount");
    lb_upgradeFoodStorageCapacityCurrent =
        At<engine::UILabel>(r, "page2/upgradePanel/lb_upgradeFoodStorageCapacityCurrent");
    lb_upgradeFoodStorageCapacityNext = At<engine::UILabel>(r, "page2/upgradePanel/lb_upgradeFoodStorageCapacityNext");
    price_upgradeFoodStorage = At<priceInfo>(r, "page2/upgradePanel/btn_upgrade/price_upgradeFoodStorage");
    sp_upgradeFoodStorageIcon = At<engine::UISprite>(r, "page2/upgradePanel/sp_upgradeFoodStorageIcon");
    storageDetailGroup = Child(r, "page2/detail");
    storageDetailRouteGrid = Child(r, "page2/detail/routes/grid");
    sp_storageDetailIcon = At<engine::UISprite>(r, "page2/detail/icon");
    lb_storageDetail_name = At<engine::UILabel>(r, "page2/detail/lb_storageDetail_name");
    lb_storageDetail_count = At<engine::UILabel>(r, "page2/detail/lb_storageDetail_count");
    lb_storageDetail_effect = At<engine::UILabel>(r, "page2/detail/lb_storageDetail_effect");
    lb_notInUse = At<engine::UILabel>(r, "page2/detail/lb_notInUse");
    storageAssignGroup = Child(r, "page2/assign");
    storageAssignGrid = Child(r, "page2/assign/scroll/grid");
    sp_storageAssignIcon = At<engine::UISprite>(r, "page2/assign/icon");
    lb_storageAssign_foodName = At<engine::UILabel>(r, "page2/assign/lb_storageAssign_foodName");
    lb_storageAssign_foodEffect = At<engine::UILabel>(r, "page2/assign/lb_storageAssign_foodEffect");
}

// Rebuilds the whole list and returns it to the top. Callers that only need new counts should go
// through RefreshFoodStorage, which keeps the cells when it can.
void FoodWrapper::InitPage3() {
    engine::GameObject* grid = storageGrid.Get();
    ClearChildren(grid);
    // The handles refer to the entries just removed from the grid, so they are dropped along with
    // them, before the early return for a missing user.
    foodStorageItems.clear();
    auto user = UserLookup::Current();
    if (!user) return;
    const int32_t filter = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodFilterPage3 : 0;
    int n = 0;
    for (const auto& g : user->Company().foodStorage) {
        if (!g) continue;
        // Counted before the filter is applied, so a cell's name keeps its place in the storage.
        // If the first two slots hold categories 1 and 2 and the filter is 2, the only cell made
        // from them is "grid_2".
        ++n;
        auto food = GameDesignHolder::Current().GetFoodById(g->foodId);
        FoodStorageItem* cell = nullptr;
        if (food) {
            // Filter 0 lets every category through; any other value must equal the food's
            // category.
            if (filter == 0 || filter == food->category)
                cell = AddEntry<FoodStorageItem>(storageItemTemplate, grid, "grid_" + std::to_string(n));
            if (cell) cell->Initialize(g->foodId, g->count, true);
        } else if (filter == 0) {
            cell = AddEntry<FoodStorageItem>(storageItemTemplate, grid, "grid_" + std::to_string(n));
            // Drawn with food 0 and count 0; the last argument passes on whether the slot is
            // unlocked. Slots that hold a food pass true instead.
            if (cell) cell->Initialize(0, 0, g->unlocked);
        }
        // Filtered slots leave cell null and are not recorded.
        if (cell) foodStorageItems.emplace_back(cell);
    }
    ScrollGridToTop(grid, 0.0f);
}

// The index is compared with the filter directly, so slot 0 lights up when nothing is filtered.
// Without a frame the filter counts as 0, the same default as in InitPage3.
void FoodWrapper::RefreshFliterColorPage3() {
    const int32_t filter = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodFilterPage3 : 0;
    for (size_t i = 0; i < lb_filtersPage3.size(); ++i) {
        const engine::Color c =
            static_cast<int32_t>(i) == filter ? ToColor(GameConfig::selectedFilterColorCode) : engine::Color::White();
        SetColor(lb_filtersPage3[i].Get(), c);
        // The label list sets the loop's length, so the sprite list is checked on its own before
        // it is indexed.
        if (i < sp_filtersPage3.size()) SetColor(sp_filtersPage3[i].Get(), c);
    }
}

// Reads the row of object 14002 for the company's storage level. If there is no user or no such
// row, the label keeps its former text.
void FoodWrapper::RefreshFoodStorageCapacity() {
    auto user = UserLookup::Current();
    auto row =
        user ? GameDesignHolder::Current().GetObjectLevelConfig(14002, user->Company().foodStorageLevel) : nullptr;
    if (row) SetText(lb_storageInfo, Text("oneShelfCapacity") + Decimal(row->effectParam));
}

// If the food already has a cell, only the counts are redrawn and the scroll position stays. If
// not, as with a food new to the storage or one hidden by the filter, the list is rebuilt from the
// start.
void FoodWrapper::RefreshFoodStorage(int foodId) {
    bool shown = false;
    // Cfg() is tested before its id is read, because cells for empty slots are in this list too.
    for (auto& h : foodStorageItems)
        if (FoodStorageItem* c = h.Get(); c && c->Cfg() && c->Cfg()->id == foodId) shown = true;
    if (shown) {
        // All cells are recounted, not just the one that matched.
        for (auto& h : foodStorageItems)
            if (FoodStorageItem* c = h.Get()) c->RefreshCount();
        return;
    }
    InitPage3();
    RefreshFoodStorageCapacity();
}

// The food id is not used. A slot that has lost its food must be drawn as an empty one, or vanish
// under a filter, so the list is rebuilt rather than recounted.
void FoodWrapper::ClearFoodStorage(int) {
    InitPage3();
    RefreshFoodStorageCapacity();
}

void FoodWrapper::ShowUpgradeFoodStorage() {
    Show(upgradeStorageGroup, true);
    RefreshUpgradeFoodStorage();
}

// Can be called again while the panel is open, for example after an upgrade, since it sets every
// figure anew from the company's current level.
void FoodWrapper::RefreshUpgradeFoodStorage() {
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& c = user->Company();
    const auto& design = GameDesignHolder::Current();
    SetText(lb_upgradeFoodStorageGridCount, std::to_string(c.GetUnlockedStorageGridCount()));
    auto now = design.GetObjectLevelConfig(14002, c.foodStorageLevel);
    // At level 3 this asks for row 4, which gives both the next capacity and its cost. A null row
    // means there is no further level.
    auto next = design.GetObjectLevelConfig(14002, c.foodStorageLevel + 1);
    SetText(lb_upgradeFoodStorageCapacityCurrent, now ? Decimal(now->effectParam) : "");
    if (next) {
        SetText(lb_upgradeFoodStorageCapacityNext, Decimal(next->effectParam));
        if (auto* p = price_upgradeFoodStorage.Get()) p->SetText(next->costMoney, 0, true);
        // Shown again explicitly, because the branch below may have hidden it on an earlier call.
        Show(sp_upgradeFoodStorageIcon, true);
    } else {
        SetText(lb_upgradeFoodStorageCapacityNext, "");
        if (auto* p = price_upgradeFoodStorage.Get()) p->DisableText();
        Show(sp_upgradeFoodStorageIcon, false);
    }
}

void FoodWrapper::HideUpgradeFoodStorage() { Show(upgradeStorageGroup, false); }

// The panel opens even when the food or the user is missing, but its contents are then left as
// they were.
void FoodWrapper::ShowStorageDetail(int foodId) {
    auto user = UserLookup::Current();
    auto food = GameDesignHolder::Current().GetFoodById(foodId);
    Show(storageDetailGroup, true);
    if (!food || !user) return;
    SetText(lb_storageDetail_name, food->Name());
    // A stock of 12 reads "X12"; an effect of 5 reads "+5" followed by the localized service text.
    SetText(lb_storageDetail_count, std::string("X").append(std::to_string(user->Company().GetFoodCount(foodId))));
    SetText(lb_storageDetail_effect, std::string("+").append(std::to_string(food->effect)) + Text("service"));
    SetFoodIcon(sp_storageDetailIcon.Get(), foodId, 80);
    // Takes no id: it uses the frame's selection, which must already be this food.
    RefreshRoutesUseFoodStorage();
}

// The old names are cleared before the early return, so routes of a previously viewed food do not
// linger.
void FoodWrapper::RefreshRoutesUseFoodStorage() {
    engine::GameObject* grid = storageDetailRouteGrid.Get();
    ClearChildren(grid);
    auto user = UserLookup::Current();
    if (!user || !FoodFrame::Instance) return;
    auto routes = user->GetAllRoutesUseFood(FoodFrame::Instance->selectedFoodStorege);
    // The notice depends on the result just fetched and is hidden again as soon as one route uses
    // the food.
    Show(lb_notInUse, routes.empty());
    for (const auto& r : routes)
        if (auto* item = AddEntry<LabelItem>(routeNameTemplate, grid, "")) item->Init(r->Name());
    ScrollGridToTop(grid, 0.0f);
}

void FoodWrapper::HideStorageDetail() { Show(storageDetailGroup, false); }

// Works on the frame's selectedFoodStorege, which must be set first. The heading describes that
// food, while the list below holds all of the company's routes, whether or not they use it.
void FoodWrapper::ShowStorageAssign() {
    Show(storageAssignGroup, true);
    auto user = UserLookup::Current();
    if (!user || !FoodFrame::Instance) return;
    const int32_t foodId = FoodFrame::Instance->selectedFoodStorege;
    // With no food picked, or an id unknown to the design data, the heading is left alone and the
    // routes are still listed.
    if (foodId > 0)
        if (auto food = GameDesignHolder::Current().GetFoodById(foodId)) {
            SetText(lb_storageAssign_foodName, food->Name());
            SetText(lb_storageAssign_foodEffect,
                    std::string("+").append(std::to_string(food->effect)) + Text("service"));
            SetFoodIcon(sp_storageAssignIcon.Get(), foodId, 80);
        }
    engine::GameObject* grid = storageAssignGrid.Get();
    ClearChildren(grid);
    for (const auto& r : user->Company().allRoutes)
        if (r)
            if (auto* item =
                    AddEntry<RouteItem4FoodStorage>(routeItemTemplate, grid, "route_" + std::to_string(r->type)))
                item->Initialize(r);
    // The assignment list starts just below the panel's top edge.
    if (grid) {
        // The clip region is read from the panel on the grid's direct parent. Without one, the
        // grid keeps its present position and is only laid out again.
        engine::UIPanel* panel = grid->parent() ? grid->parent()->GetComponent<engine::UIPanel>() : nullptr;
        engine::Vector3 p = grid->transform()->localPosition();
        if (panel) {
            // Half the clip height less 90, so a region 600 high puts the grid at y = 210.
            p.y = panel->baseClipRegion.height / 2.0f - 90.0f;
            // Clears any scroll offset left from an earlier visit; otherwise the grid would be
            // back at its start while the visible window was still shifted.
            panel->clipOffset = engine::Vector2(0.0f);
        }
        grid->transform()->SetLocalPosition(p);
        // Comes last so that the new entries are laid out after the grid has been filled and
        // moved.
        if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
    }
}

void FoodWrapper::HideStorageAssign() { Show(storageAssignGroup, false); }
