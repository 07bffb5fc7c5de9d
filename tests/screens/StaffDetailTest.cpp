// The staff detail through taps: level training with its book price and cap,
// the wage raise, firing an idle and an on-duty employee, and stepping; the
// card drawn from the employee (route and crew, mood bar, prices, job change,
// skills and bond) and the bonus and book purchase it offers.
#include "support/WorldMapTestApp.h"

#include "gui/GUIFrameMgr.h"
#include "model/DataSysUser.h"
#include "model/PBViewEmployee.h"
#include "save/SaveLoadMgr.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "model/ModelContext.h"
#include "online/IAPMgr.h"
#include "screens/operations/StaffDetailFrame.h"
#include "screens/operations/StaffDetailWrapper.h"
#include "screens/routes/RouteDetailFrame.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// These paths start below the UI root. Tap() takes the whole path, while Widget() and the readers
// built on it add kUI themselves and take the rest.
const std::string kUI = "staffDetailUI(Clone)/";
const std::string kBtns = kUI + "commonBtnGroup/";

// The tests share one pattern: change the employee or the stocks in the model, open or reopen the
// card, tap, then compare both the model and the redrawn widgets.
class StaffDetailTest : public WorldMapTestApp {
protected:
    void Open(std::shared_ptr<PBViewEmployee> e) {
        // The employee has to be set before the screen is activated, since the card is filled from
        // `ve` on opening.
        StaffDetailFrame::Instance->ve = std::move(e);
        Gui().Active(GUIFrameID::StaffDetailFrame);
        Pump(3);
    }
    void CloseNpc() {
        // Training brings up the employee's talk dialog; this removes it without tapping through.
        // The 30 frames let it disappear before the next tap.
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Pump(30);
    }
    std::shared_ptr<PBViewEmployee> Pilot() { return OfType(0); }
    std::shared_ptr<PBViewEmployee> Hostess() { return OfType(1); }
    // Gives the first match in stored order, or null when nobody has the type. Type 0 is used as
    // the pilot and type 1 as the hostess.
    std::shared_ptr<PBViewEmployee> OfType(int32_t type) {
        for (const auto& e : Company().allEmployees)
            if (e && e->type == type) return e;
        return nullptr;
    }
    // Taps the employee's line through to its confirmation.
    void TalkThrough() {
        // Half a second passes before each tap, and the loop ends once the tap area is gone. The
        // limit of six keeps a dialog that stays open from hanging the test.
        for (int i = 0; i < 6; ++i) {
            PumpSeconds(0.5f);
            auto* talk = engine::GameObject::FindInScene("UI Root/NPCDialogUI(Clone)/tapArea");
            if (!talk || !talk->activeInHierarchy()) break;
            Tap("NPCDialogUI(Clone)/tapArea");
        }
    }
    // Closes the screen first, so the opening fills it again.
    void Reopen(std::shared_ptr<PBViewEmployee> e) {
        Gui().DeActive(GUIFrameID::StaffDetailFrame);
        Pump(2);
        Open(std::move(e));
    }
    engine::GameObject* Widget(const std::string& rel) const { return uiRoot->Find(kUI + rel); }
    // A path that finds nothing also counts as not shown, so a renamed widget would satisfy an
    // EXPECT_FALSE on this.
    bool Shown(const std::string& rel) const {
        auto* go = Widget(rel);
        return go && go->activeInHierarchy();
    }
    engine::UILabel* Label(const std::string& rel) const {
        auto* go = Widget(rel);
        return go ? go->GetComponent<engine::UILabel>() : nullptr;
    }
    // A missing label gives a text that names its path, so the failed comparison says which widget
    // was not found.
    std::string LabelText(const std::string& rel) const {
        auto* l = Label(rel);
        return l ? l->text() : "<no label " + rel + ">";
    }
    engine::UISprite* Sprite(const std::string& rel) const {
        auto* go = Widget(rel);
        return go ? go->GetComponent<engine::UISprite>() : nullptr;
    }
    // Compares with the exact colour constant of the card; a missing label counts as not red.
    bool Red(const std::string& rel) const {
        auto* l = Label(rel);
        return l && l->color == StaffDetailWrapper::kUnaffordable;
    }
};

