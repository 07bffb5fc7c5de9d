// A company living through game days on the virtual clock: the flight day
// machine, the second, hour and day steps.
#include "app/GameClockHooks.h"
#include "design/RouteConfig.h"
#include "engine/core/Log.h"
#include "gui/GUIFrameID.h"
#include "model/DataSysUser.h"
#include "scene/LevelInfo.h"
#include "screens/main/MainUIFrame.h"
#include "screens/map/CityDetailFrame.h"
#include "support/CompanyFixture.h"
#include "support/ModelTestApp.h"
#include "support/ScreenRecorder.h"

#include "gui/ScrollScreen.h"
#include "gui/ScrollScreenMsg.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using FS = PBFlight::FlightStatus;
// A tick is 100 ns, so a second is 10,000,000 ticks.
constexpr int64_t kTicksPerMs = 10000;

// Time stands still until Frame moves it. The clock reads the fixture's `now`, so a test places
// the world clock with At, steps it with Frame or RunTo, and then looks at the flight, the route,
// the company and the calls recorded by the scene.
class FlightDayTest : public ModelTestApp {
protected:
    void SetUp() override {
        ModelTestApp::SetUp();
        engine::Log::SetEcho(false);
        game().GDHolder()->InitGameConfigWithLocalData();
        auto* app = App::Instance();
        // The clock calls back into this fixture for its time, so changing `now` is what makes
        // real time pass for it.
        app->clock = std::make_unique<Clock>([this] { return now; }, std::make_shared<GameClockHooks>());
        clock().serverDt = engine::DateTime(2026, 5, 17, 9, 30);
        clock().Start();
        clock().world_day = 1;
        clock().world_month = 1;
        clock().world_year = 1;
        for (int id : {GUIFrameID::RouteFrame, GUIFrameID::StaffFrame}) game().guiFrameMgr->RegisterFrame(id);
        scene.bInitialized = true;
        LevelInfo::instance = &scene;
        EnterState(5);
        user().gameTimeSaved = GameTime::New(0);
    }
    void TearDown() override {
        // LevelInfo::instance points at a member of this fixture, and the two frame pointers may
        // point at locals of a test body that has already ended. They are cleared before the base
        // class tears down.
        LevelInfo::instance = nullptr;
        MainUIFrame::Instance = nullptr;
        CityDetailFrame::Instance = nullptr;
        ModelTestApp::TearDown();
        engine::Log::SetEcho(true);
    }
    Clock& clock() { return *App::TimeClock(); }

    // A company of one route (20001, gate 1) with a rested, capable crew and one
    // activated flight taking off at `hour`:00.
    std::shared_ptr<PBFlight> OneFlightCompany(int hour) {
        // Replaces the route and employee lists instead of adding to them, so a test can call this
        // once per table row and start over. The crew objects are shared between the route and
        // allEmployees, and the returned flight is the one held by the route, so tests can read
        // and change them from either side.
        auto& c = company();
        auto r = PBRoute::New();
        r->type = 20001;
        r->level = 1;
        r->airplaneLevel = 1;  // 20 seats, danger 6
        r->seatLeve = 1;
        r->cityWeather = 1;
        r->pilot = Crew(11001, 0);
        r->hostress = Crew(12001, 1);
        c.allRoutes = {r};
        c.allEmployees = {r->pilot, r->hostress};
        c.currentLevel = 2;
        c.SetCash(100000);
        // The preview does not belong to the route until it is added below.
        auto f = user().GetNewFlightPreview(*r);
        f->takeOffHour = hour;
        f->bActivated = true;
        r->flights.Add(f);
        return f;
    }
    static std::shared_ptr<PBViewEmployee> Crew(int32_t id, int32_t type) {
        auto e = PBViewEmployee::New();
        e->characterId = id;
        e->type = type;
        e->routeId = 20001;
        e->maxMood = 20;
        e->curMood = 20;
        return e;
    }
    // Looked up on each call, because OneFlightCompany puts a new route in place. Do not keep the
    // reference across such a call.
    PBRoute& Route() { return *company().allRoutes[0]; }

