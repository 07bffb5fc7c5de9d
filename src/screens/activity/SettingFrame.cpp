/*
 * Receives the settings screen's messages and turns them into changes of the user's record, the
 * sound manager, the preferences or the scene. RegisterHandlers binds two tables of message names
 * to member functions, and a handler normally runs only while the screen is active. After a
 * change, a method asks the view by name, through CallView, to redraw the part concerned. Static
 * entry points such as OnChange and the gift code replies are called from outside. High quality
 * and energy mode exclude each other, and each one's handler switches the other off.
 */
#include "screens/activity/SettingFrame.h"

#include "screens/ScreenNotices.h"
#include "gui/ScreenWatch.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/LocalizationLabels.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "online/HttpSender.h"
#include "online/TencentAuthMgr.h"
#include "online/ThirdPartyLoginMgr.h"
#include "platform/Clipboard.h"
#include "platform/SystemBrowser.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

SettingFrame::SettingFrame(int id) : GUIFrame(id) {
    isModal = true;
    windowType = EWindowType::window;
    Instance = this;
}

// Only the cloud save notice matters here. Its three records are taken from the save host and
// passed on for the player to confirm.
void SettingFrame::OnChange(const ChangeNotice& n) {
    if (n.what != Change::CloudSave) return;
    if (const SaveLoadMgr::Host* h = SaveLoadMgr::host())
        DownloadCloudSaveCompleted(h->cloudUser, h->cloudTime, h->cloudPassengers);
}

// The pointer is cleared only if it still names this frame, so destroying an older frame does not
// wipe out a newer one that has registered itself.
SettingFrame::~SettingFrame() {
    if (Instance == this) Instance = nullptr;
}

// Each opening drops the binding choice and gift code left from the last one. RefreshUI is called
// directly, not through CallView, so it does not depend on IsActive().
void SettingFrame::Active() {
    GUIFrame::Active();
    CallWapperFunction("RefreshUI");
    channel2Bind = -1;
    identifierOfBindingChannel.clear();
    giftCodeEntered.clear();
}

// Debug clicks have to be made within one activation, because the count restarts here.
void SettingFrame::OnActivated() {
    GUIFrame::OnActivated();
    clickTimes4Debug = 0;
}

// Requests to a closed screen are dropped; Active() refreshes the whole view when it opens again.
void SettingFrame::CallView(const std::string& name, const engine::Variant& arg) {
    if (IsActive()) CallWapperFunction(name, arg);
}

namespace {
struct Entry {
    const char* msg;
    void (SettingFrame::*op)();
    bool always = false;  // also while the screen is closed
};
// Messages whose handlers take no argument. CopyUserIdMsg is the one entry with `always` set, so
// the id can also be copied while this screen is closed.
const Entry kPlain[] = {
    {"CloseSettingMsg", &SettingFrame::HandleCloseMessage},
    {"SetMusicMsg", &SettingFrame::HandleMusic},
    {"SetSoundMsg", &SettingFrame::HandleSound},
    {"CopyUserIdMsg", &SettingFrame::HandleCopyUserIdMsg, true},
    {"RestartGameMsg", &SettingFrame::RestartGameMsg},
    {"HighQualityMsg", &SettingFrame::HighQualityMsg},
    {"FlightStatusMsg", &SettingFrame::FlightStatusMsg},
    {"EnergyModeMsg", &SettingFrame::HandleEnergyMode},
    {"ConfirmGiftCodeMsg", &SettingFrame::ConfirmGiftCodeMsg},
    {"saveGameMsg", &SettingFrame::HandleSaveGame},
    {"loadGameMsg", &SettingFrame::HandleLoadGame},
    {"addMoneyMsg", &SettingFrame::HandleAddMoney},
    {"addDiamondMsg", &SettingFrame::HandleAddDiamond},
    {"addTicketMsg", &SettingFrame::HandleAddTicket},
    {"LanguageGroupMsg", &SettingFrame::LanguageGroupMsg},
    {"PrivacyMsg", &SettingFrame::PrivacyMsg},
    {"TryJoinQQGroup", &SettingFrame::HandleTryJoinQQGroup},
    {"ClickDebugMsg", &SettingFrame::ClickDebugMsg},
    {"TryAccountGroup", &SettingFrame::TryAccountGroup},
    {"TryLogoutGroup", &SettingFrame::TryLogoutGroup},
    {"ShowBindChannelMsg", &SettingFrame::HandleShowBindChannelMsg},
    {"ShowCloudSaveMenu", &SettingFrame::ShowCloudSaveMenu},
    {"HideCloudSaveMenu", &SettingFrame::HideCloudSaveMenu},
    {"CloseChooseChannelMsg", &SettingFrame::CloseChooseChannelMsg},
};
struct IntEntry {
    const char* msg;
    void (SettingFrame::*op)(int32_t);
};
// Messages that carry a number in QuickParamMsg::_int, which is handed to the method as its
// argument.
const IntEntry kWithInt[] = {
    {"ClickLanguageOptionMsg", &SettingFrame::ClickLanguageOptionMsg},
    {"ClickBindChannelMsg", &SettingFrame::HandleClickBindChannelMsg},
    {"ShowChooseChannelMsg", &SettingFrame::ShowChooseChannelMsg},
    {"ClickCloudSaveChannelMsg", &SettingFrame::ClickCloudSaveChannelMsg},
};
}  // namespace

