// The exam prototype's rules and the battle scene's generator and draggables.
#include "screens/map/proto/BattleRandom.h"
#include "scene/proto/DraggableObj.h"
#include "screens/map/proto/ExamMiniGameMgr.h"
#include "scene/proto/SceneSlot.h"

#include "engine/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

// Pins the generator's exact sequence, then checks that two generators with the same seed stay in
// step through mixed whole and fractional draws. Both ranges include the lower bound and exclude
// the upper.
TEST(BattleRandomTest, ReplaysTheGeneratorFromItsSeed) {
    BattleRandom r;
    r.SetRandomSeed(1);
    // seed after each draw (32-bit wrap), the draw
    const struct {
        // The seed as it stands after the draw. Each value is the seed's magnitude over 2^31:
        // 2745024 / 2147483648 gives 0.00127825, and the negative -937167229 still gives
        // 0.4364025.
        int32_t seed;
        float value;
    } draws[] = {
        {2745024, 0.0012782514f}, {-937167229, 0.4364025f}, {415139642, 0.19331446f}, {-410750699, 0.1912707f}};
    for (const auto& d : draws) {
        EXPECT_FLOAT_EQ(r.Random(), d.value);
        EXPECT_EQ(r.GetRandomSeed(), d.seed);
    }
    BattleRandom a, b;
    a.SetRandomSeed(77);
    b.SetRandomSeed(77);
    for (int i = 0; i < 200; ++i) {
        const int32_t n = a.RandomInt(3, 9);
        EXPECT_EQ(n, b.RandomInt(3, 9));
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 9);
        const float f = a.Random(2.0f, 4.0f);
        EXPECT_FLOAT_EQ(f, b.Random(2.0f, 4.0f));
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 4.0f);
    }
}

class ExamMiniGameMgrTest : public ::testing::Test {
protected:
    // Seeds the shared generator before each test, so that whatever draws from it repeats from run
    // to run.
    void SetUp() override { engine::Random::Shared().Seed(9); }
    ExamMiniGameMgr mgr;
};

TEST_F(ExamMiniGameMgrTest, PreparedExamHasTenQuestionsOfFiftySeconds) {
    mgr.PrepareExam(exam::LessionType::math);
    EXPECT_EQ(mgr.Status(), exam::ExamStatus::prepare);
    ASSERT_EQ(mgr.allQuestions.size(), 10u);
    for (const auto& q : mgr.allQuestions) {
        EXPECT_GE(q->difficulty, 10);
        EXPECT_LE(q->difficulty, 19);
        EXPECT_EQ(q->score, 10);
    }
    EXPECT_EQ(mgr.examDuration, 50);
    EXPECT_EQ(mgr.PlayerLessionLevel(), 15);
    EXPECT_EQ(mgr.TimeLeft(), "50.0");
    EXPECT_EQ(exam::LessionType::LessionName(3), "");
}

TEST_F(ExamMiniGameMgrTest, HoldingAnswersEachQuestionInItsTimeAndReleasingLosesProgress) {
    mgr.PrepareExam(exam::LessionType::math);
    for (auto& q : mgr.allQuestions) q->difficulty = 15;  // 15 / 15 x 5 = 5 s each
    mgr.StartExam();
    EXPECT_EQ(mgr.Status(), exam::ExamStatus::goingon);
    EXPECT_EQ(mgr.currentQuestionIdx, 1);
    EXPECT_FLOAT_EQ(mgr.durationFigureOutCurrentQuestion, 5.0f);
    mgr.bPressing = true;
    // Thirty steps of 0.1 s are 3 s of the 5 needed, hence 0.6.
    for (int i = 0; i < 30; ++i) mgr.update(0.1f);
    EXPECT_NEAR(mgr.CurrentQuestionProgress(), 0.6f, 0.01f);
    mgr.bPressing = false;
    // One second released takes the progress from 0.6 to 0.4, the same 0.2 per second at which it
    // grew.
    for (int i = 0; i < 10; ++i) mgr.update(0.1f);
    EXPECT_NEAR(mgr.CurrentQuestionProgress(), 0.4f, 0.01f) << "released, the work shrinks";
    mgr.bPressing = true;
    // The missing 0.6 takes 3 s, or 30 steps; the 31st allows for float rounding. The loop stops
    // as soon as the question changes, so no time is carried far into the next.
    for (int i = 0; i < 31 && mgr.currentQuestionIdx == 1; ++i) mgr.update(0.1f);
    EXPECT_EQ(mgr.currentQuestionIdx, 2);
    EXPECT_EQ(mgr.CorrectAnswerCount(), 1);
    // The exam's fifty seconds run out before the rest are answered.
    for (int i = 0; i < 1000 && mgr.Status() == exam::ExamStatus::goingon; ++i) mgr.update(0.1f);
    EXPECT_EQ(mgr.Status(), exam::ExamStatus::finished);
    EXPECT_EQ(mgr.FinalScore(), 10 * mgr.CorrectAnswerCount());
    // About 7 s went on the first question. The remaining 43 s hold eight more at 5 s each, so the
    // tenth cannot be finished.
    EXPECT_LT(mgr.CorrectAnswerCount(), 10);
}

using DraggableObjTest = EngineTest;

TEST_F(DraggableObjTest, ResetsToItsStartAndHoldsOneSlot) {
    engine::GameObject* go = engine::GameObject::Create("dish");
    engine::GameObject* body = engine::GameObject::Create("body");
    // The child gives Show something to hide: the test looks at the body, not at the dish itself.
    body->transform()->SetParent(go->transform(), false);
    go->transform()->SetPosition({1.0f, 0.0f, 2.0f});
    auto* d = go->AddComponent<DraggableObj>();
    // Records the start position, so it must run after the dish is placed at (1, 0, 2) and before
    // it is moved away.
    d->DoStart();
    go->transform()->SetPosition({5.0f, 0.0f, 5.0f});
    d->ResetPos();
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(go->layer(), DraggableObj::kLayer);
    EXPECT_TRUE(d->Show());
    d->Show(false);
    EXPECT_FALSE(body->activeSelf());
    auto* slot = engine::GameObject::Create("slot")->AddComponent<SceneSlot>();
    // Taking a slot marks the slot itself as taken, so the draggable has to remember it in order
    // to free it when given null.
    d->MySlot(slot);
    EXPECT_TRUE(slot->bTaken);
    d->MySlot(nullptr);
    EXPECT_FALSE(slot->bTaken) << "none frees the slot held";
}

}  // namespace
