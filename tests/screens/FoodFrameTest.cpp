// The food screen played through its buttons: recipe research, the kitchen
// lines producing into the storage grid, the storage tab's panels and
// rearranging, and the harvest dialog's three ways.
#include "support/WorldMapTestApp.h"

#include "design/FoodConfig.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBKitchenLine.h"
#include "online/AdsMgr.h"
#include "screens/operations/FoodFrame.h"
#include "gui/FoodItem.h"
#include "screens/operations/FoodStorageItem.h"
#include "screens/operations/FoodWrapper.h"
#include "screens/operations/KitchenLineItem.h"
#include "screens/routes/RouteDetailFrame.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

const std::string kFood = "FoodUI(Clone)/";
const std::string kHarvest = "harvestFoodProdctionDlg(Clone)/";
constexpr int32_t kNoodles = 30101, kNoodles2 = 30102, kDrink = 30201;

class FoodFrameTest : public WorldMapTestApp {
protected:
    void SetUp() override {
        WorldMapTestApp::SetUp();
        AdsMgr::Create();
        // No campaigns: the main screen asks no server for them.
        user->InitializeCommersials(engine::List<std::shared_ptr<CommersialInfo>>::Empty());
        Gui().Active(GUIFrameID::MainUIFrame);
        Pump(4);
    }
    void TearDown() override {
        AdsMgr::Destroy();
        WorldMapTestApp::TearDown();
    }
    // Through the main screen's food button, as a player opens it.
    void OpenFood() {
        Tap("mainUI(Clone)/mf_foodBtn");
        Pump(3);
        ASSERT_TRUE(Gui().IsActive(GUIFrameID::FoodFrame));
    }
    FoodWrapper* View() {
        engine::GameObject* v = engine::GameObject::FindInScene("UI Root/FoodUI(Clone)");
        return v ? v->GetComponent<FoodWrapper>() : nullptr;
    }
    engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::FindInScene("UI Root/" + kFood + path);
    }
    bool Shown(const std::string& path) {
        engine::GameObject* g = Find(path);
        return g && g->activeInHierarchy();
    }
    std::string Label(const std::string& path) {
        engine::GameObject* g = Find(path);
        auto* l = g ? g->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    }
    // The storage cells shown, in grid order: their names.
    std::vector<std::string> Cells() {
        std::vector<std::string> out;
        engine::GameObject* grid = Find("page2/scroll/grid");
        for (int32_t i = 0; grid && i < grid->childCount(); ++i) {
            auto* l = grid->GetChild(i)->Find("lb_name")->GetComponent<engine::UILabel>();
            out.push_back(l->text());
        }
        return out;
    }
    std::string FoodName(int32_t id) { return Text("foodName_" + std::to_string(id)); }
    PBKitchenLine& Line(int i) { return *Company().kitchenLines[i]; }
    // Runs the kitchen as the clock does, 0.05 s at a time.
    void Cook(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) user->UpdateKitchenTime(0.05f);
        Pump(2);
    }
};

TEST_F(FoodFrameTest, ResearchIsStartedFromTheDetailAndItsCompletionRedrawsTheList) {
    Company().cash = 100000;
    FoodFrame::Instance->startPageIndex = 2;  // the last tab used: the main screen still opens on research
    OpenFood();
    EXPECT_TRUE(Shown("page0"));
    EXPECT_FALSE(Shown("page2"));
    EXPECT_FALSE(Shown("page0/inResearch"));
    // Meals in id order; only the first is researchable, the rest are hidden behind "???".
    EXPECT_EQ(Label("page0/scroll/grid/food_30101/lb_name"), FoodName(kNoodles));
    EXPECT_EQ(Label("page0/scroll/grid/food_30102/lb_name"), "???");
    EXPECT_FALSE(Find("page0/scroll/grid/food_30401")) << "city specials are not researched here";

    Tap(kFood + "page0/scroll/grid/food_30102");
    EXPECT_FALSE(Shown("page0/detail")) << "a locked food ignores clicks";
    Tap(kFood + "page0/scroll/grid/food_30101");
    ASSERT_TRUE(Shown("page0/detail"));
    EXPECT_EQ(Label("page0/detail/lb_name"), FoodName(kNoodles));
    EXPECT_EQ(Label("page0/detail/researchGroup/price/lb_count"), "300");

    const int64_t cash = Company().Cash();
    Tap(kFood + "page0/detail/researchGroup/btn_research");
    EXPECT_EQ(Company().newFoodId, kNoodles);
    EXPECT_EQ(Company().Cash(), cash - 300);
    EXPECT_FALSE(Shown("page0/detail"));
    ASSERT_TRUE(Shown("page0/inResearch"));
    EXPECT_EQ(Label("page0/inResearch/lb_inResearch_itemName"), FoodName(kNoodles));
    EXPECT_EQ(Label("page0/inResearch/lb_inResearch_timeLeft"), "00:00:30");
    EXPECT_TRUE(Shown("page0/scroll/grid/food_30101/lb_inResearch"));

    // The model completes it; the screen redraws: researched first, the next one open.
    user->OnResearchFoodCompleted();
    Pump(2);
    EXPECT_TRUE(user->IsFoodResearched(kNoodles));
    EXPECT_FALSE(Shown("page0/inResearch"));
    EXPECT_TRUE(Shown("page0/scroll/grid/food_30101/doneGroup"));
    EXPECT_EQ(Label("page0/scroll/grid/food_30102/lb_name"), FoodName(kNoodles2));
}

