/*
 * Draws the main screen and answers the operations its frame calls by name. The constructor ties
 * the names to methods, Awake looks up the widgets by their path in the template, and Initialize
 * fills them from the player's data. After that, Update moves the countdowns, rings and the
 * diamond button on, while the refresh operations redraw single parts when the model changes.
 * Little state is kept here: the fold direction, the tutorial page, the running take-off animation
 * and the count of side advert buttons. Some results go back to the frame, such as the task on the
 * task bar and the flag for the special groups.
 */
#include "screens/main/MainUIFrameWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/RedDotItem.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/CommersialInfo.h"
#include "model/ModelContext.h"
#include "model/UserLookup.h"
#include "online/IAPMgr.h"
#include "model/PBFlight.h"
#include "model/PBPassengerInfo.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/DiscountIAPInfo.h"
#include "screens/activity/Commersial1Frame.h"
#include "scene/LevelInfo.h"
#include "scene/takeOffAirplaneBehavior.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/main/DiscountFrame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ResBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <fmt/format.h>

namespace {
// Gives null when the root, the path or the component is missing. Awake stores that null as it is,
// so code that uses a widget found this way has to test it first.
template <class T>
T* At(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
// Accepts null, so a template without some part needs no test at the many places that show or hide
// it.
void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
void SetText(engine::UILabel* l, const std::string& text) {
    if (l) l->SetText(text);
}
void Refresh(RedDotItem* dot, int data) {
    if (dot) dot->RefreshNumber(data);
}
// Takes the bar's method as a member pointer, so that showing and hiding the acceleration effect
// share one loop over the resource bars.
void EveryResBar(void (ResBar::*op)()) {
    ResBar::ForEvery([op](ResBar& bar) { (bar.*op)(); });
}
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
// App::Instance is tested before the game is asked for, so this may run before the app exists or
// after it is gone; callers must handle null.
GUIFrameMgr* Frames() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g ? g->GUIFrameMgr() : nullptr;
}
// Seconds from `startTick` to now, or 0 without a clock.
int64_t SecondsSince(int64_t startTick) {
    // A tick is 100 nanoseconds, so ten million make a second. The division drops the fraction:
    // 25,000,000 elapsed ticks give 2 seconds.
    Clock* c = App::Instance() ? App::TimeClock() : nullptr;
    return c ? (c->Now().Ticks() - startTick) / 10'000'000 : 0;
}
// The two places of the right-hand advert column, 85 units apart. ShowSideAdvBtn picks one by the
// number of buttons it has counted as shown.
const engine::Vector3 kFirstSideSlot(0.0f, -50.0f, 0.0f);
const engine::Vector3 kSecondSideSlot(0.0f, -135.0f, 0.0f);
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Has to agree with the names registered in the constructor: an operation added or renamed there
// needs the same change here. The last six, from RefreshTimeLimitPackBtn on, belong to the pack
// offers, for which the constructor calls ExposePackOperations.
constexpr std::string_view kMainUIFrameWrapperOperations[] = {
    "Initialize",
    "InitLocalizationLabels",
    "RefreshAccleration",
    "ShowAccelerationEffect",
    "HideAccelerationEffect",
    "ShowAd2RecoverAccelerationPower",
    "HideAd2RecoverAccelerationPower",
    "ShowAirplaneAnimation",
    "ShowBtns",
    "ShowAdvShopGroup",
    "HideAdvShopGroup",
    "ShowOfflineBenifitBtn",
    "HideAirplaneAnimation",
    "PlayAirplaneAnimation",
    "UpdateTaskBar",
    "RefreshButtons",
    "RefreshCommerisalBtns",
    "Check2ActivateNBG",
    "FoldBar",
    "InitFoldBar",
    "ShowGetMoneyByAdvBtn",
    "ShowPromotionByAdvBtn",
    "ShowRaisePriceByAdvBtn",
    "ShowNoAdBtn",
    "ShowHongbao",
    "OpenTutorial",
    "CloseTutorial",
    "SwitchTutorialPage",
    "RefreshTutorialPrevNextButtons",
    "ShowTicket",
    "HideTicket",
    "RefreshReviewRedDot",
    "RefreshStaffRedDot",
    "RefreshSettingRedDot",
    "RefreshMailRedDots",
    "RefreshCommersialType1RedDots",
    "RefreshFoodRedDot",
    "RefreshIapShopRedDot",
    "ShowAirDrop",
    "HideAirDrop",
    "RefreshTodayAdvMana",
    "RefreshTodyFreeMana",
    "PendingCheck2ShowDiscountBtn",
    "Check2ShowDiscountBtn",
    "RefresPage3RightBtns",
    "ShowTaskBar",
    "RefreshSignInBtn",
    "RefreshSignInRewardRedDots",
    "ShowBoxes",
    "ShowAdv4DiamondGroup",
    "HideAdv4DiamondGroup",
    "ChangeFrame",
    "ShowTimeLimitGroupPeoleDetail",
    "RefreshPromotionBtn",
    "RefreshRedDots",
    "RefreshResBarBuyBtn",
    "DisableTabs",
    "RecoverTabs",
    "MovePoster2Dest",
    "RefreshTimeLimitPackBtn",
    "OpenTimeLimitPack",
    "CloseTimeLimitPack",
    "ShowNewbiePack",
    "ShowManaBoxPack",
    "ShowNoAdGroup",
};
// Paths are relative to the view's root object and spelled as in the template, odd spellings
// included. A widget renamed in the template needs its path changed here and in the lookup that
// uses it.
constexpr std::string_view kMainUIFrameWrapperWidgets[] = {
    "rightGroup/mf_accelerateBtn/sp_accelerationCircle",
    "rightGroup/mf_accelerateBtn/lb_acceleration",
    "rightGroup/mf_accelerateBtn/accelerationIndicator",
    "vfx_acceleration",
    "adv4PowerGroup",
    "advShopGroup",
    "btnGroup",
    "leftBtnGroup/offlineBenifitBtn",
    "leftBtnGroup/discountBtn",
    "leftBtnGroup/discountBtn/lb_discountTimeLeft",
    "wgt_animation",
    "leftTopBtnGroup",
    "rightBtnGroup",
    "bottomBtnGroup",
    "btnGroupBelowResBar",
    "mf_foodBtn",
    "mf_reviewBtn",
    "mf_staffBtn",
    "btnGroup/mf_airportBtn",
    "bottomBtnGroup/foldBar/mf_dailyInfoBtn",
    "mf_foodBtn/sp_FoodProgress",
    "mf_foodBtn/lb_foodProgress",
    "mf_routeBtn/sp_RouteProgress",
    "taskBarGroupGO",
    "taskBarGroupGO/sp_taskBarBg",
    "taskBarGroupGO/lb_currentTask",
    "taskBarGroupGO/vfx_currentTaskDone",
    "rightBtnGroup/btn_getMoneyByAdv",
    "rightBtnGroup/btn_raisePriceByAdv",
    "rightBtnGroup/btn_promotionByAdv",
    "rightBtnGroup/btn_airDropAdv",
    "rightBtnGroup/btn_buyNoAd",
    "hongbaoGroup",
    "iapShopBtnGo/iapShopRedDot",
    "tutorialGroup",
    "tutorialGroup/nextTutorialBtn",
    "tutorialGroup/prevTutorialBtn",
    "tutorialGroup/pages",
    "tutorialGroup/pages/page0",
    "tutorialGroup/pages/page1",
    "tutorialGroup/pages/page2",
    "tutorialGroup/pages/page3",
    "ticketGroup",
    "ticketGroup/lb_ticket_name",
    "ticketGroup/lb_ticket_gender",
    "ticketGroup/lb_ticket_city",
    "ticketGroup/lb_ticket_flight",
    "ticketGroup/lb_ticket_gate",
    "ticketGroup/lb_ticket_seat",
    "mf_reviewBtn/rd_Review",
    "mf_foodBtn/rd_Food",
    "mf_staffBtn/rd_Staff",
    "leftTopBtnGroup/mf_settingBtn/rd_Setting",
    "leftTopBtnGroup/mf_mailBtn/rd_mail",
    "btnGroupBelowResBar/commersial1IBtn/rd_commerisalType1",
    "bottomBtnGroup/foldBar",
    "advShopGroup/btn_getMana/lb_advShopGetMana",
    "advShopGroup/btn_getMana/sp_advShopGetMana",
    "advShopGroup/btn_getSkipTicket/lb_advShopGetSkipTicket",
    "advShopGroup/btn_getMana/freeManaRedDot",
    "advShopGroup/goods",
    "advShopGroup/goods/item0/lb_count",
    "advShopGroup/goods/item0/lb_price",
    "advShopGroup/goods/item0/lb_own",
    "advShopGroup/goods/item1/lb_count",
    "advShopGroup/goods/item1/lb_price",
    "advShopGroup/goods/item1/lb_own",
    "advShopGroup/goods/item2/lb_count",
    "advShopGroup/goods/item2/lb_price",
    "advShopGroup/goods/item2/lb_own",
    "advShopGroup/goods/item3/lb_count",
    "advShopGroup/goods/item3/lb_price",
    "advShopGroup/goods/item3/lb_own",
    "advShopGroup/goods/item4/lb_count",
    "advShopGroup/goods/item4/lb_price",
    "advShopGroup/goods/item4/lb_own",
    "advShopGroup/goods/item5/lb_count",
    "advShopGroup/goods/item5/lb_price",
    "advShopGroup/goods/item5/lb_own",
    "btnGroupBelowResBar/commersial1IBtn",
    "btnGroupBelowResBar/commersial1IBtn/sp_commersial1Icon",
    "btnGroupBelowResBar/commersial2IBtn",
    "btnGroupBelowResBar/commersial2IBtn/sp_commersial2Icon",
    "hongbaoGroup/tiers",
    "hongbaoGroup/tiers/tier0/moreDiamondReward",
    "hongbaoGroup/tiers/tier0/moreDiamondGot",
    "hongbaoGroup/tiers/tier0/sp_moreDiamondAdvTimes",
    "hongbaoGroup/tiers/tier0/lb_moreDiamondAdvTimesRequirement",
    "hongbaoGroup/tiers/tier1/moreDiamondReward",
    "hongbaoGroup/tiers/tier1/moreDiamondGot",
    "hongbaoGroup/tiers/tier1/sp_moreDiamondAdvTimes",
    "hongbaoGroup/tiers/tier1/lb_moreDiamondAdvTimesRequirement",
    "hongbaoGroup/tiers/tier2/moreDiamondReward",
    "hongbaoGroup/tiers/tier2/moreDiamondGot",
    "hongbaoGroup/tiers/tier2/sp_moreDiamondAdvTimes",
    "hongbaoGroup/tiers/tier2/lb_moreDiamondAdvTimesRequirement",
    "packBtnGroup/newbiePackBtnGo1",
    "packBtnGroup/newbiePackBtnGo1/sp_newbiePackBtn1",
    "packBtnGroup/newbiePackBtnGo2",
    "packBtnGroup/timeLimitBtnGo",
    "packBtnGroup/timeLimitBtnGo/sp_timeLimitBtn",
    "packBtnGroup/timeLimitBtnGo/lb_timeLimitBtn",
    "packBtnGroup/manaBoxBtnGo",
    "packBtnGroup/manaBoxBtnGo/sp_manaBox_BtnBg",
    "newbiePackContent1",
    "newbiePackContent1/newbiePackContent1_peoleDetail",
    "newbiePackContent1/btn_buy/lb_newbiePackContent1Price",
    "newbiePackContent2",
    "newbiePackContent2/btn_buy/lb_newbiePackContent2Price",
    "newbiePackContent2/cash/lb_newbiePackContent2",
    "newbiePackContent2/mana/lb_newbiePackContent2",
    "newbiePackContent2/energy/lb_newbiePackContent2",
    "timeLimitDlgGroup",
    "timeLimitDlgGroup/timeLimitDlg_peoleDetail",
    "timeLimitDlgGroup/btn_buy/lb__timeLimitDlg_price",
    "timeLimitDlgGroup/rewardPanel/timeLimitDlg_commonRewardGrid",
    "timeLimitDlgGroup/lb_timeLimitDlg_timeLeft",
    "manaBoxGroup",
    "manaBoxGroup/btn_buy/lb_manaBoxPrice",
    "manaBoxGroup/lb_manaBox_current",
    "manaBoxGroup/sp_manaBox_bar",
    "manaBoxGroup/sp_manaBox_bar/trans_manaBox_current",
    "noAdGroup",
    "noAdGroup/btn_buy/lb_noAdPrice",
    "packBtnGroup",
};
}  // namespace
const ViewNames MainUIFrameWrapper::kNames{kMainUIFrameWrapperOperations, kMainUIFrameWrapperWidgets};

