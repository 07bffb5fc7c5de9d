// The city detail screen as a player sees it over the board: the header and the
// exploration bar, the information and shop messages, an investment's panels,
// its place over the route detail, the hold of the Go button and the board's guides.
#include "support/WorldMapTestApp.h"

#include "design/CityConfig.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/TyperEffect.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/widgets/PercentAnim.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "screens/main/ShopFrame.h"
#include "gui/widgets/priceInfo.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/CityDetailWrapper.h"
#include "screens/map/DoRiVazuMgr.h"
#include "screens/routes/RouteDetailFrame.h"

#include "engine/core/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class CityDetailScreenTest : public WorldMapTestApp {
protected:
    void SetUp() override {
        WorldMapTestApp::SetUp();
        EnterMap();
        route = Lookup().GetRoute(20001);
        OpenCity();
        board = DoRiVazuMgr::instance;
        ASSERT_TRUE(board && CityDetailFrame::Instance->IsActive());
    }
    // A tap on the route's marker on the world map.
    void OpenCity() {
        auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
        msg->_int = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
        MsgSender::Send(msg);
        Pump(4);
    }
    void Reopen() {
        Send("CloseCityDetailMsg");
        Pump(2);
        OpenCity();
    }
    void Send(const std::string& name, int32_t payload = 0) {
        auto msg = std::make_shared<QuickParamMsg>(name);
        msg->_int = payload;
        MsgSender::Send(msg);
        Pump(2);
    }
    void TapCity(const std::string& path) { Tap("cityDetailUI(Clone)/" + path); }
    void StandOn(int32_t tile, int32_t exploration = 6) {
        route->exploration = exploration;
        route->currentCityTile = tile;
        board->SetPlayerTile(0);
    }
    void WalkToTheEnd() {
        for (int i = 0; i < 60 * 12 && board->bMoving; ++i) Pump(1);
        ASSERT_FALSE(board->bMoving);
        Pump(2);
    }
    // The text of the assistant's dialog on screen, or empty.
    std::string NPCText() {
        return Gui().IsActive(GUIFrameID::NPCDialogFrame) && NPCDialogFrame::Instance
            ? NPCDialogFrame::Instance->messageStr
            : std::string();
    }
    void CloseNPC() {
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Pump(2);
    }
    // The board's guides and the world map's are done; one throw reaches a building to invest in.
    void WalkToAnInvestmentAfterTheBoardGuides() {
        Guide().bEnable = true;
        Record().NBGStatusDic.Set(52010, true);
        Record().NBGStatusDic.Set(52011, true);
        Record().NBGStatusDic.Set(52008, true);
        StandOn(6);
        Company().SetCash(1000000);
        board->TryStartGo(1);
        WalkToTheEnd();
    }
    CityDetailWrapper* View() { return CityDetailFrame::Instance->Root()->GetComponent<CityDetailWrapper>(); }
    NewbieGuideMgr& Guide() { return *App::Game()->NewbieGuideMgr(); }
    // Passes every step of the running guide, as a player reading its talk would.
    void FinishGuide() {
        for (int i = 0; i < 10 && Guide().IsDoingGuide(); ++i) Guide().NextStep();
        Pump(2);
    }

    std::shared_ptr<PBRoute> route;
    DoRiVazuMgr* board = nullptr;
};

TEST_F(CityDetailScreenTest, TheHeaderShowsTheCityItsPlaceAndItsWeatherByCode) {
    auto city = route->CityCfg();
    ASSERT_TRUE(city);
    // weather code -> its picture and the risk it adds to flights
    const struct {
        int code;
        const char* sprite;
        int risk;
    } cases[] = {{1, "weather_1", 0},   {5, "weather_2", 0},   {13, "weather_3", 9},
                 {24, "weather_4", 12}, {37, "weather_6", 21}, {47, "weather_5", 21}};
    for (const auto& c : cases) {
        route->cityWeather = c.code;
        Reopen();
        CityDetailWrapper* v = View();
        EXPECT_EQ(v->sp_weather->spriteName, c.sprite) << c.code;
        EXPECT_EQ(v->lb_weather->text(), Text("weather_" + std::to_string(c.code))) << c.code;
        EXPECT_EQ(v->lb_weatherInfluence->text(),
                  ModelContext::Format(Text("weatherInfuence"), {std::to_string(c.risk)}))
            << c.code;
    }
    CityDetailWrapper* v = View();
    EXPECT_EQ(v->lb_cityName->text(), city->Name());
    const std::string location = "cityLocation_" + std::to_string(city->locationType);
    EXPECT_EQ(v->sp_location->spriteName, location);
    EXPECT_EQ(v->lb_location->text(), Text(location));
    // The description types itself out.
    EXPECT_EQ(v->descTyper->Content(), city->Desc());
    EXPECT_NE(v->lb_desc->text(), city->Desc());
    PumpSeconds(4.0f);
    EXPECT_EQ(v->lb_desc->text(), city->Desc());
}