// The first dish confirmed with the food screen open starts the kitchen chapter: its talk, the
// kitchen tab, the first line's change button, and a talk in the dish chooser, which it leaves
// to the player.
TEST_F(FoodFrameTest, TheFirstDishConfirmedHereLeadsThroughTheKitchenIntoTheDishChooser) {
    NewbieGuideMgr& guide = *App::Game()->NewbieGuideMgr();
    guide.bEnable = true;
    App::Game()->GameStateMgr()->SwitchTo(GameStateID::ST_BUILDING, nullptr);  // the airport, where the steps run
    const auto pump = [&](int n) {
        for (int i = 0; i < n; ++i) {
            guide.Update();
            Pump();
        }
    };
    // A talk step ends as the overlay ends it when its lines run out (the overlay's own tests).
    const auto talkThrough = [&] {
        ASSERT_EQ(guide.ActiveNewbieGuide->PassType, NewbieGuidePassType::NBG_PassType_ClickAnywhere_Exclusive);
        guide.NextStep();
        pump(2);
    };
    OpenFood();
    Tap(kFood + "page0/scroll/grid/food_30101");
    Tap(kFood + "page0/detail/researchGroup/btn_research");
    user->OnResearchFoodCompleted();
    pump(2);
    for (int i = 0; i < 3 && Gui().IsActive(GUIFrameID::NPCDialogFrame); ++i) {
        Tap("NPCDialogUI(Clone)/tapArea");
        pump(20);
    }
    ASSERT_EQ(guide.CurrentNewbieGuideGid, 52004);
    talkThrough();
    ASSERT_EQ(guide.ActiveIndex, 1);
    const std::pair<const char*, const char*> taps[] = {{"tabs/tab1", "page1"},
                                                        {"page1/linePanel/lines/line0/btn_change", "page1/chooser"}};
    for (const auto& [target, shows] : taps) {
        const int index = guide.ActiveIndex;
        pump(2);
        Tap(kFood + target);
        pump(2);
        EXPECT_EQ(guide.ActiveIndex, index + 1) << target;
        EXPECT_TRUE(Shown(shows)) << target;
    }
    talkThrough();
    EXPECT_TRUE(guide.IsGuideDone(52004));
    EXPECT_FALSE(guide.IsDoingGuide());
    EXPECT_FALSE(guide.IsGuideDone(52002)) << "the main screen's chapter is another one";
    // The chooser is the player's: the new dish is picked and cooked.
    Tap(kFood + "page1/chooser/scroll/grid/food2Choose_30101");
    Tap(kFood + "page1/chooser/btn_confirm");
    EXPECT_EQ(Line(0).foodId, kNoodles);
}

