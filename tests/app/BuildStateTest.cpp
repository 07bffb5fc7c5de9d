/*
 * Checks that entering the airport state with a loaded game ends with the main screen shown and
 * the clock running, whether the passenger restore succeeds, reports failure or throws. A subclass
 * of the state injects the outcome, and the fixture registers it with the game's state machine and
 * keeps a pointer to steer it. Each case goes back to login, adds a saved passenger, pauses the
 * clock as loading does, then switches to the airport and plays a bounded number of frames.
 */
#include "online/OnlineFixture.h"

#include "app/BuildState.h"
#include "app/GameStateID.h"
#include "design/GameDesignHolder.h"
#include "gui/UIUtil.h"
#include "support/UITestUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/PBPassengerInfo.h"
#include "model/PBPassengers.h"
#include "scene/LevelInfo.h"

#include <stdexcept>

namespace {
// How the restore of the saved passengers ends.
enum class Restore { Ok, Reported, Throws };

// The airport state with a restore that can fail the ways a real one does.
class RestoringBuildState : public BuildState {
public:
    Restore how = Restore::Ok;

protected:
    bool RestoreSceneParts() override {
        // The throw comes before the base call, so no passenger is placed. The reported failure
        // comes after it, so the scene is already filled when false is returned.
        if (how == Restore::Throws) throw std::runtime_error("no gate for the flight");
        const bool ok = BuildState::RestoreSceneParts();
        return how == Restore::Reported ? false : ok;
    }
};

class BuildStateTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        game().GDHolder()->InitGameConfigWithLocalData();
        game().NewbieGuideMgr()->bNewGameGuideEnable = false;
        auto state = std::make_unique<RestoringBuildState>();
        // The manager takes ownership in Register, so the raw pointer has to be taken before the
        // move.
        build = state.get();
        game().GameStateMgr()->Register(std::move(state));
        EnterState(GameStateID::ST_LOADING);
        LevelInfo::instance = &scene;
    }
    void TearDown() override {
        // The scene is a member of this fixture, so the global pointer must not outlive it.
        LevelInfo::instance = nullptr;
        OnlineFixture::TearDown();
    }
    std::shared_ptr<DataSysUser> User() { return game().DataMgr()->GetDataSys<DataSysUser>(10); }
    // Frames with the state machine's step, which this small application leaves to the test.
    void PlayFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            game().GameStateMgr()->Update();
        }
    }

    LevelInfo scene;
    RestoringBuildState* build = nullptr;
};
}  // namespace

TEST_F(BuildStateTest, ALoadedGameOpensTheMainScreenEvenWhenThePassengersCannotBeRestored) {
    struct Case {
        Restore how;
        bool spawned;  // the saved passenger reached the scene
    };
    const Case cases[] = {{Restore::Ok, true}, {Restore::Reported, true}, {Restore::Throws, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        EnterState(GameStateID::ST_LOGIN);
        Settle();
        ASSERT_TRUE(User());
        auto passenger = std::make_shared<PBPassengerInfo>();
        passenger->id = 1;
        passenger->currentNeed = 10;
        User()->existingPassengers->allInfo.Add(passenger->id, passenger);
        BuildState::bLoadGame(true);
        clock().Pause(true, Clock::kPauseLoading);  // as a loaded game holds it until its passengers are back
        // One scene serves the three cases, so a passenger left from the previous case would spoil
        // the count.
        scene.Clear();
        build->Release();
        build->how = c.how;
        engine::Log::SetEcho(false);
        game().GameStateMgr()->SwitchTo(GameStateID::ST_BUILDING, nullptr);
        PlayFrames(60);
        engine::Log::SetEcho(true);
        EXPECT_EQ(scene.PassengerCount(), c.spawned ? 1 : 0);
        EXPECT_TRUE(build->bGUIShown) << "the airport does not wait for passengers that cannot come";
        EXPECT_FALSE(clock().Pause()) << "the game goes on without them";
        UITestUtil::ResetUI();
    }
}