    // Sets the world clock; the next frame of 500 ms steps into the following minute.
    void At(int hour, int minute) {
        // Assigning the fields runs no minute, hour or day step; those come with the next frame.
        // At(0, 59) and one frame thus enter 01:00 through the day change.
        clock().world_hour = hour;
        clock().world_minute = minute;
    }
    // Frames of 500 ms until the world reads hour:minute (each frame is one world minute).
    void RunTo(int hour, int minute) {
        // A world day is 1440 frames, so the guard allows a little over two days. A time that is
        // never reached ends the loop silently and shows up in the expectations that follow. A
        // time earlier than the present one is reached on the next day, and the present one needs
        // no frame.
        for (int guard = 0; guard < 3000 && !(clock().world_hour == hour && clock().world_minute == minute); ++guard)
            Frame();
    }
    void Frame(int64_t ms = 500) {
        // Time moves before the update, so the steps run by Update already see the new time.
        now += ms * kTicksPerMs;
        clock().Update();
    }
    // Counts the messages of one type in the scrolling band's list, skipping null entries; without
    // a band the count is 0.
    static int Messages(int type) {
        int n = 0;
        if (ScrollScreen* band = ScrollScreen::Instance())
            for (auto& m : band->msgList) n += m && m->type == type;
        return n;
    }
    // Later matches overwrite earlier ones, so this is the last message of the type. With none it
    // is empty, and a search for a key in it fails the test cleanly.
    static std::string LastMessage(int type) {
        std::string t;
        if (ScrollScreen* band = ScrollScreen::Instance())
            for (auto& m : band->msgList)
                if (m && m->type == type) t = m->Text();
        return t;
    }

    int64_t now = 638400000000000000LL;
    LevelInfo scene;
};

// The phases hang on the 08:00 take-off: check-in opens three hours before, boarding 30 minutes
// before, landing starts an hour after, then 30 minutes of landing and an hour of turnaround end
// at 10:30. The rows probe the last minute of a phase and the first of the next, and must stay in
// time order because RunTo only goes forward.
TEST_F(FlightDayTest, EightOClockFlightWalksItsTimeline) {
    auto f = OneFlightCompany(8);
    // Starting just before 01:00 sends the flight through the day change, which fills the
    // passenger pool it sells from.
    At(0, 59);
    struct Row {
        int h, m, status;
    };
    const std::vector<Row> timeline = {
        {1, 0, FS::ready},     {4, 59, FS::ready},  {5, 0, FS::checkin}, {7, 29, FS::checkin}, {7, 30, FS::boarding},
        {7, 59, FS::boarding}, {8, 0, FS::takeoff}, {8, 1, FS::flying},  {8, 59, FS::flying},  {9, 0, FS::landing},
        {9, 29, FS::landing},  {9, 30, FS::back},   {10, 29, FS::back},  {10, 30, FS::done},   {23, 59, FS::done},
    };
    for (const auto& row : timeline) {
        RunTo(row.h, row.m);
        EXPECT_EQ(f->status, row.status) << row.h << ":" << row.m;
    }
    EXPECT_EQ(f->estimatedSeatSold, 20);  // one aeroplane's seats
    EXPECT_EQ(Route().todayPassengerCountLeft, 40);  // the pool of 60 less the seats sold
    EXPECT_EQ(f->passengerOnBoard, 20);
    EXPECT_EQ(f->totalTakeOffCount, 1);
    EXPECT_EQ(f->totalPassengerCount, 20);
    EXPECT_EQ(Route().fuelCost, 90);  // one finished flight of a level-1 aeroplane
    EXPECT_EQ(Route().pilot->curMood, 19);
    // The flight is stepped each minute, yet the scene must be asked once to spawn, create and
    // destroy, on the change of phase.
    EXPECT_EQ(scene.CountCalls("SpawnPassenger"), 1);
    EXPECT_EQ(scene.CountCalls("CreateAirplane"), 1);
    EXPECT_EQ(scene.CountCalls("DestroyAirPlane"), 1);
}

// With 19 of 20 aboard the flight keeps boarding past 08:00. The last walker boards after 08:02,
// so it leaves at 08:03 and lands at 09:03. If that passenger has left instead, 19 aboard and 1
// gone account for all 20 and it leaves on time.
TEST_F(FlightDayTest, TakeOffWaitsForWalkersButNotForThoseWhoLeft) {
    struct Case {
        const char* name;
        bool leave;
        int takeOffMinute;
        int removals;
    };
    for (const Case& k : {Case{"late walker", false, 3, 0}, Case{"walker left", true, 0, 1}}) {
        SCOPED_TRACE(k.name);
        auto f = OneFlightCompany(8);
        scene.Clear();
        // Nobody boards by themselves now; the numbers come from the BoardPassengers calls below.
        scene.bBoardAtBoardingStart = false;
        At(0, 59);
        RunTo(7, 30);
        scene.BoardPassengers(*f, 19);
        if (k.leave) scene.PassengersLeave(*f, 1);
        RunTo(8, k.leave ? 0 : 2);
        if (!k.leave) {
            EXPECT_EQ(f->status, FS::boarding);
            scene.BoardPassengers(*f, 1);
            RunTo(8, 3);
        }
        EXPECT_EQ(f->status, FS::takeoff);
        EXPECT_EQ(f->realTakeOffMinute, k.takeOffMinute);
        EXPECT_EQ(scene.CountCalls("RemovePassenger4Flight"), k.removals);
        RunTo(9, k.takeOffMinute);  // the flying phase counts from the real take-off
        EXPECT_EQ(f->status, FS::landing);
    }
}

