/*
 * Checks the message bus that carries button clicks to the screens, the button components that
 * feed it, and the building of the real screens. A message sent by name or as an object waits in a
 * queue until Gui().Update() pumps it, and then goes to the handlers registered under the hash of
 * its name. The bus tests record what arrives in one list and compare it after the pump. The
 * screen tests build the frames in the order undead, global, building, then read the frame
 * manager's registry or send a message through the bus to open a screen.
 */
#include "GuiFixture.h"

#include "design/GuideDetailConf.h"

#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "gui/GUIFrameFact.h"
#include "gui/GUIFrameID.h"
#include "gui/GuiAssetRegister.h"
#include "gui/Hold2SendMsg.h"
#include "gui/HoldBtn.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/QuickMsgItem.h"
#include "gui/QuickParamMsg.h"
#include "gui/QuickStringMsgItem.h"
#include "screens/ScreenTypes.h"

#include "engine/core/Log.h"
#include "engine/ui/UISprite.h"

#include <set>

namespace {

// Every message name the screens, list items and the model send.
const char* const kMessageNames[] = {
    "AssignStorageMsg",
    "BarginCloseMsg",
    "BuildItemMsg",
    "BuyIAPItemMsg",
    "BuyLotteryTicketMsg",
    "BuyNewbiePackMsg",
    "ChangeRouteFoodMsg",
    "ChooseRecruitTypeMsg",
    "ClickBindChannelMsg",
    "ClickCitySpotMsg",
    "ClickCloudSaveChannelMsg",
    "ClickCrew2ChooseMsg",
    "ClickFoodItemMsg",
    "ClickFoodRecipe2ProduceItem",
    "ClickFoodStorage2ChooseMsg",
    "ClickFoodStorageItemMsg",
    "ClickHelpContentItemMsg",
    "ClickItemMsg",
    "ClickKitchenLineMsg",
    "ClickLanguageOptionMsg",
    "ClickLevelStandardMsg",
    "ClickMainParameterMsg",
    "ClickMarkMsg",
    "ClickMoneyItemMsg",
    "ClickNewbiePackMsg",
    "ClickPeopleMsg",
    "ClickRecipes2ProduceFilterMsg",
    "ClickRemoteDiceMsg",
    "ClickResearchFilterMsg",
    "ClickReward",
    "ClickRouteDetailMsg",
    "ClickRouteMsg",
    "ClickSceneObjMsg",
    "ClickShopItemMsg",
    "ClickSkillMsg",
    "ClickStaffFilterMsg",
    "ClickStaffItemMsg",
    "ClickStaffSortTypeMsg",
    "ClickStorageFilterMsg",
    "CloseCommersialMsg",
    "ConfirmBuyItemMsg",
    "EnableFlightMsg",
    "OpenCommersialMsg",
    "PreviewItemMsg",
    "SelectCityObjectMsg",
    "SelectConfigChildObjectMsg",
    "SelectContainerChildObjectMsg",
    "SelectReviewFilterItemMsg",
    "ShowChooseChannelMsg",
    "ShowHintMsg",
    "SwitchCrewTabMsg",
    "TaskItemMsg",
    "Try2GetResumeMsg",
    "Try2UpgradeKitchenLineMsg",
    "TryGetTrainBookMsg",
    "TryRecruitMsg",
    "BuyItemMsg",
    "ClickShopDiamondMsg",
    "ClickShopPackItemMsg",
    "ClickCityItemMsg",
    "ClickRouteItem4FoodStorage",
    "BtnReturnFromBattleMsg",
    "selectAnswer",
    "addDiamondMsg",
    "addMoneyMsg",
    "AddNewFlightMsg",
    "AddNewKitchenLineMsg",
    "AddNewRouteMsg",
    "addTicketMsg",
    "AdjustFlightsMsg",
    "Adv2DoubleSignInCancelMsg",
    "Adv2DoubleSignInConfirmMsg",
    "ArrangeStorageMsg",
    "AssignStaffMsg",
    "BarginStartMsg",
    "BonusStaffMsg",
    "BtnAddTicketMsg",
    "BtnCloseEventMsg",
    "BtnCloseIAPShopMsg",
    "BtnCloseMsg",
    "BtnCodeMsg",
    "BtnHongbaoMsg",
    "BtnMailMsg",
    "BtnSettingMsg",
    "BtnShowBoxesMsg",
    "BtnStartTigerMachineMsg",
    "BuyCoinMsg",
    "BuyManaBoxPackMsg",
    "BuyManaMsg",
    "BuyNoAdMsg",
    "BuyPowerMsg",
    "BuyTimeLimitPackMsg",
    "CancelJobChangeMsg",
    "CheckCityDetailMsg",
    "CheckPassengerCountMsg",
    "CityGoMsg",
    "ClickAcceleration",
    "ClickAdvBtn1Msg",
    "ClickAirportMsg",
    "ClickBgMsg",
    "ClickDailyInfoMsg",
    "ClickDebugMsg",
    "ClickEffectExplainMsg",
    "ClickEscapeBtmMsg",
    "ClickFlightMsg",
    "ClickFoodInfoMsg",
    "ClickFoodMsg",
    "ClickGetMoneyByAdvBtnMsg",
    "ClickHintMsg",
    "ClickItemObjMsg",
    "ClickItemObjNextLvMsg",
    "ClickLinkMsg",
    "ClickLocationMsg",
    "ClickManaBoxPackMsg",
    "ClickNoAdBtnMsg",
    "ClickOfflineBenifitBtn",
    "ClickPromotionByAdvBtnMsg",
    "ClickRaisePriceByAdvBtnMsg",
    "ClickRecruitBgMsg",
    "ClickReviewCountMsg",
    "ClickReviewFilterMsg",
    "ClickReviewInfoMsg",
    "ClickReviewMsg",
    "ClickRouteDetailInfoMsg",
    "ClickSpeedUpProductionMsg",
    "ClickStaffDetailInfoMsg",
    "ClickStaffDetailMsg",
    "ClickStaffFilterSettingMsg",
    "ClickStaffInfoMsg",
    "ClickStaffMsg",
    "ClickStaffShowJobMsg",
    "ClickStaffShowNotGotMsg",
    "ClickStaffSortOrderMsg",
    "ClickStartLotteryMsg",
    "ClickTaskMsg",
    "ClickTimeLimitPackPeopleMsg",
    "ClickWorldMsg",
    "CloseAdjustFlightsMsg",
    "CloseAdv4DiamondMsg",
    "CloseAdvShopMsg",
    "CloseAirPortMsg",
    "CloseBuyBookMsg",
    "CloseCardGameMsg",
    "CloseChooseChannelMsg",
    "CloseCityDetailMsg",
    "CloseCrew2ChooseMsg",
    "CloseDailyInfoMsg",
    "CloseDebugToolMsg",
    "CloseDiscountlMsg",
    "CloseFangChenMiMsg",
    "CloseFlightStatusMsg",
    "CloseFoodDetailMsg",
    "CloseFoodMsg",
    "CloseFoodStorage2ChooseMsg",
    "CloseFoodStorageMsg",
    "CloseGetEngergyMsg",
    "CloseGetPowerMsg",
    "CloseInvestDetailMsg",
    "CloseItemObjMsg",
    "CloseLotteryMsg",
    "CloseMailMsg",
    "CloseManaBoxPackMsg",
    "CloseMapMsg",
    "CloseMsg",
    "CloseNoAdMsg",
    "ClosePairMatchGameMsg",
    "ClosePreviewMsg",
    "ClosePromotionMsg",
    "CloseRecruitMsg",
    "CloseReipes2ProduceDetailMsg",
    "CloseReviewMsg",
    "CloseRouteDetailMsg",
    "CloseScenarioMsg",
    "CloseSettingMsg",
    "CloseShopMsg",
    "CloseSignInMsg",
    "CloseSkillMsg",
    "CloseSpeedUpGroupMsg",
    "CloseStaffDetailMsg",
    "CloseStaffMsg",
    "CloseTaskMsg",
    "CloseTimeLimitPackMsg",
    "CloseTutorialMsg",
    "CloseUpgradeFoodStorageMsg",
    "CloseUpgradeKitchenLinePreviewMsg",
    "ConfirmAdjustFlightsMsg",
    "ConfirmAssignStorageMsg",
    "ConfirmBuyBookMsg",
    "ConfirmBuyPackMsg",
    "ConfirmCrew2ChooseMsg",
    "ConfirmFoodStorage2ChooseMsg",
    "ConfirmGetManaByAdMsg",
    "ConfirmGetSkipTicketMsg",
    "ConfirmGiftCodeMsg",
    "ConfirmNewRouteMsg",
    "ConfirmReipes2ProduceDetailMsg",
    "ConfirmSpeedUpProductionMsg",
    "ConfirmUpgradeKitchenLine",
    "CopyUserIdMsg",
    "DebugAClearIAPMsg",
    "DebugAddDiamondMsg",
    "DebugAddFood1Msg",
    "DebugAddFood2Msg",
    "DebugAddFood3Msg",
    "DebugAddHostressMsg",
    "DebugAddLotteryTicketMsg",
    "DebugAddMoneyMsg",
    "DebugAddPilotMsg",
    "DebugAddRouteMsg",
    "DebugNoAdMsg",
    "DebugUpgradeMsg",
    "DebugVIPMsg",
    "DeleteMailMsg",
    "DetailStaffMsg",
    "DiscardStorageMsg",
    "EnergyModeMsg",
    "EvtSpeedUpDialogMsg",
    "FireStaffMsg",
    "FlightStatusMsg",
    "FoldBarMsg",
    "GetEnergyByAdvMsg",
    "GetMailAttachmentMsg",
    "GetPowerByAdvMsg",
    "GetSignInRewardMsg",
    "GiveUpCardGameMsg",
    "HarvestAllMsg",
    "HideAssignStorageMsg",
    "HideCityItemMsg",
    "HideCitySpotMsg",
    "HideCloudSaveMenu",
    "HideCompanyLevelMsg",
    "HideHelpOptionsMsg",
    "HideMailDetailMsg",
    "HidePeopleMsg",
    "HideReviewFilterMsg",
    "HideTicketMsg",
    "HideyPackDetailMsg",
    "HighQualityMsg",
    "HireStaffMsg",
    "HoldAcceleration",
    "HoldGoBtn",
    "LanguageGroupMsg",
    "loadGameMsg",
    "NextCompanyLevelMsg",
    "NextDailyInfoMsg",
    "NextMsg",
    "NextRouteDetailMsg",
    "NextScenario",
    "NextTutorialMsg",
    "OffDutyStaffsg",
    "OnAccwizBtnClick",
    "OnBankGetAdvBoxMsg",
    "OnlyBadReviewMsg",
    "OnNBGDialogueClick",
    "OnSignInRewardAdvCloseMsg",
    "OnTigerMachineAdvCloseMsg",
    "OpenDebugToolMsg",
    "OpenPromotionMsg",
    "OpenTimeLimitPackMsg",
    "OpenTutorialMsg",
    "PrevCompanyLevelMsg",
    "PrevDailyInfoMsg",
    "PrevMsg",
    "PrevRouteDetailMsg",
    "PrevTutorialMsg",
    "PrivacyMsg",
    "ReleaseAcceleration",
    "ReleaseGoBtn",
    "RestartGameMsg",
    "SalaryStaffMsg",
    "saveGameMsg",
    "SetMusicMsg",
    "SetSoundMsg",
    "SettingUIMsg",
    "ShowAdv2SaveTimeCardDlg",
    "ShowAgeMsg",
    "ShowBindChannelMsg",
    "ShowCloudSaveMenu",
    "ShowDiscountMsg",
    "ShowHelpOptionsMsg",
    "SignInRewardMsg",
    "SpeedUpNerwRouteMsg",
    "SpeedUpResearchMsg",
    "StartLotteryMsg",
    "StartPromotionMsg",
    "SwitchRemoteDiceMsg",
    "SwitchTrainAndRecruitMsg",
    "TraceTicketMsg",
    "TrainStaffMsg",
    "Try2GetFreeDiamondMsg",
    "Try2GetFreeDiamondMsg1",
    "Try2GetMsg",
    "Try2GetPromotionItemMsg",
    "TryAccountGroup",
    "TryAddMoreFoodStorageGridMsg",
    "TryAssiginStaffMsg",
    "TryFlipMsg",
    "TryGetAcculumateRewardMsg",
    "TryGetMoreManaMsg",
    "TryJoinQQGroup",
    "TryLogoutGroup",
    "TryNewRouteMsg",
    "TryRecruitStaffMsg",
    "TryResearchFoodMsg",
    "TryUpgradeStorageMsg",
    "UpgradeChildObjMsg",
    "UpgradeCityChildObjMsg",
    "UpgradeConfigChildObjFreeMsg",
    "UpgradeConfigChildObjMsg",
    "XMessage",
};

// A copy of what one handler call saw, so the checks after the pump do not depend on the message
// object still being alive.
struct Received {
    std::string who;
    int id;
    int32_t i;
    std::string s;
    bool b;
};

// Handlers append to got while the pump runs, so its order is the order of delivery across all
// message names.
class BusTest : public GuiTest {
protected:
    GUIMsgMgr& Bus() { return *Gui().GUIMsgMgr(); }
    // Builds a handler that records its name and the message's payload. The cast is unchecked, so
    // it may be registered only for messages that really are a QuickParamMsg. A second call with
    // the same name gives an equal handler, since a std::function cannot be compared and only the
    // owner and the name can tell handlers apart; unregistering relies on this. The name is
    // captured as a bare pointer and must outlive the handler, as a string literal does.
    GUIMsgHandler Note(const char* who) {
        return GUIMsgHandler{this, who, [this, who](GUIMsg& m) {
                                 auto& q = static_cast<QuickParamMsg&>(m);
                                 got.push_back({who, m.ID, q._int, q._string, q._bool});
                             }};
    }
    std::vector<std::string> Who() const {
        std::vector<std::string> w;
        for (auto& r : got) w.push_back(r.who);
        return w;
    }
    std::vector<Received> got;
};

// Handlers are registered by this number while messages are sent by name, so the two meet only if
// both sides use the same hash.
int Hash(const char* name) { return SysUtil::StringToHash(name); }

}  // namespace