TEST_F(StaffDetailTest, TrainingCostsTheLevelsBooksAndStopsAtTheTop) {
    auto e = Pilot();
    ASSERT_NE(e, nullptr);
    // level -> books for the next level
    const struct { int level, books; } cases[] = {{1, 1}, {2, 2}, {5, 8}};
    for (const auto& c : cases) {
        e->level = c.level;
        // Both stocks start at 10, so a price taken from the wrong kind of book shows up at once.
        // From level 5 the pilot's stock falls to 10 - 8 = 2 and the other stays at 10.
        Company().trainBook1Count = 10;
        Company().trainBook2Count = 10;
        Open(e);
        Tap(kUI + "commonBtnGroup/btn_train");
        ASSERT_TRUE(UITestUtil::CommonDialogOpen()) << c.level;
        // The count is read just before confirming, so that saves made earlier in the round cannot
        // satisfy the check below.
        const int saves = SaveLoadMgr::SaveUserDataCount();
        UITestUtil::ConfirmCommon();
        Pump(2);
        EXPECT_EQ(e->level, c.level + 1);
        EXPECT_EQ(Company().trainBook1Count, 10 - c.books) << c.level;
        EXPECT_EQ(Company().trainBook2Count, 10);
        EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
        EXPECT_TRUE(StaffDetailFrame::Instance->bChanged);
        // The talk dialog has to go before the next round opens the card and taps the train button
        // again.
        CloseNpc();
    }
    // The card is still open from the last round, which ended at level 6. Here the tap gives a
    // toast and no confirmation.
    e->level = 6;
    Tap(kUI + "commonBtnGroup/btn_train");
    EXPECT_FALSE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(Toasted(Text("hint_maxLevel")), 1);
}

TEST_F(StaffDetailTest, TooFewBooksRefusesAndTheRaiseAddsTheStep) {
    auto e = Pilot();
    e->level = 3;
    // Level 3 needs four books, so one is too few and the tap must leave the level alone.
    Company().trainBook1Count = 1;
    Open(e);
    Tap(kUI + "commonBtnGroup/btn_train");
    EXPECT_FALSE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(e->level, 3);
    // Wage and step are read before the raise, since both may differ once it has been applied.
    const int32_t salary = e->Salary();
    const int32_t step = e->GetAddSalaryAmount();
    Tap(kUI + "commonBtnGroup/btn_salary");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_EQ(e->Salary(), salary + step);
    // The raise also fills the mood to its maximum, as the bonus does.
    EXPECT_EQ(e->curMood, e->MaxMood());
}

TEST_F(StaffDetailTest, FiringAnIdleEmployeeClosesAndOneOnDutyWaits) {
    // The new employee is given no route, which makes this the idle case.
    ASSERT_TRUE(user->AddNewEmployee(11010));
    auto idle = user->GetEmployeeByPeopleId(11010);
    // The staff list is opened first, so the detail card lies over it as when it is reached from
    // the list.
    Gui().Active(GUIFrameID::StaffFrame);
    Pump(3);
    Open(idle);
    Tap(kUI + "commonBtnGroup/btn_fire");
    UITestUtil::ConfirmCommon();
    Pump(3);
    EXPECT_FALSE(user->IsEmployeeAlreadyRecruited(11010));
    EXPECT_FALSE(Gui().IsActive(GUIFrameID::StaffDetailFrame));
    // Lets the closing finish before the same screen is opened for someone else.
    Pump(30);
    // The first route's pilot flies: the fire becomes a change for the next day.
    auto flying = Pilot();
    ASSERT_GT(flying->routeId, 0);
    // Whether the first crew is on duty depends on the clock, so the remaining checks run only
    // while it is.
    if (!flying->IsOnDuty()) GTEST_SKIP() << "the first crew is not on duty at this hour";
    Open(flying);
    Tap(kUI + "commonBtnGroup/btn_fire");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(3);
    EXPECT_TRUE(user->IsEmployeeAlreadyRecruited(flying->characterId));
    ASSERT_NE(Company().GetCrewChange(*flying), nullptr);
    // A new route of -1 stands for leaving the company. The employee stays on the list, and the
    // card stays open, until the change is carried out.
    EXPECT_EQ(Company().GetCrewChange(*flying)->newRouteId, -1);
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::StaffDetailFrame));
}

