// The login screen as the boot state builds and opens it, from the shipped template.
#include "gui/GuiFixture.h"
#include "support/UITestUtil.h"

#include "app/Main.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameFact.h"
#include "gui/GUIFrameID.h"
#include "gui/GuiAssetRegister.h"
#include "gui/UIUtil.h"
#include "online/JavaBridge.h"
#include "online/ThirdPartyLoginMgr.h"
#include "platform/SystemBrowser.h"
#include "screens/ScreenTypes.h"
#include "screens/activity/LoginFrame.h"
#include "screens/activity/LoginFrameWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/web/WebLayer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

namespace {

// Notes the panel requests the frame sends its view.
class ViewSpy : public engine::Component {
public:
    // Each operation gets a handler that adds its name to calls, followed by a colon and the
    // argument when there is one: ShowNotice with "one" is kept as "ShowNotice:one". The name is
    // captured by value, because the loop variable is gone by the time the handler runs.
    ViewSpy() {
        for (const char* op : {"ShowAnim", "ShowSlot", "ShowNotice", "HideNotice", "ShowPrivacyGuide"})
            ExposeOperation(op, [this, op](const engine::Variant& v) {
                calls.push_back(v.IsNone() ? std::string(op) : std::string(op) + ":" + v.AsString());
            });
    }
    // In order of arrival, so comparing the whole list also checks the sequence and that nothing
    // else was sent.
    std::vector<std::string> calls;
};

// These paths start at the UI root, as TapPath is given them. Find on the frame's root takes the
// part after "loginUI(Clone)/".
const char* const kBtnAge = "UI Root/loginUI(Clone)/content/btn_age";
const char* const kBtnCloseAge = "UI Root/loginUI(Clone)/content/ageDetailGroup/btn_closeAge";

// Builds the frames over the shipped templates and leaves the login screen closed. A test first
// sets what the opening reads, such as the language, and then calls Open.
class LoginScreen : public GuiTest {
protected:
    // The string table is loaded before the frames are built. The input, the Java bridge, the
    // browser and the UI helpers keep static state, so they are reset here; the count of one sent
    // message in the first test relies on that.
    void SetUp() override {
        GuiTest::SetUp();
        UseShippedScreens();
        engine::TypeRegistry::Components().Register<ViewSpy>("TestLoginViewSpy");
        strings = std::make_unique<StringResMgr>();
        strings->InitStringConfByJson();
        engine::UIRoot::SetScreenSize(720, 1280);
        engine::UICamera::ResetInput();
        uiRoot = engine::GameObject::Create("UI Root");
        uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        JavaBridge::Reset();
        platform::SystemBrowser::Reset();
        UITestUtil::ResetUI();
        auto built = GUIFrameFact::BuildUndeadGUI();
        frame = LoginFrame::Instance;
        ASSERT_NE(frame, nullptr);
        // The static instance and the frame registered under the id must be one object, since the
        // tests call the screen through both.
        ASSERT_EQ(frame, Gui().GetFrame(GUIFrameID::loginFrame));
    }
    // The quit request is static and one test raises it, so it is cleared for the next. The
    // strings go before the base fixture takes the GUI down, the reverse of the order in SetUp.
    void TearDown() override {
        engine::UICamera::ResetInput();
        Main::ClearQuitRequest();
        strings.reset();
        GuiTest::TearDown();
    }
    // Opens the screen as the boot state does and runs the pump until it has settled.
    void Open() {
        Gui().Active(GUIFrameID::loginFrame);
        Pump(2);
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_TRUE(frame->IsActive());
    }
    // One round is a GUI update, in which queued messages reach their handlers, and then one
    // engine frame. A message sent by a test has no effect until the next round.
    void Pump(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Gui().Update();
            Frames(1);
        }
    }
    // Null while the screen is closed, because closing drops the root. A pointer taken before a
    // close must not be used after reopening.
    LoginFrameWrapper* View() { return frame->Root() ? frame->Root()->GetComponent<LoginFrameWrapper>() : nullptr; }
    engine::GameObject* AgeGroup() { return frame->Root()->Find("content/ageDetailGroup"); }
    // One flag per logo in the order of the view's list. The screen has to be open, as the view is
    // used without a check.
    std::vector<bool> LogosShown() {
        std::vector<bool> shown;
        for (auto& t : View()->logos) shown.push_back(t->gameObject()->activeSelf());
        return shown;
    }

