// Toasts, completion toasts, side messages and the marquee, on the engine's stepped clock.
#include "UIServicesFixture.h"

#include "assets/SoundControl.h"
#include "design/GameDesignHolder.h"
#include "gui/CompleteToastView.h"
#include "gui/FrameHelpGroup.h"
#include "gui/GUIFrameID.h"
#include "gui/ScrollScreen.h"
#include "gui/ScrollScreenMsg.h"
#include "gui/SideMessageItem.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <vector>

namespace {
// Reads the completion toasts among the root's direct children, in child order. A toast without a
// label is listed as an empty text so that it still counts, and a missing root gives an empty
// list.
std::vector<std::string> CompleteToasts() {
    std::vector<std::string> out;
    engine::GameObject* root = UITestUtil::UIRootObject();
    for (int32_t i = 0; root && i < root->childCount(); ++i)
        if (auto* v = root->GetChild(i)->GetComponent<CompleteToastView>())
            out.push_back(v->MessageLabel ? v->MessageLabel->text() : "");
    return out;
}
}  // namespace

TEST_F(UIUtilTest, ANewToastReplacesTheShownOneAndAToastFadesByItself) {
    UIUtil::ShowToast("not enough money");
    UIUtil::ShowToast("not enough diamonds");
    Frames(1);
    // The first toast is gone one frame after the second was asked for, so the two do not queue as
    // completion toasts do.
    EXPECT_EQ(UITestUtil::Toasts(), (std::vector<std::string>{"not enough diamonds"}));
    ASSERT_TRUE(UIUtil::toastWrapper);
    EXPECT_TRUE(UIUtil::toastWrapper->gameObject()->activeSelf());
    // Slide and fade (2 s in the template), then it lingers hidden until the next toast.
    Frames(130);
    // The toast is deactivated, not destroyed, so the wrapper can still be read here after about
    // 2.2 s.
    EXPECT_FALSE(UIUtil::toastWrapper->gameObject()->activeSelf());
    UIUtil::ShowToast("saved");
    Frames(1);
    EXPECT_EQ(UITestUtil::Toasts(), (std::vector<std::string>{"saved"}));
}

TEST_F(UIUtilTest, CompletionToastsComeOneAfterAnotherEachWithItsSound) {
    for (const char* t : {"Goal: first route", "Goal: ten flights", "Goal: a chef"}) UIUtil::ShowCompeleteToast(t);
    // No frame has run yet: the first toast appears within its own call, and the other two wait in
    // completeToastMsgList.
    EXPECT_EQ(CompleteToasts(), (std::vector<std::string>{"Goal: first route"}));
    std::vector<std::string> seen{"Goal: first route"};
    // Watches 12 seconds frame by frame and notes a text only when it differs from the last one
    // noted. The three texts must therefore differ, or two toasts in a row would be taken for one.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frames(1);
        auto now = CompleteToasts();
        if (!now.empty() && now.back() != seen.back()) seen.push_back(now.back());
        EXPECT_LE(now.size(), 1u);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Goal: first route", "Goal: ten flights", "Goal: a chef"}));
    EXPECT_TRUE(CompleteToasts().empty());
    EXPECT_TRUE(UIUtil::completeToastMsgList.get().empty());
    int sounds = 0;
    // The comparison adds 1 for each matching sound and 0 for others played meanwhile.
    for (const auto& s : App::SndMgr()->Played()) sounds += s == "snd_goal_completed";
    EXPECT_EQ(sounds, 3);
}

TEST_F(UIUtilTest, ACompletionToastThatCannotLoadDoesNotHoldTheQueue) {
    // With its template gone the toast cannot be built, so no toast is there whose end would start
    // the next. The queue has to drain during the calls themselves.
    fs->Remove("/content/UI/CompleteToastUI.json");
    UIUtil::ShowCompeleteToast("lost");
    UIUtil::ShowCompeleteToast("also lost");
    EXPECT_TRUE(UIUtil::completeToastMsgList.get().empty());
    UITestUtil::CopyContent(*fs, "/content", {"UI/CompleteToastUI"});
    UIUtil::ShowCompeleteToast("shown");
    // Shown without a frame in between: had a failed toast still counted as being on screen, this
    // one would be waiting behind it.
    EXPECT_EQ(CompleteToasts(), (std::vector<std::string>{"shown"}));
}

