// The airport's props: the take-off run along its path, the vending machine,
// the advert board, the rising money label and the passengers' speech bubble.
#include "scene/AirportSceneFixture.h"
#include "support/UITestUtil.h"

#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "scene/AdvertiseBoard.h"
#include "scene/SaleMachine.h"
#include "scene/dialogBubble.h"
#include "scene/getMoneyInScene.h"
#include "scene/takeOffAirplaneBehavior.h"
#include "screens/ScreenTypes.h"
#include "gui/widgets/priceInfo.h"

#include "engine/nav/PathCreator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

using engine::Vector3;

// Adds the UI to the airport scene. The base SetUp runs first because it creates the engine, and
// the UI is reset before the base TearDown destroys that engine.
class AirportPropsTest : public AirportSceneTest {
protected:
    void SetUp() override {
        AirportSceneTest::SetUp();
        RegisterScreenTypes();  // the money label's price
        UITestUtil::EnsureUIRoot();
        UITestUtil::ResetUI();
    }
    void TearDown() override {
        UITestUtil::ResetUI();
        AirportSceneTest::TearDown();
    }
    // The take-off run on a straight path along +x from the origin, three models, a camera.
    takeOffAirplaneBehavior* TakeOff() {
        // Builds the run without starting it: the caller must run a frame, so that the camera
        // offset is taken, and then call Reset with a model number.
        auto* pathGo = engine::GameObject::Create("path");
        auto* creator = pathGo->AddComponent<engine::PathCreator>();
        creator->path.SetPoints({Vector3(0, 0, 0), Vector3(100, 0, 0), Vector3(200, 0, 0), Vector3(300, 0, 0)});
        auto* plane = engine::GameObject::Create("plane");
        auto* b = plane->AddComponent<takeOffAirplaneBehavior>();
        b->pathCreatorIn = creator;
        for (int i = 1; i <= 3; ++i)
            b->airplanes.emplace_back(engine::GameObject::Create("model" + std::to_string(i), plane));
        auto* cam = engine::GameObject::Create("cam");
        cam->transform()->SetPosition(Vector3(2, 5, -10));
        b->camTrans = cam->transform();
        return b;
    }
};

TEST_F(AirportPropsTest, takeOffAirplaneBehaviorSpeedsAlongItsPathForTenSecondsWithItsModelAndCamera) {
    takeOffAirplaneBehavior* b = TakeOff();
    Frames(1);  // started: the camera's offset is taken
    // The aeroplane has not moved yet, so the offsets are simply the camera's own x and y.
    EXPECT_FLOAT_EQ(b->camOffsetX, 2.0f);
    EXPECT_FLOAT_EQ(b->camOffsetY, 5.0f);
    b->Reset(3);
    // Reset counts models from one: Reset(3) leaves only index 2 active.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b->airplanes[i]->activeSelf(), i == 2) << "model " << i + 1;
    Frames(60);
    const Vector3 p = b->transform()->position();
    // One second from speed 1 gaining 40 a second: about 1 + 20 units travelled.
    EXPECT_NEAR(p.x, 21.0f, 1.0f);
    // The dot product of two unit vectors is 1 only when they point the same way, so the aeroplane
    // faces along the path.
    EXPECT_NEAR(glm::dot(b->transform()->forward(), Vector3(1, 0, 0)), 1.0f, 1e-3f);
    const Vector3 cam = b->camTrans->position();
    // The camera keeps its lead of 2 in x while its z stays at the -10 it was given.
    EXPECT_NEAR(cam.x, p.x + 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam.z, -10.0f);

    // A path changed under the run picks up where the aeroplane stands.
    b->pathCreatorIn->path.SetPoints({Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(300, 0, 0), Vector3(300, 0, 0)});
    // Both paths run straight from x = 0, so the distance travelled equals the aeroplane's x,
    // about 21, whichever points describe the line.
    EXPECT_NEAR(b->distanceTravelled, p.x, 0.5f);

    // With the 60 frames above this makes 602, two more than ten seconds, so rounding in the
    // summed frame times cannot leave the run unfinished.
    Frames(9 * 60 + 2);
    EXPECT_FALSE(b->bActive);
    EXPECT_EQ(b->nStatus, 0);
    EXPECT_EQ(b->distanceTravelled, 0.0f);
    const Vector3 stopped = b->transform()->position();
    Frames(10);
    EXPECT_EQ(b->transform()->position(), stopped) << "it stays where the run ended";

    // A run starts again from the path's beginning, with the other model.
    b->Reset(1);
    EXPECT_TRUE(b->airplanes[0]->activeSelf());
    EXPECT_FALSE(b->airplanes[2]->activeSelf());
    // One frame at a speed near 1 covers only a few hundredths of a unit, so an x below 1 shows
    // that the run began again at the start.
    Frames(1);
    EXPECT_LT(b->transform()->position().x, 1.0f);
}

TEST_F(AirportPropsTest, SaleMachinePaysACoinPerTapAfterItsCoolDownAndShowsTheLabel) {
    auto* go = engine::GameObject::Create("vending");
    go->transform()->SetPosition(Vector3(4, 0, 1));
    auto* m = go->AddComponent<SaleMachine>();
    Frames(1);
    // The cash is compared with this starting value, so the test does not depend on what the
    // company owns at first.
    const int64_t cash0 = company().cash;
    m->CallOperation("OnClick");
    Frames(2);
    EXPECT_EQ(company().cash, cash0 + 1);
    getMoneyInScene* label = m->getMoneyWrapper.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->name(), "price vending");
    // The label stands 2 units above the machine at (4, 0, 1).
    EXPECT_EQ(label->transform()->position(), Vector3(4, 2, 1));
    ASSERT_TRUE(label->price);
    EXPECT_EQ(label->price->text, "1");

    // Within the 0.05 s after a paid tap: nothing; once it has run out: the next coin, the same label.
    m->fCoolDownTime = SaleMachine::kCoolDown;
    m->CallOperation("OnClick");
    EXPECT_EQ(company().cash, cash0 + 1);
    // Four frames are about 0.067 s. Three would come to just 0.05 s, where rounding would decide
    // whether the tap pays.
    Frames(4);
    m->CallOperation("OnClick");
    Frames(1);
    EXPECT_EQ(company().cash, cash0 + 2);
    EXPECT_EQ(m->getMoneyWrapper.Get(), label);
}