TEST_F(StaffDetailTest, NextAndPreviousWalkTheStoredOrderAndWrap) {
    ASSERT_TRUE(user->AddNewEmployee(11010));
    const auto& all = Company().allEmployees;
    // The company starts with two employees, and the new one makes three. The index arithmetic
    // below depends on this count.
    ASSERT_EQ(all.Count(), 3);
    Open(all[0]);
    for (int i = 1; i <= 3; ++i) {
        Tap(kUI + "btn_next");
        // The remainder makes the wrap: the three taps lead to positions 1, 2 and then 3 % 3 = 0.
        EXPECT_EQ(StaffDetailFrame::Instance->ve, all[i % 3]) << i;
    }
    // The walk ended at position 0, so one step back has to wrap to position 2.
    Tap(kUI + "btn_prev");
    EXPECT_EQ(StaffDetailFrame::Instance->ve, all[2]);
    // Someone no longer listed: previous gives the last, next the second.
    StaffDetailFrame::Instance->ve = PBViewEmployee::New();
    // Both answers are the same as if the stranger stood at position 0: one back wraps to the last
    // of three, one forward gives position 1.
    Tap(kUI + "btn_prev");
    EXPECT_EQ(StaffDetailFrame::Instance->ve, all[2]);
    // The tap before replaced `ve` with a listed employee, so a stranger has to be set again.
    StaffDetailFrame::Instance->ve = PBViewEmployee::New();
    Tap(kUI + "btn_next");
    EXPECT_EQ(StaffDetailFrame::Instance->ve, all[1]);
}

TEST_F(StaffDetailTest, TheRouteLineShowsTheCrewNumberAndWhetherItFlies) {
    auto pilot = Pilot();
    ASSERT_GT(pilot->routeId, 0);
    auto route = user->GetRoute(pilot->routeId);
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(user->AddNewEmployee(11010));
    auto second = user->GetEmployeeByPeopleId(11010);
    // The link between crew and route has two sides, the route's slot and the employee's routeId,
    // and both are set by hand here.
    route->pilot2 = second;
    second->routeId = route->type;
    const struct {
        std::shared_ptr<PBViewEmployee> who;
        int32_t crewIdx;
        std::string team;
        const char* duty;
    } cases[] = {{pilot, 0, "1", "onDuty"},
                 {pilot, 1, "1", "notOnDuty"},
                 {second, 1, "2", "onDuty"},
                 {second, 0, "2", "notOnDuty"}};
    for (const auto& c : cases) {
        // The crew number comes from the slot, the duty from comparing that slot with
        // currentCrewIdx. The second pilot at index 0 therefore reads team 2 and not on duty. The
        // index is set before reopening, because the card is drawn then.
        route->currentCrewIdx = c.crewIdx;
        Reopen(c.who);
        SCOPED_TRACE(c.team + "/" + std::to_string(c.crewIdx));
        EXPECT_TRUE(Shown("routeGroup"));
        EXPECT_FALSE(Shown("noRouteGroup"));
        EXPECT_EQ(LabelText("routeGroup/lb_route"), Text("route2Fly") + route->Name());
        EXPECT_EQ(LabelText("routeGroup/lb_team"), c.team + Text("team"));
        EXPECT_EQ(LabelText("routeGroup/lb_dutyStatus"), Text(c.duty));
    }
    // Both sides of the link are undone, after which the card has to switch to the group for
    // employees without a route.
    route->pilot2 = nullptr;
    second->routeId = 0;
    Reopen(second);
    EXPECT_FALSE(Shown("routeGroup"));
    EXPECT_TRUE(Shown("noRouteGroup"));
}

