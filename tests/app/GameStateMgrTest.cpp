/*
 * Exercises the state machine with probe states that write each call they receive into one shared
 * log, so tests can compare the exact order of enter, exit, update and release across states.
 * SwitchTo starts a state's entry, which is a coroutine: it may finish at once, wait on a gate the
 * test opens later, or throw. While an entry waits, DuringEnter holds back Update. The last tests
 * build the real states through the factory and check their start values and parameter objects.
 */
#include "app/BattleState.h"
#include "app/BuildState.h"
#include "app/DownloadState.h"
#include "app/GameStateFactory.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/LoadingState.h"
#include "screens/activity/LoadingStateParam.h"
#include "screens/map/MapStateParam.h"
#include "app/SwitchingState.h"
#include "app/SwitchingStateParam.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Shared by all probes, including those in a second machine, so calls on different states keep
// their relative order. It outlives each test and is therefore cleared in SetUp.
std::vector<std::string> g_log;

// A state whose entry can wait on a completion source or fail.
class ProbeState : public GameState {
public:
    explicit ProbeState(int id) : GameState(id) {}
    // Everything before the co_await runs inside SwitchTo. Without a gate the entry is complete
    // when SwitchTo returns; with one, the rest, including the "entered" line, runs only after the
    // gate is given its result. A throw here ends the entry as a failed task.
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override {
        g_log.push_back("enter:" + std::to_string(id));
        lastParam = param;
        if (fail) throw std::runtime_error("entry broke");
        if (gate) {
            auto wait = gate->GetTask();
            co_await wait;
            g_log.push_back("entered:" + std::to_string(id));
        }
    }
    void Exit() override { g_log.push_back("exit:" + std::to_string(id)); }
    void Update() override { g_log.push_back("update:" + std::to_string(id)); }
    void Release() override { g_log.push_back("release:" + std::to_string(id)); }

    // Empty by default, meaning the entry does not wait. A test must emplace it before the switch,
    // since Enter looks at it as it starts.
    std::optional<engine::TaskCompletionSource<void>> gate;
    bool fail = false;
    std::shared_ptr<GameStateParam> lastParam;
};

struct GameStateMgrTest : ::testing::Test {
    GameStateMgr mgr;
    // Non-owning pointers to the probes; the machine holds them once they are registered.
    ProbeState* boot = nullptr;
    ProbeState* loading = nullptr;
    ProbeState* login = nullptr;
    ProbeState* building = nullptr;

    void SetUp() override {
        g_log.clear();
        boot = Add(GameStateID::ST_BOOT);
        loading = Add(GameStateID::ST_LOADING);
        login = Add(GameStateID::ST_LOGIN);
        building = Add(GameStateID::ST_BUILDING);
    }
    // Runs before the fixture's members are destroyed, so the scheduler shuts down while the
    // machine and its states still exist.
    void TearDown() override { engine::TaskScheduler::Current().Shutdown(); }
    ProbeState* Add(int id) {
        auto s = std::make_unique<ProbeState>(id);
        // Taken before the move, which leaves the unique_ptr null.
        auto* raw = s.get();
        mgr.Register(std::move(s));
        return raw;
    }
};

}  // namespace

TEST_F(GameStateMgrTest, RegistrationKeepsTheFirstOfAnId) {
    // Echo is off only while the expected message is produced; the capture still records it.
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    auto dup = std::make_unique<ProbeState>(GameStateID::ST_LOGIN);
    mgr.Register(std::move(dup));
    mgr.Register(nullptr);
    engine::Log::SetEcho(true);
    // The number in the message is the id of the login state. The probe registered in SetUp stays
    // in place, and the null registration adds nothing.
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "St Duplicate:3"));
    EXPECT_EQ(mgr.GetState(GameStateID::ST_LOGIN), login);
    EXPECT_EQ(login->Mgr(), &mgr);
    EXPECT_EQ(mgr.GetState(GameStateID::ST_MAP), nullptr);
    EXPECT_EQ(mgr.ActiveStateId(), 0);
}

TEST_F(GameStateMgrTest, SwitchLeavesTheOldStateAndRecordsWhereItCameFrom) {
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    EXPECT_EQ(mgr.OldActiveState(), 0);
    EXPECT_EQ(mgr.OldNoneLoadActiveState(), 0);
    auto p = std::make_shared<LoadingStateParam>("main", GameStateID::ST_BUILDING, true);
    mgr.SwitchTo(GameStateID::ST_LOADING, p);
    EXPECT_EQ(loading->lastParam, p);
    mgr.SwitchTo(GameStateID::ST_BUILDING, nullptr);
    EXPECT_EQ(mgr.ActiveStateId(), GameStateID::ST_BUILDING);
    EXPECT_EQ(mgr.OldActiveState(), GameStateID::ST_LOADING);
    // The last three states were login (3), loading (2) and building (5). The plain record names
    // the state just left, 2, while this one skips the loading state and still names 3.
    EXPECT_EQ(mgr.OldNoneLoadActiveState(), GameStateID::ST_LOGIN);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:3", "exit:3", "enter:2", "exit:2", "enter:5"}));
    EXPECT_EQ(mgr.StatesEntered(), (std::vector<int>{3, 2, 5}));
    EXPECT_TRUE(mgr.IsBuildState() == false);  // a probe, not the airport state class
}