TEST_F(FlightDayTest, EmptyPoolCancelsSilentlyAndRetriesUntilTakeOffTime) {
    auto f = OneFlightCompany(8);
    At(0, 59);
    // The pool is emptied after the day change, which would fill it again. The flight has already
    // sold seats by then, so its estimate is reset too.
    RunTo(1, 0);
    Route().todayPassengerCountLeft = 0;
    f->estimatedSeatSold = 0;
    RunTo(7, 30);
    EXPECT_EQ(f->status, FS::cancel);
    EXPECT_EQ(f->passengerCount, 0);
    Frame();  // 07:31: ready again, sells nothing, cancelled again
    EXPECT_EQ(f->status, FS::cancel);
    RunTo(8, 30);
    EXPECT_EQ(f->status, FS::cancel);
    EXPECT_EQ(Messages(3), 0);
    EXPECT_EQ(scene.CountCalls("SpawnPassenger"), 0);  // nobody to spawn
    EXPECT_EQ(f->passengerCount, 0);
}

TEST_F(FlightDayTest, EachCancellationCauseShowsItsOneMessage) {
    struct Case {
        const char* cause;
        const char* key;
    };
    const std::vector<Case> cases = {
        {"no hostess", "flightCancel4CrewLack"},
        {"tired pilot", "flightCancel4CrewFail"},
        {"heavy rain", "flightCancel4Weather"},
        {"light rain", "flightCancel4Safe"},
    };
    // The route config is shared by all rows, so its difficulty is reset at the start of each one
    // and again at the end.
    auto cfg = game().GDHolder()->GetRouteConfig(20001);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cause);
        auto f = OneFlightCompany(8);
        cfg->difficulty = 0;
        const std::string cause = k.cause;
        if (cause == "no hostess") Route().hostress = nullptr;
        if (cause == "tired pilot") Route().pilot->curMood = 1;
        // The day change draws the weather of the destination's season: every
        // season of its climate offers only the weather under test.
        int32_t weather = 1;
        if (cause == "heavy rain" || cause == "light rain") {
            cfg->difficulty = 26;
            weather = cause == "heavy rain" ? 14 : 12;
            company().currentLevel = 5;  // young companies are spared heavy rain
        }
        Route().cityWeather = weather;
        // Rows without a weather cause put weather 1 in here, which also removes the rain left by
        // an earlier row.
        for (auto& season : game().GDHolder()->seasonWeathers4Temperate) season = {weather};
        ClearRecords();
        At(0, 59);
        RunTo(7, 59);
        EXPECT_EQ(f->status, FS::cancel);
        EXPECT_EQ(f->estimatedSeatSold, 0);
        // The cause lasts until 07:59, but the message must not be repeated each minute.
        EXPECT_EQ(Messages(3), 1);
        EXPECT_NE(LastMessage(3).find(k.key), std::string::npos) << LastMessage(3);
        // The cause removed before take-off: the next minute makes the flight ready again.
        At(6, 0);
        // Undoes all four causes, whichever one the row used.
        cfg->difficulty = 0;
        Route().cityWeather = 1;
        Route().hostress = Crew(12001, 1);
        Route().pilot->curMood = 20;
        // This frame reaches 06:01, inside the check-in window of 05:00 to 07:29, so the flight
        // passes from ready to check-in in one step.
        Frame();
        EXPECT_EQ(f->status, FS::checkin);
    }
    cfg->difficulty = 0;
}

