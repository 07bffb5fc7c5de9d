// The route list, the flight board and the facility build list, tapped on their templates.
#include "screens/RouteScreensFixture.h"

#include "design/ObjectLevelConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "scene/LevelInfo.h"
#include "scene/LevelInfoHost.h"
#include "scene/passengerProcessorObj.h"
#include "gui/widgets/priceInfo.h"

#include <algorithm>

#include "engine/fs/AssetCatalogue.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"

namespace {

using RouteFrameTest = RouteScreensTest;
using FlightStatusTest = RouteScreensTest;
using AirPortFrameTest = RouteScreensTest;
using ObjDetailTest = RouteScreensTest;

// The purse holds the route's price plus 1000, so a balance of exactly 1000 shows the price was
// taken once. The tap only opens a dialog; the test looks for the negotiation and the payment
// after the confirmation.
TEST_F(RouteFrameTest, NewRouteIsNegotiatedOnceAndPaidOnce) {
    auto next = User().GetNextRouteConfig();
    ASSERT_TRUE(next);
    Company().SetCash(next->moneyCost + 1000);
    Open(GUIFrameID::RouteFrame);
    EXPECT_NE(View("routeUI")->Find("routeGrid/route1"), nullptr);
    Tap("routeUI(Clone)/rl_newRouteBtn");
    ASSERT_TRUE(CommonDialogOpen());
    ConfirmCommonDialog();
    ASSERT_EQ(Company().newRouteId, next->id);
    const int64_t cash = Company().Cash();
    EXPECT_EQ(cash, 1000);
    // The negotiation row joins the list; asking again while it runs is refused.
    EXPECT_NE(View("routeUI")->Find("routeGrid/route99"), nullptr);
    // The second tap has to end in a toast instead of a dialog, so there is nothing to confirm and
    // the cash read above must stand.
    Tap("routeUI(Clone)/rl_newRouteBtn");
    EXPECT_FALSE(CommonDialogOpen());
    Pump();
    EXPECT_EQ(Toasts(Text("newRouteInNegotiation")), 1);
    EXPECT_EQ(Company().Cash(), cash);
    // The model itself refuses a second negotiation too.
    User().AddNewRoute(next->id);
    EXPECT_EQ(Company().Cash(), cash);
}

// The flight label counts the activated flights against five places. The test follows it from 2 to
// 0 and on to 1, then opens the detail from the row.
TEST_F(RouteFrameTest, RowsShowFlightsAndOpenTheRouteDetail) {
    Open(GUIFrameID::RouteFrame);
    EXPECT_EQ(LabelOf("routeUI", "lb_flightCount"), "2 / 5");
    auto* count = viewparts::Label(View("routeUI"), "lb_flightCount");
    // The colour is copied before anything turns the label red, so the last check can tell that
    // the original came back.
    const engine::Color templateColour = count->color;
    // The flags are changed straight in the model, so the list has to be told to refresh before
    // the label is read.
    for (const auto& f : Route()->flights) f->bActivated = false;
    RouteFrame::Instance->Refresh(true);
    Pump();
    // The label is looked up again after the full refresh. The single-row refresh further down is
    // read through this same pointer, so it has to update the row in place.
    count = viewparts::Label(View("routeUI"), "lb_flightCount");
    EXPECT_EQ(count->text(), "0 / 5");
    EXPECT_EQ(count->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "no flight on: red";
    Route()->flights[0]->bActivated = true;
    RouteFrame::Instance->RefreshOneRoute(Route()->type);
    EXPECT_EQ(count->color, templateColour) << "one flight: the template's colour again";
    Tap("routeUI(Clone)/routeGrid/route1");
    Pump(2);
    EXPECT_TRUE(RouteDetailFrame::Instance->IsActive());
    EXPECT_EQ(RouteDetailFrame::Instance->myRoute, Route());
    // The detail opens over the list and does not replace it.
    EXPECT_TRUE(RouteFrame::Instance->IsActive());
}

// The statistics are the day's estimated route income without and with the ticket add-ons, in
// price labels; each row's safety bar is filled by its safety, the service bar always full.
TEST_F(RouteFrameTest, StatisticsShowTheTotalRouteIncomeAndRowsTheirBars) {
    auto route = Route();
    route->todayPassengerCountLeft = 3;  // today's estimate, not the offline one
    route->airplaneLevel = 2;  // a ticket add-on of 5
    // A weaker pilot leaves the route at safety 40 of 100, so the bar is part full.
    auto pilot = route->CurrentPilot();
    ASSERT_TRUE(pilot);
    // Takes off whatever 100 plus the pilot's safety minus the danger has above 40. With a pilot
    // at 30 and a danger of 10, that is 120 - 40 = 80 points. The assert below stops the test if
    // the route does not land on 40.
    pilot->trainAddOn -= 100 + pilot->Safety() - route->Danger() - 40;
    ASSERT_EQ(route->Safety(), 40);
    Open(GUIFrameID::RouteFrame);
    // The flag set to true leaves the ticket add-ons out, as the two asserts below pin down with
    // three passengers at each price.
    const int32_t ticket = User().TotalRouteIncome(true), total = User().TotalRouteIncome(false);
    ASSERT_EQ(ticket, 3 * route->TicketPriceWithoutAddon());
    ASSERT_EQ(total, 3 * route->TicketPrice());
    // The amounts must differ from each other, or a label showing the wrong one would still pass.
    ASSERT_NE(ticket, User().TotalRouteIncome4Offline());
    ASSERT_NE(ticket, total);
    // A child without a price component yields a marker text, so the comparison fails with a
    // readable message.
    auto price = [&](const char* name) {
        auto* p = viewparts::Child(View("routeUI"), name)->GetComponent<priceInfo>();
        return p ? p->text : std::string("<no price label>");
    };
    EXPECT_EQ(price("ticketIncome"), std::to_string(ticket));
    EXPECT_EQ(price("totalIncome"), std::to_string(total));
    EXPECT_EQ(LabelOf("routeUI", "lb_totalIncome"), std::to_string(total) + Text("perDay"));
    engine::GameObject* row = View("routeUI")->Find("routeGrid/route1");
    ASSERT_NE(row, nullptr);
    // The fill is the safety as a share of 100: 40 gives 0.4.
    EXPECT_FLOAT_EQ(viewparts::Sprite(row, "sp_safety")->fillAmount, 0.4f);
    EXPECT_EQ(viewparts::LabelText(row, "lb_safety"), "40");
    EXPECT_FLOAT_EQ(viewparts::Sprite(row, "sp_satisfication")->fillAmount, 1.0f);
    // A row without its gate: no safety, an empty bar.
    auto gate = User().GetContainerObj4Route(10003, route->type);
    ASSERT_TRUE(gate);
    auto* gates = Company().allObjects.Find(10003);
    ASSERT_NE(gates, nullptr);
    // Only the company's list loses the gate; the local pointer still holds the object. The row
    // found earlier is read again after the refresh, so it too must be updated in place.
    gates->Remove(gate);
    RouteFrame::Instance->RefreshOneRoute(route->type);
    EXPECT_EQ(viewparts::LabelText(row, "lb_safety"), "0");
    EXPECT_FLOAT_EQ(viewparts::Sprite(row, "sp_safety")->fillAmount, 0.0f);
}

TEST_F(FlightStatusTest, RowsFollowStatusesAndDropASwitchedOffFlight) {
    auto route = Route();
    auto early = route->flights[1];  // 10:00
    auto late = route->flights[0];
    // Moved to hour 15, so that take-off order is the reverse of the route's own order: flights[1]
    // must fill row flight0 and flights[0] row flight1.
    late->takeOffHour = 15;
    Open(GUIFrameID::FlightStatusFrame);
    engine::GameObject* grid = viewparts::Child(View("flightStatusUI"), "flightGrid");
    ASSERT_EQ(grid->childCount(), 2);
    EXPECT_EQ(viewparts::LabelText(grid->Find("flight0"), "lb_code"), early->name.str());
    EXPECT_EQ(viewparts::LabelText(grid->Find("flight1"), "lb_code"), late->name.str());
    EXPECT_EQ(viewparts::LabelText(grid->Find("flight0"), "lb_passengers"), "");

    early->status = 4;
    early->passengerOnBoard = 12;
    // Status and passenger count are plain fields, and setting them tells nobody. Raising the
    // event is what makes the open board rewrite the row.
    early->OnStatusChange.Raise();
    EXPECT_EQ(viewparts::LabelText(grid->Find("flight0"), "lb_status"), PBFlight::GetStatusName(4));
    EXPECT_EQ(viewparts::LabelText(grid->Find("flight0"), "lb_passengers"), Text("passengerCount") + "12");

    // Switched off while the board is open: closing releases it all the same.
    late->bActivated = false;
    Tap("flightStatusUI(Clone)/fs_closeBtn");
    Pump(60);
    EXPECT_FALSE(FlightStatusFrame::Instance->IsActive());
    // A count of zero means the closed board left no handler behind. The flight switched off
    // meanwhile is checked as well, since a release that walks only the active flights would miss
    // it.
    EXPECT_EQ(late->OnStatusChange.Count(), 0);
    EXPECT_EQ(early->OnStatusChange.Count(), 0);
    Open(GUIFrameID::FlightStatusFrame);
    EXPECT_EQ(viewparts::Child(View("flightStatusUI"), "flightGrid")->childCount(), 1);
}

// The reason is worked out from the route's state at the moment the event is raised. Each step
// therefore spoils one thing, raises the event, reads the text and puts the state back for the
// next.
TEST_F(FlightStatusTest, ACancelledFlightSaysWhyItIsOff) {
    auto route = Route();
    auto flight = route->flights[0];
    Open(GUIFrameID::FlightStatusFrame);
    engine::GameObject* grid = viewparts::Child(View("flightStatusUI"), "flightGrid");
    // Finds the row by the flight's code on each call, so the checks do not depend on its place in
    // the grid. It gives null when no row carries the code.
    auto row = [&] {
        for (int i = 0; i < grid->childCount(); ++i)
            if (viewparts::LabelText(grid->Find("flight" + std::to_string(i)), "lb_code") == flight->name.str())
                return grid->Find("flight" + std::to_string(i));
        return static_cast<engine::GameObject*>(nullptr);
    };
    ASSERT_NE(row(), nullptr);
    auto pilot = route->CurrentPilot();
    auto hostess = route->CurrentHostress();
    ASSERT_TRUE(pilot && hostess);
    const std::string off = PBFlight::GetStatusName(PBFlight::FlightStatus::cancel);
    auto offFor = [&](const char* why) { return ModelContext::Format(Text("flightOffWithReason"), {off, Text(why)}); };
    flight->status = PBFlight::FlightStatus::cancel;

    flight->OnStatusChange.Raise();
    // The crew is complete and rested here, which leaves the lack of passengers as the reason.
    EXPECT_EQ(viewparts::LabelText(row(), "lb_status"), offFor("flightOff_noPassenger"));
    const int32_t mood = pilot->curMood;
    pilot->curMood = 1;
    flight->OnStatusChange.Raise();
    EXPECT_EQ(viewparts::LabelText(row(), "lb_status"), offFor("flightOff_crewTired"));
    // The mood is restored first, so tiredness cannot be the reason shown in the next step.
    pilot->curMood = mood;
    // Both hostess slots are emptied, so neither can fill the place.
    route->hostress = nullptr;
    route->hostress2 = nullptr;
    flight->OnStatusChange.Raise();
    EXPECT_EQ(viewparts::LabelText(row(), "lb_status"), offFor("flightOff_crewLack"));
    route->hostress = hostess;
    flight->status = PBFlight::FlightStatus::flying;
    flight->OnStatusChange.Raise();
    EXPECT_EQ(viewparts::LabelText(row(), "lb_status"), PBFlight::GetStatusName(PBFlight::FlightStatus::flying))
        << "a flight that flies has no reason to show";
}

TEST_F(AirPortFrameTest, ADoubleTapBuysOneFacility) {
    engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
    Company().SetCash(1000000);
    Company().currentLevel = 9;
    Open(GUIFrameID::AirPortFrame);
    engine::GameObject* grid = viewparts::Child(View("airPortUI"), "itemGrid");
    ASSERT_GT(grid->childCount(), 0);
    const std::string entry = grid->GetChild(0)->name();
    int type = 0, level = 0;
    // The entry's name carries what it builds: item_10010_lv_1 reads as type 10010, level 1. A
    // result of 2 means both numbers were found.
    ASSERT_EQ(std::sscanf(entry.c_str(), "item_%d_lv_%d", &type, &level), 2) << entry;
    const int cost = GameDesignHolder::Current().GetObjectLevelConfig(type, level)->costMoney;
    // The scene's template arrives a few frames later: the second tap comes while the first build waits.
    engine::AssetCatalogue::Current().SetLatencyFrames(4);
    Tap("airPortUI(Clone)/itemGrid/" + entry);
    Tap("airPortUI(Clone)/itemGrid/" + entry);
    // Each tap pumps a single frame, so these twelve are there to outlast the four frames of
    // latency and let the build finish.
    Pump(12);
    EXPECT_EQ(User().GetContainerObjectUnlockedLevel(type), level);
    // A second purchase would show here as the cost taken twice.
    EXPECT_EQ(Company().Cash(), 1000000 - cost);
    EXPECT_FALSE(AirPortFrame::Instance->IsActive());
    // The pointer is static and would outlast this test, so it is cleared for the next one.
    LevelInfo::instance = nullptr;
}

// At a high company level the build list holds more entries than its window shows: a drag
// brings the last one in, and a tap on it builds it.
TEST_F(AirPortFrameTest, ADragOnTheBuildListBringsItsLastEntryIntoTheWindow) {
    engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
    // Plenty of cash, so that the price of the last entry cannot stop the build.
    Company().SetCash(10000000);
    Company().currentLevel = 9;
    Open(GUIFrameID::AirPortFrame);
    engine::GameObject* grid = viewparts::Child(View("airPortUI"), "itemGrid");
    ASSERT_TRUE(grid);
    ASSERT_GE(grid->childCount(), 9) << "too few entries to need a scroll";
    auto* panel = grid->GetComponent<engine::UIPanel>();
    ASSERT_TRUE(panel);
    engine::GameObject* first = grid->GetChild(0);
    engine::GameObject* last = grid->GetChild(grid->childCount() - 1);
    auto shown = [&](engine::GameObject* entry) { return panel->IsVisible(entry->GetComponent<engine::UIWidget>()); };
    ASSERT_TRUE(shown(first));
    ASSERT_FALSE(shown(last)) << "the last entry shows without a scroll";
    // The point is taken once, before the list moves. Each drag then starts at the same place
    // inside the window, even after the first entry has scrolled out of it.
    const auto from = engine::UICamera::ScreenPointOf(first);
    ASSERT_TRUE(from);
    // Stops as soon as the last entry shows. Ten drags of 250 bound the loop, so a list that does
    // not move fails the assert below and does not hang the test.
    for (int32_t drag = 0; drag < 10 && !shown(last); ++drag) {
        engine::UICamera::Drag(*from, *from + engine::Vector2(0.0f, 250.0f), 8);
        Pump(2);
    }
    ASSERT_TRUE(shown(last)) << "the last entry stays out of the window";
    EXPECT_FALSE(shown(first));
    int type = 0, level = 0;
    ASSERT_EQ(std::sscanf(last->name().c_str(), "item_%d_lv_%d", &type, &level), 2) << last->name();
    Pump(40);  // past the half second a tap after a drag is not taken
    // Tap returns the object that was hit, so this also proves that nothing else took the tap in
    // the entry's place.
    EXPECT_EQ(Tap("airPortUI(Clone)/itemGrid/" + last->name()), last);
    Pump(12);
    EXPECT_EQ(User().GetContainerObjectUnlockedLevel(type), level) << last->name();
    LevelInfo::instance = nullptr;
}

// A facility is offered and built from the company level its first row asks for, not a level
// earlier: type 10010 asks for level 3.
TEST_F(AirPortFrameTest, AFacilityIsOfferedAndBuiltFromItsRequiredCompanyLevel) {
    engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
    Company().SetCash(1000000);
    const std::string entry = "item_10010_lv_1";
    struct Case {
        int32_t level;
        bool offered, built;
    } cases[] = {{2, false, false}, {3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Company().currentLevel = c.level;
        // Toasts are counted per case, so one left from the case before must not be counted again.
        ClearToasts();
        Open(GUIFrameID::AirPortFrame);
        EXPECT_EQ(View("airPortUI")->Find("itemGrid/" + entry) != nullptr, c.offered);
        if (c.offered) {
            Tap("airPortUI(Clone)/itemGrid/" + entry);
        } else {
            // At level 2 there is no entry to tap. The build message is sent directly, to show
            // that the build itself refuses and not just the list.
            auto msg = std::make_shared<QuickParamMsg>("BuildItemMsg");
            msg->_int = 10010;
            Gui().GUIMsgMgr()->SendMsg(msg);
        }
        Pump(12);
        EXPECT_EQ(User().GetContainerObjectUnlockedLevel(10010), c.built ? 1 : 0);
        // The text is filled with the required level 3 and the company's level 2. It must appear
        // once for the refusal and not at all for the build.
        EXPECT_EQ(Toasts(ModelContext::Format(Text("needLevel"), {"3", "2"})), c.built ? 0 : 1);
        // A refused build leaves the frame open, so it is closed here. After a build the frame has
        // closed itself, and the frames pumped let its effect end before the next opening.
        if (AirPortFrame::Instance->IsActive()) Close(GUIFrameID::AirPortFrame);
        else Pump(60);
    }
    LevelInfo::instance = nullptr;
}

// A part upgraded in the facility detail shows the queue markers exactly when its new row
// lengthens the queue.
TEST_F(ObjDetailTest, AnUpgradedPartShowsTheQueueMarkersOnlyWhenItLengthensTheQueue) {
    Company().currentLevel = 3;
    Company().SetCash(100000);
    auto* desks = Company().allObjects.Find(10001);
    ASSERT_TRUE(desks && desks->size() > 0);
    auto record = (*desks)[0];
    auto* go = engine::GameObject::Create("desk");
    // A desk made by hand stands in the scene for the company's first desk record. It gets three
    // queue points, each with a marker as its child.
    auto* desk = go->AddComponent<passengerProcessorObj>();
    desk->category = passengerProcessorObj::checkInDesk;
    desk->container = record;
    desk->queuePointCount = 3;
    std::vector<engine::GameObject*> markers;
    for (int i = 0; i < 3; ++i) {
        // Appended rather than added: gcc 12 warns falsely (-Wrestrict) on "q" + to_string here.
        std::string name = "q";
        name += std::to_string(i);
        auto* q = engine::GameObject::Create(name, go);
        markers.push_back(engine::GameObject::Create("marker", q));
        desk->queuePoint.push_back(q->transform());
    }
    // Set before the opening, so the frame has its object when it comes up.
    ObjDetailFrame::Instance->myObj = desk;
    Open(GUIFrameID::ObjDetailFrame);
    // Sends a message with one number and pumps a frame, so its effect can be checked right after
    // the call.
    auto send = [this](const char* name, int value) {
        auto msg = std::make_shared<QuickParamMsg>(name);
        msg->_int = value;
        MsgSender::Send(std::move(msg));
        Pump();
    };
    struct Case {
        int32_t part;  // 11001 sets the queue's length, 11002 the service time
        bool markers;
    } cases[] = {{11001, true}, {11002, false}};
    // The order counts: the first case turns the markers on, so the second also proves that they
    // go off again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const int32_t level = record->GetChildLevel(c.part);
        ASSERT_GE(level, 1);
        // The upgrade message carries 0 and names no part, so the part has to be selected first.
        send("SelectContainerChildObjectMsg", c.part);
        send("UpgradeChildObjMsg", 0);
        EXPECT_EQ(record->GetChildLevel(c.part), level + 1);
        for (auto* m : markers) EXPECT_EQ(m->activeSelf(), c.markers);
    }
    Close(GUIFrameID::ObjDetailFrame);
}

}  // namespace