TEST_F(CityDetailScreenTest, TheExplorationBarFillsToItsShareOfTheNextThreshold) {
    const std::vector<int32_t>& th = route->Cfg()->threshold;
    ASSERT_EQ(th, (std::vector<int32_t>{6, 14, 26, 42}));
    const std::string degree = Text("explorationDegree");
    // exploration -> the bar's fill and its label: the first spot level, a middle one, the last
    const struct {
        int exploration;
        float fill;
        std::string label;
    } cases[] = {{3, 0.5f, "LV1    " + degree + "3/6"},
                 {20, 0.5f, "LV3    " + degree + "20/26"},
                 {50, 8.0f / 58.0f, "LV5    MAX"}};
    for (const auto& c : cases) {
        route->exploration = c.exploration;
        CityDetailFrame::Instance->RefreshPercent();
        PumpSeconds(1.2f);
        EXPECT_NEAR(View()->explorationBar->proficencyPercent->value(), c.fill, 1e-4f) << c.exploration;
        EXPECT_EQ(View()->lb_exploration->text(), c.label);
    }
    // The bar never runs past full.
    EXPECT_FLOAT_EQ(CityDetailWrapper::ExplorationProgress(6, th, 0), 1.0f);
    EXPECT_FLOAT_EQ(CityDetailWrapper::ExplorationProgress(9, th, 0), 1.0f);
    EXPECT_FLOAT_EQ(CityDetailWrapper::ExplorationProgress(30, th, 1), 1.0f);
    EXPECT_FLOAT_EQ(CityDetailWrapper::ExplorationProgress(0, th, 0), 0.0f);

    // hotness -> the arrows; a hot route shows its three extra passengers apart
    route->hotnessCount = 3;
    for (int status : {0, 1, 2}) {
        route->hotnessStatus = status;
        CityDetailFrame::Instance->RefreshPercent();
        const int perDay = route->GetRealPassengerCountPerDay();
        const std::string count = status == 2 ? std::to_string(perDay - 3) + " +3" : std::to_string(perDay);
        EXPECT_EQ(View()->lb_passenger->text(), ModelContext::Format(Text("estimatePassenger"), {count})) << status;
        EXPECT_EQ(View()->upArrow->activeSelf(), status == 2) << status;
        EXPECT_EQ(View()->downArrow->activeSelf(), status == 1) << status;
    }
}

// The dice count and, below the maximum, the countdown to the next die; at the maximum the hint to hold Go.
TEST_F(CityDetailScreenTest, TheEnergyLabelsShowTheDiceAndTheNextDiesCountdown) {
    const int32_t max = user->GetMaxEnergy();
    const std::string countdown = "04:10" + Text("recoverDice");
    const struct {
        int32_t energy;
        std::string modelText, shown;
    } cases[] = {
        {max, countdown, Text("hold2Auto")},
        {max, "", Text("hold2Auto")},
        {max - 1, countdown, countdown},
        {0, "", Text("recoverDice")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.energy << " " << c.modelText);
        Company().energy = c.energy;
        user->energyRecoverString = c.modelText;
        CityDetailFrame::Instance->RefreshEnergy();
        EXPECT_EQ(View()->lb_energy->text(), std::to_string(c.energy) + "/" + std::to_string(max));
        EXPECT_EQ(View()->lb_energyRecovery->text(), c.shown);
    }
}

TEST_F(CityDetailScreenTest, InformationMessagesTalkAndStopAutomaticThrowing) {
    auto city = route->CityCfg();
    route->hotnessCount = 3;
    // hotness -> the estimate's text
    for (int status : {0, 1, 2}) {
        route->hotnessStatus = status;
        board->bAutoMove = true;
        Send("CheckPassengerCountMsg");
        const std::string text = Text("estimatePassengerDetail" + std::to_string(status));
        const std::string perDay = std::to_string(route->GetRealPassengerCountPerDay());
        const std::string expected = status == 0
            ? ModelContext::Format(text, {route->Name(), perDay})
            : ModelContext::Format(text, {route->Name(), perDay, std::to_string(route->HotnessLeftDays())});
        EXPECT_EQ(NPCText(), expected) << status;
        EXPECT_FALSE(board->bAutoMove) << status;
        CloseNPC();
    }
    // The hint is the assistant's scenario.
    board->bAutoMove = true;
    Send("ClickHintMsg");
    ASSERT_TRUE(Gui().IsActive(GUIFrameID::NPCDialogFrame));
    EXPECT_EQ(NPCDialogFrame::Instance->scenarioId, 1107);
    EXPECT_FALSE(board->bAutoMove);
    CloseNPC();
    // The location sprite tells the city's climate.
    TapCity("TopArea/btn_location");
    Pump(2);
    EXPECT_EQ(NPCText(), Text("cityLocation_" + std::to_string(city->locationType)));
}