    std::unique_ptr<StringResMgr> strings;
    engine::GameObject* uiRoot = nullptr;
    // Not owned here. It stays valid across closing and reopening, unlike the view.
    LoginFrame* frame = nullptr;
};

}  // namespace

// The log capture starts before the screen opens, so the counts of errors and warnings at the end
// cover the whole opening.
TEST_F(LoginScreen, OpensWithVersionLocalisedLabelsAndTheLogoOfTheLanguage) {
    engine::LogCapture cap;
    EXPECT_FALSE(frame->NeedBlurScene());
    EXPECT_FALSE(frame->IsModal());
    EXPECT_EQ(frame->WindowType(), EWindowType::fullscreen);
    EXPECT_EQ(frame->NeedResBarType(), ENeedResBarType::eNotNeed);
    Open();
    LoginFrameWrapper* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lb_version->text(), SysUtil::appVersion);
    ASSERT_EQ(view->lb_localizations.size(), 4u);
    for (auto& l : view->lb_localizations) {
        ASSERT_TRUE(l);
        EXPECT_EQ(l->text().find("do not exist"), std::string::npos) << l->text();
    }
    EXPECT_EQ(frame->Root()->Find("content/lb_ageTip")->GetComponent<engine::UILabel>()->text(), "Ages 8+");
    // No language is chosen in this test, so this is the logo of the default one, the first of
    // seven.
    EXPECT_EQ(LogosShown(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_TRUE(view->lb_debugAd);
    EXPECT_FALSE(AgeGroup()->activeSelf());
    // After it became active the screen asks the platform side to start its services.
    const auto& sent = JavaBridge::Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].function, "pleaseInitSDK");
    EXPECT_EQ(sent[0].map, (JavaBridge::StringMap{{"id", "0"}}));
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0);
}

// Language n shows logo n - 1: 6 lights index 5 and 2 lights index 1, while 8 would need index 7
// and the seven logos end at 6. The language is changed while the screen is closed, and the next
// opening picks it up.
TEST_F(LoginScreen, ShowsOnlyTheLogoOfTheCurrentLanguage) {
    strings->CurrentLanguage(6);  // Thai
    Open();
    EXPECT_EQ(LogosShown(), (std::vector<bool>{false, false, false, false, false, true, false}));
    EXPECT_EQ(frame->Root()->Find("content/lb_ageTip")->GetComponent<engine::UILabel>()->text(),
              strings->GetMutiText("login_ageTip"));

    Gui().DeActive(GUIFrameID::loginFrame);
    // Lets the close finish, so that the next Open makes a new view instead of meeting the old
    // one.
    Pump();
    strings->CurrentLanguage(2);
    Open();
    EXPECT_EQ(LogosShown(), (std::vector<bool>{false, true, false, false, false, false, false}));
    EXPECT_EQ(frame->Root()->Find("content/lb_ageTip")->GetComponent<engine::UILabel>()->text(), "适龄提示 8+");

    Gui().DeActive(GUIFrameID::loginFrame);
    Pump();
    strings->CurrentLanguage(8);  // beyond the logos
    Open();
    // A language without a logo leaves all seven hidden; the index must not run past the list.
    EXPECT_EQ(LogosShown(), std::vector<bool>(7, false));
}