TEST_F(StaffDetailTest, TheMoodBarAndThePricesFollowTheEmployee) {
    auto e = Pilot();
    // A maximum of 15 makes the widths uneven, so rounding becomes visible. The assertion below
    // makes sure nothing is added on top of it.
    e->maxMood = 15;
    ASSERT_EQ(e->MaxMood(), 15);
    // mood -> bar width (rounded up), mood name
    const struct {
        // The width is mood * 100 / 15 rounded up: 7 gives 46.7 and so 47, 1 gives 6.7 and so 7,
        // and a full mood gives 100.
        int32_t mood, width;
        const char* name;
    } moods[] = {{15, 100, "mood_3"}, {7, 47, "mood_1"}, {1, 7, "mood_0"}};
    for (const auto& m : moods) {
        e->curMood = m.mood;
        Reopen(e);
        EXPECT_EQ(Sprite("moodGroup/moodBar/fg")->width(), m.width) << m.mood;
        EXPECT_EQ(LabelText("moodGroup/lb_moodValue"), std::to_string(m.mood));
        EXPECT_EQ(LabelText("moodGroup/lb_moodName"), Text(m.name));
        // Character 5 is the digit after "mood_", so the sprite must carry the same number as the
        // mood's name.
        EXPECT_EQ(Sprite("moodGroup/sp_mood")->spriteName, std::string("mood_") + m.name[5]);
    }
    EXPECT_EQ(LabelText("moodGroup/moodBar/hint/lb_hint"), ModelContext::Format(Text("moodHint"), {"2"}));

    // level, pilot books owned -> train price, red when short; level 6 shows the cap instead
    const struct {
        // The price turns red only when the stock is below it: 4 books for a price of 4 are
        // enough, 7 for a price of 8 are not.
        int32_t level, books;
        const char* price;
        bool red;
    } trains[] = {{1, 0, "1", true}, {3, 4, "4", false}, {5, 7, "8", true}, {6, 9, "", false}};
    for (const auto& t : trains) {
        e->level = t.level;
        Company().trainBook1Count = t.books;
        // A large stock of the other book must change neither the count shown for a pilot nor the
        // colour of the price.
        Company().trainBook2Count = 99;
        Reopen(e);
        SCOPED_TRACE(t.level);
        EXPECT_EQ(LabelText("TopArea/consumables/lb_trainBookCount"), std::string("X").append(std::to_string(t.books)));
        EXPECT_EQ(Sprite("TopArea/consumables/sp_trainBook")->spriteName, "trainbook1");
        const bool top = t.level == 6;
        EXPECT_EQ(Shown("commonBtnGroup/btn_train/lb_max"), top);
        EXPECT_EQ(Shown("commonBtnGroup/btn_train/price"), !top);
        // At the top level the price is hidden, so its text and colour mean nothing and are not
        // compared.
        if (top) continue;
        EXPECT_EQ(LabelText("commonBtnGroup/btn_train/price/lb_price"), t.price);
        EXPECT_EQ(Red("commonBtnGroup/btn_train/price/lb_price"), t.red);
    }

    // The wage step until the top wage, then the cap.
    e->salaryAddOn = 0;
    Reopen(e);
    EXPECT_TRUE(Shown("commonBtnGroup/btn_salary/price"));
    EXPECT_FALSE(Shown("commonBtnGroup/btn_salary/lb_max"));
    EXPECT_EQ(LabelText("commonBtnGroup/btn_salary/price/lb_price"), std::to_string(e->GetAddSalaryAmount()));
    // The add-on alone equals the top wage, so with the base wage added the cap is reached
    // whatever the base is.
    e->salaryAddOn = GameConfig::maxStaffSalary;
    Reopen(e);
    EXPECT_FALSE(Shown("commonBtnGroup/btn_salary/price"));
    EXPECT_TRUE(Shown("commonBtnGroup/btn_salary/lb_max"));

    // drinks, diamonds -> the bonus price is red when neither pays
    const struct {
        // One drink or two diamonds pay for the bonus. A single diamond without a drink does not,
        // so that price is red.
        int32_t drinks, mana;
        bool red;
    } bonuses[] = {{0, 0, true}, {1, 0, false}, {0, 2, false}, {0, 1, true}};
    for (const auto& b : bonuses) {
        user->viewUser->recoverSteminaDrink = b.drinks;
        user->viewUser->mana = b.mana;
        Reopen(e);
        // The label shows the cost in diamonds even in the case where a drink would pay.
        EXPECT_EQ(LabelText("commonBtnGroup/btn_bonus/price/lb_price"), std::to_string(GameConfig::manaCost4Bonus));
        EXPECT_EQ(Red("commonBtnGroup/btn_bonus/price/lb_price"), b.red) << b.drinks << "/" << b.mana;
        EXPECT_EQ(LabelText("TopArea/consumables/lb_drinkCount"), std::string("X").append(std::to_string(b.drinks)));
    }
}