// Only names are tied to code here; the widgets are found later, in Awake. The lambdas capture the
// view itself and read its fields when they are called, so registering them before the widgets
// exist is fine.
MainUIFrameWrapper::MainUIFrameWrapper() {
    using V = const engine::Variant&;
    ExposeOperation("Initialize", [this](V) { Initialize(); });
    ExposeOperation("InitLocalizationLabels", [this](V) { InitLocalizationLabels(); });
    ExposeOperation("RefreshAccleration", [this](V) { RefreshAccleration(); });
    ExposeOperation("ShowAccelerationEffect", [this](V) { ShowAccelerationEffect(); });
    ExposeOperation("HideAccelerationEffect", [this](V) { HideAccelerationEffect(); });
    ExposeOperation("ShowAd2RecoverAccelerationPower", [this](V) { ShowAd2RecoverAccelerationPower(); });
    ExposeOperation("HideAd2RecoverAccelerationPower", [this](V) { HideAd2RecoverAccelerationPower(); });
    ExposeOperation("ShowAirplaneAnimation", [this](V v) { ShowAirplaneAnimation(v.AsInt()); });
    ExposeOperation("ShowBtns", [this](V v) { ShowBtns(v.AsBool()); });
    ExposeOperation("ShowAdvShopGroup", [this](V) { ShowAdvShopGroup(); });
    ExposeOperation("HideAdvShopGroup", [this](V) { HideAdvShopGroup(); });
    ExposeOperation("ShowOfflineBenifitBtn", [this](V v) { SetActive(offlineBenifitBtn, v.AsBool()); });
    // Runs by itself at the end of the animation through the delayed call in
    // PlayAirplaneAnimation. Clearing the flag is what lets ShowAirplaneAnimation accept the next
    // take-off.
    ExposeOperation("HideAirplaneAnimation", [this](V) {
        SetActive(wgt_animation, false);
        isPlayingAnimation = false;
    });
    // Started by ShowAirplaneAnimation after its delay. The level comes from
    // animationAirplaneLevel, because the delayed call passes only a name and a time.
    ExposeOperation("PlayAirplaneAnimation", [this](V) {
        // The airport's take-off run, with the aeroplane of the level that took off.
        if (LevelInfo* scene = LevelInfo::instance)
            if (takeOffAirplaneBehavior* run = scene->airplaneBvh.Get()) run->Reset(animationAirplaneLevel);
        SetActive(wgt_animation, true);
        if (tp_animation) {
            // Without the rewind a second take-off would start from the end position the first one
            // left.
            tp_animation->ResetToBeginning();
            tp_animation->PlayForward();
        }
        // The panel goes away 4.1 seconds after it appears. With the 1.5 seconds of delay before
        // it, a take-off blocks further ones for about 5.6 seconds.
        Invoke("HideAirplaneAnimation", 3.8f + 0.3f);
    });
    ExposeOperation("UpdateTaskBar", [this](V) { UpdateTaskBar(); });
    ExposeOperation("RefreshButtons", [this](V) { RefreshButtons(); });
    ExposeOperation("RefreshCommerisalBtns", [this](V) { RefreshCommerisalBtns(); });
    ExposeOperation("Check2ActivateNBG", [this](V) { Check2ActivateNBG(); });
    ExposeOperation("FoldBar", [this](V) { FoldBar(); });
    ExposeOperation("InitFoldBar", [this](V) { InitFoldBar(); });
    ExposeOperation("ShowGetMoneyByAdvBtn", [this](V v) { ShowGetMoneyByAdvBtn(v.AsBool()); });
    ExposeOperation("ShowPromotionByAdvBtn", [this](V v) { ShowPromotionByAdvBtn(v.AsBool()); });
    ExposeOperation("ShowRaisePriceByAdvBtn", [this](V v) { SetActive(btn_raisePriceByAdv, v.AsBool()); });
    ExposeOperation("ShowNoAdBtn", [this](V v) { SetActive(btn_buyNoAd, v.AsBool()); });
    // Works as a switch: the same operation opens and closes the panel. The tiers are redrawn only
    // on opening, after the panel's new state is known.
    ExposeOperation("ShowHongbao", [this](V) {
        if (!hongbaoGroup) return;
        hongbaoGroup->SetActive(!hongbaoGroup->activeSelf());
        if (hongbaoGroup->activeSelf()) CallOperation("RefreshTodayAdvMana", {});
    });
    ExposeOperation("OpenTutorial", [this](V) { OpenTutorial(); });
    ExposeOperation("CloseTutorial", [this](V) { CloseTutorial(); });
    ExposeOperation("SwitchTutorialPage", [this](V v) { SwitchTutorialPage(v.AsInt()); });
    ExposeOperation("RefreshTutorialPrevNextButtons", [this](V) { RefreshTutorialPrevNextButtons(); });
    // The passenger is not an argument: the frame stores it in selectedPassengerInfo before it
    // calls this. With no frame or no passenger ShowTicket returns at once and leaves the ticket
    // panel as it was.
    ExposeOperation("ShowTicket", [this](V) {
        ShowTicket(MainUIFrame::Instance ? MainUIFrame::Instance->selectedPassengerInfo.get() : nullptr);
    });
    ExposeOperation("HideTicket", [this](V) { SetActive(ticketGroup, false); });
    ExposeOperation("RefreshReviewRedDot", [this](V) { Refresh(rd_Review, 0); });
    ExposeOperation("RefreshStaffRedDot", [this](V) { Refresh(rd_Staff, 0); });
    ExposeOperation("RefreshSettingRedDot", [this](V) { Refresh(rd_Setting, 0); });
    ExposeOperation("RefreshMailRedDots", [this](V) { Refresh(rd_mail, 0); });
    ExposeOperation("RefreshCommersialType1RedDots", [this](V) { Refresh(rd_commerisalType1, 0); });
    // Unlike the other badges here this one passes its argument on, so the food's id reaches the
    // badge; Initialize uses 0.
    ExposeOperation("RefreshFoodRedDot", [this](V v) { Refresh(rd_Food, v.AsInt()); });
    // The badge is found as an object, not as a component, so its RedDotItem is fetched at each
    // call.
    ExposeOperation("RefreshIapShopRedDot", [this](V) {
        if (auto* dot = iapShopRedDot ? iapShopRedDot->GetComponent<RedDotItem>() : nullptr) dot->RefreshNumber(0);
    });
    // The tween is rewound first, so the button makes its entrance again each time the air drop is
    // offered.
    ExposeOperation("ShowAirDrop", [this](V) {
        SetActive(btn_airDropAdv, true);
        if (tp_airDropAdv) {
            tp_airDropAdv->ResetToBeginning();
            tp_airDropAdv->PlayForward();
        }
    });
    ExposeOperation("HideAirDrop", [this](V) { SetActive(btn_airDropAdv, false); });
    ExposeOperation("RefreshTodayAdvMana", [this](V) { RefreshTodayAdvMana(); });
    ExposeOperation("RefreshTodyFreeMana", [this](V) { RefreshTodyFreeMana(); });
    // Refreshes of parts that other screens' work fills in; nothing to redraw here yet.
    // Later than the discount window's own closing, which the check reads.
    ExposeOperation("PendingCheck2ShowDiscountBtn", [this](V) { Invoke("Check2ShowDiscountBtn", 0.1f); });
    ExposeOperation("Check2ShowDiscountBtn", [this](V) { Check2ShowDiscountBtn(); });
    for (const char* op : {"RefresPage3RightBtns", "ShowTaskBar", "RefreshSignInBtn", "RefreshSignInRewardRedDots"})
        ExposeOperation(op, [](V) {});
    // Asked for by the frame, with nothing on this view to show them: answered so that the call
    // changes nothing instead of finding no receiver.
    for (const char* op : {"ShowBoxes", "ShowAdv4DiamondGroup", "HideAdv4DiamondGroup", "ChangeFrame",
                           "ShowTimeLimitGroupPeoleDetail", "RefreshPromotionBtn", "RefreshRedDots",
                           "RefreshResBarBuyBtn", "DisableTabs", "RecoverTabs", "MovePoster2Dest"})
        ExposeOperation(op, [](V) {});
    // The pack offers' operations.
    ExposePackOperations();
}

