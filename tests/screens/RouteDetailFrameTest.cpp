// The route detail screen as a player taps it: buying flights, upgrading,
// switching routes, seating crews, filling food slots and recruiting.
#include "screens/RouteScreensFixture.h"

#include "design/GameConfig.h"
#include "design/ObjectEffectType.h"
#include "design/ObjectLevelConfig.h"
#include "design/PeopleConfig.h"
#include "design/RouteConfig.h"
#include "gui/MsgSender.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/QuickParamMsg.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBViewEmployee.h"
#include "save/SaveLoadMgr.h"

#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <functional>
#include <map>

namespace {

const std::string kView = "routeDetailUI(Clone)/";

class RouteDetail : public RouteScreensTest {
protected:
    void Send(const std::string& name, int value = 0) {
        auto msg = std::make_shared<QuickParamMsg>(name);
        msg->_int = value;
        MsgSender::Send(std::move(msg));
        Pump();
    }
    std::shared_ptr<PBRoute> AddRoute(int type) {
        auto r = PBRoute::New();
        r->type = type;
        r->level = 1;
        r->airplaneLevel = 1;
        r->seatLeve = 1;
        Company().allRoutes.Add(r);
        return r;
    }
    std::shared_ptr<PBViewEmployee> Hire(int peopleId) {
        EXPECT_TRUE(User().AddNewEmployee(peopleId));
        return User().GetEmployeeByPeopleId(peopleId);
    }
    // Every employee sits in at most one slot, and its route is the one holding it (0 for none).
    void ExpectEveryoneInOneSlot() {
        std::map<const PBViewEmployee*, int> seats;
        std::map<const PBViewEmployee*, int> holder;
        for (const auto& r : Company().allRoutes)
            for (const auto* slot : {&r->pilot, &r->pilot2, &r->hostress, &r->hostress2})
                if (*slot) {
                    ++seats[slot->get()];
                    holder[slot->get()] = r->type;
                }
        for (const auto& e : Company().allEmployees) {
            EXPECT_LE(seats[e.get()], 1) << e->characterId;
            EXPECT_EQ(e->routeId, holder.count(e.get()) ? holder[e.get()] : 0) << e->characterId;
        }
    }
    // Pilot B flies the second shift of another route; `confirm` puts B into the first
    // route's first shift, whose pilot is on duty. Afterwards (and after the day change
    // when the moves wait for it) B holds that one slot and nobody keeps a stale route.
    void SeatPilotOfAnotherRoute(const std::function<void(int)>& confirm, bool deferred) {
        auto first = Route();
        auto other = AddRoute(20002);
        auto oldPilot = first->pilot;
        ASSERT_TRUE(oldPilot);
        auto b = Hire(11002);
        ASSERT_TRUE(User().AssignPilot2Route(b, other, 1, false));
        OpenRouteDetail(first);
        confirm(b->characterId);
        if (deferred) {
            EXPECT_EQ(first->pilot, oldPilot);
            User().ApplyCrewChanges();
        }
        EXPECT_EQ(first->pilot, b);
        EXPECT_EQ(b->routeId, 20001);
        EXPECT_EQ(other->pilot2, nullptr);
        ExpectEveryoneInOneSlot();
    }
};

TEST_F(RouteDetail, BuyingAFlightPaysOnceOrIsRefusedWithCashUnchanged) {
    auto cfg = GameDesignHolder::Current().GetRouteConfig(20001);
    const auto savedCost = cfg->flightCost;
    const auto savedLevels = cfg->requiredMainLv4Flights;
    struct Case {
        const char* name;
        size_t owned;  // flights the route owns
        size_t listed;  // entries of the design lists
        int32_t level;  // company level
        bool added;
        bool levelToast;
    };
    const Case cases[] = {
        {"fourth flight bought", 3, 5, 3, true, false},
        {"level below the fourth flight's", 3, 5, 2, false, true},
        {"past the design lists", 3, 3, 9, false, false},
        {"past five flights", 5, 5, 9, false, false},
    };
    const std::vector<int32_t> prices = {0, 0, 0, 700, 900};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cfg->flightCost = prices;
        cfg->requiredMainLv4Flights = {1, 1, 2, 3, 5};
        cfg->flightCost.resize(k.listed);
        cfg->requiredMainLv4Flights.resize(k.listed);
        auto route = Route();
        while (route->flights.size() > k.owned) route->flights.RemoveAt(route->flights.size() - 1);
        Company().currentLevel = k.level;
        Company().SetCash(5000);
        ClearToasts();
        OpenRouteDetail(route);
        EXPECT_EQ(ShownIn("routeDetailUI", "rd_addFlightBtn"), k.owned < 5);
        if (k.owned < 5) Tap(kView + "rd_addFlightBtn");
        else Send("AddNewFlightMsg");
        EXPECT_EQ(route->flights.size(), k.added ? k.owned + 1 : k.owned);
        EXPECT_EQ(Company().Cash(), k.added ? 5000 - prices[k.owned] : 5000);
        if (k.added) { EXPECT_FALSE(route->flights[route->flights.size() - 1]->bActivated); }
        EXPECT_EQ(Toasts(ModelContext::Format(Text("needLevel"), {"3", "2"})), k.levelToast ? 1 : 0);
        Close(GUIFrameID::RouteDetailFrame);
        // The next case starts from the route's five flights again.
        while (route->flights.size() < 5) route->flights.Add(User().GetNewFlightPreview(*route));
    }
    cfg->flightCost = savedCost;
    cfg->requiredMainLv4Flights = savedLevels;
}

