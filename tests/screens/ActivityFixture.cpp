/*
 * Brings up the online test application with the activity screens registered and built, and gives
 * tests helpers that open, tap, read and close those screens by frame id. SetUp has to run first,
 * because it fills the string table, the UI root and the player service that the helpers and
 * accessors use. View finds a frame's root object, Find walks a path below it, and Tap and
 * LabelText work on what Find returns. Open, Close, Tap and Send end by pumping, so their effects
 * are processed before they return.
 */
#include "screens/ActivityFixture.h"

#include "app/App.h"
#include "assets/SoundControl.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameFact.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/GuiAssetRegister.h"
#include "gui/GuiTypes.h"
#include "gui/widgets/WidgetTypes.h"
#include "model/DataSysMgr.h"
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "online/AdsMgr.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"
#include "screens/ScreenTypes.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/DailyInfoFrame.h"
#include "screens/activity/MailFrame.h"
#include "screens/activity/SettingFrame.h"
#include "screens/activity/SignInFrame.h"
#include "screens/activity/TaskFrame.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

void ActivityFixture::SetUp() {
    OnlineFixture::SetUp();
    strings = std::make_unique<StringResMgr>();
    strings->InitStringConfByJson();
    engine::RegisterUITypes();
    RegisterGuiTypes();
    RegisterWidgetTypes();
    RegisterScreenTypes();
    GuiAssetRegister::RegisterGuiFrameCommonAssetes();
    engine::UIRoot::SetScreenSize(720, 1280);
    engine::UICamera::ResetInput();
    uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    game().GDHolder()->InitGameConfigWithLocalData();
    EnterState(GameStateID::ST_BUILDING);
    HttpSender::SendTryLogin();
    Settle();
    // Taken after the login has settled; the assertion leaves SetUp here because fields() below
    // dereferences user_.
    user_ = testplayer::ServiceOf(*game().DataMgr());
    ASSERT_TRUE(user_);
    fields().gameTimeSaved = GameTime::New();
    fields().existingPassengers = std::make_shared<PBPassengers>();
    AdsMgr::Create();
    auto t1 = GUIFrameFact::BuildFrame<SettingFrame>(GUIFrameID::SettingsUIFrame);
    auto t2 = GUIFrameFact::BuildFrame<MailFrame>(GUIFrameID::MailFrame);
    auto t3 = GUIFrameFact::BuildFrame<SignInFrame>(GUIFrameID::SignInRewardFrame);
    auto t4 = GUIFrameFact::BuildFrame<TaskFrame>(GUIFrameID::TaskFrame);
    auto t5 = GUIFrameFact::BuildFrame<UnlockNotificationFrame>(GUIFrameID::UnlockNotification);
    auto t6 = GUIFrameFact::BuildFrame<DailyInfoFrame>(GUIFrameID::DailyInfoFrame);
    auto t7 = GUIFrameFact::BuildFrame<Commersial2Frame>(GUIFrameID::commersialType2Frame);
    auto t8 = GUIFrameFact::BuildFrame<Commersial1Frame>(GUIFrameID::commersialType1Frame);
    Pump(3);
    ASSERT_TRUE(SettingFrame::Instance && MailFrame::Instance && SignInFrame::Instance && TaskFrame::Instance &&
                UnlockNotificationFrame::Instance);
    // Reset last, so saves made during set-up do not appear in a test's own counts.
    SaveLoadMgr::ResetCounts();
}

// user_ is dropped before the base class tears down, while strings is freed after it, so the
// string table exists throughout the base teardown.
void ActivityFixture::TearDown() {
    engine::UICamera::ResetInput();
    user_.reset();
    AdsMgr::Destroy();
    OnlineFixture::TearDown();
    strings.reset();
}

int64_t ActivityFixture::Cash() { return testplayer::Company(*user_).Cash(); }

void ActivityFixture::Pump(int n) {
    for (int i = 0; i < n; ++i) {
        Gui().Update();
        Frames(1);
    }
}

// A failed assertion leaves only this function, and the calling test carries on.
void ActivityFixture::Open(int frameId) {
    Gui().Active(frameId);
    Pump(3);
    ASSERT_TRUE(Gui().IsActive(frameId)) << frameId;
    ASSERT_NE(View(frameId), nullptr) << frameId;
}

void ActivityFixture::Close(int frameId) {
    Gui().DeActive(frameId, true);
    Pump(2);
}

engine::GameObject* ActivityFixture::View(int frameId) {
    GUIFrame* f = Gui().GetFrame(frameId);
    return f ? f->Root() : nullptr;
}

engine::GameObject* ActivityFixture::Find(int frameId, const std::string& path) {
    engine::GameObject* v = View(frameId);
    return v ? v->Find(path) : nullptr;
}

// Returns a value, so it uses EXPECT, as ASSERT needs a void function. A path that finds nothing
// records one failure and returns null; a widget covered by another fails the second check.
engine::GameObject* ActivityFixture::Tap(int frameId, const std::string& path) {
    engine::GameObject* target = Find(frameId, path);
    EXPECT_NE(target, nullptr) << path;
    engine::GameObject* hit = target ? engine::UICamera::TapObject(target) : nullptr;
    EXPECT_EQ(hit, target) << path << " was not the widget tapped: " << (hit ? hit->Path() : std::string("nothing"));
    Pump(2);
    return hit;
}

// A missing object or label gives a marker holding the path, so a text comparison fails readably
// instead of dereferencing null.
std::string ActivityFixture::LabelText(int frameId, const std::string& path) {
    engine::GameObject* go = Find(frameId, path);
    auto* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text() : std::string("<no label " + path + ">");
}

void ActivityFixture::Send(const std::string& name, int32_t payload) {
    auto msg = std::make_shared<QuickParamMsg>(name);
    msg->_int = payload;
    MsgSender::Send(msg);
    Pump(2);
}