// These labels come from the template's own property list and not from a path, so a label is added
// to the translation in the template without a change here.
void MainUIFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

// Must run before the operations that draw, since they work on the pointers stored here. The lists
// are cleared before they are filled, so a second run replaces the entries instead of doubling
// them.
void MainUIFrameWrapper::Awake() {
    engine::GameObject* r = gameObject();
    sp_accelerationCircle = At<engine::UISprite>(r, "rightGroup/mf_accelerateBtn/sp_accelerationCircle");
    lb_acceleration = At<engine::UILabel>(r, "rightGroup/mf_accelerateBtn/lb_acceleration");
    accelerationIndicator = r->Find("rightGroup/mf_accelerateBtn/accelerationIndicator");
    vfx_acceleration = r->Find("vfx_acceleration");
    adv4PowerGroup = r->Find("adv4PowerGroup");
    advShopGroup = r->Find("advShopGroup");
    btnGroup = r->Find("btnGroup");
    offlineBenifitBtn = r->Find("leftBtnGroup/offlineBenifitBtn");
    discountBtn = r->Find("leftBtnGroup/discountBtn");
    lb_discountTimeLeft = At<engine::UILabel>(r, "leftBtnGroup/discountBtn/lb_discountTimeLeft");
    wgt_animation = r->Find("wgt_animation");
    // The tween sits on the animation panel itself, so panel and tween share one path.
    tp_animation = At<engine::UITweener>(r, "wgt_animation");

    leftTopBtnGroup = r->Find("leftTopBtnGroup");
    rightBtnGroup = r->Find("rightBtnGroup");
    bottomBtnGroup = r->Find("bottomBtnGroup");
    btnGroupBelowResBar = r->Find("btnGroupBelowResBar");
    // These sprites are the button backgrounds, which RefreshButtons swaps between the open and
    // the locked look. sp_ReportBtn is the exception: its whole object is shown or hidden.
    sp_FoodBtn = At<engine::UISprite>(r, "mf_foodBtn");
    sp_ReviewBtn = At<engine::UISprite>(r, "mf_reviewBtn");
    sp_StaffBtn = At<engine::UISprite>(r, "mf_staffBtn");
    sp_ConstructBtn = At<engine::UISprite>(r, "btnGroup/mf_airportBtn");
    sp_ReportBtn = At<engine::UISprite>(r, "bottomBtnGroup/foldBar/mf_dailyInfoBtn");
    sp_FoodProgress = At<engine::UISprite>(r, "mf_foodBtn/sp_FoodProgress");
    lb_foodProgress = At<engine::UILabel>(r, "mf_foodBtn/lb_foodProgress");
    sp_RouteProgress = At<engine::UISprite>(r, "mf_routeBtn/sp_RouteProgress");

    taskBarGroupGO = r->Find("taskBarGroupGO");
    lb_currentTask = At<engine::UILabel>(r, "taskBarGroupGO/lb_currentTask");
    vfx_currentTaskDone = r->Find("taskBarGroupGO/vfx_currentTaskDone");

    btn_getMoneyByAdv = r->Find("rightBtnGroup/btn_getMoneyByAdv");
    btn_raisePriceByAdv = r->Find("rightBtnGroup/btn_raisePriceByAdv");
    btn_promotionByAdv = r->Find("rightBtnGroup/btn_promotionByAdv");
    btn_airDropAdv = r->Find("rightBtnGroup/btn_airDropAdv");
    // The no-ads button comes with the pack offers; it may be anywhere in the template.
    btn_buyNoAd = r->FindInChildren("btn_buyNoAd");
    tp_airDropAdv = btn_airDropAdv ? btn_airDropAdv->GetComponent<engine::UITweener>() : nullptr;
    // Searched by name below the root like the no-ads button, so moving the panel within the
    // template does not break the lookup. A second object of that name would make the result
    // ambiguous.
    hongbaoGroup = r->FindInChildren("hongbaoGroup");
    iapShopRedDot = r->FindInChildren("iapShopRedDot");

    tutorialGroup = r->Find("tutorialGroup");
    nextTutorialBtn = r->Find("tutorialGroup/nextTutorialBtn");
    prevTutorialBtn = r->Find("tutorialGroup/prevTutorialBtn");
    // The order of the child objects is the order of the pages: currentTotorialPageIdx indexes
    // this list directly.
    tutorialPages.clear();
    if (engine::GameObject* pages = r->Find("tutorialGroup/pages"))
        for (int i = 0; i < pages->childCount(); ++i) tutorialPages.push_back(pages->GetChild(i));

    ticketGroup = r->Find("ticketGroup");
    ts_ticket = ticketGroup ? ticketGroup->GetComponent<engine::UITweener>() : nullptr;
    lb_ticket_name = At<engine::UILabel>(r, "ticketGroup/lb_ticket_name");
    lb_ticket_gender = At<engine::UILabel>(r, "ticketGroup/lb_ticket_gender");
    lb_ticket_city = At<engine::UILabel>(r, "ticketGroup/lb_ticket_city");
    lb_ticket_flight = At<engine::UILabel>(r, "ticketGroup/lb_ticket_flight");
    lb_ticket_gate = At<engine::UILabel>(r, "ticketGroup/lb_ticket_gate");
    lb_ticket_seat = At<engine::UILabel>(r, "ticketGroup/lb_ticket_seat");

    rd_Review = At<RedDotItem>(r, "mf_reviewBtn/rd_Review");
    rd_Food = At<RedDotItem>(r, "mf_foodBtn/rd_Food");
    rd_Staff = At<RedDotItem>(r, "mf_staffBtn/rd_Staff");
    rd_Setting = At<RedDotItem>(r, "leftTopBtnGroup/mf_settingBtn/rd_Setting");
    rd_mail = At<RedDotItem>(r, "leftTopBtnGroup/mf_mailBtn/rd_mail");
    rd_commerisalType1 = At<RedDotItem>(r, "btnGroupBelowResBar/commersial1IBtn/rd_commerisalType1");

    tp_foldBar = At<engine::UITweener>(r, "bottomBtnGroup/foldBar");

    lb_advShopGetMana = At<engine::UILabel>(r, "advShopGroup/btn_getMana/lb_advShopGetMana");
    sp_advShopGetMana = r->Find("advShopGroup/btn_getMana/sp_advShopGetMana");
    lb_advShopGetSkipTicket = At<engine::UILabel>(r, "advShopGroup/btn_getSkipTicket/lb_advShopGetSkipTicket");
    freeManaRedDot = At<RedDotItem>(r, "advShopGroup/btn_getMana/freeManaRedDot");
    // The five tier lists run in parallel. One entry is added to each per tier, null or not,
    // because RefreshTodayAdvMana checks only the length of moreDiamondReward and then uses the
    // same index in the others. Skipping a missing widget would shift the later tiers.
    for (auto* v : {&sp_moreDiamondAdvTimes, &lb_moreDiamondAdvTimesRequirement}) v->clear();
    moreDiamondReward.clear();
    moreDiamondGot.clear();
    tr_moreDiamondRewardReady.clear();
    if (engine::GameObject* tiers = hongbaoGroup ? hongbaoGroup->Find("tiers") : nullptr)
        for (int i = 0; i < tiers->childCount(); ++i) {
            engine::GameObject* t = tiers->GetChild(i);
            sp_moreDiamondAdvTimes.push_back(At<engine::UILabel>(t, "sp_moreDiamondAdvTimes"));
            lb_moreDiamondAdvTimesRequirement.push_back(At<engine::UILabel>(t, "lb_moreDiamondAdvTimesRequirement"));
            moreDiamondReward.push_back(t->Find("moreDiamondReward"));
            moreDiamondGot.push_back(t->Find("moreDiamondGot"));
            // The wiggle tween is a component of the reward picture, which is why it has the same
            // path as the object stored above.
            tr_moreDiamondRewardReady.push_back(At<engine::UITweener>(t, "moreDiamondReward"));
        }
    // The four goods lists are parallel as well, with one entry per child. The row's
    // QuickIntMsgItem carries the goods type, so the rows can be reordered in the template.
    lb_shopItemMsg.clear();
    for (auto* v : {&lb_shopItemPrices, &lb_shopItemCount, &lb_shopItemCountOwn}) v->clear();
    if (engine::GameObject* goods = r->Find("advShopGroup/goods"))
        for (int i = 0; i < goods->childCount(); ++i) {
            engine::GameObject* g = goods->GetChild(i);
            lb_shopItemMsg.push_back(g->GetComponent<QuickIntMsgItem>());
            lb_shopItemPrices.push_back(At<engine::UILabel>(g, "lb_price"));
            lb_shopItemCount.push_back(At<engine::UILabel>(g, "lb_count"));
            lb_shopItemCountOwn.push_back(At<engine::UILabel>(g, "lb_own"));
        }
    commersial1IBtn = r->Find("btnGroupBelowResBar/commersial1IBtn");
    sp_commersial1Icon = At<engine::UISprite>(r, "btnGroupBelowResBar/commersial1IBtn/sp_commersial1Icon");
    commersial2IBtn = r->Find("btnGroupBelowResBar/commersial2IBtn");
    sp_commersial2Icon = At<engine::UISprite>(r, "btnGroupBelowResBar/commersial2IBtn/sp_commersial2Icon");
    FindPackWidgets();
}

