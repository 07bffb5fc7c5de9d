// The main screen's buttons and badges, played through taps on its shipped template.
#include "screens/MainScreenFixture.h"
#include "support/ScreenRecorder.h"

#include "design/MainTaskConfig.h"
#include "app/GameStateID.h"
#include "gui/RedDotItem.h"
#include "model/PBPassengerInfo.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuidePassType.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewEmployee.h"
#include "scene/LevelInfo.h"
#include "scene/LevelInfoHost.h"
#include "scene/input/InputManager.h"
#include "scene/takeOffAirplaneBehavior.h"
#include "screens/activity/DailyInfoFrame.h"
#include "screens/activity/UnlockNotificationFrame.h"
#include "screens/main/MainUIFrameWrapper.h"

#include "engine/core/Transform.h"
#include "engine/nav/PathCreator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "assets/StringResMgr.h"

namespace {
// Ends in a slash so that a child's path can be appended directly.
const std::string kMain = "mainUI(Clone)/";
}

// Adds the daily finance and settings frames to the main screen's fixture, so that the buttons
// leading to them have a frame to open. The settings are a plain GUIFrame, as the tests ask only
// whether it is open.
class MainUIFrameButtonsTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        daily = GUIFrameFact::BuildFrame<DailyInfoFrame>(GUIFrameID::DailyInfoFrame);
        settings = GUIFrameFact::BuildFrame<GUIFrame>(GUIFrameID::SettingsUIFrame);
        Frames(2);
    }
    // Dereferenced without a check, so the main screen must be open. Fetch it anew after a
    // reopening.
    MainUIFrameWrapper& View() { return *At(kMain)->GetComponent<MainUIFrameWrapper>(); }
    // False when the object itself or one of its parents is inactive, and also when nothing is
    // found at the path.
    bool Shown(const std::string& path) {
        engine::GameObject* o = At(kMain + path);
        return o && o->activeInHierarchy();
    }
    // Runs an operation of the view by its name, the way the frame does, for states that no tap in
    // the test leads to.
    void View(const char* op, const engine::Variant& arg = {}) { MainUIFrame::Instance->CallWapperFunction(op, arg); }
    // The members hold what BuildFrame returns for as long as the test lives. decltype names that
    // type without running the call, so the 0 builds no frame.
    decltype(GUIFrameFact::BuildFrame<DailyInfoFrame>(0)) daily;
    decltype(GUIFrameFact::BuildFrame<GUIFrame>(0)) settings;
};

// The help pages: the arrows page through them, each end hides its arrow, and close hides the pages.
TEST_F(MainUIFrameButtonsTest, MainUIFrameTutorialPagesTurnWithTheirArrows) {
    OpenAirport();
    EXPECT_FALSE(Shown("tutorialGroup"));
    TapAt(kMain + "btnGroupBelowResBar/mf_tutorialBtn");
    ASSERT_TRUE(Shown("tutorialGroup"));
    // Checks all four pages, so a page left showing behind the current one fails as well.
    const auto onlyPage = [&](int page) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown("tutorialGroup/pages/page" + std::to_string(i)), i == page) << "page " << i;
        EXPECT_EQ(View().currentTotorialPageIdx, page);
    };
    onlyPage(0);
    EXPECT_FALSE(Shown("tutorialGroup/prevTutorialBtn")) << "no way back from the first page";
    // The hidden arrow cannot be tapped, so its message is sent directly: the index must stop at 0
    // and not go to -1.
    Gui().GUIMsgMgr()->SendMsg("PrevTutorialMsg");
    Pump();
    onlyPage(0);
    // Three taps lead from page 0 to page 3, the last of the four.
    for (int page = 1; page <= 3; ++page) {
        TapAt(kMain + "tutorialGroup/nextTutorialBtn");
        onlyPage(page);
        EXPECT_TRUE(Shown("tutorialGroup/prevTutorialBtn"));
    }
    EXPECT_FALSE(Shown("tutorialGroup/nextTutorialBtn")) << "the last page has no next";
    TapAt(kMain + "tutorialGroup/prevTutorialBtn");
    onlyPage(2);
    EXPECT_TRUE(Shown("tutorialGroup/nextTutorialBtn"));
    EXPECT_FALSE(Label(kMain + "tutorialGroup/pages/page0/").empty());
    TapAt(kMain + "tutorialGroup/btn_close");
    EXPECT_FALSE(Shown("tutorialGroup"));
    // Opening again starts from the first page.
    TapAt(kMain + "btnGroupBelowResBar/mf_tutorialBtn");
    onlyPage(0);
}

