// The typewriter on a label, stepped frame by frame on the virtual clock (60 frames a second).
#include "gui/GuiFixture.h"

#include "gui/TyperEffect.h"

#include "engine/ui/UILabel.h"

namespace {

class TyperEffectTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        auto* go = engine::GameObject::Create("label");
        label = go->AddComponent<engine::UILabel>();
        typer = go->AddComponent<TyperEffect>();
    }
    // Steps until the label changes; the frames it took.
    int FramesToNextChange(int limit = 100) {
        const std::string before = label->text();
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (label->text() != before) return n;
        }
        return -1;
    }
    engine::UILabel* label = nullptr;
    TyperEffect* typer = nullptr;
};

TEST_F(TyperEffectTest, RevealsCharactersWithLongerPausesAfterPunctuationAndColourCodesWhole) {
    struct Case {
        std::string text;
        // Each reveal: the label's text and the frames since the previous reveal (0.03 s is 2 frames,
        // four times that after punctuation is 8).
        std::vector<std::pair<std::string, int>> reveals;
    };
    const std::vector<Case> cases = {
        {"ab", {{"a", 1}, {"ab", 2}}},
        {"a,b", {{"a", 1}, {"a,", 2}, {"a,b", 8}}},
        {"a。b", {{"a", 1}, {"a。", 2}, {"a。b", 8}}},
        {"[333333]Hi[-]", {{"[333333]H", 1}, {"[333333]Hi", 2}, {"[333333]Hi[-]", 2}}},
        {"[333333][ff0000]x[-]", {{"[333333][ff0000]x", 1}, {"[333333][ff0000]x[-]", 2}}},
        // A colour code cut by the end of the text: the rest shows at once, nothing beyond is read.
        {"ab[33", {{"a", 1}, {"ab", 2}, {"ab[33", 2}}},
    };
    for (const auto& c : cases) {
        typer->ShowText(c.text, nullptr);
        EXPECT_EQ(label->text(), "") << c.text;
        for (const auto& [shown, frames] : c.reveals) {
            EXPECT_EQ(FramesToNextChange(), frames) << c.text << " -> " << shown;
            EXPECT_EQ(label->text(), shown) << c.text;
        }
        EXPECT_EQ(FramesToNextChange(30), -1) << c.text << ": nothing after the whole text";
    }
}

TEST_F(TyperEffectTest, TheCallbackRunsTheEndDelayAfterTheTextAndAtEveryStepAfter) {
    int calls = 0;
    typer->ShowText("ab", [&] { ++calls; });
    EXPECT_FLOAT_EQ(typer->TotalDraftTime(), 0.06f);
    Frames(3);  // both characters shown
    EXPECT_EQ(label->text(), "ab");
    // The next step finds the text whole and starts the 0.2 s end delay (12 frames).
    int frames = 0;
    while (calls == 0 && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 13);
    EXPECT_LE(frames, 15);
    Frames(3);
    EXPECT_EQ(calls, 4) << "once at every step after";
}

TEST_F(TyperEffectTest, JumpToEndShowsTheWholeTextAndAskingIsDoneStartsTheDelay) {
    typer->ShowText("hello", nullptr);
    Frames(1);
    EXPECT_FALSE(typer->IsDone()) << "the first question starts the delay";
    EXPECT_TRUE(typer->JumpToEnd());
    EXPECT_EQ(label->text(), "hello");
    EXPECT_FALSE(typer->JumpToEnd()) << "already whole";
    Frames(6);  // 0.1 s
    EXPECT_FALSE(typer->IsDone());
    Frames(7);
    EXPECT_TRUE(typer->IsDone());
    typer->Reset();
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(typer->TextOffset(), 0);
    EXPECT_FALSE(typer->JumpToEnd());
}

}  // namespace