// The day turns at 01:00, not at midnight, so in hour 0 the clock reads earlier than any take-off
// hour. The 08:00 flight is ready again and sells from the old pool, while the 23:00 flight, due
// to land at 00:00, keeps flying until the day change resets it.
TEST_F(FlightDayTest, BetweenMidnightAndOneEveryFlightCountsAsBeforeTakeOff) {
    auto f = OneFlightCompany(8);
    auto late = user().GetNewFlightPreview(Route());
    late->takeOffHour = 23;
    late->bActivated = true;
    Route().flights.Add(late);
    At(0, 59);
    RunTo(23, 59);
    EXPECT_EQ(f->status, FS::done);
    EXPECT_EQ(late->status, FS::flying);
    const int poolBefore = Route().todayPassengerCountLeft;
    RunTo(0, 0);
    EXPECT_EQ(clock().world_totalDays, 1);  // no day change at midnight
    EXPECT_EQ(f->status, FS::ready);
    EXPECT_EQ(Route().todayPassengerCountLeft, poolBefore - f->estimatedSeatSold);
    RunTo(0, 59);
    EXPECT_EQ(late->status, FS::flying);
    const int mood = Route().pilot->curMood;
    RunTo(1, 0);  // the day change resets it; it never reached done
    EXPECT_EQ(clock().world_totalDays, 2);
    EXPECT_EQ(Route().lastDayFuelCost, 90);  // only the 08:00 flight finished
    EXPECT_EQ(late->status, FS::ready);
    // Finishing a flight costs the pilot mood; the late flight never finished, so the mood stays.
    EXPECT_EQ(Route().pilot->curMood, mood);
}

// The flight is placed by the time since its recorded 08:00 take-off: 30 minutes is flying, 70
// landing, 100 back. At 11:01 the turnaround that ends at 10:30 is over, and the flight goes to
// prepare instead of done.
TEST_F(FlightDayTest, FlightSwitchedOnAfterTakeOffTimeIsPlacedByItsLastTakeOff) {
    struct Case {
        int switchH, switchM, status;
    };
    for (const Case& k :
         {Case{8, 30, FS::flying}, Case{9, 10, FS::landing}, Case{9, 40, FS::back}, Case{11, 1, FS::prepare}}) {
        SCOPED_TRACE(k.switchH * 100 + k.switchM);
        auto f = OneFlightCompany(8);
        f->bActivated = false;
        f->realTakeOffHour = 8;
        f->realTakeOffMinute = 0;
        At(0, 59);
        // Stops one minute early so that the frame after switching on lands on the row's time. The
        // minute must be at least 1, since the clock never reads -1 and RunTo would use up its
        // guard.
        RunTo(k.switchH, k.switchM - 1);
        f->bActivated = true;
        Frame();
        EXPECT_EQ(f->status, k.status);
    }
}

TEST_F(FlightDayTest, NewRouteOwnsItsFlightsSwitchedOffWithConsecutiveIds) {
    OneFlightCompany(8);
    // Set after OneFlightCompany, whose preview takes an id of its own. The new route's five
    // flights then get 8 to 12.
    company().lastFlightId = 7;
    user().AddNewRoute(20002);  // 500 cash, 600 s
    EXPECT_EQ(company().Cash(), 99500);
    EXPECT_FALSE(user().GetRoute(20002));
    // Two frames make a second, so 1198 frames are 599 s, one second short of the building time.
    // The two frames further down complete it.
    for (int i = 0; i < 2 * 599; ++i) Frame();
    EXPECT_FALSE(user().GetRoute(20002));
    // Taken here so that backups written earlier in the run do not count.
    const int bak = SaveLoadMgr::SaveBakCount();
    Frame();
    Frame();
    auto r = user().GetRoute(20002);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->flights.size(), 5u);
    const std::vector<int> hours = {8, 11, 14, 17, 20};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r->flights[i]->id, 8 + i);
        EXPECT_EQ(r->flights[i]->takeOffHour, hours[i]);
        EXPECT_FALSE(r->flights[i]->bActivated);
        EXPECT_EQ(r->flights[i]->name.str(), "LK00" + std::to_string(i + 1));
    }
    EXPECT_EQ(r->todayPassengerCountLeft, 70);
    EXPECT_EQ(company().newRouteId, 0);
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), bak + 1);
    EXPECT_FALSE(user().GetNewFlightPreview(*r));  // no sixth take-off hour, and no id used
    // A preview that is not added still uses up its id.
    EXPECT_EQ(user().GetNewFlightPreview(Route())->id, 13);
    EXPECT_EQ(user().GetNewFlightPreview(Route())->id, 14);
}