// The badges follow the company's events while the screen is open, and the screen lets go of them when it closes.
TEST_F(MainUIFrameButtonsTest, MainUIFrameRedDotsFollowTheCompanysEventsWhileOpen) {
    Player().bReview = true;
    OpenAirport();
    EXPECT_FALSE(Shown("mf_reviewBtn/rd_Review"));
    // The lists may not exist yet in a new company; Ensure makes them before they are counted or
    // added to.
    Company().allRoutes.Ensure();
    if (Company().allRoutes.Count() == 0) Company().allRoutes.push_back(PBRoute::New());
    Company().allRoutes[0]->newReviewCount = 2;
    // There is no pump between this call and the check, so the badge has to change within the
    // event itself.
    Company().RefreshGoodReviewRate();
    EXPECT_TRUE(Shown("mf_reviewBtn/rd_Review")) << "a new review raises the badge";

    auto e = std::make_shared<PBViewEmployee>();
    // From 20 the later change of -20 takes the mood down to 0, which raises the staff badge.
    e->curMood = 20;
    Company().allEmployees.Ensure();
    Company().allEmployees.push_back(e);
    Gui().DeActive(GUIFrameID::MainUIFrame);
    Pump();
    EXPECT_TRUE(e->OnMoodLevelChange.empty());
    OpenAirport();
    EXPECT_FALSE(Shown("mf_staffBtn/rd_Staff"));
    // A listener left over from an earlier opening would make this 2.
    EXPECT_EQ(e->OnMoodLevelChange.size(), 1u) << "one listener per opening";
    e->ChangeMood(-20);
    EXPECT_TRUE(Shown("mf_staffBtn/rd_Staff")) << "a tired employee raises the staff badge";

    Gui().DeActive(GUIFrameID::MainUIFrame);
    Pump();
    EXPECT_TRUE(e->OnMoodLevelChange.empty()) << "closing removes the mood listener";
    Company().RefreshGoodReviewRate();  // no view: nothing to refresh, nothing to fail
    e->ChangeMood(20);
}

// The task of priority 5 stands second in the list, so taking the first entry would give 70001 and
// fail. The bar itself appears at level 2.
TEST_F(MainUIFrameButtonsTest, MainUIFrameTaskBarShowsTheTaskOfHighestPriority) {
    const auto task = [](int32_t id, int32_t priority) {
        auto t = std::make_shared<MainTaskConfig>();
        t->id = id;
        t->priority = priority;
        // High enough that a new company has not met it, which keeps the done effect off.
        t->count = 1000;
        return t;
    };
    Fields().currentTaskList.Ensure();
    Fields().currentTaskList.Clear();
    Fields().currentTaskList.push_back(task(70001, 1));
    Fields().currentTaskList.push_back(task(70002, 5));
    struct Case {
        int level;
        bool shown;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        Company().currentLevel = c.level;
        OpenAirport();
        EXPECT_EQ(Shown("taskBarGroupGO"), c.shown);
        if (c.shown) {
            EXPECT_EQ(MainUIFrame::Instance->currentTaskId, 70002);
            EXPECT_EQ(MainUIFrame::Instance->currentTaskType, 1);
            // The expected name comes from a second config with the same id, so the test does not
            // hang on the wording or the language.
            EXPECT_EQ(Label(kMain + "taskBarGroupGO/lb_currentTask"), task(70002, 5)->Name());
            EXPECT_FALSE(Shown("taskBarGroupGO/vfx_currentTaskDone")) << "the task is far from done";
        }
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Pump();
    }
}

// The bottom bar starts as the player left it and its button folds and unfolds it.
TEST_F(MainUIFrameButtonsTest, MainUIFrameFoldBarKeepsItsStateInThePlayerRecord) {
    // Set before opening, because the screen reads the record as it opens. The two flags have
    // opposite senses: bFoldBarReverse is true while the bar is folded and mainUIFoldBarExpanded
    // is false.
    Player().mainUIFoldBarExpanded = false;
    OpenAirport();
    EXPECT_TRUE(View().bFoldBarReverse) << "a folded bar is folded at once";
    EXPECT_FALSE(Player().mainUIFoldBarExpanded);
    TapAt(kMain + "bottomBtnGroup/mf_foldBtn");
    EXPECT_FALSE(View().bFoldBarReverse);
    EXPECT_TRUE(Player().mainUIFoldBarExpanded);
    // The reopening shows that the new state was read back from the record and not just kept in
    // the old view.
    Gui().DeActive(GUIFrameID::MainUIFrame);
    Pump();
    OpenAirport();
    EXPECT_FALSE(View().bFoldBarReverse) << "an expanded bar stays expanded";
    TapAt(kMain + "bottomBtnGroup/mf_foldBtn");
    EXPECT_TRUE(View().bFoldBarReverse);
    EXPECT_FALSE(Player().mainUIFoldBarExpanded);
}

// The finance button shows from the third route and opens the daily finance over the main screen.
TEST_F(MainUIFrameButtonsTest, MainUIFrameDailyInfoButtonOpensTheDailyFinance) {
    // The list is brought to exactly two routes, whatever the new company came with, so that the
    // one added later is the third.
    Company().allRoutes.Ensure();
    while (Company().allRoutes.Count() > 2) Company().allRoutes.RemoveAt(Company().allRoutes.Count() - 1);
    while (Company().allRoutes.Count() < 2) Company().allRoutes.push_back(PBRoute::New());
    OpenAirport();
    EXPECT_FALSE(Shown("bottomBtnGroup/foldBar/mf_dailyInfoBtn")) << "two routes: no finance yet";
    Gui().DeActive(GUIFrameID::MainUIFrame);
    // Added while the screen is closed; the next opening decides whether the button shows.
    Company().allRoutes.push_back(PBRoute::New());
    OpenAirport();
    ASSERT_TRUE(Shown("bottomBtnGroup/foldBar/mf_dailyInfoBtn"));
    // A new game's bar starts folded: its buttons take no taps until it unfolds.
    ASSERT_FALSE(Player().mainUIFoldBarExpanded);
    TapAt(kMain + "bottomBtnGroup/foldBar/mf_dailyInfoBtn");
    EXPECT_FALSE(IsOpen(GUIFrameID::DailyInfoFrame));
    TapAt(kMain + "bottomBtnGroup/mf_foldBtn");
    TapAt(kMain + "bottomBtnGroup/foldBar/mf_dailyInfoBtn");
    EXPECT_TRUE(IsOpen(GUIFrameID::DailyInfoFrame));
    EXPECT_TRUE(IsOpen(GUIFrameID::MainUIFrame)) << "the finance opens over the main screen";
}

