// A mid-game company lives a week on the virtual clock: kitchen lines produce,
// flights fly and load food on several routes, the player moves, hires and
// fires crew and works the storage, and the day changes apply the moves. After
// every day the storage and crew invariants hold and the record was saved.
#include "app/GameClockHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/fs/FileSystem.h"
#include "gui/GUIFrameID.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "save/SaveSerializer.h"
#include "scene/LevelInfo.h"
#include "support/CompanyFixture.h"
#include "support/ModelTestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The clock counts in ticks of 100 ns, as `now` does.
constexpr int64_t kTicksPerMs = 10000;
constexpr int kWorldMinutesPerDay = 1440;

// Sets up the player data, a real clock and the real save manager over a file system in memory,
// and offers the checks that the week runs after its steps and day changes. Time moves only when a
// test adds to `now` and updates the clock.
class CompanyWeekTest : public ModelTestApp {
protected:
    void SetUp() override {
        ModelTestApp::SetUp();
        engine::Log::SetEcho(false);
        game().GDHolder()->InitGameConfigWithLocalData();
        fs = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs);
        // Recruiting draws from the shared random numbers; a fixed seed makes the week run the
        // same way each time.
        engine::Random::Shared().Seed(11);
        auto* app = App::Instance();
        // The clock reads the time through this lambda, so it holds a pointer to the fixture.
        app->clock = std::make_unique<Clock>([this] { return now; }, std::make_shared<GameClockHooks>());
        clock().serverDt = engine::DateTime(2026, 5, 17, 9, 30);
        clock().Start();
        // A whole day of 1440 world minutes lies ahead before the first day change. The count of
        // time saves per day depends on this start.
        clock().SetGameWorldTime(1, 1, 1, 0, 1, 0);  // just after a day change
        for (int id : {GUIFrameID::RouteFrame, GUIFrameID::StaffFrame, GUIFrameID::FoodFrame})
            game().guiFrameMgr->RegisterFrame(id);
        scene.bInitialized = true;
        scene.bRecordCalls = false;
        // The instance points at a member of the fixture, which is why TearDown has to take it
        // back.
        LevelInfo::instance = &scene;
        EnterState(5);
        // Saves go through the real save manager into memory.
        SaveLoadMgr::host()->dataControl = game().DataMgr();
        // The mid-game record replaces the one the base class made, so the changes below must come
        // after it.
        user().viewUser = fixture::MidGameUser();
        user().gameTimeSaved = fixture::MidGameTime();
        user().existingPassengers = fixture::MidGamePassengers();
        user().viewUser->VipLevel = 1;  // full lines are harvested into the storage
        // A player without the newbie guide: nobody follows its chapters, which hold the clock.
        game().NewbieGuideMgr()->bEnable = false;
        // Meals are taken off all routes first, so that exactly three of them load food, and only
        // the two dishes the storage and kitchen are known to deal in here.
        for (auto& r : company().allRoutes) r->foodIds = {0, 0, 0};
        Route(20002).foodIds = {30101, 30102, 0};
        Route(20003).foodIds = {30101, 0, 0};
        Route(20005).foodIds = {30102, 0, 0};
        // An older record left portions in a locked grid: unlocking it must not
        // make the food held twice.
        company().foodStorage[9]->foodId = 30102;
        // Five portions in a grid that is still locked. The storage upgrades on day 4 reach this
        // grid.
        company().foodStorage[9]->count = 5;
        ClearRecords();
    }
    void TearDown() override {
        // Cleared first because `scene` dies with the fixture. The memory file system stays
        // current until the base tear-down is done, so nothing written there reaches a real disk.
        LevelInfo::instance = nullptr;
        ModelTestApp::TearDown();
        engine::FileSystem::SetCurrent(nullptr);
        engine::Log::SetEcho(true);
    }
    Clock& clock() { return *App::TimeClock(); }
    // Dereferences the result at once, so the type must be one of the player's routes.
    PBRoute& Route(int32_t type) { return *user().GetRoute(type); }
    std::shared_ptr<PBViewEmployee> Employee(int32_t id) { return user().GetEmployeeByPeopleId(id); }

    // One world minute at the real cadence: frames of 50 ms, so the kitchen
    // steps every frame and the world minute every tenth.
    void RunWorldMinute() {
        // A world minute takes about ten frames, so 20 leave room to spare. The limit also ends
        // the loop if something holds the clock, and the assertion below then reports it.
        // Comparing for a change, not for a larger value, keeps the step from 59 to 0 working.
        const int minute = clock().world_minute;
        for (int guard = 0; guard < 20 && clock().world_minute == minute; ++guard) {
            now += 50 * kTicksPerMs;
            clock().Update();
        }
        ASSERT_NE(clock().world_minute, minute);
    }

    // Checks the layout of the storage: unlocked grids come first, an idle grid holds no portions,
    // and a food lies in one unlocked grid only.
    void ExpectStorageSound(int day) {
        SCOPED_TRACE("storage after day " + std::to_string(day));
        const auto& grids = company().foodStorage;
        ASSERT_EQ(grids.Count(), 32);
        bool lockedSeen = false;
        std::set<int32_t> held;
        for (int i = 0; i < grids.Count(); ++i) {
            const auto& g = grids[static_cast<std::size_t>(i)];
            ASSERT_TRUE(g) << i;
            EXPECT_GE(g->count, 0) << "grid " << i;
            // A locked grid is noted and then skipped, so portions left in it by an older record
            // do not count as food held twice.
            if (!g->unlocked) {
                lockedSeen = true;
                continue;
            }
            EXPECT_FALSE(lockedSeen) << "unlocked grid " << i << " after a locked one";
            if (g->foodId == 0) {
                EXPECT_EQ(g->count, 0) << "idle grid " << i << " holds portions";
                continue;
            }
            // The insert reports false when the food was already met in an earlier grid.
            EXPECT_TRUE(held.insert(g->foodId).second) << "food " << g->foodId << " held twice";
        }
        // The company's own check has to agree with the one spelled out above.
        EXPECT_TRUE(company().IsFoodStorageSound());
        for (const auto& line : company().kitchenLines) EXPECT_GE(line->foodCount, 0) << "line " << line->id;
    }

    // Compares seats and employees from both sides. Somebody in a seat must be employed, name that
    // route and sit nowhere else; somebody who names a route must have a seat on it.
    void ExpectCrewSound(int day) {
        SCOPED_TRACE("crew after day " + std::to_string(day));
        auto& c = company();
        std::set<const PBViewEmployee*> employed;
        // Members are compared by address and not by id, so a seat holding a copy of an employee
        // would also fail.
        for (const auto& e : c.allEmployees) employed.insert(e.get());
        std::map<const PBViewEmployee*, int32_t> seatedOn;
        for (const auto& r : c.allRoutes) {
            // The second value is the employee type the slot calls for: 0 in the two pilot slots,
            // 1 in the two hostess slots.
            const struct {
                const std::shared_ptr<PBViewEmployee>& who;
                int32_t kind;
            } slots[] = {{r->pilot, 0}, {r->hostress, 1}, {r->pilot2, 0}, {r->hostress2, 1}};
            for (const auto& s : slots) {
                if (!s.who) continue;
                const int32_t id = s.who->characterId;
                EXPECT_TRUE(employed.count(s.who.get())) << id << " seated on " << r->type << " but not employed";
                EXPECT_FALSE(fired.count(id)) << "fired " << id << " seated on " << r->type;
                EXPECT_EQ(s.who->routeId, r->type) << id;
                EXPECT_EQ(s.who->type, s.kind) << id << " in a slot of the other kind";
                // The map keeps the first seat found, so a second one for the same member fails
                // here and leaves the entry as it was.
                EXPECT_TRUE(seatedOn.emplace(s.who.get(), r->type).second) << id << " sits twice";
            }
        }
        for (const auto& e : c.allEmployees) {
            EXPECT_FALSE(fired.count(e->characterId)) << "fired " << e->characterId << " still employed";
            if (e->routeId != 0) {
                // A member without a seat is missing from the map; the lookup then yields 0, which
                // differs from the route id and fails the check.
                EXPECT_EQ(seatedOn[e.get()], e->routeId) << e->characterId << " names a route without a seat";
            }
        }
    }

    // The day change's backup holds the record as the day change left it.
    void ExpectBackupOfToday(int day) {
        SCOPED_TRACE("backup after day " + std::to_string(day));
        std::string bytes;
        // Reads the file back from the memory file system and decodes it, so the comparison goes
        // through the real save format.
        ASSERT_TRUE(fs->ReadAll(SaveLoadMgr::GetLocalDataPath(true, true) + "World0/myData.bak", bytes));
        std::shared_ptr<PBViewUser> bak;
        ASSERT_TRUE(SaveSerializer::Deserialize(bytes, bak));
        ASSERT_TRUE(bak && bak->myCompany);
        EXPECT_EQ(bak->dailyInfos.Count(), user().viewUser->dailyInfos.Count());
        // An empty slot is written as 0, so the lists line up slot by slot and a member in the
        // wrong shift is noticed.
        auto ids = [](const PBViewCompany& c) {
            std::vector<int32_t> out;
            for (const auto& r : c.allRoutes)
                for (const auto* e : {r->pilot.get(), r->hostress.get(), r->pilot2.get(), r->hostress2.get()})
                    out.push_back(e ? e->characterId : 0);
            return out;
        };
        EXPECT_EQ(ids(*bak->myCompany), ids(company()));
        // No pending moves may be left in the backup: it has to be written after the day change
        // has applied them, not before.
        EXPECT_EQ(bak->myCompany->crewChangeInfo.Count(), 0);
        EXPECT_TRUE(fs->Exists(SaveLoadMgr::GetLocalDataPath(true, true) + "World0/myTime.bak"));
    }

    // What the player's moves and the day change alter: crew, pending moves,
    // kitchen lines, research and the storage layout.
    static std::string Digest(const PBViewUser& u) {
        // Portion counts are left out, as the kitchen and the flights change them between a save
        // and the comparison. Separators keep lists of different length from running into each
        // other and giving the same text.
        const auto& c = *u.myCompany;
        std::string d;
        auto put = [&d](int64_t v) { d += std::to_string(v) + ","; };
        for (const auto& e : c.allEmployees) put(e->characterId), put(e->routeId);
        d += "|";
        for (const auto& r : c.allRoutes) {
            for (const auto* e : {r->pilot.get(), r->hostress.get(), r->pilot2.get(), r->hostress2.get()})
                put(e ? e->characterId : 0);
            put(r->currentCrewIdx);
        }
        d += "|";
        for (const auto& m : c.crewChangeInfo) put(m->characterId), put(m->newRouteId), put(m->newRouteCrewIdx);
        d += "|";
        for (const auto& l : c.kitchenLines) put(l->id), put(l->foodId), put(l->level);
        d += "|";
        for (int32_t f : c.foodsResearched) put(f);
        put(c.newFoodId);
        put(c.foodStorageGridLevel);
        // A locked grid gives -1, which tells it apart from an unlocked idle one with 0. Its
        // leftover food is ignored.
        for (const auto& g : c.foodStorage) put(g->unlocked ? g->foodId : -1);
        return d;
    }
    // The player file as last written holds what memory holds.
    void ExpectPlayerFileCurrent(const std::string& when) {
        SCOPED_TRACE(when);
        std::string bytes;
        ASSERT_TRUE(fs->ReadAll(SaveLoadMgr::GetLocalDataPath(true, true) + "World0/myData.sav", bytes));
        std::shared_ptr<PBViewUser> saved;
        ASSERT_TRUE(SaveSerializer::Deserialize(bytes, saved));
        ASSERT_TRUE(saved && saved->myCompany);
        // Compared as text, so a failure prints both records and shows where they part.
        EXPECT_EQ(Digest(*saved), Digest(*user().viewUser));
    }

    // The virtual time in ticks. Only RunWorldMinute moves it on.
    int64_t now = 638400000000000000LL;
    LevelInfo scene;
    std::shared_ptr<engine::MemoryFileSystem> fs;
    // Ids of the members who are gone. ExpectCrewSound fails if one of them is still employed or
    // seated.
    std::set<int32_t> fired;
};

