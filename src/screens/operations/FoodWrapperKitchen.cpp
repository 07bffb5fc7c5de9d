// The food screen's view: the kitchen tab, its food chooser, the line upgrade
// preview and the speed-up panel.
#include "screens/operations/FoodWrapper.h"

#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/UIUtil.h"
#include "model/PBKitchenLine.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "gui/widgets/priceInfo.h"
#include "screens/operations/FoodFrame.h"
#include "gui/FoodItem.h"
#include "gui/FoodViewUtil.h"
#include "screens/operations/KitchenLineItem.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <cstdio>

using namespace FoodView;

namespace {
// Gives one digit after the point, so 3 becomes "3.0". snprintf is told the buffer size and cuts
// longer text instead of writing past it.
std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}
}  // namespace

// Paths count the pages from 0 while the method names count from 1, so the widgets under "page1"
// belong to InitPage2.
void FoodWrapper::ReadKitchen() {
    engine::GameObject* r = gameObject();
    kitchenGrid = Child(r, "page1/linePanel/lines");
    // Emptied first, so that reading the template again does not list the same items twice.
    // Children without a KitchenLineItem are skipped, so positions count items, not children.
    allKitchenLines.clear();
    if (engine::GameObject* g = kitchenGrid.Get())
        for (int32_t i = 0; i < g->childCount(); ++i)
            if (auto* k = g->GetChild(i)->GetComponent<KitchenLineItem>()) allKitchenLines.emplace_back(k);
    price_newLine = At<priceInfo>(r, "page1/btn_addLine/price");
    chooserGroup = Child(r, "page1/chooser");
    chooserGrid = Child(r, "page1/chooser/scroll/grid");
    lb_noAvailableRecipe2Produce = At<engine::UILabel>(r, "page1/chooser/lb_noAvailableRecipe2Produce");
    // One entry is added per child of the filter group, which keeps the index equal to the child's
    // position; the colouring derives the category from that index.
    lb_filtersPage2_Recipes2Produce.clear();
    if (engine::GameObject* f = Child(r, "page1/chooser/filters"))
        for (int32_t i = 0; i < f->childCount(); ++i)
            lb_filtersPage2_Recipes2Produce.emplace_back(At<engine::UILabel>(f->GetChild(i), "lb_filter"));
    upgradePreviewGroup = Child(r, "page1/upgradePreview");
    price_upgradePreview = At<priceInfo>(r, "page1/upgradePreview/btn_upgrade/price");
    sp_upgradePreviewBtn = At<engine::UISprite>(r, "page1/upgradePreview/btn_upgrade");
    // The first element spells out std::pair, which fixes the element type for the plain braces
    // after it. Each pair joins a child name to the address of the member that receives the label.
    for (auto [path, h] : {std::pair{"lb_lvNow", &lb_lvNow},
                           {"lb_lvNext", &lb_lvNext},
                           {"lb_capNow", &lb_capNow},
                           {"lb_capNext", &lb_capNext},
                           {"lb_speedNow", &lb_speedNow},
                           {"lb_speedNext", &lb_speedNext}})
        *h = At<engine::UILabel>(r, std::string("page1/upgradePreview/") + path);
    speedUpGroup = Child(r, "page1/speedUpGroup");
    lb_speedUpProduction = At<engine::UILabel>(r, "page1/btn_speedUp/lb_speedUpProduction");
}

// The active test matters because InitPage2 switches spare items off without clearing their line,
// so a hidden item may still carry an id from before. A returned item is sure to have a non-null
// kitchenLine.
KitchenLineItem* FoodWrapper::ShownLine(int lineId) {
    for (auto& h : allKitchenLines)
        if (KitchenLineItem* k = h.Get();
            k && k->gameObject()->activeSelf() && k->kitchenLine && k->kitchenLine->id == lineId)
            return k;
    return nullptr;
}