TEST_F(RouteDetail, UpgradeBelowItsLevelGivesTheToastAndKeepsTheLevel) {
    Company().currentLevel = 1;
    Company().SetCash(100000);
    OpenRouteDetail(Route());
    Tap(kView + "rd_item12001");
    EXPECT_EQ(RouteDetailFrame::Instance->selectedChildObjType, 12001);
    Tap(kView + "detailGroup0/chiildUpgradeBtn");
    EXPECT_EQ(Route()->airplaneLevel, 1);
    EXPECT_EQ(Company().Cash(), 100000);
    EXPECT_EQ(Toasts(ModelContext::Format(Text("needLevel"), {"2", "1"})), 1);

    Company().currentLevel = 2;
    Tap(kView + "detailGroup0/chiildUpgradeBtn");
    EXPECT_EQ(Route()->airplaneLevel, 2);
    EXPECT_EQ(Company().Cash(), 100000 - 5000);
    EXPECT_EQ(Toasts(Text("upgradeDone")), 1);
}

TEST_F(RouteDetail, PreviousAndNextWrapAroundTheRouteList) {
    AddRoute(20002);
    AddRoute(20003);
    const auto& routes = Company().allRoutes;
    // A route the list does not hold (from 3): next goes to the second route, previous to the last.
    auto outside = PBRoute::New();
    outside->type = 20004;
    outside->level = 1;
    struct Case {
        size_t from;
        const char* button;
        size_t to;
    };
    for (const Case& k : {Case{0, "rd_prevBtn", 2}, Case{2, "rd_nextBtn", 0}, Case{0, "rd_nextBtn", 1},
                          Case{1, "rd_prevBtn", 0}, Case{3, "rd_nextBtn", 1}, Case{3, "rd_prevBtn", 2}}) {
        SCOPED_TRACE(std::string(k.button) + " from " + std::to_string(k.from));
        OpenRouteDetail(k.from < routes.size() ? routes[k.from] : outside);
        Tap(kView + k.button);
        EXPECT_EQ(RouteDetailFrame::Instance->myRoute, routes[k.to]);
        EXPECT_EQ(LabelOf("routeDetailUI", "lb_name"), routes[k.to]->Name());
        Close(GUIFrameID::RouteDetailFrame);
    }
}

TEST_F(RouteDetail, CrewConfirmFromTheStaffListSeatsThroughTheCompany) {
    SeatPilotOfAnotherRoute(
        [this](int id) {
            Tap(kView + "rd_item12003");
            RouteDetailFrame::Instance->ConfirmRouteCrew(id);
        },
        false);
    EXPECT_EQ(Toasts(Text("assignDone")), 1);
}

TEST_F(RouteDetail, CrewConfirmThroughTheChooserDefersAnOnDutyMove) {
    SeatPilotOfAnotherRoute(
        [this](int) {
            Tap(kView + "rd_item12003");
            Tap(kView + "detailGroup1/rd_assignBtn");
            Tap(kView + "crew2ChooseGroup/crew2ChooseGrid/crew0");
            Tap(kView + "crew2ChooseGroup/rd_confirmCrewBtn");
            ASSERT_TRUE(CommonDialogOpen());
            ConfirmCommonDialog();
        },
        true);
}