TEST(GUIMsgNames, EveryNameHasItsOwnId) {
    std::set<int> ids;
    // A set keeps one of each value, so two names with the same hash, or one name listed twice,
    // leave it smaller than the list. Handlers are found by this number, so such names would reach
    // each other's handlers.
    for (const char* n : kMessageNames) ids.insert(SysUtil::StringToHash(n));
    EXPECT_EQ(ids.size(), std::size(kMessageNames)) << "two message names share an id";
}

TEST_F(BusTest, DeliversAtThePumpInRegistrationOrderAndDrainsWhatHandlersSend) {
    Bus().RegisterHandler(Hash("ClickRouteMsg"), Note("main"));
    Bus().RegisterHandler(Hash("ClickRouteMsg"), Note("route"));
    // Sends from inside a handler. The new message is queued and the same Update goes on until the
    // queue is empty, so one pump gives main and route for the first message, close for the
    // second, then main and route again.
    Bus().RegisterHandler(Hash("CloseMsg"), GUIMsgHandler{this, "chain", [this](GUIMsg&) {
                                                              got.push_back({"close", 0, 0, "", false});
                                                              Bus().SendMsg("ClickRouteMsg");
                                                          }});
    auto msg = std::make_shared<QuickParamMsg>("ClickRouteMsg");
    msg->_int = 7;
    Bus().SendMsg(msg);
    Bus().SendMsg("CloseMsg");
    EXPECT_TRUE(got.empty());  // nothing before the pump
    Gui().Update();
    EXPECT_EQ(Who(), (std::vector<std::string>{"main", "route", "close", "main", "route"}));
    EXPECT_EQ(got[0].i, 7);
    EXPECT_EQ(Bus().QueuedCount(), 0u);

    engine::LogCapture cap;
    // Nothing is registered under this name; the pump must warn and go on, and the warning gives
    // the hash, not the name.
    Bus().SendMsg("selectAnswer");
    Gui().Update();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "unknown msg: " + std::to_string(Hash("selectAnswer"))));

    // Removing one of two equal handlers leaves the other; removing the last drops the name.
    Bus().RegisterHandler(Hash("XMessage"), Note("x"));
    Bus().RegisterHandler(Hash("XMessage"), Note("x"));
    // Takes a handler built anew, equal by owner and name, and must remove one entry per call: two
    // registered, one left.
    Bus().UnRegisterHandler(Hash("XMessage"), Note("x"));
    EXPECT_EQ(Bus().HandlerCount(Hash("XMessage")), 1u);
    Bus().UnRegisterHandler(Hash("XMessage"), Note("x"));
    // Looks into the dictionary itself, because a count of 0 could also come from an empty list
    // left behind under the key.
    EXPECT_EQ(Bus().handlerDic.count(Hash("XMessage")), 0u);
    // A default handler has no function to call, and the warning comes at registration: no pump
    // runs before the check.
    Bus().RegisterHandler(Hash("XMessage"), GUIMsgHandler{});
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "handler is null"));
}

