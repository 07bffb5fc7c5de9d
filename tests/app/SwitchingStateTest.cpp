/*
 * Runs the game from start-up to the airport state against a test server, then follows the switch
 * through the switching state into the battle state. SetUp does the long walk to the airport, so
 * each case begins with a live game. The cases watch the mask object, the loading screen and the
 * progress values frame by frame. One lets the battle close the mask itself, the other lets it go
 * when the target state is entered.
 */
#include "app/App.h"
#include "app/BattleState.h"
#include "app/BattleStateParam.h"
#include "app/BuildState.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/Main.h"
#include "app/SwitchingState.h"
#include "app/SwitchingStateParam.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "support/UITestUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "online/HttpSender.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/render/Animation.h"

#include "support/TestGameServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// The whole game up to the airport, then the airport's switch into the battle scene.
struct SwitchingStateTest : ::testing::Test {
    std::string dataDir;  // removed after each case
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        dataDir = ::testing::TempDir() + "airline-switching-test-" + std::to_string(::getpid());
        std::filesystem::remove_all(dataDir);
        // Set before Main exists, so that what start-up writes goes to the temporary folder.
        engine::DataFolder::SetCurrent(dataDir);
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        eng = std::make_unique<engine::Engine>(source);
        server = std::make_unique<TestGameServer>(source);
        engine::GameObject::Create("Main")->AddComponent<Main>();
        UITestUtil::EnsureUIRoot();
        UIUtil::ResetState();
        HttpSender::tickLastGetUnixTime = 0;  // the clock starts again at the same instant
        // The game object may not exist before the first frame, hence the null test ahead of
        // States(). The limit ends the wait if the airport is never reached, and the assertion
        // below then reports it.
        for (int i = 0; i < 400 && (!App::Game() || States()->ActiveStateId() != GameStateID::ST_BUILDING); ++i) {
            Frame();
            // Repeated after every frame on the way, so the guide is off whenever the airport is
            // entered.
            App::Game()->NewbieGuideMgr()->bNewGameGuideEnable = false;
        }
        ASSERT_EQ(States()->ActiveStateId(), GameStateID::ST_BUILDING);
    }
    void TearDown() override {
        // The engine goes first, while the game and the server it may still use exist. The shared
        // clock and the folder are cleared last.
        eng.reset();
        App::Destroy();
        server.reset();
        UIUtil::ResetState();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
        std::filesystem::remove_all(dataDir);
    }
    void Frame() {
        // Waiting for the replies before the step keeps the frame counts from depending on how
        // fast the server answers.
        TestGameServer::WaitReplies();
        eng->Step();
    }
    GameStateMgr* States() { return App::Game()->GameStateMgr(); }
    SwitchingState& Switching() {
        // Looks the state up by id, so it works whichever state is active. The result is
        // dereferenced unchecked and must be a SwitchingState.
        return *dynamic_cast<SwitchingState*>(States()->GetState(GameStateID::ST_SWITCHING));
    }
    bool LoadingScreenOpen() { return App::Game()->GUIFrameMgr()->IsOpen(GUIFrameID::LoadingFrame); }
    // Frames until the state is active (at most `max`); the frames it took.
    int FramesUntil(int state, int max = 300) {
        // Returns max when the state was not reached, which is why the callers assert a result
        // below 300.
        int n = 0;
        for (; n < max && States()->ActiveStateId() != state; ++n) Frame();
        return n;
    }

    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<TestGameServer> server;
};

}  // namespace

TEST_F(SwitchingStateTest, TheMaskCoversTheBattleSceneUntilTheBattleIsReadyToShow) {
    auto* build = dynamic_cast<BuildState*>(States()->GetState(GameStateID::ST_BUILDING));
    build->SwitchToBattleState();
    // The switch is requested above and takes effect in this frame; the fade-in is looked for one
    // frame later.
    Frame();
    ASSERT_EQ(States()->ActiveStateId(), GameStateID::ST_SWITCHING);
    SwitchingState& sw = Switching();
    EXPECT_TRUE(sw.bManualClose);
    ASSERT_TRUE(sw.maskObj) << "the fan mask of the battle switch";
    EXPECT_TRUE(sw.maskObj->dontDestroyOnLoad());
    ASSERT_TRUE(sw.maskAnimation);
    Frame();
    EXPECT_TRUE(sw.maskAnimation->IsPlaying(SwitchingState::SwitchingInClipName));
    EXPECT_TRUE(sw.startedFadeIn);

    ASSERT_LT(FramesUntil(GameStateID::ST_BATTLE), 300);
    EXPECT_TRUE(sw.doneFadeIn);
    EXPECT_TRUE(sw.doneLoaded);
    EXPECT_NE(engine::GameObject::FindInScene("Main Camera"), nullptr) << "the battle scene loaded";
    EXPECT_TRUE(LoadingScreenOpen());
    // Progress has passed the share given to level loading but may not reach the total until the
    // close is called.
    EXPECT_GE(sw.loadingP, sw.levelLoadingThreshold);
    EXPECT_LT(sw.loadingP, sw.totalLoadingP) << "held short of complete until the close";

    // The battle waits half a second before it is ready; the mask stays meanwhile.
    engine::Handle<engine::GameObject> mask = sw.maskObj;
    // 20 frames are a third of a second, still inside the battle's half second. The handle is a
    // copy of its own and tests false once the object is destroyed, whatever the state does with
    // its member.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(mask) << "a manual close keeps the mask over the new scene";
    EXPECT_FALSE(sw.bManualCloseDone);
    // With these the total is 50 frames, about 0.83 s, well past the half second.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(sw.bManualCloseDone);
    EXPECT_FLOAT_EQ(sw.loadingP, sw.totalLoadingP);
    EXPECT_FALSE(mask) << "gone once the battle called the close";
    EXPECT_FALSE(LoadingScreenOpen());
}

TEST_F(SwitchingStateTest, WithoutAManualCloseTheMaskGoesWhenTheTargetStateIsEntered) {
    // The manual close is left unset here, so nothing but entering the target state takes the mask
    // away.
    auto param = std::make_shared<SwitchingStateParam>();
    param->TargetSceneGameStateID = GameStateID::ST_BATTLE;
    param->TargetSceneName = "ShopLevelType";
    param->TargetSceneParam = std::make_shared<BattleStateParam>();
    param->Style = SwitchingStateParam::SwitchingStyle::Gate;
    States()->SwitchTo(GameStateID::ST_SWITCHING, param);
    Frame();
    engine::Handle<engine::GameObject> mask = Switching().maskObj;
    ASSERT_TRUE(mask);
    ASSERT_LT(FramesUntil(GameStateID::ST_BATTLE), 300);
    // Two frames are allowed after the entry for the mask and the loading screen to go.
    Frame();
    Frame();
    EXPECT_FALSE(mask);
    EXPECT_FALSE(LoadingScreenOpen());
}