TEST_F(RouteDetail, FoodSlotsTakeFoodsOfTheirOwnCategoryOnly) {
    User().viewUser->bFood = true;
    Company().currentLevel = 5;
    auto grid = [&](size_t i, int food, int count) {
        Company().foodStorage[i]->foodId = food;
        Company().foodStorage[i]->count = count;
    };
    grid(0, 30101, 5);  // category 1
    grid(1, 30201, 3);  // category 2
    grid(2, 30102, 2);  // category 1
    OpenRouteDetail(Route());
    Tap(kView + "rd_item12005");
    Tap(kView + "detailGroup2/foodSlot1");
    engine::GameObject* list = viewparts::Child(View("routeDetailUI"), "foodStorage2ChooseGrid");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->childCount(), 3);  // two foods of category 1 and the empty entry
    Tap(kView + "foodStorage2ChooseGroup/foodStorage2ChooseGrid/food1");
    Tap(kView + "foodStorage2ChooseGroup/rd_confirmFoodBtn");
    EXPECT_EQ(Route()->foodIds[0], 30102);

    // A category-1 food for slot 2 is not taken, whatever the message says.
    Tap(kView + "detailGroup2/foodSlot2");
    EXPECT_EQ(list->childCount(), 2);
    Send("ClickFoodStorage2ChooseMsg", 30101);
    Tap(kView + "foodStorage2ChooseGroup/rd_confirmFoodBtn");
    EXPECT_EQ(Route()->foodIds[1], 0);

    // The empty entry empties the slot.
    Tap(kView + "detailGroup2/foodSlot1");
    Tap(kView + "foodStorage2ChooseGroup/foodStorage2ChooseGrid/food2");
    Tap(kView + "foodStorage2ChooseGroup/rd_confirmFoodBtn");
    EXPECT_EQ(Route()->foodIds[0], 0);
}

TEST_F(RouteDetail, DiamondRecruitWithPurchasesOffShowsTheCardItPaidFor) {
    for (int type : {20002, 20003, 20004}) AddRoute(type);
    User().viewUser->mana = 500;
    OpenRouteDetail(Route());
    Tap(kView + "rd_item12003");
    Tap(kView + "rd_recruitBtn");
    ASSERT_TRUE(ShownIn("routeDetailUI", "recruitOptionsGroup"));
    Tap(kView + "recruitOptionsGroup/rd_recruitM1");
    EXPECT_EQ(User().viewUser->mana, 500 - GameConfig::manaCost4Recruit2);
    EXPECT_FALSE(ShownIn("routeDetailUI", "rd_hireBtn"));
    Pump(200);  // the three-second draw
    ASSERT_TRUE(ShownIn("routeDetailUI", "rd_hireBtn"));
    const int drawn = RouteDetailFrame::Instance->recruitResultPeopleId;
    ASSERT_GT(drawn, 0);
    const size_t before = Company().allEmployees.size();
    Tap(kView + "rd_hireBtn");
    EXPECT_EQ(Company().allEmployees.size(), before + 1);
    EXPECT_TRUE(User().IsEmployeeAlreadyRecruited(drawn));
}

TEST_F(RouteDetail, HandlersDoNothingWhileClosed) {
    auto route = Route();
    Company().SetCash(5000);
    const size_t flights = route->flights.size();
    RouteDetailFrame::Instance->myRoute = route;
    for (const char* msg :
         {"AddNewFlightMsg", "NextRouteDetailMsg", "UpgradeConfigChildObjMsg", "ConfirmAdjustFlightsMsg"})
        Send(msg);
    EXPECT_EQ(route->flights.size(), flights);
    EXPECT_EQ(Company().Cash(), 5000);
    EXPECT_EQ(RouteDetailFrame::Instance->myRoute, route);
}