// The accelerate label is set after the general translation, so this text wins if the label is
// also in the translated list. The refreshes read the player's data, and the ones here return
// early while there is none.
void MainUIFrameWrapper::Initialize() {
    InitLocalizationLabels();
    if (lb_acceleration) lb_acceleration->SetText(Text("accelerate"));
    RefreshAccleration();
    UpdateTaskBar();
    RefreshButtons();
    CallOperation("RefreshIapShopRedDot", {});
    // Clear of a phone's home bar and notch.
    if (UIUtil::IsIOSHomeBar())
        if (auto* bg = At<engine::UISprite>(gameObject(), "taskBarGroupGO/sp_taskBarBg")) {
            // Both edges move by the same amount, so the bar shifts and keeps its height. The
            // shift is added to the present anchors, which counts on Initialize running once for a
            // view.
            bg->topAnchor.absolute += 20.0f;
            bg->bottomAnchor.absolute += 20.0f;
        }
    if (UIUtil::IsIOSBangScreen())
        if (auto* w = btnGroupBelowResBar ? btnGroupBelowResBar->GetComponent<engine::UIWidget>() : nullptr) {
            // The inner cast drops the fraction, so the group moves by whole units: a modifier of
            // 44.7 moves it down by 44. Both anchors change together to keep the height.
            const float down = static_cast<float>(static_cast<int32_t>(UIUtil::saveAreaModifier));
            w->topAnchor.absolute -= down;
            w->bottomAnchor.absolute -= down;
        }
    // Every badge starts from the data, not from the template's state.
    for (RedDotItem* dot : {rd_Review, rd_Staff, rd_Setting, rd_mail, rd_commerisalType1, rd_Food}) Refresh(dot, 0);
}