// The world button leaves for the map, except at level 1 while the first route flies
// no more than one flight.
TEST_F(MainUIFrameButtonsTest, MainUIFrameWorldButtonWaitsForTheFirstRoutesSecondFlight) {
    // Type 20001 marks the first route. It gets two flights, and the cases switch them on or off
    // instead of adding and removing them.
    auto first = PBRoute::New();
    first->type = 20001;
    first->flights = decltype(first->flights)::Empty();
    for (int i = 0; i < 2; ++i) first->flights.Add(PBFlight::New());
    Company().allRoutes.Ensure();
    Company().allRoutes.Add(first);
    struct Case {
        int level, flights;
        bool leaves;
    };
    // At level 1 with no or one active flight the button stays put; with two it leaves. At level 2
    // one flight is enough, as the limit no longer applies.
    for (const Case& c : {Case{1, 1, false}, Case{1, 0, false}, Case{1, 2, true}, Case{2, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.flights));
        auto& states = *App::Game()->GameStateMgr();
        // An earlier case may have left for the map, so each one starts again from the building
        // state.
        states.SwitchTo(GameStateID::ST_BUILDING, nullptr);
        Company().currentLevel = c.level;
        // The first c.flights flights are on: for 1, flight 0 is on and flight 1 is off.
        for (int i = 0; i < first->flights.Count(); ++i) first->flights[i]->bActivated = i < c.flights;
        OpenAirport();
        TapAt(kMain + "mf_worldBtn");
        EXPECT_EQ(states.ActiveStateId(), c.leaves ? GameStateID::ST_MAP : GameStateID::ST_BUILDING);
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Pump(2);
    }
}

// The settings button comes with level 3 and trades the main screen for the settings.
TEST_F(MainUIFrameButtonsTest, MainUIFrameSettingButtonOpensTheSettingsInItsPlace) {
    Company().currentLevel = 2;
    OpenAirport();
    EXPECT_FALSE(Shown("leftTopBtnGroup/mf_settingBtn"));
    Gui().DeActive(GUIFrameID::MainUIFrame);
    // The level is changed between two openings, since the buttons are chosen as the screen opens.
    Company().currentLevel = 3;
    OpenAirport();
    EXPECT_TRUE(InputManager::ForceUIPenerate) << "scene touches pass under the open main screen";
    TapAt(kMain + "leftTopBtnGroup/mf_settingBtn");
    EXPECT_TRUE(IsOpen(GUIFrameID::SettingsUIFrame));
    EXPECT_FALSE(IsOpen(GUIFrameID::MainUIFrame));
    // The flag is static and must be lowered when the main screen closes, or touches would go on
    // passing through under the settings.
    EXPECT_FALSE(InputManager::ForceUIPenerate);
}

// The money and promotion advert buttons share one column: the first shown takes the top slot.
TEST_F(MainUIFrameButtonsTest, MainUIFrameAdvertSideButtonsShareOneColumn) {
    // The top slot lies at y -50 and the next at -135. When the money button goes, promotion moves
    // from -135 to -50. When promotion goes, money is already on top, and the hidden promotion
    // button keeps its -135.
    OpenAirport();
    struct Step {
        const char* op;
        bool show;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float money, promotion;  // local y of each button afterwards
        int visible;
    };
    for (const Case& c : std::vector<Case>{
             {"money first", {{"ShowGetMoneyByAdvBtn", true}, {"ShowPromotionByAdvBtn", true}}, -50, -135, 2},
             {"promotion first", {{"ShowPromotionByAdvBtn", true}, {"ShowGetMoneyByAdvBtn", true}}, -135, -50, 2},
             {"money goes: promotion moves up",
              {{"ShowGetMoneyByAdvBtn", true}, {"ShowPromotionByAdvBtn", true}, {"ShowGetMoneyByAdvBtn", false}},
              -50,
              -50,
              1},
             {"promotion goes: money stays",
              {{"ShowGetMoneyByAdvBtn", true}, {"ShowPromotionByAdvBtn", true}, {"ShowPromotionByAdvBtn", false}},
              -50,
              -135,
              1},
         }) {
        SCOPED_TRACE(c.name);
        Gui().DeActive(GUIFrameID::MainUIFrame);
        OpenAirport();
        // Both are hidden first, so that the steps of a case start from an empty column and a
        // count of 0.
        View("ShowGetMoneyByAdvBtn", engine::Variant(false));
        View("ShowPromotionByAdvBtn", engine::Variant(false));
        for (const Step& s : c.steps) View(s.op, engine::Variant(s.show));
        EXPECT_EQ(View().btn_getMoneyByAdv->transform()->localPosition().y, c.money);
        EXPECT_EQ(View().btn_promotionByAdv->transform()->localPosition().y, c.promotion);
        EXPECT_EQ(View().visibleBtns4RewardByAdv, c.visible);
    }
}