TEST_F(BusTest, AThrowingHandlerLeavesTheRestForTheNextPump) {
    Bus().RegisterHandler(Hash("NextMsg"),
                          GUIMsgHandler{this, "boom", [](GUIMsg&) { throw std::runtime_error("boom"); }});
    Bus().RegisterHandler(Hash("PrevMsg"), Note("prev"));
    Bus().SendMsg("NextMsg");
    Bus().SendMsg("PrevMsg");
    // The exception leaves Update in the middle of its queue. The message that threw must already
    // be off the queue, or the second Update would throw again, and the one behind it must still
    // be on it, or prev would never arrive.
    EXPECT_THROW(Gui().Update(), std::runtime_error);
    EXPECT_TRUE(got.empty());
    Gui().Update();
    EXPECT_EQ(Who(), std::vector<std::string>{"prev"});
}

TEST_F(BusTest, ButtonsSendTheirMessagesWithTheirPayloads) {
    // btn_quick and btn_quiet send the same message and differ only in bCheckNBGuide, so a
    // difference in what the guide hears comes from that flag. The hold button finds its bar
    // through a path that starts at its own name.
    Add("UI/buttons", R"({"name": "buttons", "children": [
        {"name": "btn_quick", "components": [{"type": "QuickMsgItem", "props": {"msgname": "CloseTaskMsg"}}]},
        {"name": "btn_quiet", "components": [{"type": "QuickMsgItem", "props": {"msgname": "CloseTaskMsg", "bCheckNBGuide": false}}]},
        {"name": "btn_int", "components": [{"type": "QuickIntMsgItem", "props": {"msgname": "TaskItemMsg", "msgData": 42}}]},
        {"name": "btn_str", "components": [{"type": "QuickStringMsgItem", "props": {"msgname": "BuyItemMsg", "msgData": "diamondpacka_001"}}]},
        {"name": "btn_hold2", "components": [{"type": "Hold2SendMsg", "props": {"msgName": "HoldAcceleration", "msgData": 3}}]},
        {"name": "btn_hold", "children": [{"name": "bar", "components": [{"type": "UISprite"}]}],
         "components": [{"type": "HoldBtn", "props": {"holdMsg": "HoldGoBtn", "releaseMsg": "ReleaseGoBtn",
                                                    "clickMsg": "CityGoMsg", "sp_holdBar": {"ref": "btn_hold/bar"}}}]}]})");
    for (const char* n :
         {"CloseTaskMsg", "TaskItemMsg", "BuyItemMsg", "HoldAcceleration", "HoldGoBtn", "ReleaseGoBtn", "CityGoMsg"})
        Bus().RegisterHandler(Hash(n), Note(n));
    engine::GameObject* view = engine::TemplateLibrary::Instantiate("UI/buttons");
    ASSERT_NE(view, nullptr);
    // A guide whose steps wait for these buttons, in click order: each name a
    // button reports passes one step; the last step waits for the quiet button.
    auto* guide = App::Game()->NewbieGuideMgr();
    std::vector<std::shared_ptr<GuideDetailConf>> rows;
    // btn_hold2 stands twice because its press and its release each report the name. btn_quiet
    // stands last, so that only its own report could move the guide past index 5.
    for (const char* target : {"btn_quick", "btn_int", "btn_str", "btn_hold2", "btn_hold2", "btn_quiet"}) {
        auto r = std::make_shared<GuideDetailConf>();
        r->passType = NewbieGuidePassType::NBG_PassType_ClickOnUI;
        r->nameTarget1 = target;
        rows.push_back(r);
    }
    guide->InitNBG(90100, rows);
    guide->ActiveGuides(90100);

    view->Find("btn_quick")->SendMessage("OnClick");
    EXPECT_TRUE(Gui().IsRespondingButtonClick());
    EXPECT_EQ(App::SndMgr()->Played(), std::vector<std::string>{"snd_click"});
    // Clicked while the guide waits for btn_int, so it could not pass a step even if it reported
    // its name. The click made once the guide has reached btn_quiet is the real check.
    view->Find("btn_quiet")->SendMessage("OnClick");
    view->Find("btn_int")->SendMessage("OnClick");
    view->Find("btn_str")->SendMessage("OnClick");
    // The button sends the same message for press and release; the payload's bool tells them
    // apart, true at got[4] and false at got[5], while msgData travels in the int.
    view->Find("btn_hold2")->SendMessage("OnPress", true);
    view->Find("btn_hold2")->SendMessage("OnPress", false);
    EXPECT_EQ(guide->ActiveIndex, 5) << "quick, int, str and both hold2 presses reported their names";
    view->Find("btn_quiet")->SendMessage("OnClick");
    EXPECT_EQ(guide->ActiveIndex, 5) << "the quiet button never informs the guide";
    Gui().Update();
    // The queue kept the order of the clicks: quick, quiet, int, str, press, release, quiet. The
    // payloads worth checking are therefore at 2 to 5.
    ASSERT_EQ(got.size(), 7u);  // the second quiet click sent its message too
    EXPECT_EQ(got[2].i, 42);
    EXPECT_EQ(got[3].s, "diamondpacka_001");
    EXPECT_TRUE(got[4].b);
    EXPECT_EQ(got[4].i, 3);
    EXPECT_FALSE(got[5].b);

    // A tap of the hold button sends hold, release and click; a long hold fills its bar.
    got.clear();
    engine::GameObject* hold = view->Find("btn_hold");
    auto* bar = hold->Find("bar")->GetComponent<engine::UISprite>();
    hold->SendMessage("OnPress", true);
    hold->SendMessage("OnPress", false);
    hold->SendMessage("OnClick");
    Gui().Update();
    EXPECT_EQ(Who(), (std::vector<std::string>{"HoldGoBtn", "ReleaseGoBtn", "CityGoMsg"}));
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    hold->SendMessage("OnPress", true);
    // 100 frames at 60 a second are 1.67 seconds, past the 1.5 that fill the bar, so the value
    // must stop at 1.
    Frames(100);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    hold->SendMessage("OnPress", false);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    // The bar fills over a second and a half; a release before that empties it.
    struct HoldCase {
        int frames;  // 60 a second
        // The bar shows frames / 90, as 1.5 seconds are 90 frames: 72 / 90 = 0.8, 84 / 90 = 0.933,
        // and 96 / 90 is cut to 1. The released value is 0 for all but the full bar.
        float holding, released;
    };
    for (const HoldCase c :
         {HoldCase{30, 1.0f / 3.0f, 0.0f}, {72, 0.8f, 0.0f}, {84, 0.9333f, 0.0f}, {96, 1.0f, 1.0f}}) {
        // Each press starts the bar over: the first round follows a bar left at 1 and still
        // expects a third after 30 frames.
        hold->SendMessage("OnPress", true);
        Frames(c.frames);
        EXPECT_NEAR(bar->fillAmount, c.holding, 0.02f) << c.frames << " frames held";
        hold->SendMessage("OnPress", false);
        EXPECT_FLOAT_EQ(bar->fillAmount, c.released) << c.frames << " frames held";
    }

    // The click flag holds scene taps off for half a second of pumps.
    int pumps = 0;
    // The frame moves time on and Update lets the manager see it. The cap of 100 ends the loop if
    // the flag stays set, and the upper bound below then fails.
    for (; Gui().IsRespondingButtonClick() && pumps < 100; ++pumps) {
        Frames(1);
        Gui().Update();
    }
    // Half a second at 60 frames a second is 30 pumps; up to two more are allowed.
    EXPECT_GE(pumps, 30);
    EXPECT_LE(pumps, 32);
}

