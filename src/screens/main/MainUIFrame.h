#pragma once
// The main screen, the hub of the airport.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "screens/main/TapGuard.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIMsg;
struct PBPassengerInfo;

class MainUIFrame : public GUIFrame {
public:
    explicit MainUIFrame(int id = GUIFrameID::MainUIFrame);
    ~MainUIFrame() override;
    // Asks the server for the campaigns while the player data has none yet.
    void Active() override;
    static inline MainUIFrame* Instance = nullptr;
    // Whether the main screen shows its advert offer for acceleration power or its advert shop group.
    static inline bool bShowSpecialGroup = false;

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    // The airport shows the screen in its normal state; the screen has no other state.
    void NormalState() {}
    // Starts the newbie guide that fits the company's progress.
    void CheckNiewbieGuide();
    // The world button: to the world map.
    void ClickWorldMsg();
    void ClickStaffMsg();
    void ClickReviewMsg();

    // Plays the aeroplane animation of a take-off with the route's aeroplane level.
    void ShowAirplaneAnimation(int airplaneLevel);
    // Redraws the acceleration power ring.
    void RefreshAccleration();
    void RefreshIapShopRedDot();
    void ShowBtns(bool show);
    void ShowOfflineBenifitBtn(bool show);
    // A tapped passenger's ticket: remembered for the view, which reads it in its "ShowTicket".
    void ShowTicket(const std::shared_ptr<PBPassengerInfo>& info);
    std::shared_ptr<PBPassengerInfo> selectedPassengerInfo;

    // The accelerate button: four-fold time while held.
    void HoldAcceleration();
    void ReleaseAcceleration();
    void ClickAcceleration();
    // The diamond shop entry and the diamonds-for-cash exchange (1-based row).
    void HandleBuyManaMsgMsg();
    void HandleBuyIAPItemMsgMsg(int32_t row);
    void OnConfirmBuyCoin();

    int32_t startPageIndex = 2;
    int32_t buyCost4IAP = 0;
    int32_t buyCount4IAP = 0;
    int32_t buyType4IAP = 0;
    int32_t currentTaskId = 0;
    int32_t currentTaskType = 0;
    int32_t itemId4PlayerAttribute = 0;
    bool bShouldPlayVfx4ChangeAttribute = false;
    std::string purchaseItemType;
    bool bShowOfflineBenefits = false;
    TapGuard tapGuard;
    int takeOffAnims = 0;
    int accelerationRefreshes = 0;

    // Refreshes the company model asks for; counted until the screen's view exists.
    static void UpdateTaskBar() {
        ++taskBarUpdates;
        CallOpen("UpdateTaskBar");
    }
    static void RefreshButtons() {
        ++buttonRefreshes;
        CallOpen("RefreshButtons");
    }
    static void RefreshTodayAdvMana() {
        ++todayAdvManaRefreshes;
        CallOpen("RefreshTodayAdvMana");
    }
    static inline int taskBarUpdates = 0;
    static inline int buttonRefreshes = 0;
    static inline int todayAdvManaRefreshes = 0;
    // What the mail and campaign replies call while the screen has no view: counted.
    static void RefreshMailRedDots() {
        ++mailRedDotRefreshes;
        CallOpen("RefreshMailRedDots");
    }
    // Whether the air drop offer shows after the task screen closed; counted until the main screen has it.
    static void Check2ShowAirDrop() { ++airDropChecks; }
    // The sign-in button: the sign-in row once its function is unlocked, else the unlock level.
    void HandleSignInRewardMsg();
    static inline int airDropChecks = 0;
    static void RefreshCommerisalBtns() {
        ++commersialBtnRefreshes;
        CallOpen("RefreshCommerisalBtns");
    }
    static inline int mailRedDotRefreshes = 0;
    static inline int commersialBtnRefreshes = 0;
    // The campaign red dot after a campaign screen closed.
    static void RefreshCommersialType1RedDots() { CallOpen("RefreshCommersialType1RedDots"); }
    static void RefresPage3RightBtns() { CallOpen("RefresPage3RightBtns"); }
    // What the event entrance refreshes when it opens and closes.
    static void ShowTaskBar() { CallOpen("ShowTaskBar"); }
    static void RefreshSignInBtn() { CallOpen("RefreshSignInBtn"); }
    static void RefreshSignInRewardRedDots() { CallOpen("RefreshSignInRewardRedDots"); }
    // Where the unlock notice's entries fly to; nothing sets it.
    static inline engine::Vector3 uiPos_tab_Personal{0.0f, 0.0f, 0.0f};

    // The money advert's notice, counted until the view exists.
    static void OnMoneyByAdvCompleted();
    static inline int moneyByAdvCompleted = 0;
    // "GetPowerByAdvMsg": the acceleration-power advert; the rest of the screen's messages come with its view.
    void GetPowerByAdv();
    // The power advert: the acceleration power is full again.
    static void OnAdv2PowerCompeted();
    // The time-limited pack button after a pack purchase; counted until the view exists.
    // The discount offer's button re-decides whether it shows.
    static void Check2ShowDiscountBtn() { CallOpen("PendingCheck2ShowDiscountBtn"); }
    static void RefreshTimeLimitPackBtn() {
        ++timeLimitPackRefreshes;
        CallOpen("RefreshTimeLimitPackBtn");
    }
    static inline int timeLimitPackRefreshes = 0;
    // "ClickFoodMsg": the food screen on its research tab, once the food function is unlocked.
    void ClickFoodMsg();
    // "OpenCommersialMsg": the campaign screen of category 1 or 2 while that campaign runs.
    void OpenCommersialMsg(int32_t category);
    // The food red dot after the food screen closed; counted until the view has it.
    static void RefreshFoodProdctionRedDot() { ++foodRedDotRefreshes; }
    static inline int foodRedDotRefreshes = 0;

    // The pack offers: the newbie packs (1 the crew pack, 2 the three-reward pack), the
    // time-limited pack of the day, the diamond box and advert skipping.
    void OpenTimeLimitPackMsg();
    void CloseTimeLimitPackMsg();
    void BuyTimeLimitPackMsg();
    void ClickTimeLimitPackPeopleMsg();
    void ClickNewbiePackMsg(int32_t packType);
    void BuyNewbiePackMsg(int32_t packType);
    void ClickManaBoxPackMsg();
    void BuyManaBoxPackMsg();
    void CloseManaBoxPackMsg();
    void ClickNoAdBtnMsg();
    void BuyNoAdMsg();
    void CloseNoAdMsg();
    // Store purchases of packs this screen started (the run report).
    static inline int packPurchasesStarted = 0;

private:
    // Opens the build list and the flight board (the route screens' entries of this hub).
    void RegisterRouteScreenOpeners(GUIMsgMgr* mgr);
    // The screen's messages and their handlers, registered in this order.
    static const std::vector<std::pair<const char*, void (*)(MainUIFrame&, GUIMsg&)>>& Commands();
    static const std::vector<std::pair<const char*, void (*)(MainUIFrame&, GUIMsg&)>>& PackCommands();
    // The view operation on the one main screen, while it is open.
    static void CallOpen(const char* op);
};