// The mid-game company: 7 employees whose wages total 3220, debt 300,
// one pending crew move, routes without fuel use yet.
class DayChangeTest : public FlightDayTest {
protected:
    void SetUp() override {
        FlightDayTest::SetUp();
        // Replaces the user prepared by the base fixture, so it has to follow the base call;
        // company() belongs to the new user from here on.
        user().viewUser = fixture::MidGameUser();
        for (auto& r : company().allRoutes) {
            r->lastDayFuelCost = 0;
            for (auto& f : r->flights) f->bActivated = false;  // only the day's payments save here
        }
        company().allObjects.Remove(16001);  // no advert income at the 01:00 hour change
        company().allRoutes[0]->fuelCost = 4;  // becomes yesterday's fuel at the day change
        user().viewUser->dailyInfos[0]->fuelPrice = 5;
        // Comes last so that nothing recorded while setting up counts in the tests.
        ClearRecords();
    }
    // The frame from 00:59 to 01:00 runs the hour step as well as the day step, which is why the
    // advert board was removed in SetUp.
    void DayChange() {
        At(0, 59);
        Frame();
    }
};

TEST_F(DayChangeTest, WagesEqualToCashArePaidAndFuelBecomesDebt) {
    company().SetCash(3220);
    // The cash amounts in these tests sit right at this wage total, so a changed fixture should
    // stop here and not fail in a puzzling way later.
    ASSERT_EQ(company().TotalSalary(), 3220);
    const auto infos = user().viewUser->dailyInfos.size();
    DayChange();
    EXPECT_EQ(company().Cash(), 0);
    EXPECT_EQ(company().debt, 300 + 20);  // fuel 4 units at 5, none of the debt paid
    EXPECT_TRUE(company().crewChangeInfo.empty());
    EXPECT_EQ(user().viewUser->dailyInfos.size(), infos + 1);
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), 1);
    EXPECT_EQ(Messages(0), 2);  // wages and fuel, no debt payment
}

// The bill is capped at INT32_MAX. Wages go first, then fuel, then the debt: 3,000,000,000 -
// 2,147,483,647 - 300 leaves 852,516,053.
TEST_F(DayChangeTest, AFuelBillPastThe32BitRangeIsChargedSaturatedNotWrapped) {
    company().allRoutes[0]->fuelCost = 50000;
    user().viewUser->dailyInfos[0]->fuelPrice = 50000;  // 2.5e9 would wrap to a negative bill
    company().SetCash(3220 + int64_t{3000000000});
    DayChange();
    EXPECT_EQ(company().Cash(), int64_t{3000000000} - INT32_MAX - 300);  // fuel, then the debt
    EXPECT_EQ(company().debt, 0);
}

// One short of the wages, nothing is paid and the rest of the day change does not happen: debt,
// crew moves, daily entries and saves stay as they were. The pilot on duty still loses 5 mood,
// while the idle employee loses none.
TEST_F(DayChangeTest, CashOneBelowTheWageBillStopsTheDayChange) {
    company().SetCash(3219);
    const auto infos = user().viewUser->dailyInfos.size();
    auto duty = company().allRoutes[0]->CurrentPilot();
    const int mood = duty->curMood;
    const int idleMood = company().allEmployees[0]->curMood;
    DayChange();
    EXPECT_EQ(company().Cash(), 3219);
    EXPECT_EQ(company().debt, 300);
    EXPECT_EQ(company().crewChangeInfo.size(), 1u);
    EXPECT_EQ(user().viewUser->dailyInfos.size(), infos);
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), 0);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(duty->curMood, mood - 5);
    EXPECT_EQ(company().allEmployees[0]->curMood, idleMood);
    EXPECT_EQ(Messages(2), 1);
}

// With no wages, fuel or debt there is no payment, and so no ordinary save; the backup is written
// all the same.
TEST_F(DayChangeTest, CompanyWithoutEmployeesFuelOrDebtWritesOnlyTheBackup) {
    auto& c = company();
    c.allEmployees = engine::List<std::shared_ptr<PBViewEmployee>>::Empty();
    for (auto& r : c.allRoutes) r->pilot = r->hostress = r->pilot2 = r->hostress2 = nullptr;
    c.allRoutes[0]->fuelCost = 0;
    c.debt = 0;
    c.crewChangeInfo.Clear();
    DayChange();
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), 1);
    EXPECT_EQ(c.Cash(), int64_t{5000000000});
}

