#pragma once
// The view of the main screen: the component on its template's root, whose
// operations the frame calls by name.
#include "gui/ViewNames.h"
#include "gui/GUIFrameWrapper.h"

#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITweener;
class PropertyBag;
class UIGrid;
class Transform;
}  // namespace engine
class RedDotItem;
class QuickIntMsgItem;
class recruitResult;
struct PBPassengerInfo;

class MainUIFrameWrapper : public GUIFrameWrapper {
public:
    static const ViewNames kNames;
    MainUIFrameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void Initialize();
    void InitLocalizationLabels();
    void RefreshAccleration();
    void UpdateAccleration();
    void ShowAccelerationEffect();
    void HideAccelerationEffect();
    void ShowAd2RecoverAccelerationPower();
    void HideAd2RecoverAccelerationPower();
    void ShowAirplaneAnimation(int32_t level);
    void ShowBtns(bool show);
    void ShowAdvShopGroup();
    void HideAdvShopGroup();

    // The current-task bar: the first of the current main tasks by priority.
    void UpdateTaskBar();
    // The function buttons, the campaign buttons and the groups opened by company level.
    void RefreshButtons();
    void RefreshCommerisalBtns();
    // Asks the guide manager for a guide bound to this screen.
    void Check2ActivateNBG();
    // Folds the bottom bar, or unfolds it when folded; the choice is kept in the player record.
    void FoldBar();
    void UnfoldBarForGuide();
    void InitFoldBar();
    // The advert side column: the money and promotion buttons share it.
    void ShowGetMoneyByAdvBtn(bool show);
    void ShowPromotionByAdvBtn(bool show);
    bool ShowSideAdvBtn(engine::GameObject* btn, bool show);
    void OpenTutorial();
    void CloseTutorial();
    void SwitchTutorialPage(int32_t delta);
    void RefreshTutorialPrevNextButtons();
    void ShowTicket(const PBPassengerInfo* info);
    // The research and route-opening rings and the research's time left.
    void UpdateBtns();
    void Check2ShowDiscountBtn();
    static bool HasAdvertOffer();
    // The advert shop: the day's free diamonds, or the wait until the next diamond advert.
    void RefreshTodyFreeMana();
    void UpdateDiamond();
    // The more-diamonds tiers of today's adverts and the advert shop's goods slots.
    void RefreshTodayAdvMana();
    // A research's time left as the food button shows it: "01时05", "9分05" or "40".
    static std::string FoodTimeLeftText(int64_t seconds);

    engine::UISprite* sp_accelerationCircle = nullptr;
    engine::UILabel* lb_acceleration = nullptr;
    engine::GameObject* accelerationIndicator = nullptr;
    engine::GameObject* vfx_acceleration = nullptr;
    engine::GameObject* adv4PowerGroup = nullptr;
    engine::GameObject* advShopGroup = nullptr;
    engine::GameObject* btnGroup = nullptr;
    engine::GameObject* offlineBenifitBtn = nullptr;
    engine::GameObject* discountBtn = nullptr;
    engine::UILabel* lb_discountTimeLeft = nullptr;
    engine::GameObject* wgt_animation = nullptr;
    engine::UITweener* tp_animation = nullptr;
    bool isPlayingAnimation = false;
    int32_t animationAirplaneLevel = 0;

    engine::GameObject* leftTopBtnGroup = nullptr;
    engine::GameObject* rightBtnGroup = nullptr;
    engine::GameObject* bottomBtnGroup = nullptr;
    engine::GameObject* btnGroupBelowResBar = nullptr;
    engine::UISprite* sp_FoodBtn = nullptr;
    engine::UISprite* sp_ReviewBtn = nullptr;
    engine::UISprite* sp_StaffBtn = nullptr;
    engine::UISprite* sp_ConstructBtn = nullptr;
    engine::UISprite* sp_ReportBtn = nullptr;
    engine::UISprite* sp_FoodProgress = nullptr;
    engine::UILabel* lb_foodProgress = nullptr;
    engine::UISprite* sp_RouteProgress = nullptr;

    engine::GameObject* taskBarGroupGO = nullptr;
    engine::UILabel* lb_currentTask = nullptr;
    engine::GameObject* vfx_currentTaskDone = nullptr;

    engine::GameObject* btn_getMoneyByAdv = nullptr;
    engine::GameObject* btn_raisePriceByAdv = nullptr;
    engine::GameObject* btn_buyNoAd = nullptr;
    engine::GameObject* btn_promotionByAdv = nullptr;
    int32_t visibleBtns4RewardByAdv = 0;
    engine::GameObject* btn_airDropAdv = nullptr;
    engine::UITweener* tp_airDropAdv = nullptr;
    engine::GameObject* hongbaoGroup = nullptr;
    engine::GameObject* iapShopRedDot = nullptr;

    engine::GameObject* tutorialGroup = nullptr;
    engine::GameObject* nextTutorialBtn = nullptr;
    engine::GameObject* prevTutorialBtn = nullptr;
    std::vector<engine::GameObject*> tutorialPages;
    int32_t currentTotorialPageIdx = 0;

