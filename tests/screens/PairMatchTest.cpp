// The pair-match training game as the staff screen opens it: plates fall in
// on the playground, taps through the screen reach them through the
// playground's camera, and pairs taken count to train books.
#include "support/MiniGameTestApp.h"

#include "assets/SoundControl.h"
#include "design/GameConfig.h"
#include "gui/guide/NPCDialogFrame.h"
#include "model/ModelContext.h"
#include "online/AdsMgr.h"
#include "screens/map/PairMatchGameFrame.h"
#include "screens/map/PairMatchGameWrapper.h"
#include "screens/map/pairMatchMgr.h"
#include "screens/map/pairMatchPlate.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <set>

namespace {

// Opens the pair-match game, waits for its plates and takes pairs with real screen taps. The
// manager's status runs from preparing through playing and ending to done, and the tests check the
// company's plays and books along that path. OpenGame must come first, because it fills the mgr
// and view pointers that the other helpers use.
class PairMatchTest : public MiniGameTestApp {
protected:
    // The staff screen's way in: the kind, then the playground shown.
    void OpenGame(int kind) {
        // The kind is set before the playground is shown. The tests see kind 1 use the trainBook1
        // counters and kind 2 the trainBook2 ones.
        PairMatchGameFrame::Instance->gameType = kind;
        LevelInfo::instance->ShowPairMatchGame(true);
        Pump(3);
        mgr = pairMatchMgr::instance;
        ASSERT_NE(mgr, nullptr);
        ASSERT_TRUE(PairMatchGameFrame::Instance->IsActive());
        view = PairMatchGameFrame::Instance->Root()->GetComponent<PairMatchGameWrapper>();
    }
    // Plates move from plateInfos, those still to come, to allPlates, those created. The wait is
    // over when the first is empty and the second holds all 30; the limit of 120 pumps keeps a
    // stuck game from hanging the test.
    void WaitForPlates() {
        for (int i = 0; i < 120 && !mgr->plateInfos.empty(); ++i) Pump(1);
        ASSERT_TRUE(mgr->plateInfos.empty());
        ASSERT_EQ(mgr->allPlates.size(), 30u);
    }
    // The plate nearest the playground's camera under a screen point.
    pairMatchPlate* PlateUnder(engine::Vector2 screen) {
        pairMatchPlate* best = nullptr;
        float nearest = 1e9f;
        // The ray may pass through several stacked plates. Comparing distances finds the top one
        // whatever order the hits come in.
        for (const auto& hit : engine::Physics::RaycastAll(mgr->cam->ScreenPointToRay(engine::Vector3(screen, 0.0f)))) {
            auto* p = hit.collider ? hit.collider->gameObject()->GetComponent<pairMatchPlate>() : nullptr;
            if (p && hit.distance < nearest) {
                best = p;
                nearest = hit.distance;
            }
        }
        return best;
    }
    // A finger on the part of the plate that no other plate covers, as the playground's camera shows it.
    void TapPlate(pairMatchPlate* plate) {
        // Tries the centre first, then points shifted by 0.08 along x and z, nine in all, because
        // neighbours may cover part of a plate.
        for (float dx : {0.0f, 0.08f, -0.08f})
            for (float dz : {0.0f, 0.08f, -0.08f}) {
                const engine::Vector3 at =
                    mgr->cam->WorldToScreenPoint(plate->transform()->position() + engine::Vector3(dx, 0.0f, dz));
                // A tap here would reach the covering plate and select the wrong picture, so the
                // point is skipped.
                if (PlateUnder(engine::Vector2(at.x, at.y)) != plate) continue;
                engine::UICamera::Tap(engine::Vector2(at.x, at.y));
                Pump(1);
                return;
            }
        // Records a failure without stopping, so the caller goes on with no tap made.
        ADD_FAILURE() << "plate " << plate->patternId << " is covered";
    }
    // The plates of each picture still on the playground.
    std::map<int, std::vector<pairMatchPlate*>> ByPicture() {
        std::map<int, std::vector<pairMatchPlate*>> out;
        // A handle whose plate is gone gives null and is left out, so only plates still in play
        // are grouped.
        for (auto& h : mgr->allPlates)
            if (auto* p = h.Get()) out[p->patternId].push_back(p);
        return out;
    }
    // Groups the plates once and visits each picture a single time, so a pair already taken is
    // never touched again. A failed assertion leaves only this helper; the calling test carries
    // on.
    void TakePairs(int n) {
        auto pictures = ByPicture();
        auto it = pictures.begin();
        for (int k = 0; k < n && it != pictures.end(); ++k, ++it) {
            const int before = mgr->MatchedPairCount();
            TapPlate(it->second[0]);
            TapPlate(it->second[1]);
            ASSERT_EQ(mgr->MatchedPairCount(), before + 1) << "picture " << it->first;
        }
    }
    pairMatchMgr* mgr = nullptr;
    PairMatchGameWrapper* view = nullptr;
};

TEST_F(PairMatchTest, FifteenPairsFallInOnePerStepWithinThePlayground) {
    OpenGame(1);
    EXPECT_EQ(mgr->GameStatus(), pairMatchMgr::preparing);
    // The plates created so far and those still to come.
    std::vector<pairMatchMgr::plateInfo> infos = mgr->plateInfos;
    // Some plates may already exist when OpenGame returns. Joining them to a copy of the waiting
    // list gives all 30 however far the fall has come.
    for (auto& h : mgr->allPlates) infos.push_back({h->transform()->localPosition(), h->patternId, h->bMain});
    EXPECT_EQ(infos.size(), 30u);
    std::map<int, int> ids, mains;
    for (const auto& info : infos) {
        ++ids[info.id];
        // The flag adds 0 or 1, so a sum of 1 means exactly one main plate in the pair.
        mains[info.id] += info.bMain;
        EXPECT_LE(std::abs(info.pos.x), mgr->playground_width);
        EXPECT_LE(std::abs(info.pos.z), mgr->playground_height);
    }
    EXPECT_EQ(ids.size(), 15u);
    for (auto [id, n] : ids) {
        EXPECT_EQ(n, 2) << id;
        EXPECT_EQ(mains[id], 1) << "one plate of each pair makes the fly effect";
    }
    const size_t before = mgr->allPlates.size();
    Frames(1);
    // The limit is two, not one, to leave room for a frame that runs two physics steps.
    EXPECT_LE(mgr->allPlates.size(), before + 2) << "one plate per physics step";
    WaitForPlates();
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // texture key has this prefix.
    EXPECT_EQ(
        mgr->allPlates.front()->rnd->material.textures["_MainTex"].key.rfind("Textures/pairMatchGame/pilot/icon_", 0),
        0u);
}

TEST_F(PairMatchTest, ATapWhilePlatesFallSelectsButDoesNotStartTheTimer) {
    Company().trainBook1GameTimes = 3;
    OpenGame(1);
    while (mgr->allPlates.empty()) Frames(1);
    // One plate is enough for this tap; the rest are still waiting, so the game is still
    // preparing.
    TapPlate(mgr->allPlates.front().Get());
    EXPECT_EQ(Toasted(Text("hintCreatingPattearns")), 1);
    EXPECT_EQ(mgr->GameStatus(), pairMatchMgr::preparing);
    EXPECT_EQ(mgr->selectedPlate.Get(), mgr->allPlates.front().Get());
    // No play is spent yet. The count drops from 3 to 2 only with the first tap after the plates
    // have landed.
    EXPECT_EQ(Company().trainBook1GameTimes, 3);
    WaitForPlates();
    // Another picture moves the selection and starts the game; the selected plate again does nothing.
    auto pictures = ByPicture();
    pairMatchPlate* first = mgr->selectedPlate.Get();
    // Picks the next picture number, with 14 wrapping to 0, so the tapped plate can never match
    // the selected one.
    pairMatchPlate* other = pictures[(first->patternId + 1) % 15][0];
    const int saves = SaveLoadMgr::SaveUserDataCount();
    TapPlate(other);
    EXPECT_EQ(mgr->GameStatus(), pairMatchMgr::playing);
    EXPECT_FLOAT_EQ(mgr->TimeLeft(), 30.0f);
    EXPECT_EQ(Company().trainBook1GameTimes, 2);
    EXPECT_EQ(Company().trainBook1GamesDone, 1);
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_FALSE(first->bSelected);
    EXPECT_TRUE(other->bSelected);
    EXPECT_TRUE(other->drawOutline->activeSelf());
    // The same plate twice shares a picture number with itself, yet must not count as a pair.
    TapPlate(other);
    EXPECT_TRUE(other->bSelected);
    EXPECT_EQ(mgr->MatchedPairCount(), 0);
    EXPECT_TRUE(view->lb_time->gameObject()->activeSelf());
    EXPECT_FALSE(view->lb_hint->gameObject()->activeSelf());
}

// Each five pairs earn one book and the remainder is dropped: 15 pairs give 3, 14 give 2 and 4
// give none. Only 15 pairs empty the playground, so the other cases must wait for the clock.
TEST_F(PairMatchTest, PairsTakenCountToBooksFiveAPair) {
    // pairs taken -> books, sound at the end, the time ran out
    const struct {
        int pairs, books;
        const char* sound;
        bool timeUp;
    } cases[] = {{15, 3, "snd_win", false}, {14, 2, "snd_goal_completed", true}, {4, 0, "snd_error", true}};
    for (const auto& c : cases) {
        Company().trainBook2GameTimes = 3;
        // The books add up from case to case, so each case compares against its own starting
        // count.
        const int books = Company().trainBook2Count;
        // Sounds are counted per case, so those of the previous round must go first.
        App::SndMgr()->ClearPlayed();
        OpenGame(2);
        WaitForPlates();
        TakePairs(c.pairs);
        // Long enough for the pictures to arrive in the row, yet short enough that the full
        // 15-pair game is still in its ending state below.
        PumpSeconds(1.8f);
        EXPECT_EQ(view->allItems.size(), static_cast<size_t>(c.pairs)) << "one picture per pair in the row";
        EXPECT_EQ(Heard("snd_hint"), c.pairs);
        if (c.timeUp) {
            EXPECT_EQ(mgr->GameStatus(), pairMatchMgr::playing);
            // Plays out exactly what is left on the clock, after which the game must be ending.
            PumpSeconds(mgr->TimeLeft());
            EXPECT_EQ(view->lb_time->text(), Text("timeOut"));
            EXPECT_TRUE(view->timeUpGroup->activeSelf());
        }
        EXPECT_EQ(mgr->GameStatus(), pairMatchMgr::ending) << c.pairs;
        EXPECT_EQ(mgr->GoalCount(), c.books);
        // The sound is expected once, but twice when time runs out with no book earned, which here
        // is the 4-pair case.
        EXPECT_EQ(Heard(c.sound), 1 + (c.timeUp && c.books == 0)) << c.pairs;
        // Closing while the game ends is refused.
        Tap("pairMatchGameUI(Clone)/btn_close");
        EXPECT_EQ(Toasted(Text("hintGameEnding")), 1);
        // Waits out both the time-up display and the result delay, with 0.1 s to spare.
        PumpSeconds(PairMatchGameWrapper::kTimeUpSeconds + PairMatchGameWrapper::kResultDelay + 0.1f);
        EXPECT_EQ(view->lb_finalScore->text(), ModelContext::Format(Text("gotScore"), {std::to_string(c.pairs)}));
        if (c.books > 0) {
            EXPECT_EQ(mgr->GameStatus(), pairMatchMgr::done);
            EXPECT_EQ(Company().trainBook2Count, books + c.books);
            Tap("pairMatchGameUI(Clone)/btn_close");
        } else {
            // The zero result ends with the scenario dialogue, whose confirmation closes the game.
            for (int i = 0; i < 10 && PairMatchGameFrame::Instance->IsActive(); ++i) Tap("NPCDialogUI(Clone)/tapArea");
            EXPECT_EQ(Company().trainBook2Count, books);
        }
        Pump(2);
        EXPECT_FALSE(PairMatchGameFrame::Instance->IsActive()) << c.pairs;
        EXPECT_TRUE(mgr->allPlates.empty());
        EXPECT_FALSE(LevelInfo::instance->pairMatchGameGroup->activeSelf());
        EXPECT_TRUE(Gui().GetFrame(GUIFrameID::StaffFrame)->IsActive());
        // Closing the game brings back the staff screen. It is put away and the UI reset so that
        // the next case can open the game afresh.
        Gui().DeActive(GUIFrameID::StaffFrame);
        PumpSeconds(1.0f);
        UITestUtil::ResetUI();
    }
}

// Six pairs would be worth one book at the end, so an unchanged book count shows that giving up
// forfeits it. The single play goes from 1 to 0 when the game starts and is not handed back.
TEST_F(PairMatchTest, GivingUpWhilePlayingKeepsThePlayUsedAndEarnsNothing) {
    Company().trainBook1GameTimes = 1;
    const int books = Company().trainBook1Count;
    OpenGame(1);
    WaitForPlates();
    TakePairs(6);
    // The day's last play started the cool-down at the start of the game.
    EXPECT_EQ(Company().trainBook1GameTimes, 0);
    EXPECT_EQ(Company().trainBook1GameCoolDownSeconds, GameConfig::maxTrainBookGameCoolDownDuration);
    EXPECT_GT(Company().trainBook1GameCoolDownStartTick, 0);
    // While playing, the close button only asks; the game stays open until the dialog is
    // confirmed.
    Tap("pairMatchGameUI(Clone)/btn_close");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(UITestUtil::DialogText(UITestUtil::OpenCommonDialog()), Text("hint_giveup"));
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_FALSE(PairMatchGameFrame::Instance->IsActive());
    EXPECT_EQ(Company().trainBook1Count, books);
    EXPECT_EQ(Company().trainBook1GameTimes, 0);
}

}  // namespace