TEST_F(StaffDetailTest, AHostessShortOfBooksBuysTheRestWithDiamondsThenTrains) {
    // Purchases are switched on and their manager is set up before the card opens, as this test
    // goes through the book offer and the diamond shop.
    App::Game()->bIAPEnabled = true;
    App::Game()->purchaseMgr = std::make_unique<IAPMgr>();
    App::Game()->purchaseMgr->Initialize();
    auto h = Hostess();
    ASSERT_NE(h, nullptr);
    h->level = 3;
    // The 50 books of the pilots' kind must not help a hostess: she trains with the second kind,
    // of which there is one where level 3 needs four.
    Company().trainBook1Count = 50;
    Company().trainBook2Count = 1;
    user->viewUser->mana = 10;
    Reopen(h);
    EXPECT_EQ(Sprite("commonBtnGroup/btn_train/price/sp_book")->spriteName, "trainbook2");
    EXPECT_EQ(LabelText("TopArea/consumables/lb_trainBookCount"), "X1");
    Tap(kBtns + "btn_train");
    // Short of books, the tap opens the purchase group instead of the training confirmation.
    EXPECT_FALSE(UITestUtil::CommonDialogOpen());
    ASSERT_TRUE(Shown("BuyTrainBookGroup"));
    // Three books missing, at four books for twenty diamonds.
    EXPECT_EQ(LabelText("BuyTrainBookGroup/lb_bookCount"), "X3");
    EXPECT_EQ(LabelText("BuyTrainBookGroup/lb_mana"), "15");
    // Three books at 20 / 4 = 5 diamonds come to 15, more than the 10 held, so the price is red.
    EXPECT_TRUE(Red("BuyTrainBookGroup/lb_mana"));
    EXPECT_EQ(Sprite("BuyTrainBookGroup/sp_book")->spriteName, "trainbook2");

    // Too few diamonds: the diamond shop offers more and nothing is bought.
    Tap(kUI + "BuyTrainBookGroup/btn_buy");
    EXPECT_EQ(Company().trainBook2Count, 1);
    EXPECT_EQ(user->viewUser->mana, 10);
    EXPECT_TRUE(Shown("BuyTrainBookGroup"));
    // The shop that opened is closed again, so that the next tap reaches the buy button on the
    // card.
    Gui().DeActive(GUIFrameID::ShopManaFrame);
    Pump(2);

    user->viewUser->mana = 20;
    Tap(kUI + "BuyTrainBookGroup/btn_buy");
    // Only the missing books are bought: 1 + 3 = 4, and 20 - 15 = 5 diamonds remain. That is
    // exactly the price of this level, so the training price is no longer red.
    EXPECT_EQ(Company().trainBook2Count, 4);
    EXPECT_EQ(Company().trainBook1Count, 50);
    EXPECT_EQ(user->viewUser->mana, 5);
    EXPECT_FALSE(Shown("BuyTrainBookGroup"));
    EXPECT_EQ(LabelText("TopArea/consumables/lb_trainBookCount"), "X4");
    EXPECT_FALSE(Red("commonBtnGroup/btn_train/price/lb_price"));

    Tap(kBtns + "btn_train");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(2);
    // The talk that follows training is tapped through before the card is examined.
    TalkThrough();
    EXPECT_EQ(h->level, 4);
    EXPECT_EQ(Company().trainBook2Count, 0);
    // The stars are numbered from 0, so level 4 lights star3 and leaves star4 dark.
    EXPECT_TRUE(Widget("stars/star3")->GetComponent<engine::UISprite>()->enabled());
    EXPECT_FALSE(Widget("stars/star4")->GetComponent<engine::UISprite>()->enabled());
    // The card was redrawn for the new level without being reopened: the next step, from 4 to 5,
    // costs six books.
    EXPECT_EQ(LabelText("commonBtnGroup/btn_train/price/lb_price"), "6");
}