// The table values are copied into locals and captured by value, so the handlers do not refer to
// the loop variable.
void SettingFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    for (const Entry& e : kPlain) {
        const auto op = e.op;
        const bool always = e.always;
        mgr->RegisterHandler(SysUtil::StringToHash(e.msg), Handler(e.msg, [this, op, always](GUIMsg&) {
                                 if (always || IsActive()) (this->*op)();
                             }));
    }
    for (const IntEntry& e : kWithInt) {
        const auto op = e.op;
        // A message of the right name but another type fails the cast and is ignored, so the
        // method is not run with a made-up number.
        mgr->RegisterHandler(SysUtil::StringToHash(e.msg), Handler(e.msg, [this, op](GUIMsg& m) {
                                 if (IsActive())
                                     if (auto* q = dynamic_cast<QuickParamMsg*>(&m)) (this->*op)(q->_int);
                             }));
    }
}

// Walks the same tables with the same hashes and handler names as RegisterHandlers, so a new table
// row is covered on both sides. The empty lambdas only fill the callback argument.
void SettingFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const Entry& e : kPlain) mgr->UnRegisterHandler(SysUtil::StringToHash(e.msg), Handler(e.msg, [](GUIMsg&) {}));
    for (const IntEntry& e : kWithInt)
        mgr->UnRegisterHandler(SysUtil::StringToHash(e.msg), Handler(e.msg, [](GUIMsg&) {}));
}

// The notice is marked read before the save, so the mark is part of what is written; only then do
// the screens change.
void SettingFrame::HandleCloseMessage() {
    auto user = CurrentUserDataSys();
    if (user) {
        user->MarkSettingNoticeRead();
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    if (GUIFrameMgr* mgr = Owner()) {
        mgr->DeActive(GUIFrameID::SettingsUIFrame);
        mgr->Active(GUIFrameID::MainUIFrame);
    }
}

// The sound manager holds the state being flipped. The record is given the value read back from
// it, so the two agree; without a user the switch still works but is not recorded.
void SettingFrame::HandleMusic() {
    SoundControl* snd = App::SndMgr();
    if (!snd) return;
    snd->MusicEnable(!snd->MusicEnable());
    if (auto user = CurrentUserDataSys()) user->SetMusicOn(snd->MusicEnable());
    CallView("RefreshMusicSetting");
}

void SettingFrame::HandleSound() {
    SoundControl* snd = App::SndMgr();
    if (!snd) return;
    snd->SoundEnable(!snd->SoundEnable());
    if (auto user = CurrentUserDataSys()) user->SetSoundOn(snd->SoundEnable());
    CallView("RefreshSoundSetting");
}

void SettingFrame::HandleCopyUserIdMsg() {
    auto user = CurrentUserDataSys();
    platform::Clipboard::SetText(user ? user->charId.str() : std::string());
    UIUtil::ShowToast(Text("setting_clipDone"));
}

// `u` refers to the record itself, so the reads after SetHighQuality see the new value. Turning
// quality on forces energy mode off, which also sets the frame rate to 60; turning it off leaves
// energy mode alone.
void SettingFrame::HighQualityMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    user->SetHighQuality(!u.bHighQuality);
    if (LevelInfo::instance) LevelInfo::instance->ActiveSSAO(u.bHighQuality);
    if (u.bHighQuality) DoEnergyMode(true);
    CallView("RefreshHighQuality");
}

// With bForceOff the mode ends up off whatever it was; otherwise it flips. Off means 60 frames per
// second and an early return, so the call from HighQualityMsg never reaches the code that would
// switch quality off again.
void SettingFrame::DoEnergyMode(bool bForceOff) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    user->SetEnergyMode(bForceOff ? false : !u.bEnegryMode);
    CallView("RefreshFlightStatus");
    if (!u.bEnegryMode) {
        engine::Time::targetFrameRate = 60;
        return;
    }
    engine::Time::targetFrameRate = 30;
    // Quality is switched off directly here, because HighQualityMsg would toggle it and call back
    // into this method.
    if (u.bHighQuality) {
        user->SetHighQuality(false);
        if (LevelInfo::instance) LevelInfo::instance->ActiveSSAO(false);
        CallView("RefreshHighQuality");
    }
}

void SettingFrame::HandleEnergyMode() { DoEnergyMode(false); }

void SettingFrame::FlightStatusMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->ToggleFlightStatus();
    CallView("RefreshFlightStatus");
}

// An empty code first gives the view a chance to deliver what is in its input field; the second
// test sees whatever that call left in giftCodeEntered.
void SettingFrame::ConfirmGiftCodeMsg() {
    if (giftCodeEntered.empty()) CallView("OnGiftCodeInputComplete");
    if (giftCodeEntered.empty()) {
        UIUtil::ShowToast(Text("setting_inputCode"));
        return;
    }
    HttpSender::UseGiftCode(giftCodeEntered);
}