// Reuses the template's items. With 5 items and 3 lines, items 0 to 2 are shown and filled, and
// items 3 and 4 are hidden.
void FoodWrapper::InitPage2() {
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& lines = user->Company().kitchenLines;
    for (size_t i = 0; i < allKitchenLines.size(); ++i) {
        KitchenLineItem* k = allKitchenLines[i].Get();
        if (!k) continue;
        // The bounds test comes first so that lines[i] is not read past the end. A null entry
        // hides its item just as a missing one does.
        const bool has = static_cast<int>(i) < lines.Count() && lines[i];
        k->gameObject()->SetActive(has);
        // Runs after the item has been made active, and only for items that have a line to show.
        if (has) k->Init(lines[i]);
    }
    ScrollGridToTop(kitchenGrid.Get(), 0.0f);
}

// The price is looked up by the number the next line would have: a user with 2 lines gets row 3 of
// object 14003. Without such a row the price is hidden.
void FoodWrapper::RefreshNewKitchenLinePrice() {
    auto user = UserLookup::Current();
    if (!user) return;
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(14003, user->KitchenLineCount() + 1);
    Show(price_newLine, row != nullptr);
    if (row)
        if (auto* p = price_newLine.Get()) p->SetText(row->costMoney, 0, true);
}

void FoodWrapper::ShowFoodOnBelt(int lineId) {
    // The belt is drawn only while the kitchen tab is open; calls made on other tabs are dropped,
    // not queued.
    if (openType != 1) return;
    for (auto& h : allKitchenLines)
        if (KitchenLineItem* k = h.Get();
            k && k->gameObject()->activeSelf() && k->kitchenLine && k->kitchenLine->id == lineId)
            k->ShowOneProductOnBelt(k->kitchenLine->foodId);
}

void FoodWrapper::RefreshKitchenLineFoodCount(int lineId) {
    if (KitchenLineItem* k = ShownLine(lineId)) k->RefreshFoodCountAfterHarvest();
}

// Takes the recipe from the frame's current pick, not from an argument. The line is changed before
// the item is refreshed, so the item redraws from the new food.
void FoodWrapper::RefreshFood2Produce(int lineId) {
    KitchenLineItem* k = ShownLine(lineId);
    if (!k || !FoodFrame::Instance) return;
    k->kitchenLine->ChangeFood(FoodFrame::Instance->selectedFoodRecipe2Produce);
    k->Refresh();
}

// Goes beyond a repaint: it runs the item's DoHarvestByAd for the line. Nothing happens if the
// line is not on show.
void FoodWrapper::RefreshFood2Harvest(int lineId) {
    if (KitchenLineItem* k = ShownLine(lineId)) k->DoHarvestByAd();
}

// Recounts every active item, since the call does not say which lines were harvested, and shows a
// single toast for the lot.
void FoodWrapper::OnHarvestDone() {
    for (auto& h : allKitchenLines)
        if (KitchenLineItem* k = h.Get(); k && k->gameObject()->activeSelf()) k->RefreshFoodCountAfterHarvest();
    UIUtil::ShowToast(Text("foodTransfered"));
}

// Passes the request to each active item in list order. The toast is not shown from here but by
// OnHarvestDone.
void FoodWrapper::HarvestAll() {
    for (auto& h : allKitchenLines)
        if (KitchenLineItem* k = h.Get(); k && k->gameObject()->activeSelf()) k->OnClickHarvest();
}

void FoodWrapper::ShowSpeedUpGroup(bool on) { Show(speedUpGroup, on); }

void FoodWrapper::RefreshKitchenLines() {
    for (auto& h : allKitchenLines)
        if (KitchenLineItem* k = h.Get(); k && k->gameObject()->activeSelf()) k->RefreshLevelInfo();
}