void MainUIFrameWrapper::InitLocalizationLabels() { LocalizeLabels(lb_localizations); }

// Sets the ring from the stored power, which also corrects any drift of UpdateAccleration's
// frame-by-frame estimate. The cast forces a floating-point division; half the maximum gives a
// fill of 0.5.
void MainUIFrameWrapper::RefreshAccleration() {
    auto u = UserLookup::Current();
    if (!sp_accelerationCircle || !u || !u->viewUser) return;
    sp_accelerationCircle->SetFillAmount(u->viewUser->accelerationPowerLeft /
                                         static_cast<float>(GameConfig::accelerationPowerMax));
}

// The ring runs down one power unit per real second while time runs fast, in step with the power service.
void MainUIFrameWrapper::UpdateAccleration() {
    Clock* c = App::TimeClock();
    // At normal speed or slower no power is being spent, so the ring stays where
    // RefreshAccleration put it.
    if (!sp_accelerationCircle || !c || c->TimeScale() <= 1) return;
    // Uses the unscaled frame time, because the scaled one would drain the ring several times too
    // fast while time is sped up. A frame of 0.02 seconds takes off 0.02 divided by the maximum
    // power.
    const float f =
        sp_accelerationCircle->fillAmount - engine::Time::unscaledDeltaTime / GameConfig::accelerationPowerMax;
    // A long frame near the end could push the fill below zero; the ring stops at empty.
    sp_accelerationCircle->SetFillAmount(std::max(0.0f, f));
}

// Runs once per frame, so the four steps return early when they have nothing to do.
void MainUIFrameWrapper::Update() {
    UpdateAccleration();
    UpdateDiamond();
    UpdateBtns();
    UnfoldBarForGuide();
}

// A guide step that points into the folded bar (the daily finance button) opens the bar first.
void MainUIFrameWrapper::UnfoldBarForGuide() {
    // True means the bar is folded: FoldBar sets the flag when it plays forward. FoldBar clears it
    // again, so after opening the bar for a guide the next frame stops here and the bar does not
    // flap.
    if (!bFoldBarReverse) return;
    Game* g = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    if (!guide || !guide->IsDoingGuide()) return;
    static const std::string kInBar = "mainUI(Clone)/bottomBtnGroup/foldBar/";
    // rfind with position 0 asks whether the target's path starts with the bar's path. The guide
    // names its targets from the instantiated screen object downward, hence the "(Clone)" in the
    // prefix.
    if (guide->ActiveNewbieGuide->mArrow.mNameTarget.rfind(kInBar, 0) == 0) FoldBar();
}

// Changes the button and the resource bars together; HideAccelerationEffect undoes the same parts,
// so a part added to one belongs in the other too.
void MainUIFrameWrapper::ShowAccelerationEffect() {
    if (lb_acceleration) lb_acceleration->SetText(Text("accelerating"));
    SetActive(accelerationIndicator, true);
    SetActive(vfx_acceleration, true);
    EveryResBar(&ResBar::ShowTimeAccelerationEffect);
}

// The label does not return to the "accelerate" text of Initialize: once the button has been
// released it shows the "press2Accelerate" text.
void MainUIFrameWrapper::HideAccelerationEffect() {
    if (lb_acceleration) lb_acceleration->SetText(Text("press2Accelerate"));
    SetActive(accelerationIndicator, false);
    SetActive(vfx_acceleration, false);
    EveryResBar(&ResBar::HideTimeAccelerationEffect);
}

// The flag is shared with the advert shop group and belongs to the frame, so other code can ask
// about it without reaching into the view. Showing and hiding must go through these operations to
// keep it in step with the screen.
void MainUIFrameWrapper::ShowAd2RecoverAccelerationPower() {
    SetActive(adv4PowerGroup, true);
    MainUIFrame::bShowSpecialGroup = true;
}

void MainUIFrameWrapper::HideAd2RecoverAccelerationPower() {
    SetActive(adv4PowerGroup, false);
    MainUIFrame::bShowSpecialGroup = false;
}

// The flag is set at once and not when the animation appears, so a second take-off within the
// delay is dropped too. It also keeps the stored level from changing under an animation that is
// waiting or running.
void MainUIFrameWrapper::ShowAirplaneAnimation(int32_t level) {
    if (isPlayingAnimation) return;
    isPlayingAnimation = true;
    animationAirplaneLevel = level;
    Invoke("PlayAirplaneAnimation", 1.5f);
}

void MainUIFrameWrapper::ShowBtns(bool show) { SetActive(btnGroup, show); }

// The group opens with whatever its labels last held, so both refreshes follow immediately: one
// for the free diamonds button, one for the tiers and the goods.
void MainUIFrameWrapper::ShowAdvShopGroup() {
    SetActive(advShopGroup, true);
    MainUIFrame::bShowSpecialGroup = true;
    RefreshTodyFreeMana();
    RefreshTodayAdvMana();
}