// The toast confirms the code even when the reply carries no count.
void SettingFrame::OnUseGiftCodeSuccess(int32_t diamonds) {
    ScreenWatch::Note("SettingFrame::giftCodesUsed");
    UIUtil::ShowToast(Text("setting_correctCode"));
    // The server names what the code is worth; a reply without a count grants nothing.
    if (diamonds <= 0) return;
    if (auto user = CurrentUserDataSys()) {
        // The new total is passed, not the difference: with 120 in the record and 50 granted, the
        // call gets 170.
        user->OnChangeManaDone(user->viewUser->mana + diamonds);
        UIUtil::ShowGetRewardVfx(2, diamonds);
    }
}

void SettingFrame::OnUseGiftCodeFailed() {
    ScreenWatch::Note("SettingFrame::giftCodesRefused");
    UIUtil::ShowToast(Text("setting_invalidCode"));
}

void SettingFrame::HandleSaveGame() {
    SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    UIUtil::ShowToast("game saved！");
}

// Besides the money this adds 10 skip-ad tickets, as the diamond message does. Outside debug
// messages it does nothing.
void SettingFrame::HandleAddMoney() {
    auto user = CurrentUserDataSys();
    if (!bDebugMessages || !user) return;
    user->TryAddMoney(10000, GameConfig::CoinWay::cw_debug);
    user->AddSkipAdTicket(10);
}

void SettingFrame::HandleAddDiamond() {
    auto user = CurrentUserDataSys();
    if (!bDebugMessages || !user) return;
    user->TryAddMana(10000, GameConfig::ManaWay::mw_debug);
    user->AddSkipAdTicket(10);
}

void SettingFrame::HandleAddTicket() {
    auto user = CurrentUserDataSys();
    if (!bDebugMessages || !user) return;
    user->AddSkipAdTicket(99);
}

void SettingFrame::LanguageGroupMsg() { CallView("ShowLanguageGroup"); }

// Only 1 to 7 are accepted, and choosing the current language changes nothing. The new language is
// set before any relabelling, since the texts are looked up again from StringResMgr. The view's
// language group is called in every case.
void SettingFrame::ClickLanguageOptionMsg(int32_t language) {
    StringResMgr& strings = StringResMgr::Current();
    if (language >= 1 && language <= 7 && language != strings.CurrentLanguage()) {
        strings.CurrentLanguage(language);
        engine::Prefs::Current().SetInt("language", language);
        // Every open screen takes the new texts, this one included.
        LocalizationLabels::RelabelOpenScreens();
        CallView("RefreshLanguage");
        // The airport's signs and facility captions are scene texts, not labels.
        if (LevelInfo::instance) LevelInfo::instance->RefreshTextMesh();
    }
    CallView("ShowLanguageGroup");
}

// Five clicks bring the count to 5 and return; the sixth makes it 6, resets it to 0 and uploads
// slot 0, so another upload takes six more clicks.
void SettingFrame::ClickDebugMsg() {
    if (++clickTimes4Debug < 6) return;
    clickTimes4Debug = 0;
    SaveLoadMgr::UploadUserSave(0);
}

// A missing game is treated like any region other than 1.
void SettingFrame::PrivacyMsg() {
    Game* game = App::Game();
    const bool region1 = game && game->gameRegion == 1;
    platform::SystemBrowser::Open(GameConfig::legalPagesURL + (region1 ? "/privacyAgreement" : "/xieyi_fly/yinsi.htm"));
}

void SettingFrame::RestartGameMsg() {
    UIUtil::ShowCommonDialog(
        "重新开始游戏，现有进度将被删除，继续么？", [this] { OnConfirmRestartGame(); }, [] {});
}

// Runs only after the player confirms. The save slot is cleared before the screens close and the
// logout starts.
void SettingFrame::OnConfirmRestartGame() {
    engine::Prefs::Current().SetInt("newPlayer", 0);
    SaveLoadMgr::ClearSaveSlot(0);
    if (GUIFrameMgr* mgr = Owner()) mgr->DeActiveAll();
    if (ThirdPartyLoginMgr* login = App::Instance() ? App::LogginMgr() : nullptr) login->TryLogout();
}

void SettingFrame::HandleTryJoinQQGroup() { TencentAuthMgr::TryJoinGroup(); }

void SettingFrame::HandleLogout() { TryLogout(); }

// The flag is flipped first, because the main screen's buttons and this view are refreshed after
// it. Without flags only the refreshes happen.
void SettingFrame::HandleSetRightBtnsVisibleMsg() {
    if (auto* flags = GameConfig::MutableFlags()) flags->bRightBtnVisible = !flags->bRightBtnVisible;
    MainUIFrame::RefresPage3RightBtns();
    CallView("RefreshUI");
}

void SettingFrame::HandleDiamondSupplyMsg() {
    if (auto* flags = GameConfig::MutableFlags()) flags->bDiamondSupply = !flags->bDiamondSupply;
    CallView("RefreshUI");
}
