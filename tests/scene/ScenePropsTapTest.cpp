// The airport's props on their shipped templates, tapped as a finger taps the scene: the
// vending machine pays its coins, the built advert board tells its income, and the take-off
// run the main screen's banner shows is bound to the scene, and cars drive down the road.
#include "SceneCameraFixture.h"
#include "support/UITestUtil.h"

#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "scene/AdvertiseBoard.h"
#include "scene/IdleCar.h"
#include "scene/IdleCarSpawner.h"
#include "scene/LevelInfo.h"
#include "scene/SaleMachine.h"
#include "scene/takeOffAirplaneBehavior.h"
#include "screens/ScreenTypes.h"

#include "engine/ui/TemplateLibrary.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// Fixture that puts the UI on top of the camera fixture's scene, since a tap has to reach both.
// The base set-up runs first and its tear-down last, so the UI reset at either end happens while
// the base fixture is still up.
class ScenePropsTapTest : public SceneCameraTest {
protected:
    void SetUp() override {
        SceneCameraTest::SetUp();
        RegisterScreenTypes();
        UITestUtil::EnsureUIRoot();
        UITestUtil::ResetUI();
    }
    void TearDown() override {
        UITestUtil::ResetUI();
        SceneCameraTest::TearDown();
    }
    // A finger on the scene: the touch the input reader sees and the release the engine reports.
    void TapScene(const engine::Vector3& world) {
        // The world point is projected through the camera as it stands now, so place the camera
        // before calling. Press and release go to Input and to UICamera alike, because the two are
        // told of a touch separately. The frame between them lets the scripts see the finger down,
        // and the three after it give the reaction time to show.
        const engine::Vector3 s = gameCam().WorldToScreenPoint(world);
        const engine::Vector2 at(s.x, s.y);
        engine::Input::BeginTouch(0, at);
        engine::UICamera::Press(at);
        Frame();
        engine::Input::EndTouch(0, at);
        engine::UICamera::Release(at);
        Frame(3);
    }
    void LookAt(const engine::Vector3& p) { gameCam().SetPosition(p + engine::Vector3(0.0f, 20.0f, -20.0f)); }
};

TEST_F(ScenePropsTapTest, SaleMachineOfTheShippedSceneRaisesTheCashByItsCountPerTap) {
    engine::GameObject* level = engine::TemplateLibrary::Instantiate("Scenes/main", nullptr);
    ASSERT_NE(level, nullptr);
    engine::GameObject* go = level->Find("airport/saleMachine");
    ASSERT_NE(go, nullptr);
    auto* machine = go->GetComponent<SaleMachine>();
    ASSERT_NE(machine, nullptr);
    Frame(2);
    const engine::Vector3 at = go->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    LookAt(at);
    Frame();
    const int64_t cash0 = company().cash;
    TapScene(at);
    EXPECT_EQ(company().cash, cash0 + machine->count);
    // Together with the three frames TapScene runs after the release, thirteen frames pass before
    // the second press.
    Frame(10);  // past the cool-down
    TapScene(at);
    EXPECT_EQ(company().cash, cash0 + 2 * machine->count);
    // A tap beside it pays nothing.
    TapScene(at + engine::Vector3(6.0f, 0.0f, 0.0f));
    EXPECT_EQ(company().cash, cash0 + 2 * machine->count);
}

TEST_F(ScenePropsTapTest, AdvertiseBoardOfTheBuiltBoardToastsItsIncome) {
    testplayer::UnlockObject(user(), AdvertiseBoard::kBoardType, 1);
    engine::GameObject* board = engine::TemplateLibrary::Instantiate("Prefab/objects/obj_16001_1", nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->GetComponentInChildren<AdvertiseBoard>(), nullptr);
    // This test doesn't call LookAt, so the board is put at the origin, and the fixture's camera
    // has to see it there.
    board->transform()->SetPosition(engine::Vector3(0.0f));
    Frame(2);
    // The level is the one unlocked above; a different one here could read another income than the
    // board shows.
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(AdvertiseBoard::kBoardType, 1);
    ASSERT_TRUE(row);
    TapScene(board->Find("screen")->transform()->position());
    const std::string expected =
        ModelContext::Format(ModelContext::Text("advIncome"), {fmt::format("{}", row->effectParam)});
    const auto toasts = UITestUtil::Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], expected);
}

TEST_F(ScenePropsTapTest, TakeOffRunOfTheShippedSceneIsTheScenesBannerAeroplane) {
    engine::GameObject* level = engine::TemplateLibrary::Instantiate("Scenes/main", nullptr);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(LevelInfo::instance, nullptr);
    takeOffAirplaneBehavior* run = LevelInfo::instance->airplaneBvh.Get();
    ASSERT_NE(run, nullptr);
    Frame(2);
    const engine::Vector3 start = run->transform()->position();
    run->Reset(2);
    Frame(60);
    EXPECT_GT(run->transform()->position().x, start.x + 1.0f) << "the aeroplane runs along its path";
    // Reset counts models from 1 and the list from 0, so Reset(2) leaves airplanes[1] as the one
    // active model.
    for (std::size_t i = 0; i < run->airplanes.size(); ++i)
        EXPECT_EQ(run->airplanes[i]->activeSelf(), i == 1) << "model " << i + 1;
}

TEST_F(ScenePropsTapTest, RoadOfTheShippedSceneSendsCarsFromItsStartPointsTowardsTheirEnds) {
    // The counter is static and outlives a test, so it is cleared before the scene exists and the
    // spawner starts from zero cars.
    IdleCarSpawner::currentCars = 0;
    engine::GameObject* level = engine::TemplateLibrary::Instantiate("Scenes/main", nullptr);
    ASSERT_NE(level, nullptr);
    engine::GameObject* road = level->Find("road");
    ASSERT_NE(road, nullptr);
    auto* spawner = road->GetComponent<IdleCarSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->start.size(), 2u);
    ASSERT_EQ(spawner->end.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(spawner->start[i], road->Find(fmt::format("start{}", i))->transform()) << i;
        EXPECT_EQ(spawner->end[i], road->Find(fmt::format("end{}", i))->transform()) << i;
    }
    Frame(2);
    ASSERT_FALSE(LevelInfo::instance->allCars.empty()) << "the first car leaves at once";
    IdleCar* car = LevelInfo::instance->allCars.front().Get();
    ASSERT_NE(car, nullptr);
    const engine::Vector3 from = car->transform()->position();
    EXPECT_EQ(car->dest, spawner->end[1]->position()) << "the first car takes the second road";
    // Distances are compared rather than positions, so the check holds whichever way the road
    // runs.
    Frame(30);
    EXPECT_LT(glm::length(car->dest - car->transform()->position()), glm::length(car->dest - from))
        << "it drives towards its end";
}