TEST_F(RouteDetail, FlightPlanSwitchesFlightsOnlyWhenConfirmed) {
    auto route = Route();
    Company().currentLevel = 2;  // the third flight's level
    OpenRouteDetail(route);
    ASSERT_FALSE(route->flights[2]->bActivated);
    const int saves = SaveLoadMgr::SaveUserDataCount();
    Tap(kView + "rd_adjustFlightsBtn");
    Tap(kView + "rd_flight2");
    Tap(kView + "adjustFlightsGroup/rd_closeAdjustBtn");
    EXPECT_FALSE(route->flights[2]->bActivated);
    // Confirming the plan as it stands changes and saves nothing.
    Tap(kView + "rd_adjustFlightsBtn");
    Tap(kView + "rd_confirmAdjustBtn");
    EXPECT_FALSE(route->flights[2]->bActivated);
    EXPECT_EQ(SaveLoadMgr::SaveUserDataCount(), saves);
    Tap(kView + "rd_adjustFlightsBtn");
    Tap(kView + "rd_flight2");
    Tap(kView + "rd_confirmAdjustBtn");
    EXPECT_TRUE(route->flights[2]->bActivated);
    EXPECT_EQ(SaveLoadMgr::SaveUserDataCount(), saves + 1);
    engine::GameObject* list = viewparts::Child(View("routeDetailUI"), "flightGrid");
    ASSERT_EQ(list->childCount(), 3);
    // The rows of flights 0, 1 and 2 fade in one after the other: 0.3 s each, 0.15 s apart.
    const float delays[] = {0.0f, 0.15f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(route->flights[static_cast<size_t>(i)]->flightIdx, i);
        auto* fade = list->GetChild(i)->GetComponent<engine::TweenAlpha>();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->duration, 0.3f);
        EXPECT_FLOAT_EQ(fade->delay, delays[i]);
    }
}

// The item panel shows one, two or three effect groups by the reference row: the aeroplane's
// rows have three effects, the seats' two; before the entertainment's first purchase its first
// row has two. A second or third effect of kind 1 counts as an effect.
TEST_F(RouteDetail, EffectLinesFollowTheEffectsOfTheReferenceRow) {
    auto route = Route();
    route->airplaneLevel = 1;
    route->seatLeve = 1;
    route->entertainmentLevel = 0;
    Company().currentLevel = 5;
    const auto& design = GameDesignHolder::Current();
    auto line = [&](const char* label) { return LabelOf("routeDetailUI", label); };
    // The common colour around the current value, the increase in the highlight colour and the kind's name.
    auto up = [this](const char* from, const char* by, const char* kind) {
        return "[3a3a3a]" + std::string(from) + "[15aa35]+" + by + "[-] " + Text(kind) + "[-][-]";
    };
    auto only = [this](const char* value, const char* kind) {
        return "[3a3a3a][15aa35]" + std::string(value) + "[-] " + Text(kind) + "[-][-]";
    };
    struct Case {
        int32_t type, level;
        const char* group;
        std::vector<std::pair<const char*, std::string>> lines;
        int32_t effectType2 = 0, effectType3 = 0;  // set on the reference row when above 0
    };
    // The seats' level 1 to 2: service 5 + 5, ticket price 0 + 3; the aeroplane's: seats 20 + 10,
    // ticket price 0 + 5, fuel 90 + 27; the entertainment's first row alone: service 5, ticket price 2.
    const Case cases[] = {
        {12001,
         1,
         "threeEffectGroup",
         {{"lb_selected_upgrade_effect1_3effects", up("20", "10", "chairCount")},
          {"lb_selected_upgrade_effect2_3effects", up("0", "5", "ticketPrice")},
          {"lb_selected_upgrade_effect3", up("90", "27", "fuelCost")}}},
        {12002,
         1,
         "twoEffectGroup",
         {{"lb_selected_upgrade_effect1", up("5", "5", "service")},
          {"lb_selected_upgrade_effect2", up("0", "3", "ticketPrice")}}},
        {12006,
         0,
         "twoEffectGroup",
         {{"lb_selected_upgrade_effect1", only("5", "service")},
          {"lb_selected_upgrade_effect2", only("2", "ticketPrice")}}},
        {12002, 1, "threeEffectGroup", {}, 0, 1},
        {12002, 1, "twoEffectGroup", {}, 1, 0},
        {12002, 1, "oneEffectGroup", {}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.effectType2 << " " << c.effectType3);
        auto cur = design.GetObjectLevelConfig(c.type, c.level);
        auto next = design.GetObjectLevelConfig(c.type, c.level + 1);
        auto ref = next ? next : cur;  // the next row when there is one
        ASSERT_TRUE(ref);
        const int32_t saved2 = ref->effectType2, saved3 = ref->effectType3;
        if (c.effectType2 != 0) ref->effectType2 = std::max(c.effectType2, 0);
        if (c.effectType3 != 0) ref->effectType3 = c.effectType3;
        OpenRouteDetail(route);
        Tap(kView + "rd_item" + std::to_string(c.type));
        ref->effectType2 = saved2;
        ref->effectType3 = saved3;
        for (const char* g : {"oneEffectGroup", "twoEffectGroup", "threeEffectGroup"})
            EXPECT_EQ(ShownIn("routeDetailUI", g), std::string(g) == c.group) << g;
        EXPECT_EQ(ShownIn("routeDetailUI", "lb_selected_upgrade_effect3"), std::string(c.group) == "threeEffectGroup");
        for (const auto& [label, text] : c.lines) EXPECT_EQ(line(label), text) << label;
        // The current and next pictures with the arrow; no single top-level picture.
        EXPECT_TRUE(ShownIn("routeDetailUI", "sp_arrow2Right"));
        EXPECT_FALSE(ShownIn("routeDetailUI", "sp_max_level_detai"));
        Close(GUIFrameID::RouteDetailFrame);
    }
}