TEST_F(StaffDetailTest, TheBonusFillsTheMoodWithADrinkElseTwoDiamonds) {
    auto e = Pilot();
    // drinks, diamonds before -> after, and whether the mood is restored; the refusal last,
    // as it leaves the diamond offer open.
    const struct {
        // A drink is used up first and no diamonds are taken. Without one, two diamonds go, 5 - 2
        // = 3. A single diamond is refused and stays.
        int32_t drinks, mana, drinksAfter, manaAfter;
        bool restored;
    } cases[] = {{1, 0, 0, 0, true}, {0, 5, 0, 3, true}, {0, 1, 0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.drinks) + "/" + std::to_string(c.mana));
        // The mood starts low in each round, so that a refill can be told from a mood that was
        // already full.
        e->curMood = 1;
        user->viewUser->recoverSteminaDrink = c.drinks;
        user->viewUser->mana = c.mana;
        Reopen(e);
        const int saves = SaveLoadMgr::SaveUserDataCount();
        Tap(kBtns + "btn_bonus");
        // The confirmation appears even when nothing can pay; the refusal comes after confirming.
        ASSERT_TRUE(UITestUtil::CommonDialogOpen());
        UITestUtil::ConfirmCommon();
        Pump(2);
        EXPECT_EQ(user->viewUser->recoverSteminaDrink, c.drinksAfter);
        EXPECT_EQ(user->viewUser->mana, c.manaAfter);
        if (!c.restored) {
            EXPECT_EQ(e->curMood, 1);
            // The rounds before set this flag, so it also shows that reopening the card starts
            // with the flag cleared.
            EXPECT_FALSE(StaffDetailFrame::Instance->bChanged);
            continue;
        }
        EXPECT_EQ(e->curMood, e->MaxMood());
        EXPECT_TRUE(StaffDetailFrame::Instance->bChanged);
        TalkThrough();
        EXPECT_EQ(Toasted(ModelContext::Format(Text("bonusResult"), {e->Name()})), 1);
        EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
        // The mood bar and the drink count must follow on the open card, without another Reopen().
        EXPECT_EQ(Sprite("moodGroup/moodBar/fg")->width(), 100);
        EXPECT_EQ(LabelText("TopArea/consumables/lb_drinkCount"),
                  std::string("X").append(std::to_string(c.drinksAfter)));
    }
}

TEST_F(StaffDetailTest, TheJobChangeLineNamesThePendingMoveUntilCancelled) {
    auto e = Pilot();
    auto route = user->GetRoute(e->routeId);
    ASSERT_NE(route, nullptr);
    Reopen(e);
    EXPECT_FALSE(Shown("lb_jobChange"));
    // new route -> the line
    const struct {
        // The new route decides the wording: -1 is leaving, 0 is coming off the present route,
        // whose name is shown, and a route's type is a move to that route.
        int32_t newRoute;
        std::string text;
    } cases[] = {{-1, Text("jobChangeStatus_2")},
                 {0, ModelContext::Format(Text("jobChangeStatus_1"), {route->Name()})},
                 {route->type, ModelContext::Format(Text("jobChangeStatus_3"), {route->Name()})}};
    for (const auto& c : cases) {
        // The entry of the round before is removed first, so that the lookup can find just the one
        // added here.
        Company().RemoveCrewChangeInfo(e->characterId);
        Company().AddCrewChangeInfo(e->characterId, c.newRoute, 0);
        Reopen(e);
        ASSERT_NE(Company().GetCrewChange(*e), nullptr) << c.newRoute;
        EXPECT_TRUE(Shown("lb_jobChange")) << c.newRoute;
        EXPECT_EQ(LabelText("lb_jobChange"), c.text);
    }
    // A route that does not exist empties the shown line, which stays shown.
    Company().RemoveCrewChangeInfo(e->characterId);
    Company().AddCrewChangeInfo(e->characterId, 987654, 0);
    // The line is refreshed on the open card and not by reopening, so it starts out shown from the
    // last round. This is what makes the empty text with the widget still visible observable.
    StaffDetailFrame::Instance->CallWapperFunction("RefreshJobChange");
    EXPECT_TRUE(Shown("lb_jobChange"));
    EXPECT_EQ(LabelText("lb_jobChange"), "");

    Tap(kBtns + "btn_cancelJob");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(2);
    // Cancelling removes the entry even though its route does not exist, and the line is then
    // hidden.
    EXPECT_EQ(Company().GetCrewChange(*e), nullptr);
    EXPECT_EQ(Toasted(Text("CancelJobChangeDone")), 1);
    EXPECT_FALSE(Shown("lb_jobChange"));
}

