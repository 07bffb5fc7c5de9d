// The account functions of the settings screen: binding, logout and the cloud save.
#include "screens/activity/SettingFrame.h"

#include "gui/ScreenWatch.h"
#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/GameTime.h"
#include "model/ModelAccess.h"
#include "model/PBPassengers.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AppleAuthMgr.h"
#include "online/GoogleAuthMgr.h"
#include "online/HttpHandler.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "online/TencentAuthMgr.h"
#include "online/ThirdPartyLoginMgr.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }

// The static callbacks can arrive with no settings screen at all, so both the instance and its
// active state are checked.
void CallOpenView(const std::string& name) {
    if (SettingFrame::Instance && SettingFrame::Instance->IsActive()) SettingFrame::Instance->CallWapperFunction(name);
}
}  // namespace

// An id counts as bound only when it is longer than one character; an empty or one-character id
// goes on to the binding call. The cloud save's channel choice uses the same test.
void SettingFrame::TryAccountGroup() {
    if (GoogleAuthMgr::UID().size() > 1) {
        UIUtil::ShowToast(Text("alreadyBindUser"));
        return;
    }
    JavaBridge::Send("callBindUser", {{"id", "0"}});
}

// The preference is written before the bridge is called, so it is already set when the logout
// takes effect.
void SettingFrame::TryLogoutGroup() {
    engine::Prefs::Current().SetInt("justLogout", 1);
    JavaBridge::Send("callLogout", {{"id", "0"}});
}

void SettingFrame::OnLogout() {
    ScreenWatch::Note("SettingFrame::logouts");
    CallOpenView("OnCloudSaveLoaded");
}

void SettingFrame::OnBindSuccess() {
    ScreenWatch::Note("SettingFrame::bindSuccesses");
    CallOpenView("OnBindSuccess");
}

// Presets a channel that HandleClickBindChannelMsg replaces once the player picks one.
void SettingFrame::HandleShowBindChannelMsg() {
    channel2Bind = 2;
    CallView("ShowSupportedChannels");
}

// A channel that already has a save is refused, and channel2Bind then keeps its old value.
// Otherwise the choice is stored before the question is shown, because OnConfirmBind reads it from
// the field.
void SettingFrame::HandleClickBindChannelMsg(int32_t channel) {
    CallView("ShowSupportedChannels");
    if (SaveLoadMgr::IsChannelSaveExist(channel)) {
        UIUtil::ShowCommonDialog(Text("sys_hint_guestBind_stop"), nullptr);
        return;
    }
    channel2Bind = channel;
    UIUtil::ShowCommonDialog(
        Text("sys_hint_guestBind_ask"), [this] { OnConfirmBind(); }, [] {});
}

void SettingFrame::OnConfirmBind() { ThirdPartyLoginMgr::GetInstance()->TryBindGuest(channel2Bind); }

// Without a settings screen the identity is empty, so the binding ends in the error branch
// whatever the channel. A screen whose channel is still -1 ends there too.
void SettingFrame::OnBindChannelSuccess() {
    ThirdPartyLoginMgr* login = ThirdPartyLoginMgr::GetInstance();
    ThirdPartyLoginMgr::SetBindingChannel(false);
    SettingFrame* self = Instance;
    const int32_t channel = self ? self->channel2Bind : login->guestBindNewChannel;
    const std::string identity = self ? self->identifierOfBindingChannel : std::string();
    // The player stays a guest unless the save is in the bound identity's folder and
    // reads back whole: only then is that identity stored for the next login.
    std::string error;
    bool moved = false;
    if (identity.empty() || channel < 0) {
        error = "no identity for the bound channel";
        UIUtil::ShowCommonDialog("异常！" + error, nullptr);
    } else {
        // The running game is written out first, so the copy made for the new channel holds the
        // current progress.
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
        moved = SaveLoadMgr::CopyGuestSave2NewPath(channel, identity, error);
    }
    if (!moved) {
        ScreenWatch::Note("SettingFrame::bindFailures");
        engine::Log::Error("guest binding not completed: {}", error);
        return;
    }
    ThirdPartyLoginMgr::SetStoredId(channel, identity);
    ScreenWatch::Note("SettingFrame::bindSuccesses");
    // The dialog may be answered after the screen is gone, so the instance is looked up again then
    // instead of being captured.
    UIUtil::ShowCommonDialog(Text("sys_hint_guestBind_success"), [] {
        if (Instance) Instance->TryLogout();
    });
}

// The frames are closed only if there is an owner; the logout happens either way.
void SettingFrame::TryLogout() {
    if (GUIFrameMgr* mgr = Owner()) {
        mgr->DeActive(GUIFrameID::MainUIFrame);
        mgr->DeActive(GUIFrameID::SettingsUIFrame);
    }
    ThirdPartyLoginMgr::GetInstance()->TryLogout();
}

void SettingFrame::ShowCloudSaveMenu() { CallView("ShowCloudSaveGroup"); }
void SettingFrame::HideCloudSaveMenu() { CallView("HideCloudSaveGroup"); }