TEST_F(FoodFrameTest, ACategoryAboveTheCompanyLevelIsGreyAndRefusedWithBothLevels) {
    Company().currentLevel = 3;  // drinks open at level 4
    OpenFood();
    auto* drinks = Find("page0/filters/filter1/lb_filter")->GetComponent<engine::UILabel>();
    EXPECT_FLOAT_EQ(drinks->color.r, 0.5f);
    Tap(kFood + "page0/filters/filter1");
    EXPECT_EQ(Toasted(ModelContext::Format(Text("needLevel"), {"4", "3"})), 1);
    EXPECT_EQ(FoodFrame::Instance->selectedFoodFilterPage1, 1);
    Company().currentLevel = 4;
    Tap(kFood + "page0/filters/filter1");
    EXPECT_EQ(FoodFrame::Instance->selectedFoodFilterPage1, 2);
    EXPECT_TRUE(Find("page0/scroll/grid/food_30201"));
    EXPECT_FALSE(Find("page0/scroll/grid/food_30101"));
}

TEST_F(FoodFrameTest, OpeningNamesTheFoodsRunningLowOnceAndClearsTheCount) {
    // grid counts -> whether the notice shows (below 60 is low)
    const struct {
        int a, b;
        bool notice;
    } cases[] = {{10, 59, true}, {60, 200, false}};
    for (const auto& c : cases) {
        auto& s = Company().foodStorage;
        s[0]->foodId = kNoodles, s[0]->count = c.a;
        s[1]->foodId = kDrink, s[1]->count = c.b;
        user->SetLowStorageFoodTypeCount(2);
        OpenFood();
        const std::string expected = GameConfig::speciaColorCodeInNPCDialog + FoodName(kNoodles) + "," +
            FoodName(kDrink) + "[-]" + FoodFrame::kLowStorageSentence;
        if (c.notice) {
            EXPECT_EQ(NPCDialogFrame::Instance->messageStr, expected);
            EXPECT_EQ(user->LowStorageFoodTypeCount(), 0);
        } else {
            EXPECT_EQ(user->LowStorageFoodTypeCount(), 2) << "nothing low: the count stays";
        }
        Gui().DeActive(GUIFrameID::FoodFrame);
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Pump(30);
    }
}

using KitchenLineTest = FoodFrameTest;
using FoodStorageTest = FoodFrameTest;

TEST_F(KitchenLineTest, TheSpeedUpAdvertClosesItsPanelAndCannotBeStackedWhileItRuns) {
    // Advert removal bought: the grant comes at once.
    App::Game()->bIAPEnabled = true;
    user->viewUser->bSkipAdv = true;
    const int32_t left = user->viewUser->timesLeftForAdv2SpeedUpFoodProduction;
    OpenFood();
    Tap(kFood + "tabs/tab1");
    EXPECT_EQ(Label("page1/btn_speedUp/lb_speedUpProduction"), Text("speedUpFoodProduction"));
    Tap(kFood + "page1/btn_speedUp");
    ASSERT_TRUE(Shown("page1/speedUpGroup"));
    Tap(kFood + "page1/speedUpGroup/btn_confirm");
    EXPECT_TRUE(user->IsSpeedUpFoodProduction());
    EXPECT_EQ(user->viewUser->timesLeftForAdv2SpeedUpFoodProduction, std::max(0, left - 1));
    EXPECT_FALSE(Shown("page1/speedUpGroup")) << "the grant closes the panel";
    EXPECT_EQ(Label("page1/btn_speedUp/lb_speedUpProduction"), UIUtil::GetTimeStringV2(300));
    Tap(kFood + "page1/btn_speedUp");
    EXPECT_FALSE(Shown("page1/speedUpGroup"));
}