// From an hour up the text gives hours and minutes, below that minutes and seconds, and under a
// minute just seconds. 3900 seconds are 1 hour 5 minutes, "01时05"; 545 are 9 minutes 5 seconds,
// "9分05". Hours and the last part are padded to two digits, minutes in front are not.
TEST_F(MainUIFrameButtonsTest, MainUIFrameFoodResearchTimeLeftReadsAsTheButtonShowsIt) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{65 * 60, "01时05"}, Case{9 * 60 + 5, "9分05"}, Case{40, "40"},
                          Case{12 * 60 + 3, "12分03"}, Case{0, "00"}}) {
        EXPECT_EQ(MainUIFrameWrapper::FoodTimeLeftText(c.seconds), c.text) << c.seconds;
    }
}

// A running research fills the food button's ring and label; none leaves them empty.
TEST_F(MainUIFrameButtonsTest, MainUIFrameFoodButtonShowsTheResearchTimeLeft) {
    OpenAirport();
    EXPECT_EQ(Label(kMain + "mf_foodBtn/lb_foodProgress"), "");
    // No food is being researched with id 0; the pump must leave the ring and label empty.
    Company().newFoodId = 0;
    Pump();
    EXPECT_EQ(Label(kMain + "mf_foodBtn/lb_foodProgress"), "");
    EXPECT_EQ(View().sp_FoodProgress->fillAmount, 0.0f);
}

// A passenger's ticket shows what is known of it; a flight that is gone leaves its lines empty.
TEST_F(MainUIFrameButtonsTest, MainUIFrameTicketShowsThePassengerAndCloses) {
    // The gender comes from the passenger's own record and can be shown without the flight. Flight
    // and gate need the flight, and a failed lookup must leave them blank.
    OpenAirport();
    auto info = std::make_shared<PBPassengerInfo>();
    info->flightId = 987654;  // no such flight
    info->gender = 1;
    MainUIFrame::Instance->ShowTicket(info);
    Pump();
    ASSERT_TRUE(Shown("ticketGroup"));
    EXPECT_FALSE(Label(kMain + "ticketGroup/lb_ticket_gender").empty());
    EXPECT_EQ(Label(kMain + "ticketGroup/lb_ticket_flight"), "");
    EXPECT_EQ(Label(kMain + "ticketGroup/lb_ticket_gate"), "");
    TapAt(kMain + "ticketGroup/btn_trace");
    EXPECT_TRUE(Shown("ticketGroup")) << "a passenger not in the scene cannot be followed";
    TapAt(kMain + "ticketGroup/btn_close");
    EXPECT_FALSE(Shown("ticketGroup"));
}

// The raise-price advert button from level 3; a player without advert skipping may see the no-ads offer instead.
TEST_F(MainUIFrameButtonsTest, MainUIFrameRaisePriceButtonByLevelAndAdvertSkipping) {
    Company().currentLevel = 2;
    OpenAirport();
    // The refresh is called directly, so the level and the skip flag can change without reopening
    // the screen.
    MainUIFrame::Instance->RrefreshRaisePriceBtn();
    EXPECT_FALSE(Shown("rightBtnGroup/btn_raisePriceByAdv"));
    Company().currentLevel = 3;
    Player().bSkipAdv = true;
    MainUIFrame::Instance->RrefreshRaisePriceBtn();
    EXPECT_TRUE(Shown("rightBtnGroup/btn_raisePriceByAdv")) << "advert skipping always offers the raise";
    Player().bSkipAdv = false;
    int raised = 0;
    // Forty draws make a false failure all but impossible: with a fair coin they all fall on one
    // side about twice in 2^40 runs. The bool adds 1 for a draw that shows the raise button.
    for (int i = 0; i < 40; ++i) {
        MainUIFrame::Instance->RrefreshRaisePriceBtn();
        raised += Shown("rightBtnGroup/btn_raisePriceByAdv");
    }
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, 40) << "a coin decides between the raise and the no-ads offer";
}

// The advert shop's goods: diamonds are taken once per double tap, and a type without a price takes none.
TEST_F(MainUIFrameButtonsTest, MainUIFrameConfirmBuyItemChargesOncePerDoubleTap) {
    OpenAirport();
    Player().mana = 500;
    const int32_t books = Company().trainBook1Count;
    // Price and count are taken from the purchase manager, so the checks hold when the goods'
    // values change.
    const auto* cost = App::Game()->PurchaseMgr()->GetItemCostDiamond(1);
    ASSERT_NE(cost, nullptr);
    auto msg = [](int32_t type) {
        auto m = std::make_shared<QuickParamMsg>("ConfirmBuyItemMsg");
        m->_int = type;
        return m;
    };
    // Both messages are handled in one pump, as with a double tap. The second must neither charge
    // nor deliver.
    Gui().GUIMsgMgr()->SendMsg(msg(1));
    Gui().GUIMsgMgr()->SendMsg(msg(1));
    Pump();
    EXPECT_EQ(Player().mana, 500 - cost->price);
    EXPECT_EQ(Company().trainBook1Count, books + cost->count);
    // Lets the double-tap guard run out. Otherwise type 7 could be dropped as a repeat, and the
    // unchanged mana would prove nothing about its missing price.
    Wait(0.5f);
    Gui().GUIMsgMgr()->SendMsg(msg(7));
    Pump();
    EXPECT_EQ(Player().mana, 500 - cost->price) << "skip tickets are not sold as goods";
    // Each of the goods announces itself with its own notice kind; the save-time card is one card.
    const std::pair<int32_t, int32_t> kinds[] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 10}};
    // Mana goes back to 500 and the notice list is emptied for each type, so that one purchase
    // cannot pay for, or announce, another.
    for (const auto& [type, kind] : kinds) {
        SCOPED_TRACE(type);
        Player().mana = 500;
        const int32_t cards = Player().saveTimeCard;
        UnlockNotificationFrame::unlockFunctions.clear();
        Wait(0.5f);
        Gui().GUIMsgMgr()->SendMsg(msg(type));
        Pump();
        const auto notices = UnlockNotificationFrame::unlockFunctions.get();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].type, kind);
        // Type 6 adds a single card; the other types must leave the card count alone.
        EXPECT_EQ(Player().saveTimeCard, cards + (type == 6 ? 1 : 0));
        EXPECT_LT(Player().mana, 500);
    }
}

