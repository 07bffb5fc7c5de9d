/*
 * Holds the widget references of one screen and the operations that repaint them from game state.
 * ReadKitchen and ReadStorage look widgets up by child path, and the other kitchen and storage
 * methods work on what they found, so those two have to run first. InitPage2 and InitPage3 fill
 * the lists from the current user's company, while narrower refreshes touch single labels, items
 * or panels. Picks such as the recipe, the filter or the line to upgrade are read from
 * FoodFrame::Instance, which must hold the new pick before the matching operation is called.
 */
#pragma once
// The view of the food screen: three tabs (0 recipe research, 1 kitchen lines,
// 2 food storage) with their lists and panels. The frame drives it by
// operation name; its template is "UI/FoodUI", its entries come from the
// templates named in its properties.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UIToggle;
class TweenScale;
}  // namespace engine
class FoodItem;
class FoodStorageItem;
class KitchenLineItem;
class priceInfo;

// The kitchen and storage code keeps widgets as handles and tests the result of Get() at each use,
// so a widget that cannot be found leaves its part of the screen undrawn and the rest carries on.
class FoodWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    FoodWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Tabs.
    void changeType();
    void ChangePage(int idx);
    void ResetPage();

    // Research tab.
    void InitPage1();
    void RefreshFoodInSearch();
    void ShowFoodDetail();
    void CloseFoodDetail();
    void RefreshFliterColorPage1();
    void OnCashChange();

    // Kitchen tab.
    void InitPage2();
    void RefreshNewKitchenLinePrice();
    void ShowFoodOnBelt(int lineId);
    void RefreshKitchenLineFoodCount(int lineId);
    // Fills the list only. The highlighted filter label is painted by
    // RefreshFilterAvailableRecipe2Produce, so a change of category needs both calls.
    void ShowAvailableRecipe2Produce(int category);
    void HideAvailableRecipe2Produce();
    void RefreshFilterAvailableRecipe2Produce();
    void RefreshFood2Produce(int lineId);
    void ShowKitchenLineUpgradePreview();
    void CloseKitchenLineUpgradePreview();
    void UpgradeKitchenLine(int lineId);
    void RefreshFood2Harvest(int lineId);
    void OnHarvestDone();
    void HarvestAll();
    void ShowSpeedUpGroup(bool on);
    void RefreshKitchenLines();

    // Storage tab.
    void InitPage3();
    void RefreshFliterColorPage3();
    void RefreshFoodStorage(int foodId);
    void ClearFoodStorage(int foodId);
    void RefreshFoodStorageCapacity();
    void ShowUpgradeFoodStorage();
    void RefreshUpgradeFoodStorage();
    void HideUpgradeFoodStorage();
    // foodId fills the heading, but the route list below it follows the frame's
    // selectedFoodStorege, so both must name the same food when this is called.
    void ShowStorageDetail(int foodId);
    void HideStorageDetail();
    void RefreshRoutesUseFoodStorage();
    void ShowStorageAssign();
    void HideStorageAssign();

    // Index of the open tab, 0 to 2. ShowFoodOnBelt does nothing unless it is 1.
    int openType = 0;
    bool initializingToggle = true;

    // Tab host.
    std::array<engine::Handle<engine::UIToggle>, 3> tabToggles;
    std::array<engine::Handle<engine::GameObject>, 3> tabPages;
    std::array<engine::Handle<engine::UILabel>, 3> tabLabels;
    std::array<engine::Handle<engine::UISprite>, 3> tabSprites;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;

    // Research tab.
    std::string foodItemTemplate = "UI/foodItem";
    engine::Handle<engine::GameObject> researchGrid, inResearchGroup, inResearchGroup2;
    std::vector<engine::Handle<FoodItem>> foodRecipeList;
    engine::Handle<engine::UILabel> lb_inResearch_itemName, lb_inResearch_timeLeft;
    std::vector<engine::Handle<engine::UILabel>> lb_filtersPage1;
    std::vector<engine::Handle<engine::UISprite>> sp_filtersPage1;
    engine::Handle<engine::GameObject> detailGroup, detailSelectGroup, detailResearchGroup, detailInResearchGroup;
    engine::Handle<engine::TweenScale> detailTween;
    engine::Handle<engine::UILabel> lb_selectedName, lb_selectedEffect, lb_selectedAvailable, lb_selectedCost,
        lb_selectedDesc, lb_selectedDetail_inResearch_timeLeft, lb_selectedWarning;
    engine::Handle<engine::UISprite> sp_selectedIcon;
    engine::Handle<priceInfo> price_research;

    // Kitchen tab.
    std::string food2ChooseTemplate = "UI/food2ChooseItem";
    // Items found in the template, not created at run time. Position i shows entry i of the
    // company's kitchenLines, and items without a line are switched off.
    std::vector<engine::Handle<KitchenLineItem>> allKitchenLines;
    engine::Handle<engine::GameObject> kitchenGrid;
    engine::Handle<priceInfo> price_newLine;
    engine::Handle<engine::GameObject> chooserGroup, chooserGrid;
    engine::Handle<engine::UILabel> lb_noAvailableRecipe2Produce;
    // Slot i stands for food category i + 1, so there is no slot for "all categories" here, unlike
    // the storage tab's filters.
    std::vector<engine::Handle<engine::UILabel>> lb_filtersPage2_Recipes2Produce;
    engine::Handle<engine::GameObject> upgradePreviewGroup;
    engine::Handle<priceInfo> price_upgradePreview;
    engine::Handle<engine::UISprite> sp_upgradePreviewBtn;
    engine::Handle<engine::UILabel> lb_lvNow, lb_lvNext, lb_capNow, lb_capNext, lb_speedNow, lb_speedNext;
    engine::Handle<engine::GameObject> speedUpGroup;
    engine::Handle<engine::UILabel> lb_speedUpProduction;

    // Storage tab.
    std::string storageItemTemplate = "UI/foodStorageItem";
    std::string routeItemTemplate = "UI/routeItem4FoodStorage";
    std::string routeNameTemplate = "UI/foodRouteNameItem";
    engine::Handle<engine::GameObject> storageGrid;
    // Holds just the cells made by the last InitPage3. With a filter on, that is only part of the
    // storage.
    std::vector<engine::Handle<FoodStorageItem>> foodStorageItems;
    // Slot 0 means no filter and slot i means category i. sp_filtersPage3 uses the same positions.
    std::vector<engine::Handle<engine::UILabel>> lb_filtersPage3;
    std::vector<engine::Handle<engine::UISprite>> sp_filtersPage3;
    engine::Handle<engine::UILabel> lb_storageInfo;
    engine::Handle<engine::GameObject> upgradeStorageGroup;
    engine::Handle<engine::UILabel> lb_upgradeFoodStorageGridCount, lb_upgradeFoodStorageCapacityCurrent,
        lb_upgradeFoodStorageCapacityNext;
    engine::Handle<priceInfo> price_upgradeFoodStorage;
    engine::Handle<engine::UISprite> sp_upgradeFoodStorageIcon;
    engine::Handle<engine::GameObject> storageDetailGroup, storageDetailRouteGrid;
    engine::Handle<engine::UISprite> sp_storageDetailIcon;
    engine::Handle<engine::UILabel> lb_storageDetail_name, lb_storageDetail_count, lb_storageDetail_effect, lb_notInUse;
    engine::Handle<engine::GameObject> storageAssignGroup, storageAssignGrid;
    engine::Handle<engine::UISprite> sp_storageAssignIcon;
    engine::Handle<engine::UILabel> lb_storageAssign_foodName, lb_storageAssign_foodEffect;

private:
    void DrawPage();
    void PaintTab(int i, bool selected);
    void ReadKitchen();
    void ReadStorage();
    // Gives null when no active item shows the line, so callers must test the result.
    KitchenLineItem* ShownLine(int lineId);
};