// The panel is opened and the old entries removed before any early return, so a user without
// researched foods sees the notice and not the previous list.
void FoodWrapper::ShowAvailableRecipe2Produce(int category) {
    Show(chooserGroup, true);
    engine::GameObject* grid = chooserGrid.Get();
    ClearChildren(grid);
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& researched = user->Company().foodsResearched;
    if (researched.Count() == 0) {
        Show(lb_noAvailableRecipe2Produce, true);
        return;
    }
    Show(lb_noAvailableRecipe2Produce, false);
    // A null food is allowed and names its entry "food2Choose_0"; others carry their food id.
    auto add = [&](std::shared_ptr<FoodConfig> f) {
        if (auto* item = AddEntry<FoodItem>(food2ChooseTemplate, grid, "food2Choose_" + std::to_string(f ? f->id : 0)))
            item->Initialize4Produce(f);
    };
    // The entry without a food comes first whatever the category, so the list is not blank even
    // when no researched recipe matches.
    add(nullptr);
    // Researched ids with no design entry are passed over, as are foods of other categories.
    for (int32_t id : researched)
        if (auto f = GameDesignHolder::Current().GetFoodById(id); f && f->category == category) add(f);
    ScrollGridToTop(grid, 0.0f);
}

void FoodWrapper::HideAvailableRecipe2Produce() { Show(chooserGroup, false); }

void FoodWrapper::RefreshFilterAvailableRecipe2Produce() {
    // Without a frame the category is -1. Since i + 1 is at least 1, no label matches and they are
    // all painted white.
    const int32_t category = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodRecipe2ProduceFilter : -1;
    for (size_t i = 0; i < lb_filtersPage2_Recipes2Produce.size(); ++i)
        SetColor(lb_filtersPage2_Recipes2Produce[i].Get(),
                 static_cast<int32_t>(i) + 1 == category ? ToColor(GameConfig::selectedFilterColorCode)
                                                         : engine::Color::White());
}

// The line comes from the frame's kitchenLineId2Upgrade, which must be set before the call.
void FoodWrapper::ShowKitchenLineUpgradePreview() {
    Show(upgradePreviewGroup, true);
    auto user = UserLookup::Current();
    auto line =
        user && FoodFrame::Instance ? user->GetKitchenLineById(FoodFrame::Instance->kitchenLineId2Upgrade) : nullptr;
    if (!line) return;
    const auto& design = GameDesignHolder::Current();
    auto now = design.GetObjectLevelConfig(14001, line->level);
    // The row one level up supplies both the next figures and the price. A null row marks the top
    // level, and each use below has to allow for it.
    auto next = design.GetObjectLevelConfig(14001, line->level + 1);
    SetText(lb_lvNow, std::to_string(line->level));
    SetText(lb_lvNext, std::to_string(line->level + 1));
    // At the top level the next figures stay empty and the price is hidden.
    SetText(lb_capNow, now ? std::to_string(static_cast<int64_t>(now->effectParam2)) : "");
    SetText(lb_capNext, next ? std::to_string(static_cast<int64_t>(next->effectParam2)) : "");
    // effectParam is scaled by 0.01 before display, so 250 reads "2.5S".
    SetText(lb_speedNow, now ? OneDecimal(now->effectParam * 0.01f) + "S" : "");
    SetText(lb_speedNext, next ? OneDecimal(next->effectParam * 0.01f) + "S" : "");
    if (auto* p = price_upgradePreview.Get()) {
        if (next) p->SetText(next->costMoney, 0, true);
        else p->DisableText();
    }
    // This changes only the look of the button. Whether the upgrade goes through is settled by
    // OnConfirmUpgrade in UpgradeKitchenLine.
    if (auto* s = sp_upgradePreviewBtn.Get()) s->spriteName = line->CanUpgrade() ? "button_blue" : "button_disable";
}

void FoodWrapper::CloseKitchenLineUpgradePreview() { Show(upgradePreviewGroup, false); }

// The preview closes only when the item reports success, so a refused upgrade leaves the figures
// and price in view.
void FoodWrapper::UpgradeKitchenLine(int lineId) {
    KitchenLineItem* k = ShownLine(lineId);
    if (k && k->OnConfirmUpgrade()) Show(upgradePreviewGroup, false);
}