// With the cash short of the upgrade, the free-upgrade button offers itself from company level 3,
// once a day and only to a player who sees adverts.
TEST_F(RouteDetail, FreeUpgradeButtonFromLevelThreeWhenTheCashIsShort) {
    struct Case {
        int32_t level;
        int64_t cash;
        int32_t usedToday;
        bool skipAdv, shown;
    } cases[] = {
        {3, 0, 0, false, true},  {2, 0, 0, false, false}, {3, 100000, 0, false, false},
        {3, 0, 1, false, false}, {3, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << " cash " << c.cash << " used " << c.usedToday << " skip " << c.skipAdv);
        Company().currentLevel = c.level;
        Company().SetCash(c.cash);
        User().viewUser->freeUpgradeUsedToday = c.usedToday;
        User().viewUser->bSkipAdv = c.skipAdv;
        OpenRouteDetail(Route());
        Tap(kView + "rd_item12001");
        EXPECT_EQ(ShownIn("routeDetailUI", "childUpradeFreeBtn"), c.shown);
        Close(GUIFrameID::RouteDetailFrame);
    }
}

// A crew card loads its member's photo and shows the mood and one star per level.
TEST_F(RouteDetail, CrewCardShowsPhotoMoodAndStars) {
    auto route = Route();
    auto pilot = route->pilot;
    ASSERT_TRUE(pilot);
    auto cfg = pilot->Cfg();
    ASSERT_TRUE(cfg);
    struct Case {
        int32_t level, mood, moodLevel;
    } cases[] = {{6, 15, 3}, {1, 8, 2}, {3, 2, 1}, {2, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        pilot->level = c.level;
        pilot->curMood = c.mood;
        OpenRouteDetail(route);
        Tap(kView + "rd_item12003");
        Pump(3);  // the photo arrives
        engine::GameObject* card = View("routeDetailUI")->Find("detailGroup1/crewInfoGroup/validCrewDetail");
        ASSERT_NE(card, nullptr);
        auto* photo = viewparts::Child(card, "sp_crewPhoto")->GetComponent<engine::UITexture>();
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->mainTexture, "Textures/test/" + cfg->SpriteName());
        EXPECT_EQ(viewparts::Sprite(card, "sp_crewMood")->spriteName, "mood_" + std::to_string(c.moodLevel));
        int stars = 0;
        for (int k = 0; k < 6; ++k) stars += viewparts::Child(card, "star" + std::to_string(k))->activeSelf();
        EXPECT_EQ(stars, c.level);
        EXPECT_EQ(viewparts::LabelText(card, "lb_crewInfoSalary"),
                  GameConfig::commonTextColorCode + Text("crewSalary") + std::to_string(pilot->Salary()) +
                      Text("perDay") + "[-]");
        Close(GUIFrameID::RouteDetailFrame);
    }
}