TEST_F(UIUtilTest, SideMessagesStackInTheCityScreenOnly) {
    // Registering only makes the screen known; it counts as open from the Active call further
    // down.
    Gui().RegisterFrame(GUIFrameID::CityDetailFrame);
    UIUtil::ShowSideMsg("line 1 full", 0);
    EXPECT_FALSE(UIUtil::sidePanelGo);  // city screen closed: nothing, not even the panel
    Gui().Active(GUIFrameID::CityDetailFrame);
    for (int i = 0; i < 6; ++i) {
        UIUtil::ShowSideMsg("line " + std::to_string(i) + " full", i == 5 ? 1 : 0);
        // A second between messages gives each notice a different age, which decides the one to be
        // reused.
        Frames(60);
    }
    ASSERT_EQ(UIUtil::sideMsgList.get().size(), 5u);
    std::vector<int> rows;
    for (auto& h : UIUtil::sideMsgList.get()) rows.push_back(h->Row());
    // The sixth reused the notice shown longest (the first) at the bottom; the others rose each time.
    EXPECT_EQ(rows, (std::vector<int>{0, 4, 3, 2, 1}));
    // The name shows that the first object itself was reused. Its icon follows the type of the new
    // message, which was sent with 1 where the others had 0.
    EXPECT_EQ(UIUtil::sideMsgList.get()[0]->gameObject()->name(), "sidMsg 0");
    EXPECT_EQ(UIUtil::sideMsgList.get()[0]->gameObject()->Find("icon")->GetComponent<engine::UISprite>()->spriteName,
              "icon_12005");
    // After 30 s every notice has hidden itself; the next one reuses the first.
    Frames(60 * 31);
    for (auto& h : UIUtil::sideMsgList.get()) EXPECT_FALSE(h->bVisible);
    UIUtil::ShowSideMsg("again", 0);
    EXPECT_TRUE(UIUtil::sideMsgList.get()[0]->bVisible);
    // Closing empties the list as well as the screen, so the next notice is built anew and
    // numbered from 0 again.
    UIUtil::CloseAllSideMsg();
    UIUtil::ShowSideMsg("after close", 0);
    ASSERT_EQ(UIUtil::sideMsgList.get().size(), 1u);
    EXPECT_EQ(UIUtil::sideMsgList.get()[0]->gameObject()->name(), "sidMsg 0");
}

class ScrollScreenTest : public UIServicesTest {
protected:
    void SetUp() override {
        // The base has to run first, as the chain below hangs from the UI root.
        UIServicesTest::SetUp();
        engine::GameObject* at = UITestUtil::UIRootObject();
        for (const char* n : {"ResbarPanel(Clone)", "TopArea", "ResBar", "bar_bg", "bg", "scrollScreen"})
            at = engine::GameObject::Create(n, at);
        // The width of bg sets the band's edges. Centred on the band, 400 units put the right edge
        // at 200.
        engine::GameObject::Create("bg", at)->AddComponent<engine::UISprite>()->SetWidth(400);
        band = at->AddComponent<ScrollScreen>();
        Frames(1);
    }
    // Gives the notice's place on the band. The index is not checked, so it must be below the size
    // of msgList.
    float X(size_t i) { return band->msgList[i]->transform()->localPosition().x; }
    // Belongs to the scrollScreen object, so it must not be used once the resource bar has been
    // destroyed.
    ScrollScreen* band = nullptr;
};