// Plays seven days minute by minute. Steps from a table are carried out at their hour, and storage
// and crew are checked straight after each of them and again at the day change. Each change must
// also reach the player file, at once or with the next save.
TEST_F(CompanyWeekTest, AWeekKeepsStorageAndCrewSoundAndSavesEveryChange) {
    auto& c = company();
    // Hired on day 1 and moved on day 5, so the member is kept across steps along with the
    // successor's id, which the final checks need.
    std::shared_ptr<PBViewEmployee> recruit;
    int32_t successor = 0;
    // A member on duty is fired at the next day change.
    std::set<int32_t> firedTonight;
    // FireEmployee returns true when the member is gone at once. Otherwise the id waits in
    // firedTonight, because until the day change the member may rightly still be seated.
    auto Fire = [&](int32_t id) { (user().FireEmployee(Employee(id)) ? fired : firedTonight).insert(id); };
    // The player's week. `saves`: the step's operations write the player file
    // themselves; the others are on disk by the next save.
    struct Step {
        int day, hour;
        const char* what;
        bool saves;
        std::function<void()> act;
    };
    // In the calls that assign crew, the number after the route picks the first crew with 0 and
    // the second with 1. The last argument decides the time: false seats the member at once, true
    // leaves a pending move for the next day change. The steps build on each other, so their days
    // cannot be swapped freely.
    const std::vector<Step> steps = {
        {1, 2, "recruit a hostess and seat her on 20005", false,
         [&] {
             auto person = user().TryRecruit(1, 0, false, false);
             ASSERT_TRUE(person);
             ASSERT_TRUE(user().AddNewEmployee(person->id));
             recruit = Employee(person->id);
             user().AssignHostress2Route(recruit, user().GetRoute(20005), 0, false);
         }},
        {1, 3, "research the third dish", false, [&] { ASSERT_TRUE(user().StartResearchFood(30103)); }},
        {1, 4, "a third kitchen line on the first dish", true,
         [&] { ASSERT_TRUE(user().AddKitchenLine(30101, false)); }},
        {2, 10, "move the duty pilot of 20003 to 20005", false,
         [&] { user().AssignPilot2Route(Employee(11021), user().GetRoute(20005), 0, false); }},
        {3, 2, "line 2 cooks the researched dish", true,
         [&] {
             // The research begun on day 1 must be finished by now, otherwise the line has nothing
             // new to cook.
             ASSERT_TRUE(c.foodsResearched.Contains(30103));
             user().GetKitchenLineById(2)->ChangeFood(30103);
         }},
        {3, 9, "fire a hostess of 20002 and hire her successor from tomorrow", false,
         [&] {
             Fire(12010);
             auto person = user().TryRecruit(1, 0, false, true);
             ASSERT_TRUE(person);
             ASSERT_TRUE(user().AddNewEmployee(person->id));
             user().AssignHostress2Route(Employee(person->id), user().GetRoute(20002), 1, true);
         }},
        {4, 6, "two more rows of grids", true,
         [&] {
             ASSERT_TRUE(user().UpgradeFoodStorageGridByMoney());
             ASSERT_TRUE(user().UpgradeFoodStorageGridByMoney());
         }},
        {5, 7, "discard the second dish", true, [&] { ASSERT_TRUE(user().DiscardFoodStorage(30102)); }},
        {5, 15, "a pilot for 20003 and the recruit to its second crew from tomorrow", false,
         [&] {
             // Fills the seat that the pilot moved on day 2 has left. The recruit's move in the
             // next call leaves the hostess seat on 20005 empty.
             user().AssignPilot2Route(Employee(11064), user().GetRoute(20003), 0, true);
             user().AssignHostress2Route(recruit, user().GetRoute(20003), 1, true);
         }},
        {6, 20, "fire the first pilot of 20002 and hire his successor from tomorrow", false,
         [&] {
             Fire(11001);
             auto person = user().TryRecruit(0, 0, false, true);
             ASSERT_TRUE(person);
             ASSERT_TRUE(user().AddNewEmployee(person->id));
             successor = person->id;
             user().AssignPilot2Route(Employee(person->id), user().GetRoute(20002), 0, true);
         }},
    };
    int produced = 0;
    // Counts portions as they are cooked, so a day on which the kitchen stood still can be told
    // apart from one on which all the food was eaten.
    c.OnFoodProduceOne.Add([&](int32_t) { ++produced; });

    const int startDays = clock().world_totalDays;
    int day = 1;
    // Figures at the start of the current day. They are taken again after each day change, so the
    // checks there look at one day and not at the whole week.
    int userSavesAtDayStart = Saves();
    int timeSavesAtDayStart = SaveLoadMgr::SaveGameTimeCount();
    int producedAtDayStart = 0;
    int takeOffsAtDayStart = 0;
    auto takeOffs = [&] {
        int n = 0;
        for (const auto& r : c.allRoutes)
            for (const auto& f : r->flights) n += f->totalTakeOffCount;
        return n;
    };
    // Only the keys matter: the number of entries is the number of routes that were seen with food
    // on board.
    std::map<int32_t, int> foodLoadedByRoute;
    // Names the last change that has not been seen on disk yet; empty when nothing is waiting.
    std::string unsavedChange;

    while (day <= 7) {
        // Noted before the minute runs, so a save or backup made during it can be recognised.
        const int bakBeforeMinute = SaveLoadMgr::SaveBakCount();
        const int savesBeforeMinute = Saves();
        RunWorldMinute();
        // A fatal assertion in a helper only leaves that helper, so the loop has to stop here
        // itself.
        if (HasFatalFailure()) return;
        // A change that does not write the file itself is on disk by the next save.
        if (!unsavedChange.empty() && Saves() > savesBeforeMinute) {
            // The change was made in an earlier pass, after its minute had run, so a save in this
            // minute must already contain it.
            ExpectPlayerFileCurrent("first save after: " + unsavedChange);
            unsavedChange.clear();
        }
        for (const auto& r : c.allRoutes)
            for (const auto& f : r->flights)
                if (f->foodsProvided > 0) foodLoadedByRoute[r->type] = 1;

        // The total of days moves on in exactly one minute of the day. For day 1 the condition
        // turns true as soon as the total leaves startDays.
        if (clock().world_totalDays != startDays + day - 1) {
            // 01:00: the day change just ran.
            fired.insert(firedTonight.begin(), firedTonight.end());
            firedTonight.clear();
            ExpectStorageSound(day);
            ExpectCrewSound(day);
            // Exactly one backup per day change, made within this very minute.
            EXPECT_EQ(SaveLoadMgr::SaveBakCount(), bakBeforeMinute + 1) << "day " << day;
            ExpectBackupOfToday(day);
            ExpectPlayerFileCurrent("day change " + std::to_string(day));
            EXPECT_GT(Saves(), userSavesAtDayStart) << "day " << day;
            // The game time is saved once per world minute, which makes 1440 a day. A clock that
            // skipped or repeated a minute would show here.
            EXPECT_EQ(SaveLoadMgr::SaveGameTimeCount(), timeSavesAtDayStart + kWorldMinutesPerDay) << "day " << day;
            EXPECT_GT(produced, producedAtDayStart) << "no food cooked on day " << day;
            EXPECT_GT(takeOffs(), takeOffsAtDayStart) << "no flight on day " << day;
            EXPECT_TRUE(c.crewChangeInfo.empty());
            userSavesAtDayStart = Saves();
            timeSavesAtDayStart = SaveLoadMgr::SaveGameTimeCount();
            producedAtDayStart = produced;
            takeOffsAtDayStart = takeOffs();
            // Clears what the day change has put on the screen before the next day starts.
            ClearUI();
            ++day;
            continue;
        }
        // Each noon the player harvests the lines, each evening tidies the storage.
        if (clock().world_minute == 0 && clock().world_hour == 12)
            for (const auto& line : c.kitchenLines)
                if (line->foodCount > 0) {
                    // Counted per line, so a harvest that did not save is not hidden by the save
                    // of the line before it.
                    const int before = Saves();
                    line->Transfer2Storage(1);
                    EXPECT_GT(Saves(), before) << "harvest of line " << line->id << " on day " << day;
                }
        // Tidying counts as a change only when the call returns true; otherwise there is nothing
        // to wait for on disk.
        if (clock().world_minute == 0 && clock().world_hour == 18 && user().RearrangeFoodStorage())
            unsavedChange = "tidying the storage";
        for (const auto& s : steps) {
            // Minute 0 of an hour comes once a day, so a step runs a single time.
            if (s.day != day || s.hour != clock().world_hour || clock().world_minute != 0) continue;
            SCOPED_TRACE(s.what);
            const int before = Saves();
            s.act();
            if (s.saves) {
                EXPECT_GT(Saves(), before);
                ExpectPlayerFileCurrent(s.what);
            } else {
                // Replaces the name of an earlier change that is still waiting. None is lost, as
                // the comparison covers the whole digest and not just the last step.
                unsavedChange = s.what;
            }
            ExpectStorageSound(day);
            ExpectCrewSound(day);
        }
    }

    // The week's moves took effect.
    EXPECT_EQ(Route(20005).pilot, Employee(11021));  // displaced the pilot seated there on day 1
    EXPECT_EQ(Employee(11021)->routeId, 20005);
    EXPECT_EQ(Route(20005).hostress, nullptr);  // the recruit moved on to 20003
    EXPECT_EQ(Route(20003).pilot, Employee(11064));
    EXPECT_EQ(Route(20003).hostress2, recruit);
    // The id is set only once the hire has gone through, so 0 would mean that the step on day 6
    // broke off early.
    ASSERT_NE(successor, 0);
    EXPECT_EQ(Route(20002).pilot, Employee(successor));
    // With at least 12 grids unlocked from the front, the one that held the leftover portions is
    // among them, so the storage checks have covered it.
    EXPECT_GE(c.GetUnlockedStorageGridCount(), 12);
    EXPECT_GE(foodLoadedByRoute.size(), 2u) << "food was loaded on fewer than two routes";
}

}  // namespace