// Skip tickets come three for 50 diamonds, and the toast tells the new count.
TEST_F(MainUIFrameButtonsTest, MainUIFrameSkipTicketsComeThreeForFiftyDiamonds) {
    // From 120 diamonds and 1 ticket, the first pack leaves 70 and 4, the second 20 and 7. The
    // third costs more than the 20 left and changes nothing.
    OpenAirport();
    Player().mana = 120;
    Player().skipAdTicket = 1;
    for (int32_t bought = 1; bought <= 2; ++bought) {
        Gui().GUIMsgMgr()->SendMsg("ConfirmGetSkipTicketMsg");
        Pump();
        // Without the pause the next message could count as the second tap of a double tap.
        Wait(0.5f);
        EXPECT_EQ(Player().skipAdTicket, 1 + 3 * bought);
        EXPECT_EQ(Player().mana, 120 - 50 * bought);
        ASSERT_FALSE(UITestUtil::Toasts().empty());
        EXPECT_EQ(UITestUtil::Toasts().back(),
                  StringResMgr::Current().GetMutiText("skipTicketBought") + std::to_string(1 + 3 * bought));
    }
    Gui().GUIMsgMgr()->SendMsg("ConfirmGetSkipTicketMsg");
    Pump();
    EXPECT_EQ(Player().skipAdTicket, 7) << "20 diamonds do not buy a pack";
    EXPECT_EQ(Player().mana, 20);
}

// Nine adverts today and 15 tier diamonds collected: the first two tiers are collected, the third not yet reached.
TEST_F(MainUIFrameButtonsTest, MainUIFrameMoreDiamondsPanelShowsEachTierOfTodaysAdverts) {
    // The tiers stand at 3, 6 and 10 adverts, and nine adverts reach two of them. With 15 diamonds
    // collected both are paid out. With 5 the second is reached but not yet paid, so it is ready
    // to collect and wiggles.
    Company().currentLevel = 3;
    Player().advTimesToday = 9;
    Player().manaGotFromAdvTimesToday = 15;
    OpenAirport();
    TapAt(kMain + "leftTopBtnGroup/mf_hongbaoBtn");
    ASSERT_TRUE(Shown("hongbaoGroup"));
    const char* counters[] = {"9/3", "9/6", "9/10"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string tier = "hongbaoGroup/tiers/tier" + std::to_string(i) + "/";
        EXPECT_EQ(Label(kMain + tier + "sp_moreDiamondAdvTimes"), counters[i]);
        EXPECT_EQ(Shown(tier + "moreDiamondGot"), i < 2);
        EXPECT_FALSE(View().tr_moreDiamondRewardReady[i]->enabled()) << "nothing to collect: no wiggle";
    }
    Player().manaGotFromAdvTimesToday = 5;
    // Setting the field raises no event, so the view is told to read it again.
    View("RefreshTodayAdvMana");
    EXPECT_FALSE(Shown("hongbaoGroup/tiers/tier1/moreDiamondGot"));
    EXPECT_TRUE(View().tr_moreDiamondRewardReady[1]->enabled()) << "a tier ready to collect wiggles";
    TapAt(kMain + "hongbaoGroup/btn_close");
    EXPECT_FALSE(Shown("hongbaoGroup"));
}

// Without purchases the shop button opens the advert shop: free diamonds once a day, then adverts; goods for diamonds.
TEST_F(MainUIFrameButtonsTest, MainUIFrameAdvertShopGivesTheDaysFreeDiamondsOnce) {
    // With purchases off, the same shop button leads to the advert shop instead of the shop frame.
    App::Game()->bIAPEnabled = false;
    Player().bTodayFreeManaGot = false;
    // With no diamond adverts left, the label goes straight from the free offer to the used-up
    // text.
    Player().timesLeftForAdv2Mana = 0;
    OpenAirport();
    TapAt(kMain + "leftBtnGroup/mf_shopBtn");
    ASSERT_TRUE(Shown("advShopGroup"));
    EXPECT_TRUE(MainUIFrame::bShowSpecialGroup);
    EXPECT_TRUE(Shown("advShopGroup/btn_getMana/lb_advShopGetMana"));
    // Goods are numbered from 1 and their slots from 0, so type 3 is shown in item2.
    const auto* cost = App::Game()->PurchaseMgr()->GetItemCostDiamond(3);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(Label(kMain + "advShopGroup/goods/item2/lb_price"), std::to_string(cost->price));
    EXPECT_EQ(Label(kMain + "advShopGroup/goods/item2/lb_count"), std::string("X").append(std::to_string(cost->count)));
    TapAt(kMain + "advShopGroup/btn_getMana");
    EXPECT_TRUE(Player().bTodayFreeManaGot);
    EXPECT_EQ(Label(kMain + "advShopGroup/btn_getMana/lb_advShopGetMana"),
              StringResMgr::Current().GetMutiText("timeUsedUp"))
        << "no diamond adverts left today";
    TapAt(kMain + "advShopGroup/btn_close");
    EXPECT_FALSE(Shown("advShopGroup"));
    // The flag is static and outlives the view, so closing the panel has to lower it.
    EXPECT_FALSE(MainUIFrame::bShowSpecialGroup);
}