// Sets up the two states of the diamond button. Before the free diamonds are taken it reads "free"
// without the advert icon; afterwards the label is hidden and the icon shown until UpdateDiamond
// chooses the exact state in a later frame.
void MainUIFrameWrapper::RefreshTodyFreeMana() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser) return;
    Refresh(freeManaRedDot, 0);
    const bool taken = user->viewUser->bTodayFreeManaGot;
    if (lb_advShopGetMana) lb_advShopGetMana->gameObject()->SetActive(!taken);
    if (!taken) SetText(lb_advShopGetMana, Text("free"));
    SetActive(sp_advShopGetMana, taken);
}

// After the free diamonds the button waits for the next diamond advert, or says the day's are used up.
void MainUIFrameWrapper::UpdateDiamond() {
    if (!Shown(advShopGroup)) return;  // before the player lookup: the group is mostly hidden
    auto user = UserLookup::Current();
    // While the free diamonds are still to be had the button belongs to RefreshTodyFreeMana, and
    // this method must not overwrite its "free" label.
    if (!user || !user->viewUser || !user->viewUser->bTodayFreeManaGot) return;
    engine::GameObject* label = lb_advShopGetMana ? lb_advShopGetMana->gameObject() : nullptr;
    // Tested before the advert itself: with no times left today the button says so, even if an
    // advert could be played.
    if (user->viewUser->timesLeftForAdv2Mana <= 0) {
        SetActive(label, true);
        SetText(lb_advShopGetMana, Text("timeUsedUp"));
        SetActive(sp_advShopGetMana, false);
    } else if (user->CanPlayRewardAd("getDiamond")) {
        SetActive(label, false);
        SetActive(sp_advShopGetMana, true);
    } else {
        SetActive(label, true);
        // The waiting time is fetched anew each frame while the group is shown, which makes the
        // label count down.
        SetText(lb_advShopGetMana, user->GetNewRewardAdTimeLeft("getDiamond"));
        SetActive(sp_advShopGetMana, false);
    }
}

// Redraws the advert tiers and then the diamond goods, so it serves both the tier panel and the
// advert shop. Parts missing from the template are skipped.
void MainUIFrameWrapper::RefreshTodayAdvMana() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser) return;
    const PBViewUser& u = *user->viewUser;
    // Adverts to watch today for the three tiers, in the order of the tier objects. A fourth tier
    // needs a value here and in kCollected.
    static constexpr int32_t kRequired[] = {3, 6, 10};
    // The diamonds collected from tiers today that mark each tier collected.
    static constexpr int32_t kCollected[] = {5, 15, 25};
    const std::string requirement = Text("advTimesWatched");
    // Bounded by the tier objects as well as by the table, so a template with fewer than three
    // tiers does not index past its lists.
    for (size_t i = 0; i < std::size(kRequired) && i < moreDiamondReward.size(); ++i) {
        const int32_t r = kRequired[i];
        // Hidden first for each tier and shown again only in the collected branch, so yesterday's
        // mark does not stay on after the daily counts start over.
        SetActive(moreDiamondGot[i], false);
        // The count is not capped at the requirement: after 7 adverts the first tier reads "7/3"
        // and the third "7/10".
        SetText(sp_moreDiamondAdvTimes[i], std::to_string(u.advTimesToday) + "/" + std::to_string(r));
        SetText(lb_moreDiamondAdvTimesRequirement[i], ModelContext::Format(requirement, {std::to_string(r)}));
        engine::UITweener* wiggle = tr_moreDiamondRewardReady[i];
        // Stops the wiggle in one of two ways: rewound to its start for a collected tier, or
        // frozen where it stands for one that is not available. The sample applies the position
        // before the tween is switched off.
        const auto stop = [wiggle](bool toStart) {
            if (!wiggle) return;
            if (toStart) wiggle->ResetToBeginning();
            wiggle->Sample(toStart ? 0.0f : wiggle->tweenFactor(), true);
            wiggle->SetEnabled(false);
        };
        // Availability is decided first. For an available tier the running total tells whether it
        // was collected: with 15 diamonds today the first two tiers count as collected (15 >= 5,
        // 15 >= 15), while the third, at 25, still wiggles.
        if (!user->IsMoreDiamondAvailable(static_cast<int32_t>(i))) {
            stop(false);
        } else if (u.manaGotFromAdvTimesToday >= kCollected[i]) {
            SetActive(moreDiamondGot[i], true);
            stop(true);
            if (moreDiamondReward[i]) {
                // The wiggle may have left the picture tilted, so the rotation is set straight
                // before the picture is hidden.
                moreDiamondReward[i]->transform()->SetLocalEulerAngles(engine::Vector3(0.0f));
                moreDiamondReward[i]->SetActive(false);
            }
        } else if (wiggle) {
            SetActive(moreDiamondReward[i], true);
            // Restarts the wiggle on each refresh, so a tier that is still waiting begins its
            // movement again from the start.
            wiggle->ResetToBeginning();
            wiggle->PlayForward();
        }
    }
    Game* g = App::Instance() ? App::Game() : nullptr;
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    const PBViewCompany& c = user->Company();
    for (size_t i = 0; i < lb_shopItemMsg.size(); ++i) {
        // The goods type comes from the row's message value and not from its position; a row
        // without the component counts as type 0.
        const int32_t type = lb_shopItemMsg[i] ? lb_shopItemMsg[i]->msgData : 0;
        const IAPMgr::ItemCostDiamond* cost = iap ? iap->GetItemCostDiamond(type) : nullptr;
        // Without a price entry the row is left as it is, with the texts it already had.
        if (!cost) continue;
        SetText(lb_shopItemPrices[i], std::to_string(cost->price));
        SetText(lb_shopItemCount[i], std::string("X").append(std::to_string(cost->count)));
        // Indexed by goods type. The leading 0 fills the unused place of type 0, so that types 1
        // to 5 can be used directly: type 4 reads the company's energy.
        const int32_t owned[] = {0,        c.trainBook1Count, c.trainBook2Count, u.recoverSteminaDrink,
                                 c.energy, c.remoteDice};
        // The range test keeps the index inside the table. A type outside it still gets its price
        // and count, but no owned amount.
        if (type >= 1 && type <= 5) SetText(lb_shopItemCountOwn[i], Text("nowHave") + std::to_string(owned[type]));
    }
}

void MainUIFrameWrapper::HideAdvShopGroup() {
    SetActive(advShopGroup, false);
    MainUIFrame::bShowSpecialGroup = false;
}

// Shows the foremost of the current main tasks. The tasks are copied into a local list, so the
// sorting does not disturb the player's own list.
void MainUIFrameWrapper::UpdateTaskBar() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || !taskBarGroupGO) return;
    // Empty entries are left out here because the sort below dereferences both tasks it compares.
    std::vector<std::shared_ptr<MainTaskConfig>> tasks;
    for (const auto& t : user->currentTaskList)
        if (t) tasks.push_back(t);
    // A company on its first level does not see the bar, even when it has tasks.
    if (tasks.empty() || user->Company().Level() == 1) {
        taskBarGroupGO->SetActive(false);
        return;
    }
    taskBarGroupGO->SetActive(true);
    // Stable, so tasks that compare as equal keep their order from the player's list and the bar
    // does not jump between them from one refresh to the next.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const auto& a, const auto& b) { return MainTaskConfig::Compare(*a, *b) < 0; });
    const MainTaskConfig& first = *tasks.front();
    if (MainUIFrame::Instance) {
        // Tells the frame which task the bar shows, so that its code works with the same task the
        // player sees.
        MainUIFrame::Instance->currentTaskType = 1;
        MainUIFrame::Instance->currentTaskId = first.id;
    }
    SetText(lb_currentTask, first.Name());
    SetActive(vfx_currentTaskDone, user->IsMainTaskDone(first));
}