// Shift 1 has a hostess and no pilot, shift 2 a pilot and no hostess: shift 1's empty pilot card
// offers to move that pilot; confirming moves it at once.
TEST_F(RouteDetail, EmptyCrewCardOffersTheOtherShiftsCrewMember) {
    auto route = Route();
    Company().currentLevel = 4;
    auto pilot = route->pilot;
    ASSERT_TRUE(pilot && route->hostress);
    route->pilot = nullptr;
    route->pilot2 = pilot;
    route->hostress2 = nullptr;
    OpenRouteDetail(route);
    Tap(kView + "rd_item12003");
    ASSERT_TRUE(CommonDialogOpen());
    EXPECT_EQ(UITestUtil::DialogText(UITestUtil::OpenCommonDialog()),
              ModelContext::Format(Text("confirmCrewIdxChange"), {"2", Text("objName_220301"), "1"}));
    ConfirmCommonDialog();
    EXPECT_EQ(route->pilot, pilot);
    EXPECT_EQ(route->pilot2, nullptr);
    EXPECT_TRUE(ShownIn("routeDetailUI", "validCrewDetail")) << "the card shows the pilot now";
    // The shift tabs at level 4, the shown one dark.
    auto* tab0 = viewparts::Sprite(View("routeDetailUI"), "rd_tab0");
    EXPECT_EQ(tab0->color,
              (engine::Color{GameConfig::barBgColorDark.r, GameConfig::barBgColorDark.g, GameConfig::barBgColorDark.b,
                             GameConfig::barBgColorDark.a}));
}

// After a bought flight the assistant speaks from level 2 on: the route's first flight gets its own
// line, every later one the other; at level 1 nothing is said.
TEST_F(RouteDetail, TheAssistantsLineAfterABoughtFlightFollowsTheFlightCount) {
    auto npc = GUIFrameFact::BuildFrame<NPCDialogFrame>(GUIFrameID::NPCDialogFrame);
    auto cfg = GameDesignHolder::Current().GetRouteConfig(20001);
    const auto savedCost = cfg->flightCost;
    const auto savedLevels = cfg->requiredMainLv4Flights;
    cfg->flightCost = {0, 0, 0, 0, 0};
    cfg->requiredMainLv4Flights = {1, 1, 1, 1, 1};
    struct Case {
        size_t owned;
        int32_t level;
        const char* line;  // text key, or empty for no line
    };
    const Case cases[] = {
        {0, 2, "assit_dialog02"}, {1, 2, "assit_dialog03"}, {2, 3, "assit_dialog03"}, {0, 1, ""}, {1, 1, ""},
        {4, 5, "assit_dialog03"}};
    ASSERT_NE(Text("assit_dialog02"), Text("assit_dialog03"));
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.owned << " flights at level " << k.level);
        auto route = Route();
        while (route->flights.size() > k.owned) route->flights.RemoveAt(route->flights.size() - 1);
        while (route->flights.size() < k.owned) route->flights.Add(User().GetNewFlightPreview(*route));
        Company().currentLevel = k.level;
        Company().SetCash(5000);
        OpenRouteDetail(route);
        Tap(kView + "rd_addFlightBtn");
        Pump(2);
        ASSERT_EQ(route->flights.size(), k.owned + 1);
        const bool spoke = Gui().IsActive(GUIFrameID::NPCDialogFrame);
        EXPECT_EQ(spoke, *k.line != '\0');
        if (spoke && *k.line) { EXPECT_EQ(NPCDialogFrame::Instance->messageStr, Text(k.line)); }
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Close(GUIFrameID::RouteDetailFrame);
    }
    cfg->flightCost = savedCost;
    cfg->requiredMainLv4Flights = savedLevels;
}

// Each of the four figures' taps shows its explanation above the figure it explains: the bubble
// moves to its figure's place and takes the figure's text, and goes after three seconds.
TEST_F(RouteDetail, AFiguresTapShowsItsExplanationAtItsPlace) {
    OpenRouteDetail(Route());
    engine::GameObject* bubble = View("routeDetailUI")->Find("explainGroup");
    ASSERT_NE(bubble, nullptr);
    struct Case {
        int type;
        float x;
    };
    for (const Case& c : {Case{2, 140.0f}, Case{4, 400.0f}, Case{1, 0.0f}, Case{3, 280.0f}}) {
        SCOPED_TRACE(c.type);
        Tap(kView + "rd_explain" + std::to_string(c.type));
        Pump();
        EXPECT_TRUE(bubble->activeSelf());
        EXPECT_FLOAT_EQ(bubble->transform()->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(bubble->transform()->localPosition().y, 0.0f);
        EXPECT_EQ(LabelOf("routeDetailUI", "lb_explain"), Text("ui_explain_" + std::to_string(c.type)));
    }
    Pump(60 * 2);
    EXPECT_TRUE(bubble->activeSelf()) << "the bubble stays for its three seconds";
    Pump(60 + 5);
    EXPECT_FALSE(bubble->activeSelf()) << "and then goes";
}

}  // namespace