TEST_F(KitchenLineTest, AChosenFoodIsMadeOnTheBeltIntoTheCartAndHarvestedIntoTheGrid) {
    Company().foodsResearched.Add(kNoodles);
    OpenFood();
    Tap(kFood + "tabs/tab1");
    ASSERT_TRUE(Shown("page1"));
    EXPECT_EQ(FoodFrame::Instance->startPageIndex, 1);
    EXPECT_EQ(Label("page1/linePanel/lines/line0/lb_productName"), Text("idle"));
    EXPECT_FALSE(Shown("page1/linePanel/lines/line1")) << "one line in a new game";

    // Confirming with nothing picked keeps the chooser open.
    Tap(kFood + "page1/linePanel/lines/line0/btn_change");
    ASSERT_TRUE(Shown("page1/chooser"));
    EXPECT_TRUE(Find("page1/chooser/scroll/grid/food2Choose_0"));
    Tap(kFood + "page1/chooser/btn_confirm");
    EXPECT_EQ(Toasted(Text("chooseFoodFirst")), 1);
    EXPECT_TRUE(Shown("page1/chooser"));
    Tap(kFood + "page1/chooser/scroll/grid/food2Choose_30101");
    Tap(kFood + "page1/chooser/btn_confirm");
    EXPECT_FALSE(Shown("page1/chooser"));
    EXPECT_EQ(Line(0).foodId, kNoodles);
    EXPECT_EQ(Label("page1/linePanel/lines/line0/lb_productName"), Text("producing") + FoodName(kNoodles));

    // 8 s a dish; it rides the belt and lands in the cart.
    auto* item = Find("page1/linePanel/lines/line0")->GetComponent<KitchenLineItem>();
    Cook(8.1f);
    EXPECT_EQ(Line(0).foodCount, 1);
    EXPECT_EQ(item->foodOnBeltCount, 1);
    EXPECT_EQ(Label("page1/linePanel/lines/line0/cart/lb_storageCount"), "0");
    PumpSeconds(1.6f);
    EXPECT_EQ(item->foodOnBeltCount, 0);
    EXPECT_EQ(Label("page1/linePanel/lines/line0/cart/lb_storageCount"), "1");
    EXPECT_TRUE(item->bMovingBelt);

    // The harvest dialog lists the line; a plain harvest fills the first grid.
    Line(0).foodCount = 12;
    Tap(kFood + "page1/linePanel/lines/line0/btn_harvest");
    Pump(2);
    ASSERT_EQ(UITestUtil::CountOpen("harvestFoodProdctionDlg"), 1);
    EXPECT_EQ(UITestUtil::DialogText("harvestFoodProdctionDlg", "bg/foods/grid/food_30101/lb_name"), "12");
    EXPECT_EQ(UITestUtil::DialogText("harvestFoodProdctionDlg", "bg/btnThird/Label"), "20");
    UITestUtil::Confirm("harvestFoodProdctionDlg");
    Pump(2);
    EXPECT_EQ(Company().GetFoodCount(kNoodles), 12);
    EXPECT_EQ(Line(0).foodCount, 0);
    EXPECT_EQ(Label("page1/linePanel/lines/line0/cart/lb_storageCount"), "0");
    EXPECT_EQ(Toasted(Text("foodTransfered")), 1);
    Tap(kFood + "tabs/tab2");
    EXPECT_EQ(Cells().front(), FoodName(kNoodles));
}

