#pragma once
// The food screen (a window): recipe research, kitchen lines and the food
// storage grid on three tabs. Its handlers stay registered and do nothing
// while the screen is closed; so do the refreshes the company model calls.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <vector>

struct ChangeNotice;
class FoodFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit FoodFrame(int id = GUIFrameID::FoodFrame);
    ~FoodFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::foodFrame> Instance{};

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The tab the view opens on, then the tab last chosen: 0 research, 1 kitchen lines, 2 storage.
    int32_t startPageIndex = 0;
    // The view's tab: the page the screen shows and opens on next.
    void ShowPage(int32_t page);
    void PreActive() override;
    int32_t selectedFoodId = 0;
    int32_t selectedFoodFilterPage1 = 1;
    int32_t selectedFoodFilterPage3 = 0;
    int32_t kitchenLineId2Upgrade = 0;
    int32_t kitchenLineId2ChooseFoodRecipe2Produce = 0;
    int32_t selectedFoodRecipe2ProduceFilter = -1;
    // -1 nothing picked, 0 the "none" choice, else a food id.
    int32_t selectedFoodRecipe2Produce = -1;
    int32_t kitchenLineId2Harvest = 0;
    int32_t selectedFoodStorege = -1;
    std::vector<int32_t> route2UseStorageList;

    // What the company model calls; each does nothing while the screen is closed.
    void Refresh();
    void RefreshKitchenLineFoodCount(int32_t lineId);
    void RefreshKitchenLines();
    void CloseSpeedUpGroup();
    void OnHarvestDone();
    // The doubled-harvest advert's grant.
    static void DoHarvestByAd();
    // The storage advert (or its diamond price): one more grid level.
    static void OnAdv2AddMoreFoodStorageGridCompeted();
    void OnConfirmDiscardFood();
    // The cash price of one more grid level; no button leads here.
    void TryAddMoreFoodStorageGrid();

    // The fixed sentence after the names in the low-storage notice.
    static constexpr const char* kLowStorageSentence =
        " are running low in the food storage. Make more in the kitchen.";

private:
    // The rules hold full lines for the harvest while the production page shows.
    static void TellProductionShown(bool shown);
    void Handle(const std::string& name, GUIMsg& msg);
    void View(const std::string& op, const engine::Variant& arg = {});
    void ShowLowStorageNotice();
    void ConfirmAssignStorage();
    int tokenStorage = 0, tokenProduce = 0, tokenCash = 0;
};