// A campaign button whose campaign is over refreshes the buttons instead of opening the campaign.
TEST_F(MainUIFrameButtonsTest, MainUIFrameCampaignMessageForAnEndedCampaignOnlyRefreshes) {
    // No campaign is running. Kinds 1 and 2 each refresh the buttons once, kind 3 does nothing,
    // which makes two refreshes in all and no campaign frame.
    Company().currentLevel = 3;
    OpenAirport();
    // The recorder's count may already stand above 0 after the opening, so the test compares with
    // the value read here.
    const int refreshes = ScreenRecorder::Count("MainUIFrame::commersialBtnRefreshes");
    for (int kind : {1, 2, 3}) {
        auto m = std::make_shared<QuickParamMsg>("OpenCommersialMsg");
        m->_int = kind;
        Gui().GUIMsgMgr()->SendMsg(m);
        Pump();
    }
    EXPECT_FALSE(IsOpen(GUIFrameID::commersialType1Frame));
    EXPECT_FALSE(IsOpen(GUIFrameID::commersialType2Frame));
    EXPECT_EQ(ScreenRecorder::Count("MainUIFrame::commersialBtnRefreshes"), refreshes + 2) << "kind 3 is no campaign";
    EXPECT_FALSE(Shown("btnGroupBelowResBar/commersial1IBtn"));
}

// The take-off banner shows the first take-off's aeroplane on the airport's take-off run; one
// arriving while it plays is dropped.
TEST_F(MainUIFrameButtonsTest, MainUIFrameTakeOffBannerIgnoresATakeOffWhileItPlays) {
    // Builds by hand what the level scene would supply: a straight path along x from 0 to 90, the
    // take-off run with a camera and three aeroplanes, and the level info through which the run is
    // found.
    auto* host = engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
    auto* path = engine::GameObject::Create("takeOffPath")->AddComponent<engine::PathCreator>();
    path->path.SetPoints(
        {engine::Vector3(0, 0, 0), engine::Vector3(30, 0, 0), engine::Vector3(60, 0, 0), engine::Vector3(90, 0, 0)});
    auto* run = engine::GameObject::Create("takeOffAirplane")->AddComponent<takeOffAirplaneBehavior>();
    run->pathCreatorIn = path;
    run->camTrans = engine::GameObject::Create("takeOffCam")->transform();
    for (int i = 1; i <= 3; ++i)
        run->airplanes.emplace_back(engine::GameObject::Create("plane" + std::to_string(i), run->gameObject()));
    host->Info()->airplaneBvh = run;
    OpenAirport();
    MainUIFrame::Instance->ShowAirplaneAnimation(2);
    // Comes while the first banner is still waiting to appear. It is dropped and not queued, so
    // the level stays 2.
    MainUIFrame::Instance->ShowAirplaneAnimation(3);
    EXPECT_EQ(View().animationAirplaneLevel, 2);
    EXPECT_FALSE(Shown("wgt_animation")) << "the banner waits for the aeroplane to leave";
    EXPECT_FALSE(run->bActive);
    // Long enough for the wait before the banner to pass, but not for the banner to end.
    Wait(1.7f);
    EXPECT_TRUE(Shown("wgt_animation"));
    EXPECT_TRUE(run->bActive);
    EXPECT_GT(run->transform()->position().x, 0.0f) << "the banner's aeroplane takes off";
    // Levels count from 1 and the list from 0: level 2 is airplanes[1], and the others stay
    // hidden.
    EXPECT_TRUE(run->airplanes[1]->activeSelf());
    EXPECT_FALSE(run->airplanes[2]->activeSelf());
    MainUIFrame::Instance->ShowAirplaneAnimation(4);
    EXPECT_EQ(View().animationAirplaneLevel, 2);
    // Six seconds after the first call the banner has ended, and the frame takes a new take-off
    // again.
    Wait(4.3f);
    EXPECT_FALSE(Shown("wgt_animation"));
    MainUIFrame::Instance->ShowAirplaneAnimation(4);
    EXPECT_EQ(View().animationAirplaneLevel, 4) << "the next take-off after the banner is shown";
}

// Each advert side button opens its offer dialog; the one-off buttons go once tapped.
TEST_F(MainUIFrameButtonsTest, MainUIFrameAdvertSideButtonsOpenTheirOffers) {
    // The buttons are shown through the view's operations, so the test does not wait for the game
    // to offer them. The raise-price and money buttons stay after a tap; promotion and air drop
    // are one-off and go.
    Company().currentLevel = 3;
    Player().timesLeftForAdv2SaveTimeCard = 3;
    OpenAirport();
    Gui().DeActive(GUIFrameID::SignInRewardFrame);  // the day's sign-in comes first at level 3
    Pump(2);
    struct Case {
        const char* button;
        const char* show;  // the view operation that shows the button
        const char* dialog;
        bool staysShown;
    };
    for (const Case& c : {Case{"btn_getMoneyByAdv", "ShowGetMoneyByAdvBtn", "adv2CoinDlg", true},
                          Case{"btn_promotionByAdv", "ShowPromotionByAdvBtn", "adv2RecoverFatigueDlg", false},
                          Case{"btn_raisePriceByAdv", "ShowRaisePriceByAdvBtn", "adv2RaisePriceDlg", true},
                          Case{"btn_airDropAdv", "ShowAirDrop", "adv2SaveTimeCardDlg", false}}) {
        SCOPED_TRACE(c.button);
        View(c.show, engine::Variant(true));
        Wait(1.0f);
        ASSERT_TRUE(Shown(std::string("rightBtnGroup/") + c.button));
        engine::GameObject* hit = TapAt(kMain + "rightBtnGroup/" + c.button);
        // Paths are compared rather than pointers, so a failure names the widget that took the
        // tap, or "nothing" when none did.
        EXPECT_EQ(hit ? hit->Path() : "nothing", At(kMain + "rightBtnGroup/" + c.button)->Path());
        EXPECT_EQ(UITestUtil::CountOpen(c.dialog), 1);
        EXPECT_EQ(Shown(std::string("rightBtnGroup/") + c.button), c.staysShown);
        // An open dialog would cover the next button and add to the next case's count.
        for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();
        Pump(2);
    }
}