TEST_F(GameStateMgrTest, UnknownTargetLeavesTheActiveStateAlone) {
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    mgr.SwitchTo(GameStateID::ST_MAP, nullptr);
    engine::Log::SetEcho(true);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "invalid next st: 7"));
    EXPECT_EQ(mgr.ActiveState(), login);
    // The log holds no "exit:3", so a target that is not registered is refused before the active
    // state is asked to leave.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:3"}));
}

TEST_F(GameStateMgrTest, SwitchingToItselfExitsAndEntersAgain) {
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    // There is no shortcut for a switch to the active state: it gets a full exit and a fresh
    // entry, and is then recorded as its own predecessor.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:3", "exit:3", "enter:3"}));
    EXPECT_EQ(mgr.OldActiveState(), GameStateID::ST_LOGIN);
}

TEST_F(GameStateMgrTest, DuringEnterHoldsUpdatesUntilTheEntryCompletes) {
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    EXPECT_FALSE(mgr.DuringEnter);  // completed without waiting
    mgr.Update();
    EXPECT_EQ(g_log.back(), "update:3");

    building->gate.emplace();
    mgr.SwitchTo(GameStateID::ST_BUILDING, nullptr);
    EXPECT_TRUE(mgr.DuringEnter);
    g_log.clear();
    mgr.Update();
    mgr.Update();
    EXPECT_TRUE(g_log.empty());
    // Completing the gate resumes the waiting entry within this call: the flag is already down on
    // the next line, with no Update in between.
    building->gate->TrySetResult();
    EXPECT_FALSE(mgr.DuringEnter);
    mgr.Update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"entered:5", "update:5"}));
}

// DuringEnter belongs to one machine. With the first machine's entry waiting, both are updated and
// only "update:3" from the second is logged.
TEST_F(GameStateMgrTest, AnEntryHoldsOnlyItsOwnMachine) {
    building->gate.emplace();
    mgr.SwitchTo(GameStateID::ST_BUILDING, nullptr);
    ASSERT_TRUE(mgr.DuringEnter);
    GameStateMgr other;  // a test's second machine, made while the first one's entry waits
    other.Register(std::make_unique<ProbeState>(GameStateID::ST_LOGIN));
    EXPECT_FALSE(other.DuringEnter);
    other.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    g_log.clear();
    other.Update();
    mgr.Update();
    EXPECT_EQ(g_log, (std::vector<std::string>{"update:3"}));
    building->gate->TrySetResult();
    EXPECT_FALSE(mgr.DuringEnter);
}

TEST_F(GameStateMgrTest, TheFirstEntryToCompleteClearsTheFlag) {
    boot->gate.emplace();
    building->gate.emplace();
    mgr.SwitchTo(GameStateID::ST_BOOT, nullptr);
    mgr.SwitchTo(GameStateID::ST_BUILDING, nullptr);  // while boot's entry still waits
    EXPECT_EQ(mgr.ActiveState(), building);
    EXPECT_TRUE(mgr.DuringEnter);
    boot->gate->TrySetResult();  // the left state's entry runs on to its end...
    EXPECT_FALSE(mgr.DuringEnter);  // ...and clears the flag, though building still waits
    EXPECT_EQ(mgr.ActiveState(), building);
    building->gate->TrySetResult();
    EXPECT_FALSE(mgr.DuringEnter);
    // "entered:1" comes after "exit:1": leaving a state does not cancel its pending entry, so the
    // code after a wait in Enter can run when the state is no longer active.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:1", "exit:1", "enter:5", "entered:1", "entered:5"}));
}

TEST_F(GameStateMgrTest, FailedEntryReleasesTheFrameLoop) {
    login->fail = true;
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    // The exception does not leave SwitchTo; it ends up in the error log. The state stays active
    // although its entry failed, and the flag is lowered so that updates can go on.
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    engine::Log::SetEcho(true);
    EXPECT_FALSE(mgr.DuringEnter);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "entry broke"));
    EXPECT_EQ(mgr.ActiveState(), login);
}