// The harvest dialog lists every line with a food chosen, one that has made nothing yet too; an
// idle line is not listed.
TEST_F(KitchenLineTest, TheHarvestDialogListsEveryLineWithAFoodChosen) {
    Company().foodsResearched.Add(kNoodles);
    Company().foodsResearched.Add(kDrink);
    while (Company().kitchenLines.size() < 3) Company().kitchenLines.Add(PBKitchenLine::New());
    Line(0).foodId = kNoodles;
    Line(0).foodCount = 12;
    Line(1).foodId = kDrink;
    Line(1).foodCount = 0;
    Line(2).foodId = 0;
    Line(2).foodCount = 0;
    OpenFood();
    Tap(kFood + "tabs/tab1");
    Tap(kFood + "page1/linePanel/lines/line0/btn_harvest");
    Pump(2);
    ASSERT_EQ(UITestUtil::CountOpen("harvestFoodProdctionDlg"), 1);
    engine::GameObject* grid = UITestUtil::Dialog("harvestFoodProdctionDlg")->gameObject()->Find("bg/foods/grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->childCount(), 2);
    EXPECT_EQ(UITestUtil::DialogText("harvestFoodProdctionDlg", "bg/foods/grid/food_30101/lb_name"), "12");
    EXPECT_EQ(UITestUtil::DialogText("harvestFoodProdctionDlg", "bg/foods/grid/food_30201/lb_name"), "0");
}

TEST_F(KitchenLineTest, TheHarvestDialogDoublesForDiamondsAndWaitsForItsAdvert) {
    Company().foodsResearched.Add(kNoodles);
    Line(0).foodId = kNoodles;
    OpenFood();
    Tap(kFood + "tabs/tab1");
    // by diamonds: 20 whatever the amount, every line doubled
    user->viewUser->mana = 25;
    Line(0).foodCount = 7;
    Tap(kFood + "page1/linePanel/lines/line0/btn_harvest");
    Pump(2);
    UITestUtil::TapDialog("harvestFoodProdctionDlg", "bg/btnThird");
    Pump(2);
    EXPECT_EQ(user->viewUser->mana, 5);
    EXPECT_EQ(Company().GetFoodCount(kNoodles), 14);
    // by advert, with none ready: the dialog stays and says so
    Line(0).foodCount = 3;
    PumpSeconds(0.5f);
    Tap(kFood + "page1/btn_harvestAll");
    Pump(2);
    ASSERT_EQ(UITestUtil::CountOpen("harvestFoodProdctionDlg"), 1);
    UITestUtil::Cancel("harvestFoodProdctionDlg");
    Pump(2);
    EXPECT_EQ(UITestUtil::CountOpen("harvestFoodProdctionDlg"), 1);
    EXPECT_EQ(Toasted(Text("sys_hint_advNotLoaded")), 1);
    EXPECT_EQ(Line(0).foodCount, 3);
    // the advert's grant harvests the line that asked, doubled
    FoodFrame::Instance->kitchenLineId2Harvest = Line(0).id;
    FoodFrame::DoHarvestByAd();
    Pump(1);
    EXPECT_EQ(Company().GetFoodCount(kNoodles), 20);
}

TEST_F(KitchenLineTest, CartStepsAndAFullVipLineHarvestsItselfOnce) {
    const struct {
        float percent;
        int index;
    } steps[] = {{0.0f, 0}, {0.45f, 2}, {0.99f, 4}, {1.0f, 4}};
    for (const auto& s : steps) EXPECT_EQ(KitchenLineItem::CartIndex(s.percent), s.index) << s.percent;

    Company().foodsResearched.Add(kNoodles);
    Line(0).foodId = kNoodles;
    Line(0).foodCount = Line(0).MaxCount();
    user->viewUser->VipLevel = 1;
    OpenFood();
    Tap(kFood + "tabs/tab1");
    EXPECT_EQ(Company().GetFoodCount(kNoodles), 2 * 30);
    EXPECT_EQ(Line(0).foodCount, 0);
    EXPECT_EQ(Toasted(Text("autoHarvestedFood")), 1);
    // With every grid taken the harvest is refused: the line stays full and the screen does not loop.
    for (auto& g : Company().foodStorage)
        if (g->unlocked && g->foodId == 0) g->foodId = kDrink, g->count = 1;
    Company().foodStorage[0]->foodId = kDrink + 1;
    Line(0).foodCount = Line(0).MaxCount();
    Tap(kFood + "tabs/tab0");
    Tap(kFood + "tabs/tab1");
    EXPECT_EQ(Line(0).foodCount, Line(0).MaxCount());
    EXPECT_TRUE(Shown("page1/linePanel/lines/line0/warningGroup"));
}

TEST_F(FoodStorageTest, FiltersCellsPanelsAndRearranging) {
    OpenFood();
    Tap(kFood + "tabs/tab2");
    // A new game: 4 empty unlocked grids, 28 locked.
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 32u);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Text("idle")), 4);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Text("locked1")), 28);
    EXPECT_EQ(Label("page2/lb_storageInfo"), Text("oneShelfCapacity") + "100");
    // An empty cell opens the grid upgrade panel.
    Tap(kFood + "page2/scroll/grid/grid_1");
    ASSERT_TRUE(Shown("page2/upgradePanel"));
    EXPECT_EQ(Label("page2/upgradePanel/lb_upgradeFoodStorageGridCount"), "4");
    Tap(kFood + "page2/upgradePanel/btn_close");

    // Food in grids 2 and 4, a hole in front: the filter shows only its category; arranging compacts.
    auto& s = Company().foodStorage;
    s[1]->foodId = kNoodles, s[1]->count = 5;
    s[3]->foodId = kDrink, s[3]->count = 9;
    Tap(kFood + "page2/filters/filter2");
    EXPECT_EQ(Cells(), std::vector<std::string>{FoodName(kDrink)});
    Tap(kFood + "page2/filters/filter0");
    Tap(kFood + "page2/btn_arrange");
    cells = Cells();
    EXPECT_EQ(cells[0], FoodName(kNoodles));
    EXPECT_EQ(cells[1], FoodName(kDrink));
    EXPECT_EQ(cells[2], Text("idle"));
    EXPECT_EQ(Company().GetFoodCount(kDrink), 9);

    // The detail lists no route; assigning the drink to the first route fills its second slot.
    Tap(kFood + "page2/scroll/grid/grid_2");
    ASSERT_TRUE(Shown("page2/detail"));
    EXPECT_TRUE(Shown("page2/detail/lb_notInUse"));
    Tap(kFood + "page2/detail/btn_assign");
    auto route = Company().allRoutes[0];
    Tap(kFood + "page2/assign/scroll/grid/route_" + std::to_string(route->type));
    Tap(kFood + "page2/assign/btn_confirm");
    EXPECT_EQ(route->GetAssignedFoodType(1), kDrink);
    EXPECT_FALSE(Shown("page2/detail/lb_notInUse"));
    // Discarding empties the grid and the route's slot.
    Tap(kFood + "page2/detail/btn_discard");
    Pump(2);
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_EQ(Company().GetFoodCount(kDrink), 0);
    EXPECT_EQ(route->GetAssignedFoodType(1), 0);
    EXPECT_FALSE(Shown("page2/detail"));
}