TEST_F(CityDetailScreenTest, ThePromotionButtonOffersTheAdvertOnTheBoard) {
    View()->promotionByAdvBtn->SetActive(true);
    TapCity("BottomArea/btn_promotionByAdv");
    Pump(3);
    const auto open = UIUtil::OpenDialogNames();
    EXPECT_NE(std::find(open.begin(), open.end(), "adv2PromotionDlg"), open.end());
    EXPECT_FALSE(View()->promotionByAdvBtn->activeSelf());
}

TEST_F(CityDetailScreenTest, NoRemoteDieOffersTheShopOnItsItemsOverTheBoard) {
    Company().remoteDice = 0;
    TapCity("BottomArea/remoteDice/btn_remote");
    Pump(3);
    EXPECT_FALSE(View()->remoteDiceGroup->activeSelf());
    ASSERT_EQ(UITestUtil::DialogText(UITestUtil::OpenCommonDialog()), Text("notEnoughRemote"));
    UITestUtil::ConfirmCommon();
    EXPECT_TRUE(ShopFrame::Instance->bShowItemGroupAtStart);
    Pump(4);
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::ShopUIFrame));
    EXPECT_FALSE(ShopFrame::Instance->bShowItemGroupAtStart) << "the shop has scrolled to its items";
    EXPECT_TRUE(CityDetailFrame::Instance->IsActive());
}

TEST_F(CityDetailScreenTest, DiamondsAreBoughtInTheShopOnceTheShopGuideIsDone) {
    // guides on, shop guide done, purchases on -> the shop opens instead of this screen
    const struct {
        bool guides, shopGuideDone, purchases, shop;
    } cases[] = {
        {true, false, true, false}, {false, false, false, false}, {true, true, true, true}, {false, false, true, true}};
    for (const auto& c : cases) {
        Guide().bEnable = c.guides;
        Record().NBGStatusDic.Set(51003, c.shopGuideDone);
        App::Game()->bIAPEnabled = c.purchases;
        TapCity("BottomArea/btn_buyMana");
        Pump(3);
        EXPECT_EQ(Gui().IsActive(GUIFrameID::ShopUIFrame), c.shop) << c.guides << c.shopGuideDone << c.purchases;
        EXPECT_EQ(CityDetailFrame::Instance->IsActive(), !c.shop);
        if (c.shop) {
            // The shop's close on the world map brings this screen back.
            Send("CloseShopMsg");
            Pump(4);
            ASSERT_TRUE(Gui().IsOpen(GUIFrameID::CityDetailFrame));
        }
    }
}

TEST_F(CityDetailScreenTest, AnInvestmentRechecksItsPriceAndThenShowsTheNewBuilding) {
    // Tile 7 holds the first hotel; the offer there is a new building.
    StandOn(6);
    Company().SetCash(0);
    board->TryStartGo(1);
    WalkToTheEnd();
    ASSERT_TRUE(View()->investDetailGroup->activeSelf());
    const auto& design = GameDesignHolder::Current();
    auto offer = design.GetObjectLevelConfig(13004 * 10 + 1, 0);
    ASSERT_TRUE(offer);
    priceInfo* price = View()->investPrice.Get();
    ASSERT_TRUE(price && price->lb_count);
    EXPECT_EQ(price->lb_count->text(), std::to_string(offer->costMoney)) << "the first route's price is the row's";
    EXPECT_EQ(View()->lb_investItemName->text(), design.GetObjectLevelConfig(13004, 1)->Name());
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_TRUE(price->lb_count->color == red) << "too little cash";
    // Money arriving while the panel is shown turns the price back.
    testplayer::TryAddMoney(*user, offer->costMoney * 2, GameConfig::CoinWay::cw_mainTask);
    Pump(2);
    EXPECT_FALSE(price->lb_count->color == red);

    TapCity("investDetailGroup/btn_invest");
    EXPECT_EQ(Toasted(Text("investDone")), 1);
    EXPECT_EQ(route->GetCityInvestSubLevel(13004, 1), 1);
    // The building's panel waits for the investment panel's close.
    EXPECT_FALSE(View()->cityItemDetailGroup->activeSelf());
    PumpSeconds(0.5f);
    EXPECT_FALSE(View()->investDetailGroup->activeSelf());
    ASSERT_TRUE(View()->cityItemDetailGroup->activeSelf());
    EXPECT_EQ(View()->lb_cityItemName->text(), design.GetObjectLevelConfig(13004, 1)->Name());
    std::vector<bool> stars;
    for (auto& star : View()->cityItemStars) stars.push_back(star->activeSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, false, false}));
}

