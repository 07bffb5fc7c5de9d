#pragma once
// The main screen, the hub of the airport.
#include "screens/ScreenInstances.h"
#include "gui/ScreenWatch.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "screens/main/TapGuard.h"
#include "engine/core/Transform.h"

#include "engine/core/Variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ChangeNotice;
class GUIMsg;
class MovingChar;
class NewbieGuideMgr;
class DataSysUser;
struct PBPassengerInfo;

class MainUIFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit MainUIFrame(int id = GUIFrameID::MainUIFrame);
    ~MainUIFrame() override;
    // Asks the server for the campaigns while the player data has none yet.
    void Active() override;
    static constexpr engine::OwnedField<&ScreenInstances::mainUIFrame> Instance{};
    // What the screen keeps while closed and for the run, held by the running engine.
    struct Shared {
        bool bShowSpecialGroup = false;
        int packPurchasesStarted = 0;
    };
    // Whether the main screen shows its advert offer for acceleration power or its advert shop group.
    static constexpr engine::OwnedField<&Shared::bShowSpecialGroup> bShowSpecialGroup{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    // The airport shows the screen in its normal state; the screen has no other state.
    void NormalState() {}
    void CompactState() {}
    // The guide screen's request; the screen keeps its buttons as they are.
    void ShowButtons(bool) {}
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

    // Kept for the screens that read them; the main screen itself never changes them.
    static inline const bool haveNewItemInBag = false;
    int32_t currentDay = 0;
    int32_t newShopType = 0;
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

    // Refreshes the company model asks for, noted whether or not the screen's view exists.
    static void UpdateTaskBar() {
        ScreenWatch::Note("MainUIFrame::taskBarUpdates");
        CallOpen("UpdateTaskBar");
    }
    static void RefreshButtons() { CallOpen("RefreshButtons"); }
    static void RefreshTodayAdvMana() { CallOpen("RefreshTodayAdvMana"); }
    // What the mail and campaign replies call while the screen has no view.
    static void RefreshMailRedDots() { CallOpen("RefreshMailRedDots"); }
    // May offer the save-time-card air drop (screens closing over the main screen ask it again).
    static void Check2ShowAirDrop();
    // The sign-in button: the sign-in row once its function is unlocked, else the unlock level.
    void HandleSignInRewardMsg();
    static void RefreshCommerisalBtns() {
        ScreenWatch::Note("MainUIFrame::commersialBtnRefreshes");
        CallOpen("RefreshCommerisalBtns");
    }
    // The campaign red dot after a campaign screen closed.
    static void RefreshCommersialType1RedDots() { CallOpen("RefreshCommersialType1RedDots"); }
    static void RefresPage3RightBtns() { CallOpen("RefresPage3RightBtns"); }
    // What the event entrance refreshes when it opens and closes.
    static void ShowTaskBar() { CallOpen("ShowTaskBar"); }
    static void RefreshSignInBtn() { CallOpen("RefreshSignInBtn"); }
    static void RefreshSignInRewardRedDots() { CallOpen("RefreshSignInRewardRedDots"); }
    // Where the unlock notice's entries fly to; nothing sets it.
    static inline const engine::Vector3 uiPos_tab_Personal{0.0f, 0.0f, 0.0f};

    // The money advert's notice.
    static void OnMoneyByAdvCompleted();
    // "GetPowerByAdvMsg": the acceleration-power advert; the rest of the screen's messages come with its view.
    void GetPowerByAdv();
    // The power advert: the acceleration power is full again.
    static void OnAdv2PowerCompeted();
    // The discount offer's button re-decides whether it shows.
    static void Check2ShowDiscountBtn() { CallOpen("PendingCheck2ShowDiscountBtn"); }
    static void RefreshTimeLimitPackBtn() { CallOpen("RefreshTimeLimitPackBtn"); }
    // "ClickFoodMsg": the food screen on its research tab, once the food function is unlocked.
    void ClickFoodMsg();
    // "ClickAirportMsg": the facility build list, once the construction function is unlocked.
    void ClickAirportMsg();
    // True when the function's flag is off: the player is told the level it opens at, and nothing opens.
    bool FunctionLocked(int32_t functionId, bool unlocked) const;
    // The food red dot after the food screen closed.
    static void RefreshFoodProdctionRedDot() {
        if (Instance && Instance->active) Instance->RefreshFoodRedDot(0);
    }

    // Red dots: the company's review, food-storage and mood events call these while the screen is open.
    void RefreshReviewRedDot() { CallOpen("RefreshReviewRedDot"); }
    void RefreshFoodRedDot(int32_t foodId);
    void RefreshStaffRedDot() { CallOpen("RefreshStaffRedDot"); }
    static void RefreshSettingRedDot() { CallOpen("RefreshSettingRedDot"); }
    // Refreshes the view has no part for: they change nothing on screen.
    static void RefreshRedDots() { CallOpen("RefreshRedDots"); }
    static void RefreshResBarBuyBtn() { CallOpen("RefreshResBarBuyBtn"); }
    static void RefreshPurchaseType();
    static void DisableTabs(int32_t) { CallOpen("DisableTabs"); }
    static void RecoverTabs() { CallOpen("RecoverTabs"); }
    static void MovePoster2Dest(int32_t) { CallOpen("MovePoster2Dest"); }
    static void CalcPromotionItem() {}
    static void OnUseManaDone4DiamondGifxBox() {}
    // The airport hands over to the battle state.
    static void SwithToBattleAfterTime();
    // A confirmation whose confirm does nothing; no button leads here.
    static void HandleWebSiteMsg();

    // Advert offers when the screen opens: money, free diamonds, staff promotion, raise price, air drop.
    void Check2ShowGetMoneyByAdv();
    // The raise-price advert button, or the no-ads offer in its place.
    void RrefreshRaisePriceBtn();
    void Check2ShowDiscountIAP();
    // The staff-promotion advert's reward started: its button goes.
    static void OnPromotionByAdvCompleted() { CallOpen("ShowPromotionByAdvBtn", engine::Variant(false)); }
    // The camera stops following the passenger whose ticket was shown.
    void StopTraceTicketOwner();
    void TraceTicketOwner();
    // The scene passenger of the shown ticket, while it is in the airport.
    MovingChar* TicketOwner() const;
    // Commands of the screen's buttons.
    void BtnSettingMsg();
    void ClickDailyInfoMsg();
    void ShowDiscountMsg();
    void OpenCommersialMsg(int32_t kind);
    void ConfirmGetManaByAd();
    void ConfirmGetSkipTicket();
    void ConfirmBuyItemMsg(int32_t goodsType);
    void OnConfirmAdv2Mana();
    void ClickRaisePriceByAdvBtn();
    void OnConfirmRaisePrice();
    void ShowBoxes();
    void FoldBarMsg();
    void HandleClickAdvBtn1Msg();
    void CloseAdv4DiamondMsg();
    void HideAdvShop();
    void OpenTutorial();
    void CloseTutorial();
    void NextTutorial();
    void PrevTutorial();
    void HideTicket();
    void BtnHongbaoMsg();
    void CloseGetPower();
    void HandleBuyPowerMsg();
    void HandleBuyCoinMsgMsg();
    void TryGetMoreMana();
    void ClickGetMoneyByAdvBtn();
    void ClickPromotionByAdvBtn();
    void BtnCodeMsg();
    void ClickSceneObj(int32_t kind);
    // Buttons with no part on this screen: the debug tool (debug builds carry their own), the bank's
    // advert box and the promotion panel.
    void HandleOpenDebugToolMsg() {}
    void OnAdvCompletedForBankAdvBox() {}
    void OpenPromotionMsg() {}
    void ClosePromotionMsg() {}
    void Try2GetPromotionItemMsgs() {}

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
    static constexpr engine::OwnedField<&Shared::packPurchasesStarted> packPurchasesStarted{};

private:
    // Opens the build list and the flight board (the route screens' entries of this hub).
    void RegisterRouteScreenOpeners(GUIMsgMgr* mgr);
    // The screen's messages and their handlers, registered in this order.
    static const std::vector<std::pair<const char*, void (*)(MainUIFrame&, GUIMsg&)>>& Commands();
    static const std::vector<std::pair<const char*, void (*)(MainUIFrame&, GUIMsg&)>>& PackCommands();
    // The view operation on the one main screen, while it is open.
    static void CallOpen(const char* op, const engine::Variant& arg = {});
    void CheckDeskUpgradeGuide(NewbieGuideMgr& guide, DataSysUser& user);
    void CheckLevel1Guides(NewbieGuideMgr& guide, DataSysUser& user);
    // The company's events this screen listens to while open.
    void Subscribe();
    void Unsubscribe();
    int reviewToken = -1;
    int foodToken = -1;
};