TEST_F(StaffDetailTest, SteppingShowsEachPersonsOwnSkillsBondAndHints) {
    // 11007 has two skills and no couple; the next one, 11005, one skill and a couple.
    ASSERT_TRUE(user->AddNewEmployee(11007));
    // The order of hiring matters: this one is stored right after 11007, so a single tap on next
    // leads there.
    ASSERT_TRUE(user->AddNewEmployee(11005));
    Reopen(user->GetEmployeeByPeopleId(11007));
    EXPECT_TRUE(Shown("skills/skill0"));
    EXPECT_TRUE(Shown("skills/skill1"));
    EXPECT_FALSE(Shown("skills/skill2"));
    EXPECT_FALSE(Shown("bondGroup"));
    // Stepping must also hide what the person before had, such as the second skill, and show the
    // bond group that was hidden.
    Tap(kUI + "btn_next");
    ASSERT_EQ(StaffDetailFrame::Instance->ve->characterId, 11005);
    EXPECT_EQ(LabelText("lb_name"), StaffDetailFrame::Instance->ve->Name());
    EXPECT_TRUE(Shown("skills/skill0"));
    EXPECT_FALSE(Shown("skills/skill1"));
    ASSERT_TRUE(Shown("bondGroup"));
    EXPECT_EQ(LabelText("bondGroup/lb_link"), Text("notAchieved"));
    // 12005 is the partner of 11005. Name and sprite are read from the configuration, so the
    // partner need not be hired for the card to show them.
    auto couple = GameDesignHolder::Current().GetPeopleConfig(12005);
    ASSERT_NE(couple, nullptr);
    EXPECT_EQ(Sprite("bondGroup/sp_linkPeople")->spriteName, couple->SpriteName());

    Tap(kUI + "bondGroup/sp_linkPeopleBg");
    ASSERT_TRUE(Shown("bondGroup/linkDetail"));
    EXPECT_NE(LabelText("bondGroup/linkDetail/lb_detail1").find(couple->Name()), std::string::npos);
    Tap(kUI + "moodGroup/moodBar");
    EXPECT_TRUE(Shown("moodGroup/moodBar/hint"));
    // A tap on the background closes both popups, the bond's detail and the mood hint, which were
    // open at the same time.
    Tap(kUI + "content/bg");
    EXPECT_FALSE(Shown("bondGroup/linkDetail"));
    EXPECT_FALSE(Shown("moodGroup/moodBar/hint"));
}

TEST_F(StaffDetailTest, TheRaiseIsRefusedOnlyFromTheTopWage) {
    auto e = Pilot();
    // The wage without its add-on. The cases below use it to set an exact total, for example an
    // add-on of 550 - base for a wage of 550.
    const int32_t base = e->Salary() - e->salaryAddOn;
    // wage before -> after, or refused with the cap's toast
    const struct {
        // The step from 550 leads to 650, where the card already shows the cap, and a further
        // raise from 650 is refused. A wage just below the top is still raised.
        int32_t wage, after;
        bool refused;
    } cases[] = {{550, 650, false}, {GameConfig::maxStaffSalary, GameConfig::maxStaffSalary, true}, {650, 650, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wage);
        e->salaryAddOn = c.wage - base;
        e->curMood = 1;
        const int32_t maxMood = e->MaxMood();
        Reopen(e);
        Tap(kBtns + "btn_salary");
        EXPECT_EQ(UITestUtil::CommonDialogOpen(), !c.refused);
        if (c.refused) {
            // At least one is asked for because the same toast can come from an earlier refused
            // round too.
            EXPECT_GE(Toasted(Text("hint_maxLevel")), 1);
            EXPECT_EQ(e->curMood, 1);
            continue;
        }
        UITestUtil::ConfirmCommon();
        Pump(2);
        TalkThrough();
        EXPECT_EQ(e->Salary(), c.after);
        // The raise lifts the maximum mood by a fixed amount and then fills the mood to the new
        // maximum, so the old maximum is read before the tap.
        EXPECT_EQ(e->MaxMood(), maxMood + GameConfig::maxMoodAddon);
        EXPECT_EQ(e->curMood, e->MaxMood());
        // The redrawn card shows the new wage and the cap in place of the price.
        EXPECT_EQ(LabelText("lb_salary"), std::to_string(c.after) + Text("perDay"));
        EXPECT_TRUE(Shown("commonBtnGroup/btn_salary/lb_max"));
    }
}

