#include "screens/MainScreenFixture.h"

#include "screens/main/MsgBoxFrame.h"
#include "screens/main/MsgBoxFrameWrapper.h"

#include <vector>

class MsgBoxTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        auto b = GUIFrameFact::BuildGlobalUI();
        Pump(2);
    }
    static void Show(const std::string& text, std::function<void()> handler) {
        MsgBoxFrame::ShowMsgBox({text, std::move(handler)});
    }
    static constexpr const char* kBox = "MsgBox(Clone)";
    std::string Text() { return Label(std::string(kBox) + "/content/bg/text"); }
    std::string Ok() { return std::string(kBox) + "/content/bg/btn_ok"; }
    std::vector<std::string> ran;
};

// The OK button through the template: text shown, handlers run in order, once, and the box closes.
TEST_F(MsgBoxTest, MsgBoxFrameOkRunsEveryHandlerOnceInOrderAndCloses) {
    Show("first", [this] { ran.push_back("first"); });
    Show("second", [this] { ran.push_back("second"); });
    Pump(2);
    ASSERT_TRUE(IsOpen(GUIFrameID::MsgBoxFrame));
    EXPECT_EQ(Text(), "second");
    DoubleTap(Ok());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(IsOpen(GUIFrameID::MsgBoxFrame));
    EXPECT_EQ(At(kBox), nullptr);
    EXPECT_FALSE(MsgBoxFrame::HasPending());
}

// A handler that shows the box again gets a fresh box, whose OK runs only the new handler.
TEST_F(MsgBoxTest, MsgBoxFrameHandlerReopeningTheBoxGetsANewOne) {
    Show("question", [this] {
        ran.push_back("question");
        Show("follow-up", [this] { ran.push_back("follow-up"); });
    });
    Pump(2);
    TapAt(Ok());
    ASSERT_TRUE(IsOpen(GUIFrameID::MsgBoxFrame));
    EXPECT_EQ(Text(), "follow-up");
    EXPECT_EQ(ran, std::vector<std::string>{"question"});
    TapAt(Ok());
    EXPECT_EQ(ran, (std::vector<std::string>{"question", "follow-up"}));
    EXPECT_FALSE(IsOpen(GUIFrameID::MsgBoxFrame));
}

// The box is modal, takes a handler-less message, and a removed handler does not run.
TEST_F(MsgBoxTest, MsgBoxFrameBlocksTouchesAndSkipsEmptyOrRemovedHandlers) {
    OpenAirport();
    Show("no handler", nullptr);
    Pump(2);
    auto* view = At(kBox)->GetComponent<MsgBoxFrameWrapper>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->OnConfirm.empty());
    const int key = view->AddDelegate([this] { ran.push_back("removed"); });
    view->AddDelegate([this] { ran.push_back("kept"); });
    view->RemoveDelegate(key);
    // A tap beside the dialog lands on the box's blocker, not on the main screen behind it.
    EXPECT_EQ(engine::UICamera::TapObject(At("mainUI(Clone)/leftBtnGroup/mf_shopBtn")), At(kBox));
    Pump();
    EXPECT_FALSE(IsOpen(GUIFrameID::ShopUIFrame));
    TapAt(Ok());
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}
