/*
 * Connects the login screen to the SDK bridge, the login manager, the game server client and its
 * own view. Activation asks the bridge to initialise the SDK. A guest login goes straight to the
 * server, while the other channels go through the login manager and reach the server from
 * On3rdPartyLoginSuccess. Callbacks that touch the view go through Instance and do nothing when
 * there is no login screen.
 */
#include "screens/activity/LoginFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GameStates.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "gui/UIUtil.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "online/ThirdPartyLoginMgr.h"
#include "platform/SystemBrowser.h"

#include "engine/core/Prefs.h"

namespace {
bool Offline() {
    // Without a game object this answers false, so the login counts as online.
    Game* game = App::Game();
    return game && game->bOfflineMode;
}

// The application is checked first, so callers get null instead of asking for a manager without an
// application.
ThirdPartyLoginMgr* LoginMgr() { return App::Instance() ? App::LogginMgr() : nullptr; }
}  // namespace

LoginFrame::LoginFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    if (!Instance) Instance = this;
}

LoginFrame::~LoginFrame() {
    // A second screen never became the instance, so its end must not clear the first one's entry.
    if (Instance == this) Instance = nullptr;
}

void LoginFrame::OnActivated() {
    GUIFrame::OnActivated();
    InitialThirdPartySDK();
}

void LoginFrame::InitialThirdPartySDK() { JavaBridge::Send("pleaseInitSDK", {{"id", "0"}}); }

void LoginFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("ShowAgeMsg"), Handler("ShowAgeMsg", [this](GUIMsg&) { ShowAgeMsg(); }));
}

void LoginFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    mgr->UnRegisterHandler(SysUtil::StringToHash("ShowAgeMsg"), Handler("ShowAgeMsg", [](GUIMsg&) {}));
}

void LoginFrame::CallView(const std::string& name, const engine::Variant& arg) {
    if (IsActive()) CallWapperFunction(name, arg);
}

void LoginFrame::ShowAgeMsg() {
    if (!IsActive()) return;
    CallWapperFunction("ShowAgeMsg");
}

void LoginFrame::OnLoginFailed() {
    if (Instance) Instance->CallView("ShowAnim");
}

void LoginFrame::On3rdPartyLoginSuccess() {
    if (Offline()) return;
    HttpSender::SendTryLogin();
}

void LoginFrame::OnGetNoticeDone() {
    if (Instance) Instance->ShowNextNotice();
}

void LoginFrame::ShowNextNotice() {
    // Each call consumes one notice. With two notices, the first two calls show them and the third
    // hides the panel and asks for the slot view.
    if (allNotices.empty()) {
        CallView("HideNotice");
        OnConfrimStartGame();
        return;
    }
    // The view takes a notice by its title; the list keeps the whole record.
    CallView("ShowNotice", allNotices.front().title);
    // Dropped only after its title has been passed on, as front() refers to the element removed
    // here.
    allNotices.pop_front();
}

void LoginFrame::OnConfrimStartGame() { CallView("ShowSlot"); }

void LoginFrame::ShowPrivacyMsg() {
    if (!IsActive()) return;
    platform::SystemBrowser::Open(GameConfig::legalPagesURL + "/xieyi_fly/yinsi.htm");
}

void LoginFrame::ShowEndUserMsg() {
    if (!IsActive()) return;
    platform::SystemBrowser::Open(GameConfig::legalPagesURL + "/xieyi_fly/yonghuxieyi.htm");
}

void LoginFrame::HandleLoginHideChooseSlotMsg() {
    if (!IsActive()) return;
    CallWapperFunction("ShowSlot");
}

void LoginFrame::HandleNextNoticeMsg() {
    if (!IsActive()) return;
    ShowNextNotice();
}

void LoginFrame::HandlelStartGameByGuestMsg() {
    if (!IsActive()) return;
    OnConfirmGuestLogin();
}

void LoginFrame::HandlelStartGameMsg() {
    if (!IsActive()) return;
    OnConfirmGuestLogin();
}

void LoginFrame::OnConfirmGuestLogin() {
    // The channel is recorded before the offline check, so an offline guest is still marked as
    // guest although no request is sent.
    if (ThirdPartyLoginMgr* mgr = LoginMgr())
        mgr->currentChannel = static_cast<int>(ThirdPartyLoginMgr::LoginChannel::guest);
    if (Offline()) return;
    HttpSender::SendTryLogin();
}

// Shared path of the channel buttons: a closed screen or a missing manager ignores the press.
void LoginFrame::TryChannelLogin(int channel) {
    if (!IsActive()) return;
    if (ThirdPartyLoginMgr* mgr = LoginMgr()) mgr->TryLogin(channel);
}

void LoginFrame::HandlelStartGameByQQMsg() { TryChannelLogin(static_cast<int>(ThirdPartyLoginMgr::LoginChannel::qq)); }

void LoginFrame::HandlelStartGameByAppleMsg() {
    TryChannelLogin(static_cast<int>(ThirdPartyLoginMgr::LoginChannel::appStore));
}

void LoginFrame::HandlelStartGameByFbMsg() {
    TryChannelLogin(static_cast<int>(ThirdPartyLoginMgr::LoginChannel::facebook));
}

void LoginFrame::OnConfirmDisagree() {
    CallView("ShowPrivacyGuide");
    GameStates::Get().RequestQuit();
}

void LoginFrame::GetDeviceID() {
    const int stored = engine::Prefs::Current().GetInt("deviceId", 0);
    // Only a positive stored number counts: 42 stays 42, while a missing entry or -5 gives 0.
    UIUtil::deviceId = stored > 0 ? stored : 0;
}