// The advert board pays on the hour step, which also runs at midnight, while the day step waits
// for 01:00. SetUp removed the board, so the test puts its own back.
TEST_F(DayChangeTest, HourTurningFromElevenToMidnightPaysTheAdvertBoardButTurnsNoDay) {
    auto board = PBContainerObject::New();
    board->type = 16001;
    board->level = 2;
    company().allObjects[16001].Add(board);
    const int64_t cash = company().Cash();
    const auto infos = user().viewUser->dailyInfos.size();
    At(23, 59);
    Frame();
    EXPECT_EQ(clock().world_hour, 0);
    EXPECT_EQ(company().Cash(), cash + 25);  // advert board level 2
    EXPECT_EQ(user().viewUser->dailyInfos.size(), infos);
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), 0);
}

// The repair takes real seconds while world minutes go on: 40 frames are 20 s and bring the world
// to 05:39, when check-in would long be open, yet the flight stays cancelled. After 64 frames it
// is 06:03 and the repair is over, so the next minute takes the flight to check-in.
TEST_F(FlightDayTest, RouteUnderRepairStandsStillUntilTheRepairCompletes) {
    auto f = OneFlightCompany(8);
    At(4, 58);
    Frame();
    ASSERT_EQ(f->status, FS::ready);
    Route().StartRepair();
    EXPECT_EQ(f->status, FS::cancel);
    for (int i = 0; i < 40; ++i) Frame();  // 20 s: still in repair
    EXPECT_EQ(f->status, FS::cancel);
    EXPECT_EQ(company().routeInRepair, 20001);
    for (int i = 0; i < 24; ++i) Frame();  // 32 s in all
    EXPECT_EQ(company().routeInRepair, 0);
    EXPECT_FALSE(Route().bAirPlaneInRepair);
    Frame();
    EXPECT_EQ(f->status, FS::checkin);
}

// At scale 4 a call takes 1 unit, 12 to 11, and stops at 0, so 0.5 ends at 0 and acceleration is
// released with a message. At scale 1 a call gives back 0.01 up to 36, so 35.995 ends at 36. The
// display is refreshed when power is regained, not at the full mark.
TEST_F(FlightDayTest, AccelerationPowerDrainsAndRefillsWithinItsBounds) {
    MainUIFrame main;
    MainUIFrame::Instance = &main;
    game().guiFrameMgr->Active(GUIFrameID::MainUIFrame);
    game().guiFrameMgr->Update();
    struct Case {
        float before;
        int scale;
        float after;
        bool released;
        int refreshes;
    };
    const std::vector<Case> cases = {
        {0.5f, 4, 0.0f, true, 0},      {0.0f, 4, 0.0f, true, 0},    {12.0f, 4, 11.0f, false, 0},
        {35.995f, 1, 36.0f, false, 1}, {36.0f, 1, 36.0f, false, 0}, {12.0f, 1, 12.01f, false, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.before);
        ClearRecords();
        const int refreshesBefore = ScreenRecorder::Count("MainUIFrame::accelerationRefreshes");
        user().viewUser->accelerationPowerLeft = k.before;
        clock().timeScale = k.scale;
        user().UpdateAccelerationPower();
        EXPECT_FLOAT_EQ(user().viewUser->accelerationPowerLeft, k.after);
        EXPECT_EQ(Shown("guiMessage") == 1, k.released);
        EXPECT_EQ(ScreenRecorder::Count("MainUIFrame::accelerationRefreshes") - refreshesBefore, k.refreshes);
    }
}

// A rate of 20 an hour is one every 3600 / 20 = 180 s. The start tick lies 179 s back, so the
// direct call adds nothing and shows 00:01 left.
TEST_F(FlightDayTest, EnergyReturnsOneDieEveryThreeMinutes) {
    CityDetailFrame city;
    CityDetailFrame::Instance = &city;
    game().guiFrameMgr->Active(GUIFrameID::CityDetailFrame);
    game().guiFrameMgr->Update();
    auto& c = company();
    c.energy = 39;
    c.energyRecoveryPerHour = 20.0f;
    c.energyRecoverStartTick = clock().Now().Ticks() - 179LL * 10000000;
    user().RecoveryEnergy();
    EXPECT_EQ(c.energy, 39);
    EXPECT_EQ(user().energyRecoverString.str().substr(0, 5), "00:01");
    EXPECT_EQ(ScreenRecorder::Count("CityDetailFrame::energyRefreshes"), 1);
    // The clock's own second step does the recovery here, without a direct call. It completes the
    // 180 s, adds one energy and moves the start tick up to the present for the next interval.
    for (int i = 0; i < 2; ++i) Frame();  // one second on the clock
    EXPECT_EQ(c.energy, 40);
    EXPECT_EQ(c.energyRecoverStartTick, clock().Now().Ticks());
}

}  // namespace