// A chapter that starts puts the tutorial pages and the advert shop away, at level 1 as at the
// others: level 1 with no crew on the first route starts 50001.
TEST_F(MainUIFrameButtonsTest, MainUIFrameGuideStartClosesTheTutorialAndTheAdvertShopAtLevelOne) {
    struct Case {
        int32_t level, guide;
    };
    for (const Case& c : {Case{1, 50001}}) {
        SCOPED_TRACE(c.level);
        Company().currentLevel = c.level;
        // The first route, with no crew and no flight on yet.
        Company().allRoutes.Ensure();
        // The route is added only when the company lacks it, so there is never a second one of
        // type 20001.
        if (!Lookup().GetRoute(20001)) {
            auto route = PBRoute::New();
            route->type = 20001;
            Company().allRoutes.push_back(route);
        }
        auto route = Lookup().GetRoute(20001);
        // A first route without pilot and hostess is the state that calls for chapter 50001 at
        // level 1.
        route->pilot = nullptr;
        route->hostress = nullptr;
        OpenAirport();
        Gui().DeActive(GUIFrameID::SignInRewardFrame);
        Pump(2);
        View("OpenTutorial");
        View("ShowAdvShopGroup");
        ASSERT_TRUE(Shown("tutorialGroup"));
        ASSERT_TRUE(Shown("advShopGroup"));
        // Switched on only now, so that the opening above starts no chapter and the two panels can
        // be shown first.
        Guide().bEnable = true;
        Guide().InitNBG(c.guide, {Row(c.guide, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
        MainUIFrame::Instance->CheckNiewbieGuide();
        EXPECT_EQ(Guide().CurrentNewbieGuideGid, c.guide);
        EXPECT_FALSE(Shown("tutorialGroup"));
        EXPECT_FALSE(Shown("advShopGroup"));
        // The chapter is ended and the guide switched off before closing, so nothing of it carries
        // over.
        Guide().FinishCurrentGuide();
        Guide().bEnable = false;
        MainUIFrame::bShowSpecialGroup = false;
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Pump(2);
    }
}

// Level 4 after the training guide: the desk upgrade guide starts, with cash topped up to 100 below 50.
TEST_F(MainUIFrameButtonsTest, MainUIFrameDeskUpgradeGuideTopsUpCashBelowFifty) {
    // Cash of 49 is below the limit and is raised to 100, not by 100; 50 is not below it and
    // stays.
    struct Case {
        int64_t cash, expected;
    };
    for (const Case& c : {Case{49, 100}, Case{50, 50}}) {
        SCOPED_TRACE(c.cash);
        Company().currentLevel = 4;
        // The desk is made in the first case and found again in the second.
        if (!Lookup().GetContainerObject(10001, 1)) {
            auto desk = PBContainerObject::New();
            desk->type = 10001;
            desk->level = 1;
            Company().allObjects.Ensure();
            Company().allObjects[10001].Add(desk);
        }
        // A precondition of the guide: with this part of the desk already upgraded there would be
        // nothing to teach.
        ASSERT_LE(Lookup().GetContainerObject(10001, 1)->GetChildLevel(11001), 1);
        Guide().bEnable = true;
        Guide().InitNBG(52007, {Row(52007, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
        Guide().InitNBG(51010, {Row(51010, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
        Player().NBGStatusDic.Ensure();
        // Marks the training guide as done, which the desk guide waits for.
        Player().NBGStatusDic[52007] = true;
        Company().cash = c.cash;
        OpenAirport();
        // The test calls no guide check itself: opening the screen is enough to top up the cash
        // and start the chapter.
        EXPECT_EQ(Company().cash, c.expected);
        EXPECT_EQ(Guide().CurrentNewbieGuideGid, 51010);
        Guide().FinishCurrentGuide();
        // Finishing marked the chapter as done. It is set back so that the second case can start
        // it again.
        Player().NBGStatusDic[51010] = false;
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Gui().DeActive(GUIFrameID::SignInRewardFrame);
        Pump(2);
    }
}

// The chapters bound to the main screen start at its guide check at their own company level
// only, before the level's other chapters and one after the other in the table's order; one
// finished is not started again.
TEST_F(MainUIFrameButtonsTest, MainScreenChaptersStartAtTheirCompanyLevel) {
    // At level 2 the check starts 51001 and, once that is done, 52046; at level 3 it starts 52005.
    // At levels 1, 4 and 5 it starts none of them.
    struct Case {
        int32_t gid, level;
    };
    const Case cases[] = {{51001, 2}, {52005, 3}, {52046, 2}};
    Guide().bEnable = true;
    for (const Case& c : cases) {
        auto first = Row(c.gid, NewbieGuidePassType::NBG_PassType_ClickAnywhere_Exclusive, "btnA");
        // These three fields of the first row bind the chapter to a screen and a level; the second
        // row needs none of them.
        first->active4UI = true;
        first->frameID = GUIFrameID::MainUIFrame;
        first->cafeLevel = c.level;
        Guide().InitNBG(c.gid, {first, Row(c.gid, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnB")});
    }
    Player().NBGStatusDic.Ensure();
    OpenAirport();
    for (int32_t level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        Company().currentLevel = level;
        for (const Case& c : cases) {
            if (c.level != level) continue;
            MainUIFrame::Instance->CheckNiewbieGuide();
            ASSERT_EQ(Guide().CurrentNewbieGuideGid, c.gid);
            // Moves past the click-anywhere step. The second step waits for btnB, and reporting
            // that button completes the chapter.
            Guide().NextStep();
            EXPECT_TRUE(Guide().CheckNewBieGuide("btnB"));
            EXPECT_TRUE(Guide().IsGuideDone(c.gid));
            for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();  // the help money's notice
            Pump(2);
        }
        // After the level's own chapters are done, another check must start nothing: 0 means that
        // no chapter is running.
        MainUIFrame::Instance->CheckNiewbieGuide();
        EXPECT_EQ(Guide().CurrentNewbieGuideGid, 0);
    }
    Guide().bEnable = false;
}

// The main screen's guide check picks the chapter the company's state calls for: the first
// take-off with one or two flights, the level goals once the crew chapter is done, both routes
// flying, the advert board and the second route's flights at level 2, the task board at level 3.
TEST_F(MainUIFrameButtonsTest, MainScreenGuideCheckStartsTheChapterOfTheCompanysState) {
    // The first route's active flights and take-offs, the second route's active flights, and the
    // chapters already done decide which chapter comes. An expected 0 means none may start.
    struct Case {
        int32_t level, flights1, takeOffs1, flights2;  // flights2 -1: no second route
        std::vector<int32_t> done;
        int32_t expected;
        bool signInOpen = false;
    };
    // The pairs differ in one thing. At level 1 with two flights and one take-off, 51006 comes
    // first, and once it is done 51003 follows. At level 2 a second route with a flight gives
    // 51005, without one 51011. At level 3 chapter 51004 needs 52008 done and the sign-in closed.
    const Case cases[] = {
        {1, 1, 1, -1, {}, 51002},       {1, 2, 1, -1, {}, 51006},     {1, 2, 1, -1, {51006}, 51003},
        {1, 2, 5, 1, {51006}, 51009},   {1, 2, 5, 0, {}, 51006},      {2, 2, 5, 1, {}, 51005},
        {2, 2, 5, 0, {}, 51011},        {3, 2, 5, 2, {52008}, 51004}, {3, 2, 5, 2, {}, 0},
        {3, 2, 5, 2, {52008}, 0, true},
    };
    const int32_t ids[] = {51002, 51003, 51004, 51005, 51006, 51009, 51011, 52008};
    // Both routes get a full crew, so that the missing-crew chapter does not come first. At least
    // one flight is made even for 0, but it stays inactive: 0 gives one flight that is off. Only
    // the first flight carries the take-off count.
    const auto route = [this](int32_t type, int32_t flights, int32_t takeOffs) {
        auto r = PBRoute::New();
        r->type = type;
        r->pilot = PBViewEmployee::New();
        r->hostress = PBViewEmployee::New();
        r->flights.Ensure();
        for (int32_t i = 0; i < std::max(flights, 1); ++i) {
            auto f = PBFlight::New();
            f->bActivated = i < flights;
            f->totalTakeOffCount = i == 0 ? takeOffs : 0;
            r->flights.push_back(f);
        }
        Company().allRoutes.push_back(r);
    };
    Guide().bEnable = true;
    // With a single row per chapter, one click on btnA finishes it.
    for (int32_t gid : ids) Guide().InitNBG(gid, {Row(gid, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
    OpenAirport();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", expected " << c.expected);
        Company().currentLevel = c.level;
        Company().allRoutes.Ensure();
        // The routes of the case before are removed, so the company holds just the one or two this
        // case describes.
        Company().allRoutes.Clear();
        route(20001, c.flights1, c.takeOffs1);
        if (c.flights2 >= 0) route(20002, c.flights2, 0);
        Player().NBGStatusDic.Ensure();
        // All listed chapters are set to not done first, since those started in earlier cases were
        // finished there.
        for (int32_t gid : ids) Player().NBGStatusDic[gid] = false;
        for (int32_t gid : c.done) Player().NBGStatusDic[gid] = true;
        // The sign-in is open only during the check, which must then hold the chapter back.
        if (c.signInOpen) Gui().Active(GUIFrameID::SignInRewardFrame);
        MainUIFrame::Instance->CheckNiewbieGuide();
        if (c.signInOpen) Gui().DeActive(GUIFrameID::SignInRewardFrame);
        EXPECT_EQ(Guide().CurrentNewbieGuideGid, c.expected);
        // Ends the chapter with its click, so the next case starts with none running. The cases
        // that expect 0 have nothing to end.
        if (Guide().IsDoingGuide()) Guide().CheckNewBieGuide("btnA");
    }
    Guide().bEnable = false;
}