TEST_F(StaffDetailTest, AChatLiftsTheMoodAboutOnceInTen) {
    auto e = Pilot();
    // A low start leaves room for the mood to rise over the chats.
    e->curMood = 2;
    Reopen(e);
    int lifted = 0;
    const int kChats = 40;
    for (int i = 0; i < kChats; ++i) {
        const int32_t before = e->curMood;
        Tap(kBtns + "btn_chat");
        // The talk is tapped away in each round, so that it does not cover the chat button for the
        // next.
        TalkThrough();
        ASSERT_FALSE(UITestUtil::CommonDialogOpen());
        // A chat adds one point or nothing; any other change is reported with the number of the
        // chat.
        if (e->curMood == before + 1) ++lifted;
        else EXPECT_EQ(e->curMood, before) << i;
    }
    // At one in ten, 40 chats give about four lifts. The range of 1 to 10 leaves room for chance,
    // while a mood that never rises or rises nearly every time fails.
    EXPECT_GE(lifted, 1);
    EXPECT_LE(lifted, 10);
    EXPECT_EQ(LabelText("moodGroup/lb_moodValue"), std::to_string(e->curMood));
}

TEST_F(StaffDetailTest, ClosingOverTheRouteDetailRedrawsTheCrewSlotItOpenedFrom) {
    auto pilot = Pilot();
    auto route = user->GetRoute(pilot->routeId);
    ASSERT_NE(route, nullptr);
    // The pilot has to stand in the route's first slot, since that is the slot whose button is
    // tapped below.
    ASSERT_EQ(route->pilot, pilot);
    RouteDetailFrame::Instance->myRoute = route;
    Gui().Active(GUIFrameID::RouteDetailFrame);
    Pump(3);
    // Selecting the configuration by message stands in for a tap on the list, and the route screen
    // then writes the effect line read below.
    auto select = std::make_shared<QuickParamMsg>("SelectConfigChildObjectMsg");
    select->_int = 12003;
    MsgSender::Send(select);
    Pump(2);
    auto effect = [this] {
        auto* g = uiRoot->Find("routeDetailUI(Clone)/oneEffectGroup/lb_selected_upgrade_effect");
        auto* l = g ? g->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    };
    const std::string before = effect();
    ASSERT_NE(before.find(std::string("+").append(std::to_string(pilot->Safety())).append("%")), std::string::npos)
        << before;

    Tap("routeDetailUI(Clone)/detailGroup1/rd_staffDetailBtn");
    ASSERT_TRUE(Gui().IsActive(GUIFrameID::StaffDetailFrame));
    ASSERT_EQ(StaffDetailFrame::Instance->ve, pilot);
    // One book is exactly the price of the first level, so the training goes through and changes
    // the pilot's safety.
    Company().trainBook1Count = 1;
    Tap(kBtns + "btn_train");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    UITestUtil::ConfirmCommon();
    Pump(2);
    TalkThrough();
    ASSERT_EQ(pilot->level, 2);
    Tap(kUI + "TopArea/btn_close");
    Pump(30);
    EXPECT_FALSE(Gui().IsActive(GUIFrameID::StaffDetailFrame));
    ASSERT_TRUE(Gui().IsActive(GUIFrameID::RouteDetailFrame));
    // Nothing is selected again after closing, so the new text can come only from the route screen
    // redrawing itself.
    EXPECT_NE(effect(), before);
    // Safety() is read again after the training, so the line has to show the new value and not
    // merely differ from the old one.
    EXPECT_NE(effect().find(std::string("+").append(std::to_string(pilot->Safety())).append("%")), std::string::npos)
        << effect();
}

}  // namespace