TEST_F(CityDetailScreenTest, FromTheRouteDetailTheScreenOpensAboveIt) {
    // The route detail opened from the board lies over it.
    TapCity("TopArea/btn_routeDetail");
    Pump(3);
    ASSERT_TRUE(Gui().IsActive(GUIFrameID::RouteDetailFrame));
    EXPECT_GT(RouteDetailFrame::Instance->CurrentPanelDepth(), CityDetailFrame::Instance->CurrentPanelDepth());
    // Its city button brings the open screen back above it...
    Send("CheckCityDetailMsg");
    EXPECT_GT(CityDetailFrame::Instance->CurrentPanelDepth(), RouteDetailFrame::Instance->CurrentPanelDepth());
    EXPECT_EQ(CityDetailFrame::Instance->CurrentPanelDepth(), CityDetailFrame::Instance->InitialPanelDepth() + 10);
    // ...and opens a closed one above it too.
    Gui().DeActive(GUIFrameID::CityDetailFrame);
    Pump(3);
    Send("CheckCityDetailMsg");
    Pump(2);
    ASSERT_TRUE(CityDetailFrame::Instance->IsActive());
    EXPECT_GT(CityDetailFrame::Instance->CurrentPanelDepth(), RouteDetailFrame::Instance->CurrentPanelDepth());
}

TEST_F(CityDetailScreenTest, ASpotTapIsRefusedWhileTheLevelPreviewIsOpen) {
    route->exploration = 20;
    Send("ClickCitySpotMsg", 1);
    EXPECT_TRUE(View()->SpotDetailGroup->activeSelf());
    Send("HideCitySpotMsg");
    EXPECT_FALSE(View()->SpotDetailGroup->activeSelf());
    Gui().Active(GUIFrameID::LevelPreviewFrame);
    Pump(3);
    Send("ClickCitySpotMsg", 1);
    EXPECT_FALSE(View()->SpotDetailGroup->activeSelf());
}

TEST_F(CityDetailScreenTest, HoldingGoPastOneAndAHalfSecondsStartsAutomaticThrowing) {
    StandOn(1);
    Pump(1);
    const float dt = engine::Time::deltaTime;
    ASSERT_GT(dt, 0.0f);
    // The held time before a frame that ends at exactly 1.5 s.
    float exact = 1.5f - dt;
    while (exact + dt > 1.5f) exact = std::nextafter(exact, 0.0f);
    while (exact + dt < 1.5f) exact = std::nextafter(exact, 2.0f);
    ASSERT_EQ(exact + dt, 1.5f);
    // held before the frame -> automatic throwing after it
    const struct {
        float held;
        bool automatic;
    } cases[] = {{exact, false}, {exact + 0.002f, true}};
    for (const auto& c : cases) {
        Send("HoldGoBtn");
        ASSERT_TRUE(CityDetailFrame::Instance->bHoldingGoBtn);
        CityDetailFrame::Instance->timeHoldingGoBtn = c.held;
        Pump(1);
        EXPECT_EQ(board->bAutoMove, c.automatic) << c.held;
        EXPECT_EQ(CityDetailFrame::Instance->bHoldingGoBtn, !c.automatic);
        Send("ReleaseGoBtn");
        board->EndAutoMove();
    }
}