// TapPath returns the object that took the tap. Comparing it with the expected button shows that
// no other widget lies over it. The panel stays as it was until the pump delivers the message.
TEST_F(LoginScreen, TheAgeButtonFlipsTheAgeDetailPanel) {
    Open();
    // The button sends its message; the screen acts on it at the next pump.
    EXPECT_EQ(engine::UICamera::TapPath(kBtnAge), frame->Root()->Find("content/btn_age"));
    EXPECT_FALSE(AgeGroup()->activeSelf());
    Pump();
    EXPECT_TRUE(AgeGroup()->activeSelf());
    // Tapping the open panel folds it again, as does the button.
    EXPECT_EQ(engine::UICamera::TapPath(kBtnCloseAge), AgeGroup()->Find("btn_closeAge"));
    Pump();
    EXPECT_FALSE(AgeGroup()->activeSelf());
    Frames(40);  // past the click hold-off
    engine::UICamera::TapPath(kBtnAge);
    Pump();
    EXPECT_TRUE(AgeGroup()->activeSelf());
    engine::UICamera::TapPath(kBtnAge);
    Pump();
    EXPECT_FALSE(AgeGroup()->activeSelf());

    // The message twice in one pump shows and hides the panel.
    Gui().GUIMsgMgr()->SendMsg("ShowAgeMsg");
    Gui().GUIMsgMgr()->SendMsg("ShowAgeMsg");
    Pump();
    EXPECT_FALSE(AgeGroup()->activeSelf());
    // The button's click reaches the same handler.
    frame->Root()->Find("content/btn_age")->SendMessage("OnClick");
    Pump();
    EXPECT_TRUE(AgeGroup()->activeSelf());
}

// The handler is registered when the frame is built, not when it opens, so a closed screen still
// receives the message. It has to ignore it, both before the first opening and after a close.
TEST_F(LoginScreen, AClosedScreenIgnoresTheAgeMessage) {
    EXPECT_EQ(Gui().GUIMsgMgr()->HandlerCount(SysUtil::StringToHash("ShowAgeMsg")), 1u);
    Gui().GUIMsgMgr()->SendMsg("ShowAgeMsg");
    Pump();
    EXPECT_EQ(frame->Root(), nullptr) << "no view made for a closed screen";

    Open();
    Gui().DeActive(GUIFrameID::loginFrame);
    Pump();
    ASSERT_FALSE(frame->IsActive());
    Gui().GUIMsgMgr()->SendMsg("ShowAgeMsg");
    Pump();
    EXPECT_EQ(frame->Root(), nullptr);

    // Removing the handlers leaves the message without a receiver.
    frame->UnRegisterHandlers(Gui().GUIMsgMgr());
    EXPECT_EQ(Gui().GUIMsgMgr()->HandlerCount(SysUtil::StringToHash("ShowAgeMsg")), 0u);
}

TEST_F(LoginScreen, AFailedLoginLeavesTheScreenAsItIs) {
    Open();
    // Added after the opening, so what the frame sent its view while opening is not in the list.
    auto* spy = frame->Root()->AddComponent<ViewSpy>();
    engine::UICamera::TapPath(kBtnAge);
    Pump();
    ASSERT_TRUE(AgeGroup()->activeSelf());
    // Kept to show below that the failure neither closes the screen nor replaces its view.
    engine::GameObject* view = frame->Root();
    engine::LogCapture cap;
    LoginFrame::OnLoginFailed();
    EXPECT_EQ(spy->calls, std::vector<std::string>{"ShowAnim"});
    EXPECT_EQ(frame->Root(), view);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(AgeGroup()->activeSelf());
    EXPECT_EQ(LogosShown()[0], true);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    // The screen keeps working after the failure.
    engine::UICamera::TapPath(kBtnCloseAge);
    Pump();
    EXPECT_FALSE(AgeGroup()->activeSelf());

    // Once the airport state has closed the screen, a failed login (after a logout) brings no view back.
    Gui().DeActive(GUIFrameID::loginFrame);
    Pump();
    LoginFrame::OnLoginFailed();
    EXPECT_EQ(frame->Root(), nullptr);
}