TEST_F(ScrollScreenTest, NoticesQueueAtTheRightEdgeAndLeaveOnePerFrame) {
    ASSERT_EQ(ScrollScreen::Instance(), band);
    EXPECT_FLOAT_EQ(band->RightEdgeX(), 200.0f);
    UIUtil::AddScrollMsg("Flight AB001 boarding", 0);
    UIUtil::AddScrollMsg("Flight AB001 boarding", 0);  // already on the band
    UIUtil::AddScrollMsg("Salaries not paid", 2);
    ASSERT_EQ(UITestUtil::ScrollMessages(), (std::vector<std::string>{"Flight AB001 boarding", "Salaries not paid"}));
    // The length depends on the font, so it is measured and the second notice's place worked out
    // from it: right edge, first notice, then a gap of 20.
    const float len0 = band->msgList[0]->Length();
    ASSERT_GT(len0, 0.0f);
    EXPECT_FLOAT_EQ(X(0), 200.0f);
    EXPECT_FLOAT_EQ(X(1), 200.0f + len0 + 20.0f);  // behind the first, outside the band
    // The colour follows the type: 2 gives this yellow, and the notice of type 3 below comes out
    // red.
    EXPECT_EQ(band->msgList[1]->lb_text->color, engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    // One second at time scale 1 moves 100 units; four-fold time moves four times as far.
    Frames(60);
    // 200 - 100 = 100. The next second at four-fold speed takes off 400 and leaves -300.
    EXPECT_NEAR(X(0), 100.0f, 0.5f);
    clock().TimeScale(4);
    Frames(60);
    EXPECT_NEAR(X(0), -300.0f, 1.0f);
    clock().TimeScale(1);
    // Once the last one has wholly entered, a new one starts at the right edge.
    while (!band->msgList.back()->IsTotalVisible()) Frames(1);
    UIUtil::AddScrollMsg("Flight AB002 cancelled", 3);
    // It starts at the edge and not behind the earlier notice, because that one has already
    // cleared the entrance.
    EXPECT_FLOAT_EQ(X(band->msgList.size() - 1), 200.0f);
    EXPECT_EQ(band->msgList.back()->lb_text->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Past the left edge the notices go, and the text may be posted again.
    for (int i = 0; i < 60 * 30 && !band->msgList.empty(); ++i) Frames(1);
    EXPECT_TRUE(band->msgList.empty());
    // Repeats are refused only while the same text is on the band. With the band empty, this text
    // from the start is accepted again.
    UIUtil::AddScrollMsg("Flight AB001 boarding", 0);
    EXPECT_EQ(band->msgList.size(), 1u);
}

TEST_F(ScrollScreenTest, WithoutTheResourceBarANoticeIsDropped) {
    engine::Object::DestroyImmediate(UITestUtil::UIRootObject()->Find("ResbarPanel(Clone)"));
    // Destroying the bar takes the band with it, and Instance must then give null and not the old
    // pointer.
    EXPECT_EQ(ScrollScreen::Instance(), nullptr);
    UIUtil::AddScrollMsg("nobody sees this", 0);  // no band: nothing happens
}

class FrameHelpGroupTest : public UIServicesTest {
protected:
    // Builds a help button from its template and ties it to the main screen's entries. Gives null
    // if the template or its component is missing, so callers check the result first.
    FrameHelpGroup* Button() {
        UITestUtil::CopyContent(*fs, "/content", {"UI/btn_help", "UI/helpItem"});
        // Must follow the copy and come before Instantiate, so that the templates just copied are
        // read and not an earlier cached result.
        engine::TemplateLibrary::ClearCache();
        engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/btn_help", UITestUtil::UIRootObject());
        auto* help = go ? go->GetComponent<FrameHelpGroup>() : nullptr;
        if (help) help->frameId = GUIFrameID::MainUIFrame;
        return help;
    }
};

TEST_F(FrameHelpGroupTest, TheButtonOpensAndClosesTheScreensEntries) {
    FrameHelpGroup* help = Button();
    ASSERT_TRUE(help);
    // No entries for the screen: every press only says so.
    for (int i = 0; i < 2; ++i) {
        // The argument -1 asks for the entries of every tab; 0 and up name a tab counted from
        // zero, while frameTab counts from one.
        help->ShowHelp(-1);
        EXPECT_FALSE(help->helpGroupGo->activeSelf());
    }
    Frames(1);
    // Two presses leave a single toast, since the second replaces the first.
    EXPECT_EQ(UITestUtil::Toasts(), (std::vector<std::string>{"没有可用的帮助条目哦"}));

    // The reference is to the list inside the dictionary, so rows added here are seen by the
    // button at its next press.
    auto& rows = App::Game()->GDHolder()->uiHelpDic.GetOrAdd(GUIFrameID::MainUIFrame);
    for (int i = 1; i <= 3; ++i) {
        auto r = std::make_shared<UIHelpConfig>();
        r->id = i;
        r->frameId = GUIFrameID::MainUIFrame;
        // Entries 1 and 2 go to tab 1 and entry 3 to tab 2, which makes two for the first tab and
        // three for the whole screen.
        r->frameTab = i == 3 ? 2 : 1;
        rows.push_back(r);
    }
    help->ShowHelp(0);  // tab 1: two entries
    ASSERT_TRUE(help->helpGroupGo->activeSelf());
    EXPECT_EQ(help->helpItemsGrid->gameObject()->childCount(), 2);
    // Each entry takes 50 units. The background adds 30, giving 130, and the scroll area adds 10,
    // giving 110.
    EXPECT_EQ(help->helpContentBg->height(), 2 * 50 + 30);
    EXPECT_FLOAT_EQ(help->helpCotentScrollViewPanel->baseClipRegion.height, 2 * 50 + 10.0f);
    Frames(30);  // the pop-in ends and the content shows
    EXPECT_FLOAT_EQ(help->helpContentPanel->alpha, 1.0f);
    help->ShowHelp(0);  // a second press hides it again
    EXPECT_FALSE(help->helpGroupGo->activeSelf());
    help->ShowHelp(-1);  // every entry of the screen
    // Three and not five: the two items of the earlier opening are cleared before the list is
    // filled again.
    EXPECT_EQ(help->helpItemsGrid->gameObject()->childCount(), 3);
    help->HideHelp();
    EXPECT_FALSE(help->helpGroupGo->activeSelf());
    // Hiding also puts the content back to transparent, so the next opening can reveal it again
    // after its pop-in.
    EXPECT_FLOAT_EQ(help->helpContentPanel->alpha, 0.0f);
}