// The real screens, built from the shipped templates as the boot and download states build them.
class ScreensBuilt : public GuiTest {
protected:
    // The shipped templates must be in place before a test calls a Build function, because a frame
    // built without its template is reported with a warning.
    void SetUp() override {
        GuiTest::SetUp();
        UseShippedScreens();
    }
};

TEST_F(ScreensBuilt, InTheirGroupsAndOrderOnceEach) {
    engine::LogCapture cap;
    auto undead = GUIFrameFact::BuildUndeadGUI();
    auto global = GUIFrameFact::BuildGlobalUI();
    EXPECT_TRUE(undead.IsCompleted() && global.IsCompleted());  // every template was read at once
    EXPECT_EQ(Gui().BuildOrder(), (std::vector<int>{8, 2, 1}));
    auto building = GUIFrameFact::BuildBuildingUI();
    EXPECT_EQ(Gui().RegisteredCount(), 42u);
    // The first two groups hold three frames, so the third group starts at position 3 and adds the
    // other 39 of the 42.
    const std::vector<int> order(Gui().BuildOrder().begin() + 3, Gui().BuildOrder().end());
    EXPECT_EQ(order,
              (std::vector<int>{1000, 499, 4,  5,  10, 7,  12, 3,  600, 15, 16,  64, 104, 21, 24,  25, 29, 27, 22, 23,
                                26,   30,  31, 60, 61, 62, 65, 66, 63,  28, 101, 32, 33,  9,  103, 71, 72, 70, 14}));
    // These ids exist, but none of the three groups builds a frame for them, and GetFrame answers
    // with null.
    for (int id : {GUIFrameID::BattleUIFrame, GUIFrameID::EventEntranceFrame, GUIFrameID::DailyTaskFrame,
                   GUIFrameID::AchievementFrame, GUIFrameID::AccwizFrame})
        EXPECT_EQ(Gui().GetFrame(id), nullptr) << id;
    EXPECT_FALSE(cap.Contains(engine::LogLevel::Warning, "can not find GetGuiAssetInfo"))
        << "every screen built has its template, the purchase shop too";
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    // Flags the frame classes set.
    EXPECT_TRUE(Gui().GetFrame(GUIFrameID::SettingsUIFrame)->IsModal());
    EXPECT_EQ(Gui().GetFrame(GUIFrameID::SettingsUIFrame)->WindowType(), EWindowType::window);
    EXPECT_EQ(Gui().GetFrame(GUIFrameID::IAPShopFrame)->NeedResBarType(), ENeedResBarType::eNeed);
    EXPECT_EQ(Gui().GetFrame(GUIFrameID::RouteDetailFrame)->InitialPanelDepth(), 50);

    engine::LogCapture again;
    // Building the last group again must add nothing: each of its 39 frames is met by a duplicate
    // line in the log, and the count stays at 42.
    auto second = GUIFrameFact::BuildBuildingUI();
    EXPECT_EQ(Gui().RegisteredCount(), 42u);
    int dup = 0;
    for (const auto& l : again.Lines())
        if (l.text.rfind("duplicate create frame: ", 0) == 0) ++dup;
    EXPECT_EQ(dup, 39);

    // A template registered twice keeps its first path.
    Gui().GUIFrameBuilder()->RegisterGuiAsset(GUIFrameID::MainUIFrame, "UI/other");
    EXPECT_EQ(Gui().GUIFrameBuilder()->GetGuiAssetInfo(GUIFrameID::MainUIFrame)->asset, "UI/mainUI");
}