void MainUIFrameWrapper::RefreshButtons() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser) return;
    const PBViewUser& u = *user->viewUser;
    const auto sprite = [](engine::UISprite* s, bool on) {
        // A locked button stays on screen with the disabled background. Its tap still reaches the
        // frame, which can then name the level that opens the function.
        if (s) s->spriteName = on ? "btnBg" : "btnBgDisabled";
    };
    sprite(sp_FoodBtn, u.bFood);
    sprite(sp_ReviewBtn, u.bReview);
    sprite(sp_StaffBtn, u.bStaff);
    sprite(sp_ConstructBtn, u.bConstruction);
    // The daily report button appears from the third route on.
    if (sp_ReportBtn) sp_ReportBtn->gameObject()->SetActive(user->Company().allRoutes.Count() > 2);
    // The top left group appears from company level 3 on.
    SetActive(leftTopBtnGroup, user->Company().Level() > 2);
    // Called by name because the operation belongs to the pack offers, which ExposePackOperations
    // registers.
    CallOperation("RefreshTimeLimitPackBtn", {});
    SetActive(offlineBenifitBtn, MainUIFrame::Instance && MainUIFrame::Instance->bShowOfflineBenefits);
    RefreshCommerisalBtns();
}

void MainUIFrameWrapper::RefreshCommerisalBtns() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser) return;
    if (user->Company().Level() < 3) {
        SetActive(commersial1IBtn, false);
        return;
    }
    // The icon's name is the ticket's reward sprite name with the edition number behind it. The
    // name is changed only for an available campaign, since the icon of a hidden button is not
    // seen.
    const auto show = [](engine::GameObject* btn, engine::UISprite* icon, bool available, int rewardType,
                         int32_t surfix) {
        SetActive(btn, available);
        if (available && icon)
            icon->spriteName = UIUtil::GetRewardSpriteName(rewardType, false) + std::to_string(surfix);
    };
    show(commersial1IBtn, sp_commersial1Icon, Commersial1Frame::IsAvaialble(), 1001, Commersial1Frame::TicketSurfix());
    // The second campaign's tickets are numbered from its edition as the first one's are.
    auto second = user->GetCommersialByCategory(2);
    // Editions repeat in fours, numbered 1 to 4: subType 5 gives 1 and subType 8 gives 0, which
    // the call below turns into 4. A missing campaign also gives 0.
    const int32_t n = second ? second->subType % 4 : 0;
    show(commersial2IBtn, sp_commersial2Icon, Commersial2Frame::IsAvaialble(), 1002, n == 0 ? 4 : n);
}

// Returns early unless a guide really starts for this screen, so the other screens are closed and
// the bar moved only for a guide.
void MainUIFrameWrapper::Check2ActivateNBG() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    if (!guide || !guide->Check2ActivateGuide(GUIFrameID::MainUIFrame, 0)) return;
    if (GUIFrameMgr* f = Frames()) {
        // The sign-in and shop screens are closed if they are open, so that the guide can point at
        // the main screen's own buttons.
        if (f->IsActive(GUIFrameID::SignInRewardFrame)) f->DeActive(GUIFrameID::SignInRewardFrame);
        if (f->IsActive(GUIFrameID::ShopUIFrame)) f->DeActive(GUIFrameID::ShopUIFrame);
    }
    // This one guide opens a folded bar right away; for other guides UnfoldBarForGuide does it
    // when a step's target lies inside the bar.
    if (guide->CurrentNewbieGuideGid == 51004 && bFoldBarReverse) FoldBar();
}

// Switches between folded and open. With the flag false it plays forward, sets the flag and stores
// "not expanded"; the next call plays back, clears the flag and stores "expanded". The flag and
// the stored choice change even if the tween is missing.
void MainUIFrameWrapper::FoldBar() {
    if (tp_foldBar) {
        if (bFoldBarReverse) tp_foldBar->PlayReverse();
        else tp_foldBar->PlayForward();
    }
    bFoldBarReverse = !bFoldBarReverse;
    if (auto user = CurrentUserDataSys(); user && user->viewUser) user->SetMainUIFoldBarExpanded(!bFoldBarReverse);
    // Set after the move was started, so the zero duration from InitFoldBar is in force when its
    // move begins, while later folds take 0.2 seconds.
    if (tp_foldBar) tp_foldBar->duration = 0.2f;
}

// Uses the same switch as a tap, but with no duration, so the bar should not be seen sliding when
// the screen is set up. As it is a switch, the result depends on the flag at the time of the call.
void MainUIFrameWrapper::InitFoldBar() {
    if (tp_foldBar) tp_foldBar->duration = 0.0f;
    FoldBar();
}

// A shown button takes the first free slot of the column; a hidden one frees its slot.
bool MainUIFrameWrapper::ShowSideAdvBtn(engine::GameObject* btn, bool show) {
    // False tells the caller that the button does not exist, so nothing was counted and no
    // follow-up is needed.
    if (!btn) return false;
    btn->SetActive(show);
    if (show) {
        // The position is chosen before the count goes up: the first button shown sees 0 and gets
        // the upper slot, the next one the lower slot.
        btn->transform()->SetLocalPosition(visibleBtns4RewardByAdv == 0 ? kFirstSideSlot : kSecondSideSlot);
        ++visibleBtns4RewardByAdv;
    } else {
        // Hiding a button that was not shown before must not take the count below zero, or the
        // next button shown would miss the first slot.
        visibleBtns4RewardByAdv = std::max(0, visibleBtns4RewardByAdv - 1);
    }
    return true;
}

// ShowSideAdvBtn comes first in the condition because it does the showing or hiding in either
// case. Say the money button is at -50 and the promotion button at -135: hiding the money button
// lowers the count to 1 and moves the promotion button to -50, so the next button goes to -135.
void MainUIFrameWrapper::ShowGetMoneyByAdvBtn(bool show) {
    // The promotion button moves up into the money button's slot; the reverse does not happen.
    if (ShowSideAdvBtn(btn_getMoneyByAdv, show) && !show && Shown(btn_promotionByAdv))
        btn_promotionByAdv->transform()->SetLocalPosition(kFirstSideSlot);
}

void MainUIFrameWrapper::ShowPromotionByAdvBtn(bool show) { ShowSideAdvBtn(btn_promotionByAdv, show); }

// The tutorial opens at its first page, wherever the player left it. The refresh then sets the
// arrows and the visible page to match.
void MainUIFrameWrapper::OpenTutorial() {
    SetActive(tutorialGroup, true);
    currentTotorialPageIdx = 0;
    RefreshTutorialPrevNextButtons();
}

void MainUIFrameWrapper::CloseTutorial() { SetActive(tutorialGroup, false); }

void MainUIFrameWrapper::SwitchTutorialPage(int32_t delta) {
    // At least 0 even without pages, because std::clamp needs an upper bound that is not below the
    // lower one.
    const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(tutorialPages.size()) - 1);
    // Steps past either end stay on the end page: with four pages, page 3 plus 1 stays 3 and page
    // 0 minus 1 stays 0.
    currentTotorialPageIdx = std::clamp(currentTotorialPageIdx + delta, 0, last);
    RefreshTutorialPrevNextButtons();
}