TEST_F(CityDetailScreenTest, TheBoardGuidesStartFromLevelFourAndTheSecondGivesARemoteDie) {
    Guide().bEnable = true;
    Company().remoteDice = 0;
    Company().currentLevel = 3;
    Reopen();
    EXPECT_FALSE(Guide().IsDoingGuide()) << "below level four";
    Company().currentLevel = 4;
    Reopen();
    ASSERT_TRUE(Guide().IsDoingGuide());
    EXPECT_EQ(Guide().CurrentNewbieGuideGid, 52010);
    EXPECT_EQ(Company().remoteDice, 0);
    FinishGuide();
    EXPECT_TRUE(Guide().IsGuideDone(52010));
    // The second visit brings the remote die and its guide.
    Reopen();
    ASSERT_TRUE(Guide().IsDoingGuide());
    EXPECT_EQ(Guide().CurrentNewbieGuideGid, 52011);
    EXPECT_EQ(Company().remoteDice, 1);
    EXPECT_EQ(View()->lb_remoteCount->text(), "X1");
    FinishGuide();
    EXPECT_TRUE(Guide().IsGuideDone(52011));
    Reopen();
    EXPECT_FALSE(Guide().IsDoingGuide());
    EXPECT_EQ(Company().remoteDice, 1) << "the die comes once";
}

TEST_F(CityDetailScreenTest, TheFirstInvestmentAfterTheWorldMapGuideStartsItsGuide) {
    WalkToAnInvestmentAfterTheBoardGuides();
    ASSERT_TRUE(View()->investDetailGroup->activeSelf());
    TapCity("investDetailGroup/btn_invest");
    ASSERT_TRUE(Guide().IsDoingGuide());
    EXPECT_EQ(Guide().CurrentNewbieGuideGid, 52009);
}

// An investment that brings the next company level leaves the investment's guide for later.
TEST_F(CityDetailScreenTest, AnInvestmentThatRaisesTheCompanyLevelStartsNoGuide) {
    WalkToAnInvestmentAfterTheBoardGuides();
    ASSERT_TRUE(View()->investDetailGroup->activeSelf());
    const int32_t level = Company().currentLevel;
    auto next = App::Game()->GDHolder()->GetCompanyLevelConfig(level + 1);
    ASSERT_TRUE(next);
    const auto standards = next->standards;
    next->standards.clear();  // the next level's standards are all met
    TapCity("investDetailGroup/btn_invest");
    next->standards = standards;
    EXPECT_EQ(Company().currentLevel, level + 1);
    EXPECT_FALSE(Guide().IsDoingGuide() && Guide().CurrentNewbieGuideGid == 52009);
    EXPECT_FALSE(Guide().IsGuideDone(52009));
}

}  // namespace

// Holding Go darkens its sprite and letting go gives it back its colour; the button keeps taking taps.
TEST_F(CityDetailScreenTest, HoldingGoDrawsItInTheDisabledColourUntilReleased) {
    StandOn(1);
    Pump(1);
    engine::GameObject* go = View()->goBtn.Get();
    ASSERT_NE(go, nullptr);
    auto* sprite = go->GetComponent<engine::UISprite>();
    ASSERT_NE(View()->goBtnColor, View()->goBtnDisableColor);
    const struct {
        const char* msg;
        bool dark;
    } steps[] = {{"HoldGoBtn", true}, {"ReleaseGoBtn", false}, {"HoldGoBtn", true}, {"ReleaseGoBtn", false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.msg);
        Send(s.msg);
        EXPECT_EQ(sprite->color, s.dark ? View()->goBtnDisableColor : View()->goBtnColor);
        EXPECT_TRUE(go->GetComponent<engine::BoxCollider>()->enabled());
    }
}

// With the remote dice shown, a touch on the screen's other widgets folds them; a touch on the dice
// or their switch leaves them open.
TEST_F(CityDetailScreenTest, ATouchOnTheScreensWidgetsFoldsTheRemoteDice) {
    Company().remoteDice = 2;
    const struct {
        const char* widget;
        bool folds;
    } cases[] = {
        {"TopArea/btn_close", true},
        {"BottomArea/btn_go", true},
        {"BottomArea/remoteDice/btn_remote", false},
        {"BottomArea/remoteDice/diceGroup/btn_face3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        TapCity("BottomArea/remoteDice/btn_remote");
        ASSERT_TRUE(View()->remoteDiceGroup->activeSelf());
        engine::GameObject* widget = CityDetailFrame::Instance->Root()->Find(c.widget);
        ASSERT_NE(widget, nullptr);
        CityDetailFrame::Instance->OnTouchOverCityDetail(widget);
        EXPECT_EQ(View()->remoteDiceGroup->activeSelf(), !c.folds);
        EXPECT_EQ(View()->remoteInfoGroup->activeSelf(), c.folds);
        if (!c.folds) Send("SwitchRemoteDiceMsg");  // fold them by their own switch
        ASSERT_FALSE(View()->remoteDiceGroup->activeSelf());
    }
    EXPECT_EQ(Company().remoteDice, 2) << "no die was thrown";
}
