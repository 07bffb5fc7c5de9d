// The check-in desk's upgrade guide in a real game: a level-4 company (the guided fixture) whose
// staff training guide is done opens the main screen, the guide points at desk 1 and waits for a
// tap on it, with a walker queued in front of the desk. The headless player follows the guide as
// a player would, tapping the desk through the scene camera.
#include "cli/GameFrontEnd.h"
#include "cli/RunCommand.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/PBViewUser.h"
#include "model/ModelAccess.h"
#include "scene/passengerProcessorObj.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "support/SourcePaths.h"

namespace {

constexpr int32_t kDeskGuide = 51010;
constexpr int32_t kTrainingGuide = 52007;

class DeskGuideFrontEnd : public GameFrontEnd {
public:
    bool Open() override { return true; }
    bool BeforeFrame() override { return !done; }
    void AfterFrame(int64_t) override {
        Game* g = App::Game();
        if (!g || !g->GameStateMgr() || g->GameStateMgr()->ActiveStateId() != GameStateID::ST_BUILDING) return;
        NewbieGuideMgr* guide = g->NewbieGuideMgr();
        auto user = CurrentUserDataSys();
        if (!guide || !user || !user->viewUser || !MainUIFrame::Instance) return;
        if (!started) {
            if (guide->IsDoingGuide() || !g->GUIFrameMgr()->IsOpen(GUIFrameID::MainUIFrame)) return;
            // What the staff list's first opening leaves behind at level 4.
            user->viewUser->NBGStatusDic.Set(kTrainingGuide, true);
            MainUIFrame::Instance->CheckNiewbieGuide();
            started = true;
            startedGuide = guide->CurrentNewbieGuideGid;
            return;
        }
        if (guide->CurrentNewbieGuideGid == kDeskGuide && guide->ActiveIndex == 1 && !walker) PlaceWalker();
        if (refuseFirstTap && !refusedTapTried && guide->CurrentNewbieGuideGid == kDeskGuide && guide->ActiveIndex == 1)
            TapWhileAButtonResponds(*g, *guide);
        if (guide->CurrentNewbieGuideGid == kDeskGuide && guide->ActiveIndex >= 2) passedDeskStep = true;
        if (g->GUIFrameMgr()->IsOpen(GUIFrameID::ObjDetailFrame)) detailOpened = true;
        Clock* clock = App::TimeClock();
        const int64_t minute = clock ? (clock->world_day * 24 + clock->world_hour) * 60 + clock->world_minute : 0;
        if (guide->IsGuideDone(kDeskGuide) && !guide->IsDoingGuide()) {
            if (doneAtMinute < 0) doneAtMinute = minute;
            else if (minute > doneAtMinute + 5) done = true;
        }
        pausedAtEnd = clock && clock->Pause();
    }
    // A walker's collider on the camera's side of the desk, where a queue stands: the tap's ray
    // meets it before the desk.
    void PlaceWalker() {
        engine::GameObject* desk = engine::GameObject::FindInScene("objName_1000101");
        engine::Camera* cam = engine::Camera::main();
        if (!desk || !cam) return;
        const engine::Collider* body = nullptr;
        for (engine::Collider* c : engine::Collider::All())
            for (const engine::GameObject* g = c->gameObject(); g && !body; g = g->parent())
                if (g == desk) body = c;
        if (!body) return;
        const engine::Vector3 centre = body->bounds().center;
        walker = engine::GameObject::Create("walker in the queue");
        walker->transform()->SetPosition(centre - cam->transform()->forward() * 2.0f);
        walker->AddComponent<engine::SphereCollider>()->radius = 1.0f;
        engine::RaycastHit hit;
        const engine::Vector3 at = cam->WorldToScreenPoint(centre);
        walkerFirst = engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f)), hit) &&
            hit.collider && hit.collider->gameObject() == walker;
    }
    // The desk's own click in the frame a screen's button was pressed: the desk refuses it.
    void TapWhileAButtonResponds(Game& g, NewbieGuideMgr& guide) {
        engine::GameObject* go = engine::GameObject::FindInScene("objName_1000101");
        passengerProcessorObj* desk = go ? go->GetComponent<passengerProcessorObj>() : nullptr;
        if (!desk) return;
        refusedTapTried = true;
        g.GUIFrameMgr()->IsRespondingButtonClick(true);
        desk->OnClick();
        g.GUIFrameMgr()->IsRespondingButtonClick(false);
        passedOnRefusedTap = guide.ActiveIndex != 1;
        detailOnRefusedTap = g.GUIFrameMgr()->IsOpen(GUIFrameID::ObjDetailFrame);
    }
    bool refuseFirstTap = false, refusedTapTried = false, passedOnRefusedTap = false, detailOnRefusedTap = false;
    bool done = false, started = false, passedDeskStep = false, detailOpened = false, walkerFirst = false;
    bool pausedAtEnd = true;
    int32_t startedGuide = 0;
    int64_t doneAtMinute = -1;
    engine::GameObject* walker = nullptr;
};

}  // namespace

namespace {

// The level-4 fixture played until the desk guide is done (or the frames run out).
void PlayDeskGuide(DeskGuideFrontEnd& front) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("airline-desk-guide-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(AIRLINE_LEVEL4_DIR, dir / "data", std::filesystem::copy_options::recursive);
    {
        std::ofstream script(dir / "play.json");
        script << R"([{"guide": "follow"}, {"wait": {"guide_done": 51010, "max_frames": 20000}}])";
    }
    RunOptions o;
    o.dataDir = (dir / "data").string();
    o.startTime = "2024-03-20T08:00:00Z";
    o.guide = "on";
    o.scriptFile = (dir / "play.json").string();
    o.reportFile = (dir / "r.json").string();
    o.frames = 30000;
    o.framesGiven = true;
    RunGame(o, &front);
    std::filesystem::remove_all(dir);
}

}  // namespace

TEST(DeskGuideInPlayTest, ATapOnDeskOnePassesItsStepThroughAQueueAndTheClockMovesOn) {
    DeskGuideFrontEnd front;
    PlayDeskGuide(front);
    EXPECT_TRUE(front.started) << "the airport's main screen never opened";
    EXPECT_EQ(front.startedGuide, kDeskGuide);
    EXPECT_TRUE(front.walkerFirst) << "the walker does not stand between the camera and the desk";
    EXPECT_TRUE(front.passedDeskStep) << "the tap on desk 1 did not pass its step";
    EXPECT_TRUE(front.detailOpened) << "the desk's detail, where the upgrade is taught, never opened";
    EXPECT_GE(front.doneAtMinute, 0) << "the chapter was not finished";
    EXPECT_TRUE(front.done) << "the world clock stood still after the chapter";
    EXPECT_FALSE(front.pausedAtEnd);
}

// A tap the desk refuses (a screen's button answered in the same frame) leaves the step waiting:
// the player's next tap passes it and the chapter ends as before.
TEST(DeskGuideInPlayTest, ARefusedTapOnTheDeskDoesNotPassItsStep) {
    DeskGuideFrontEnd front;
    front.refuseFirstTap = true;
    PlayDeskGuide(front);
    ASSERT_TRUE(front.refusedTapTried) << "the desk guide never waited for its tap";
    EXPECT_FALSE(front.detailOnRefusedTap);
    EXPECT_FALSE(front.passedOnRefusedTap) << "a refused tap passed the step";
    EXPECT_TRUE(front.passedDeskStep);
    EXPECT_TRUE(front.detailOpened);
    EXPECT_TRUE(front.done) << "the chapter did not end with the clock running";
}