    engine::GameObject* ticketGroup = nullptr;
    engine::UITweener* ts_ticket = nullptr;
    engine::UILabel* lb_ticket_name = nullptr;
    engine::UILabel* lb_ticket_gender = nullptr;
    engine::UILabel* lb_ticket_city = nullptr;
    engine::UILabel* lb_ticket_flight = nullptr;
    engine::UILabel* lb_ticket_gate = nullptr;
    engine::UILabel* lb_ticket_seat = nullptr;

    RedDotItem* rd_Review = nullptr;
    RedDotItem* rd_Food = nullptr;
    RedDotItem* rd_Staff = nullptr;
    RedDotItem* rd_Setting = nullptr;
    RedDotItem* rd_mail = nullptr;
    RedDotItem* rd_commerisalType1 = nullptr;

    engine::UITweener* tp_foldBar = nullptr;
    bool bFoldBarReverse = false;

    engine::GameObject* commersial1IBtn = nullptr;
    engine::UISprite* sp_commersial1Icon = nullptr;
    engine::GameObject* commersial2IBtn = nullptr;
    engine::UISprite* sp_commersial2Icon = nullptr;

    engine::UILabel* lb_advShopGetMana = nullptr;
    engine::GameObject* sp_advShopGetMana = nullptr;
    engine::UILabel* lb_advShopGetSkipTicket = nullptr;
    RedDotItem* freeManaRedDot = nullptr;
    // Per tier of today's adverts: counter, requirement, reward icon, collected mark and the reward's wiggle.
    std::vector<engine::UILabel*> sp_moreDiamondAdvTimes;
    std::vector<engine::UILabel*> lb_moreDiamondAdvTimesRequirement;
    std::vector<engine::GameObject*> moreDiamondReward;
    std::vector<engine::GameObject*> moreDiamondGot;
    std::vector<engine::UITweener*> tr_moreDiamondRewardReady;
    // Per goods slot: its button (the goods type is its message's number) and its labels.
    std::vector<QuickIntMsgItem*> lb_shopItemMsg;
    std::vector<engine::UILabel*> lb_shopItemPrices;
    std::vector<engine::UILabel*> lb_shopItemCount;
    std::vector<engine::UILabel*> lb_shopItemCountOwn;

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    // The pack offers: their buttons and dialogs.
    void RefreshTimeLimitPackBtn();
    void OpenTimeLimitPack();
    void CloseTimeLimitPack();
    // 1 the crew pack's dialog, 2 the three-reward pack's; each toggles.
    void ShowNewbiePack(int32_t packType);
    void ShowManaBoxPack(bool show);
    void ShowNoAdGroup(bool show);

    engine::GameObject* timeLimitBtnGo = nullptr;
    engine::UISprite* sp_timeLimitBtn = nullptr;
    engine::UILabel* lb_timeLimitBtn = nullptr;
    engine::GameObject* timeLimitDlgGroup = nullptr;
    engine::UIGrid* timeLimitDlg_commonRewardGrid = nullptr;
    std::string timeLimitDlg_itemPrefab = "UI/rewardItemInList";
    recruitResult* timeLimitDlg_peoleDetail = nullptr;
    engine::UILabel* lb_timeLimitDlg_timeLeft = nullptr;
    engine::UILabel* lb__timeLimitDlg_price = nullptr;
    engine::GameObject* newbiePackBtnGo1 = nullptr;
    engine::UISprite* sp_newbiePackBtn1 = nullptr;
    engine::GameObject* newbiePackBtnGo2 = nullptr;
    engine::GameObject* newbiePackContent1 = nullptr;
    engine::UILabel* lb_newbiePackContent1Price = nullptr;
    engine::GameObject* newbiePackContent2 = nullptr;
    engine::UILabel* lb_newbiePackContent2Price = nullptr;
    recruitResult* newbiePackContent1_peoleDetail = nullptr;
    // Cash, diamonds and energy of the three-reward pack.
    std::array<engine::UILabel*, 3> lb_newbiePackContent2{};
    engine::GameObject* manaBoxBtnGo = nullptr;
    engine::GameObject* manaBoxGroup = nullptr;
    engine::UILabel* lb_manaBoxPrice = nullptr;
    engine::UISprite* sp_manaBox_BtnBg = nullptr;
    engine::UILabel* lb_manaBox_current = nullptr;
    engine::UISprite* sp_manaBox_bar = nullptr;
    engine::Transform* trans_manaBox_current = nullptr;
    engine::GameObject* noAdGroup = nullptr;
    engine::UILabel* lb_noAdPrice = nullptr;

private:
    void ExposePackOperations();
    void FindPackWidgets();
    // The template's places of the crew-pack, three-reward and diamond-box buttons: every
    // refresh lays the buttons out from them.
    std::array<std::array<float, 3>, 3> packBtnHome{};
};