TEST_F(AirportPropsTest, getMoneyInSceneHidesItsPriceWhenTheRiseEnds) {
    auto prefab = engine::TemplateLibrary::Load(SaleMachine::kLabelPrefab);
    ASSERT_TRUE(prefab);
    auto* label = prefab->Instantiate(nullptr)->GetComponent<getMoneyInScene>();
    ASSERT_NE(label, nullptr);
    // The label gets a frame to start before Show is called on it.
    Frames(1);
    label->Show(25);
    EXPECT_TRUE(label->price->gameObject()->activeSelf());
    EXPECT_EQ(label->price->text, "25");
    // 70 frames are about 1.17 s, which leaves a margin over the rise.
    Frames(70);  // the one-second rise
    EXPECT_FALSE(label->price->gameObject()->activeSelf());
    label->Show(5);  // shown again: the rise restarts, the finish hides it once more
    EXPECT_TRUE(label->price->gameObject()->activeSelf());
    Frames(70);
    EXPECT_FALSE(label->price->gameObject()->activeSelf());
}

TEST_F(AirportPropsTest, AdvertiseBoardCyclesItsPicturesPassingOverAMissingOne) {
    auto* go = engine::GameObject::Create("board");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto* b = go->AddComponent<AdvertiseBoard>();
    b->boardRenderer = r;
    b->textures = {"Textures/ad_a", "", "Textures/ad_c"};
    b->switchDuration = 1.0f;
    // Gives an empty text while the material has no texture, so the checks need no null test of
    // their own.
    auto shown = [&] { return r->material.GetTexture("_MainTex") ? r->material.GetTexture("_MainTex")->key : ""; };
    Frames(1);
    EXPECT_EQ(b->curTextureId, 0);
    EXPECT_EQ(shown(), "Textures/ad_a");
    // 60 frames match the switchDuration of one second. The index moves on to the missing picture
    // while the board keeps the one it had.
    Frames(60);
    EXPECT_EQ(b->curTextureId, 1) << "the missing picture's turn";
    EXPECT_EQ(shown(), "Textures/ad_a");
    // The missing entry takes a single frame, not a whole second, before the third picture is
    // shown.
    Frames(1);
    EXPECT_EQ(b->curTextureId, 2);
    EXPECT_EQ(shown(), "Textures/ad_c");
    // The third picture gets its full second, then the index wraps from 2 to 0.
    Frames(61);
    EXPECT_EQ(shown(), "Textures/ad_a") << "round again";
}

TEST_F(AirportPropsTest, AdvertiseBoardTapTellsTheIncomeOfTheBoardLevelOwned) {
    auto* b = engine::GameObject::Create("board")->AddComponent<AdvertiseBoard>();
    Frames(1);
    const int32_t level = lookup().GetContainerObjectUnlockedLevel(AdvertiseBoard::kBoardType);
    // The expected result follows the design data: with a row for this level the tap must give one
    // toast, without one none.
    auto row = game().GDHolder()->GetObjectLevelConfig(AdvertiseBoard::kBoardType, level);
    b->CallOperation("OnClick");
    Frames(1);
    const auto toasts = UITestUtil::Toasts();
    if (row) {
        ASSERT_EQ(toasts.size(), 1u);
        // Looks only for the number inside the toast, so the words around it may change.
        EXPECT_NE(toasts[0].find(fmt::format("{}", row->effectParam)), std::string::npos) << toasts[0];
    } else {
        EXPECT_TRUE(toasts.empty()) << "a level without its row says nothing";
    }
}

TEST_F(AirportPropsTest, dialogBubbleFollowsItsPassengerRaisedAndGoesAfterThreeSeconds) {
    MovingChar* c = Passenger("p", Vector3(3, 0, 4));
    Frames(1);
    // The bubble state is reached without naming a passenger, so it is shared. Clearing it lets
    // this remark start with no other bubble on show.
    MovingChar::Bubbles()->bAnyBubbleVisible = false;
    MovingChar::Bubbles()->currentBubble = nullptr;
    c->ShowDialog("hello");
    Frames(1);
    dialogBubble* b = c->bubble.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_EQ(b->lb_dialog->text(), "hello");
    c->transform()->SetPosition(Vector3(5, 0, 4));
    Frames(1);
    // The bubble takes the passenger's new place within one frame, 2 units higher.
    EXPECT_EQ(b->transform()->position(), Vector3(5, 2, 4));
    // 200 frames are about 3.3 s, just past the bubble's three seconds.
    Frames(200);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(MovingChar::Bubbles()->bAnyBubbleVisible);
    // The next remark reuses the passenger's bubble.
    c->ShowDialog("again");
    Frames(1);
    // The bubble was only deactivated, not destroyed, so the same object returns with the new
    // text.
    EXPECT_EQ(c->bubble.Get(), b);
    EXPECT_EQ(b->lb_dialog->text(), "again");
}