void MainUIFrameWrapper::RefreshTutorialPrevNextButtons() {
    // Both arrows are switched on first, so that one hidden on an end page comes back when the
    // player moves away from it.
    SetActive(nextTutorialBtn, true);
    SetActive(prevTutorialBtn, true);
    if (currentTotorialPageIdx == 0) SetActive(prevTutorialBtn, false);
    else if (currentTotorialPageIdx == static_cast<int32_t>(tutorialPages.size()) - 1)
        SetActive(nextTutorialBtn, false);
    // Goes through all pages and not just the old and the new one, so it also puts right the state
    // the template came with.
    for (size_t i = 0; i < tutorialPages.size(); ++i)
        SetActive(tutorialPages[i], static_cast<int32_t>(i) == currentTotorialPageIdx);
}

// A passenger whose flight is gone still shows its name and gender; the flight's labels stay empty.
void MainUIFrameWrapper::ShowTicket(const PBPassengerInfo* info) {
    // A missing passenger leaves the panel untouched: it is neither opened nor closed.
    if (!info || !ticketGroup) return;
    ticketGroup->SetActive(true);
    if (ts_ticket) {
        ts_ticket->ResetToBeginning();
        ts_ticket->PlayForward();
    }
    const GameDesignHolder& design = GameDesignHolder::Current();
    // The passenger holds indexes into the design data's name lists. The surname list is shared; a
    // gender of 0 takes the first name from the male list, other values take it from the female
    // one.
    SetText(lb_ticket_name,
            design.GetSurName(info->surNameIdx) +
                (info->gender != 0 ? design.GetFemaleFName(info->preNameIdx) : design.GetMaleFName(info->preNameIdx)));
    SetText(lb_ticket_gender, UIUtil::GetGenderString(info->gender));
    // Emptied before the flight is looked up, because the labels may still hold the previous
    // passenger's ticket and the method can return just below.
    for (engine::UILabel* l : {lb_ticket_flight, lb_ticket_city, lb_ticket_gate, lb_ticket_seat}) SetText(l, "");
    auto user = UserLookup::Current();
    auto flight = user ? user->GetFlightById(info->flightId) : nullptr;
    if (!flight) return;
    SetText(lb_ticket_flight, flight->name.str());
    // The label named for the seat shows the flight's boarding time.
    SetText(lb_ticket_seat, flight->GetBoardingTime());
    // City and gate come from the route's design entry and not from the flight. Without that entry
    // both stay empty, while the flight's name and boarding time are still shown.
    if (auto route = design.GetRouteConfig(flight->routeType)) {
        if (auto city = design.GetCityById(route->endCity)) SetText(lb_ticket_city, city->Name());
        SetText(lb_ticket_gate, std::to_string(route->gateNumber));
    }
}

// Shows the two largest units that matter, for times under a day: 3725 seconds give 01时02, 605
// give 10分05, 65 give 1分05 and 9 give 09. Minutes below ten have no leading zero.
std::string MainUIFrameWrapper::FoodTimeLeftText(int64_t seconds) {
    const int64_t s = seconds < 0 ? -seconds : seconds;
    const int64_t hours = s / 3600 % 24, minutes = s / 60 % 60, secs = s % 60;
    if (hours >= 1) return fmt::format("{:02}时{:02}", hours, minutes);
    if (minutes >= 10) return fmt::format("{:02}分{:02}", minutes, secs);
    if (minutes >= 1) return fmt::format("{}分{:02}", minutes, secs);
    return fmt::format("{:02}", secs);
}

// Works the remaining times out from the stored start ticks in each frame instead of counting
// down, so a pause or a slow frame adds no error.
void MainUIFrameWrapper::UpdateBtns() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    const PBViewCompany& c = user->Company();
    const GameDesignHolder& design = GameDesignHolder::Current();
    if (c.newFoodId > 0) {
        const int64_t left = c.newFoodTotalSeconds - SecondsSince(c.newFoodStartTick);
        SetText(lb_foodProgress, FoodTimeLeftText(left));
        auto food = design.GetFoodById(c.newFoodId);
        // The ring measures against the food's design time, while the remaining time starts from
        // the company's own total. With a total of 80 seconds and a design time of 100 it begins
        // at 0.8. The test for a time above zero prevents a division by zero.
        if (sp_FoodProgress && food && food->upgradeTime > 0)
            sp_FoodProgress->SetFillAmount(static_cast<float>(left) / static_cast<float>(food->upgradeTime));
    } else {
        // With no food in research the ring and the text are emptied, so nothing of the finished
        // one remains.
        if (sp_FoodProgress) sp_FoodProgress->SetFillAmount(0.0f);
        SetText(lb_foodProgress, "");
    }
    if (c.newRouteId > 0 && sp_RouteProgress) {
        const int64_t left = c.newRouteTotalSeconds - SecondsSince(c.newRouteStartTick);
        auto route = design.GetRouteConfig(c.newRouteId);
        // As with the food, the fill is the remaining time divided by the design time, so a route
        // without a time cost is skipped to avoid dividing by zero.
        if (route && route->timeCost > 0)
            sp_RouteProgress->SetFillAmount(static_cast<float>(left) / static_cast<float>(route->timeCost));
    }
    // HasAdvertOffer must stay ahead of the block: it makes sure that DiscountFrame::Instance
    // exists, which the next step uses without a test of its own. A hidden button gets no
    // countdown.
    if (user->discountInfoShownOnce && HasAdvertOffer() && discountBtn && discountBtn->activeSelf()) {
        const int64_t left =
            std::max<int64_t>(0, DiscountFrame::Instance->GetTimeLeft() / engine::TimeSpan::TicksPerSecond);
        // Minutes are rounded down and shown alone: 150 seconds read as 2 minutes and 119 as 1.
        // Below 60 the label changes to seconds.
        SetText(lb_discountTimeLeft,
                left / 60 >= 1 ? fmt::format("{}{}", left / 60, Text("mf_minute"))
                               : fmt::format("{}{}", left % 60, Text("mf_second")));
    }
}

// Only the advert offer (type 2) has a button and a countdown on the main screen.
bool MainUIFrameWrapper::HasAdvertOffer() {
    // The window and its current offer are both tested before the type is read, so this may be
    // called while no offer exists.
    const DiscountFrame* discount = DiscountFrame::Instance;
    return discount && discount->CurrentInfo() && discount->CurrentInfo()->type == 2;
}

// The discount button shows the advert offer once its window has been seen, until its chance is used.
void MainUIFrameWrapper::Check2ShowDiscountBtn() {
    auto user = UserLookup::Current();
    Game* g = App::Game();
    // The button and the window take turns: while the discount window is open the button is
    // hidden, which is why the check after closing has to run late enough to find the window gone.
    const bool windowOpen = g && g->GUIFrameMgr() && g->GUIFrameMgr()->IsActive(GUIFrameID::discountFrame);
    if (!HasAdvertOffer() || windowOpen) {
        SetActive(discountBtn, false);
        return;
    }
    // Besides a window already seen and a chance not yet used, this needs the offline benefit
    // button to be hidden. RefreshButtons and ShowOfflineBenifitBtn change that button, so the
    // answer depends on whether they ran before.
    if (user && user->viewUser && user->discountInfoShownOnce && !user->viewUser->discountChanceUsed &&
        !(offlineBenifitBtn && offlineBenifitBtn->activeSelf()))
        SetActive(discountBtn, true);
}