TEST_F(KitchenLineTest, TheHarvestDialogsDoubleButtonHarvestsDoubledOnceItsAdvertHasLoaded) {
    // Advert removal bought: a shown advert is granted at once.
    App::Game()->bIAPEnabled = true;
    user->viewUser->bSkipAdv = true;
    Company().foodsResearched.Add(kNoodles);
    Line(0).foodId = kNoodles;
    Line(0).foodCount = 4;
    OpenFood();
    Tap(kFood + "tabs/tab1");
    Tap(kFood + "page1/linePanel/lines/line0/btn_harvest");
    PumpSeconds(0.5f);
    UITestUtil::Cancel("harvestFoodProdctionDlg");
    PumpSeconds(0.5f);
    ASSERT_EQ(UITestUtil::CountOpen("harvestFoodProdctionDlg"), 1);
    EXPECT_EQ(Toasted(Text("sys_hint_advNotLoaded")), 1);
    EXPECT_EQ(Company().GetFoodCount(kNoodles), 0);

    // The network reports the dialog's advert ready.
    AdsMgr* ads = AdsMgr::instance;
    const std::string placement = "doubleHarvestFood";
    if (!ads->rewardADIds.count(placement)) ads->rewardADIds[placement] = "test-" + placement;
    const std::string id = ads->rewardADIds[placement];
    ads->adDict[id] = std::make_shared<AdsMgr::RewardVideoAdListener>(ads, id, placement);
    ASSERT_TRUE(ads->IsAdLoaded(placement));
    UITestUtil::Cancel("harvestFoodProdctionDlg");
    PumpSeconds(0.5f);
    EXPECT_EQ(UITestUtil::CountOpen("harvestFoodProdctionDlg"), 0);
    EXPECT_EQ(Company().GetFoodCount(kNoodles), 8);
    EXPECT_EQ(Line(0).foodCount, 0);
}

TEST_F(FoodStorageTest, ClosingOverTheRouteDetailLeavesItOpenWithItsFoodSlotsRedrawn) {
    auto route = Company().allRoutes[0];
    RouteDetailFrame::Instance->myRoute = route;
    Gui().Active(GUIFrameID::RouteDetailFrame);
    Pump(3);
    ASSERT_TRUE(Gui().IsActive(GUIFrameID::RouteDetailFrame));
    auto slotName = [this] {
        auto* g = uiRoot->Find("routeDetailUI(Clone)/detailGroup2/foodSlot2/lb_name");
        auto* l = g ? g->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    };
    EXPECT_EQ(slotName(), "");
    Company().foodStorage[0]->foodId = kDrink;
    Company().foodStorage[0]->count = 9;

    Gui().Active(GUIFrameID::FoodFrame);
    Pump(3);
    Tap(kFood + "tabs/tab2");
    Tap(kFood + "page2/scroll/grid/grid_1");
    Tap(kFood + "page2/detail/btn_assign");
    Tap(kFood + "page2/assign/scroll/grid/route_" + std::to_string(route->type));
    Tap(kFood + "page2/assign/btn_confirm");
    ASSERT_EQ(route->GetAssignedFoodType(1), kDrink);
    Tap(kFood + "TopArea/btn_close");
    Pump(30);
    EXPECT_FALSE(Gui().IsActive(GUIFrameID::FoodFrame));
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::RouteDetailFrame));
    EXPECT_EQ(slotName(), FoodName(kDrink));
}

}  // namespace