// The direction is kept until a channel is picked: 1 uploads the save, 2 downloads it.
void SettingFrame::ShowChooseChannelMsg(int32_t direction) {
    cloudSave = direction;
    CallView("ShowChooseChannel");
}

void SettingFrame::CloseChooseChannelMsg() {
    CallView("CloseChooseChannel");
    CallView("HideCloudSaveGroup");
}

// For example, direction 1 and button 3 upload at once with the stored Google id, while direction
// 2 and button 3 request the download. Any other direction is ignored.
void SettingFrame::ClickCloudSaveChannelMsg(int32_t button) {
    if (cloudSave != 1 && cloudSave != 2) return;
    switch (button) {
        case 3: {
            const std::string& uid = GoogleAuthMgr::UID();
            if (uid.size() <= 1) {
                UIUtil::ShowToast(Text("bindFirst"));
                return;
            }
            if (cloudSave == 1) SaveLoadMgr::SaveOnCloud(uid);
            else HttpSender::LoadCloudSave(uid);
            return;
        }
        case 2:
            // The direction is handed over before the sign-in starts, so it is in place when the
            // sign-in completes. The QQ case keeps the same order.
            AppleAuthMgr::SetCloudSaveFunc(cloudSave);
            AppleAuthMgr::SignInWithApple();
            return;
        case 1:
            TencentAuthMgr::SetCloudSaveFunc(cloudSave);
            TencentAuthMgr::QQAuth();
            return;
        default: return;
    }
}

// The upload is counted even when no settings screen exists; only the closing of the menus needs
// one.
void SettingFrame::OnCouldSaveDone() {
    ++cloudSavesDone;
    UIUtil::ShowCommonDialog(Text("hintCloudSaveOK"), [] {
        if (Instance) Instance->OnConfirmCouldSaveDone();
    });
}

void SettingFrame::OnConfirmCouldSaveDone() {
    CallView("CloseChooseChannel");
    CallView("HideCloudSaveGroup");
}

// Parks the records in the screen until the player confirms; nothing of the running game changes
// here. The passenger record may be missing, the other two may not.
void SettingFrame::DownloadCloudSaveCompleted(std::shared_ptr<PBViewUser> vu, std::shared_ptr<GameTime> gt,
                                              std::shared_ptr<PBPassengers> p) {
    if (!Instance || !vu || !gt) return;
    // The level has to be read before the move below, which leaves `vu` empty. A save without a
    // company is shown as level 0 and is turned down later, in InstallCloudSave.
    const int32_t level = vu->myCompany ? vu->myCompany->currentLevel : 0;
    Instance->cloudVu = std::move(vu);
    Instance->cloudGt = std::move(gt);
    Instance->cloudPs = std::move(p);
    UIUtil::ShowCommonDialog(
        HttpHandler::FormatText(Text("cloudSaveUI3"), std::to_string(level)),
        [] {
            if (Instance) Instance->OnConfirmLoadCloudSave();
        },
        [] {});
}

bool SettingFrame::InstallCloudSave(std::shared_ptr<PBViewUser> vu, std::shared_ptr<GameTime> gt,
                                    std::shared_ptr<PBPassengers> p) {
    auto user = CurrentUserDataSys();
    if (!user) return false;
    // A save without its company would replace a playable game with one that cannot load.
    if (!vu || !gt || !vu->myCompany) {
        UIUtil::ShowCommonDialog("加载异常: the cloud save holds no company", nullptr);
        return false;
    }
    // The local game is kept as the backup pair before slot 0 is replaced; without it
    // the download does not go ahead.
    if (!SaveLoadMgr::SaveBak()) return false;
    // Pending writes are finished before the records are swapped, so none of the old game's writes
    // is left to follow the new ones.
    SaveLoadMgr::WritePendingSaves();
    user->InstallRecords(std::move(vu), std::move(gt), std::move(p));
    // Each save has its own variable so that all three are attempted; calling them inside the &&
    // expression would skip the rest after the first failure.
    const bool a = SaveLoadMgr::SaveUserData(0), b = SaveLoadMgr::SaveGameTime(0),
               c = SaveLoadMgr::SavePassengerData(0);
    return a && b && c;
}

// The records are passed as shared copies, so a failed install leaves them parked here. After a
// success they are released, as the user's model has taken them over.
void SettingFrame::OnConfirmLoadCloudSave() {
    if (!InstallCloudSave(cloudVu, cloudGt, cloudPs)) return;
    cloudVu.reset();
    cloudGt.reset();
    cloudPs.reset();
    if (GUIFrameMgr* mgr = Owner()) {
        mgr->DeActive(GUIFrameID::MainUIFrame);
        mgr->DeActive(GUIFrameID::ResBar);
    }
    // No world minute or per-second step may run on the replaced records before the logout.
    if (App::Instance() && App::TimeClock()) App::TimeClock()->Pause(true, Clock::kPauseCloudSave);
    CallView("OnCloudSaveLoaded");
}