// The callbacks and both start buttons are called directly. Offline, none of them may show the
// network indicator or leave a web request in flight.
TEST_F(LoginScreen, OfflineNoLoginRequestOfItsOwn) {
    ASSERT_TRUE(App::Game()->bOfflineMode);
    Open();
    ThirdPartyLoginMgr& login = *ThirdPartyLoginMgr::GetInstance();
    ASSERT_EQ(App::LogginMgr(), &login);
    // Any value other than 0 would do: the check after the guest button then proves that the
    // handler wrote the 0.
    login.currentChannel = 5;
    LoginFrame::On3rdPartyLoginSuccess();
    frame->HandlelStartGameByGuestMsg();
    EXPECT_EQ(login.currentChannel, 0) << "the guest button chooses the guest channel";
    // Set again because the guest handler has just left 0, which would hide whether the start
    // handler writes it too.
    login.currentChannel = 5;
    frame->HandlelStartGameMsg();
    EXPECT_EQ(login.currentChannel, 0);
    LoginFrame::OnTryLoginSuccess();
    Pump();
    EXPECT_FALSE(UITestUtil::NetworkingShown());
    EXPECT_EQ(engine::WebLayer::Shared().InFlight(), 0);
}

// With no notices the panel is hidden and the slot panel follows at once. With two, the first call
// shows "one" and removes it from the list, the next message shows "two", and the call on the
// empty list hides the panel and shows the slots.
TEST_F(LoginScreen, NoticesShowOneByOneThenTheSlotPanel) {
    Open();
    auto* spy = frame->Root()->AddComponent<ViewSpy>();
    LoginFrame::OnGetNoticeDone();
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"HideNotice", "ShowSlot"}));
    spy->calls.clear();
    // The view is sent the first string of an entry, as the recorded calls show.
    frame->allNotices = {{"one", "first"}, {"two", "second"}};
    LoginFrame::OnGetNoticeDone();
    EXPECT_EQ(frame->allNotices.size(), 1u);
    frame->HandleNextNoticeMsg();
    EXPECT_TRUE(frame->allNotices.empty());
    frame->ShowNextNotice();
    EXPECT_EQ(spy->calls, (std::vector<std::string>{"ShowNotice:one", "ShowNotice:two", "HideNotice", "ShowSlot"}));
    spy->calls.clear();
    // This message leads to the slot panel by itself, without a HideNotice before it.
    frame->HandleLoginHideChooseSlotMsg();
    EXPECT_EQ(spy->calls, std::vector<std::string>{"ShowSlot"});
}

TEST_F(LoginScreen, LegalPagesDeviceIdAndDisagreeing) {
    // Closed: the page operations do nothing.
    frame->ShowPrivacyMsg();
    frame->ShowEndUserMsg();
    EXPECT_TRUE(platform::SystemBrowser::Opened().empty());
    Open();
    frame->ShowPrivacyMsg();
    frame->ShowEndUserMsg();
    EXPECT_EQ(platform::SystemBrowser::Opened(),
              (std::vector<std::string>{GameConfig::legalPagesURL + "/xieyi_fly/yinsi.htm",
                                        GameConfig::legalPagesURL + "/xieyi_fly/yonghuxieyi.htm"}));

    // A fresh store has no device id yet, so the first read tests the missing key.
    auto prefs = std::make_shared<engine::Prefs>();
    engine::Prefs::SetCurrent(prefs);
    // Starts at 9 so that the 0 expected next can come only from the read. A missing id and a
    // negative one both give 0; 1234 is taken as it is.
    UIUtil::deviceId = 9;
    frame->GetDeviceID();
    EXPECT_EQ(UIUtil::deviceId, 0);
    prefs->SetInt("deviceId", 1234);
    frame->GetDeviceID();
    EXPECT_EQ(UIUtil::deviceId, 1234);
    prefs->SetInt("deviceId", -3);
    frame->GetDeviceID();
    EXPECT_EQ(UIUtil::deviceId, 0);
    // The current store is static, so the one made here is taken out of use before the test ends.
    engine::Prefs::SetCurrent(nullptr);

    EXPECT_FALSE(Main::QuitRequested());
    frame->OnConfirmDisagree();
    EXPECT_TRUE(Main::QuitRequested());
}

// Constructing another frame while the first lives must not take over the static instance, which
// the fixture reads to get its frame.
TEST_F(LoginScreen, TheFirstLoginScreenStaysTheInstance) {
    LoginFrame second;
    EXPECT_EQ(LoginFrame::Instance, frame);
}