TEST_F(ScreensBuilt, EveryScreenOpensWithItsViewAndSettingUIMsgOpensSettingsOnce) {
    auto a = GUIFrameFact::BuildUndeadGUI();
    auto b = GUIFrameFact::BuildGlobalUI();
    auto c = GUIFrameFact::BuildBuildingUI();
    // Opened after the builds, so the zero counts below speak only of loading the views.
    engine::LogCapture cap;
    for (auto& [id, frame] : Gui().frameDic) {
        // Left out of the view checks only; it is still among the 42 frames that handle
        // SettingUIMsg below.
        if (id == GUIFrameID::IAPShopFrame) continue;
        // Makes the view directly, without a request and a pump, so the loop leaves no frame in
        // activeList and the message at the end starts from an empty list.
        frame->TestLoad();
        ASSERT_NE(frame->Root(), nullptr) << id;
        // The view component sits on the root; window frames have the content that scales in.
        EXPECT_EQ(frame->Root()->components().size() >= 2, true) << id;
        if (frame->WindowType() == EWindowType::window) { EXPECT_NE(frame->Root()->Find("content"), nullptr) << id; }
        EXPECT_NE(frame->Root()->Find("TopArea/"), nullptr) << id;
        EXPECT_NE(frame->Root()->Find("content/bg"), nullptr) << id;
    }
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0);

    // Every frame registers its own handler for this name, so a single message runs 42 handlers,
    // and the settings screen must still open only once.
    EXPECT_EQ(Gui().GUIMsgMgr()->HandlerCount(Hash("SettingUIMsg")), 42u);
    Gui().GUIMsgMgr()->SendMsg("SettingUIMsg");
    // Two pumps: the message is delivered in the first, and an opening asked for by a handler may
    // take effect only in the one after.
    Gui().Update();
    Gui().Update();
    // The exact comparison also rules out the same id entered twice and any other frame opened by
    // the message.
    EXPECT_EQ(Gui().activeList, std::vector<int>{GUIFrameID::SettingsUIFrame});
    EXPECT_TRUE(Gui().GetFrame(GUIFrameID::SettingsUIFrame)->IsActive());
}