TEST_F(GameStateMgrTest, WaitingStackPairsIdsWithParameters) {
    // Two separate objects, so comparing pointers shows which parameter came back with which id.
    auto loginParam = std::make_shared<GameStateParam>();
    auto buildParam = std::make_shared<GameStateParam>();
    mgr.PushWaitingState(GameStateID::ST_LOGIN, loginParam);
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    // A refused push has to drop the id and the parameter together. If only the parameter were
    // kept, a later pop would hand it to the wrong state.
    mgr.PushWaitingState(GameStateID::ST_MAP, std::make_shared<GameStateParam>());  // not registered
    engine::Log::SetEcho(true);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "invalid st id: 7"));
    mgr.PushWaitingState(GameStateID::ST_BUILDING, buildParam);
    EXPECT_EQ(mgr.WaitingCount(), 2u);

    // Last in, first out: login and then building were pushed, so building is entered first, with
    // its own parameter.
    mgr.PopWaitingState();
    EXPECT_EQ(mgr.ActiveState(), building);
    EXPECT_EQ(building->lastParam, buildParam);
    mgr.PopWaitingState();
    EXPECT_EQ(mgr.ActiveState(), login);
    EXPECT_EQ(login->lastParam, loginParam);
    mgr.PopWaitingState();  // empty: nothing
    EXPECT_EQ(mgr.ActiveState(), login);
    EXPECT_EQ(mgr.WaitingCount(), 0u);
}

TEST_F(GameStateMgrTest, ShutDownExitsReleasesAndEmpties) {
    mgr.SwitchTo(GameStateID::ST_LOGIN, nullptr);
    mgr.PushWaitingState(GameStateID::ST_BOOT, nullptr);
    g_log.clear();
    mgr.ShutDown();
    // The active state exits before any state is released. The order among the releases is left
    // open, so the next check only counts that building was released once.
    EXPECT_EQ(g_log.front(), "exit:3");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "release:5"), 1);
    EXPECT_EQ(mgr.ActiveState(), nullptr);
    // The waiting boot state is discarded along with the stack, and the machine no longer returns
    // any state it is asked for here.
    EXPECT_EQ(mgr.WaitingCount(), 0u);
    EXPECT_EQ(mgr.GetState(GameStateID::ST_BOOT), nullptr);
}

TEST(GameStateFactory, RegistersTheEightStatesWithTheirStartValues) {
    // Declared before the machine so that it is destroyed after it.
    engine::Engine eng;  // keeps the battle state's instance pointer
    GameStateMgr mgr;
    GameStateFactory::Build(mgr);
    for (int id : {1, 2, 3, 4, 5, 6, 7, 10}) {
        // Stops the test at the first missing state, because the next line dereferences the
        // pointer; the printed id tells which one it was.
        ASSERT_NE(mgr.GetState(id), nullptr) << id;
        EXPECT_EQ(mgr.GetState(id)->ID(), id);
    }
    EXPECT_EQ(mgr.GetState(8), nullptr);
    // The cast checks more than the id: it gives null unless the factory registered the real
    // loading state class under it.
    auto* loading = dynamic_cast<LoadingState*>(mgr.GetState(GameStateID::ST_LOADING));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->autoClose);
    EXPECT_FLOAT_EQ(loading->totalTime, 0.1f);
    auto* download = dynamic_cast<DownloadState*>(mgr.GetState(GameStateID::ST_DOWNLOAD));
    ASSERT_NE(download, nullptr);
    EXPECT_FLOAT_EQ(download->maxTime, 2.0f);
    EXPECT_TRUE(download->needDownloadBundles.empty());
    auto* build = dynamic_cast<BuildState*>(mgr.GetState(GameStateID::ST_BUILDING));
    ASSERT_NE(build, nullptr);
    EXPECT_FLOAT_EQ(build->loadTimePassengers, 0.5f);
    EXPECT_TRUE(build->NeedSaveLocalBuildingData);
    EXPECT_EQ(BattleState::Instance, mgr.GetState(GameStateID::ST_BATTLE));
    auto* sw = dynamic_cast<SwitchingState*>(mgr.GetState(GameStateID::ST_SWITCHING));
    ASSERT_NE(sw, nullptr);
    EXPECT_FLOAT_EQ(sw->levelLoadingThreshold, 70.0f);
}

TEST(GameStateParams, ConstructorsAndSwitchingPrefabs) {
    LoadingStateParam lp("main", GameStateID::ST_BUILDING, true);
    EXPECT_EQ(lp.sceneName, "main");
    EXPECT_EQ(lp.nextState, 5);
    EXPECT_TRUE(lp.AutoCloseUI);
    MapStateParam mp(true, 20003);
    EXPECT_TRUE(mp.bDirectOpenCity);
    EXPECT_EQ(mp.data, 20003);
    SwitchingStateParam sp;
    // The same object is given a new style between the calls, so PrefabPath has to work from the
    // current style each time.
    sp.Style = SwitchingStateParam::SwitchingStyle::Fan;
    EXPECT_EQ(sp.PrefabPath(), "SceneSwitching/FanSwitching/FanSwitchingPrefab");
    sp.Style = SwitchingStateParam::SwitchingStyle::Gate;
    EXPECT_EQ(sp.PrefabPath(), "SceneSwitching/GateSwitching/SceneSwitchingMask");
}
