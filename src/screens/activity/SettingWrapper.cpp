/*
 * Draws the settings view from state held elsewhere and passes the player's actions on. Awake
 * relies on the widget handles that ReadProps fills, and draws the labels and switches once; later
 * redraws arrive as the named operations exposed in the constructor. The switch methods keep no
 * copy of a setting: they read the sound manager or the current user afresh and hand the result to
 * DrawSwitch. Other operations show or hide panels or copy the gift code to SettingFrame, while a
 * loaded cloud save and a finished account binding both end in PendingLogout.
 */
#include "screens/activity/SettingWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/UserLookup.h"
#include "online/ThirdPartyLoginMgr.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "model/PBViewUser.h"
#include "screens/activity/SettingFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Must stay in step with the constructor, where each of these names has an ExposeOperation call of
// the same spelling.
constexpr std::string_view kSettingWrapperOperations[] = {
    "RefreshUI",
    "RefreshMusicSetting",
    "RefreshSoundSetting",
    "RefreshHighQuality",
    "RefreshFlightStatus",
    "InitLocalizationLabels",
    "RefreshLanguage",
    "ShowLanguageGroup",
    "OnGiftCodeInputComplete",
    "ShowSupportedChannels",
    "ShowCloudSaveGroup",
    "HideCloudSaveGroup",
    "ShowChooseChannel",
    "CloseChooseChannel",
    "OnCloudSaveLoaded",
    "OnBindSuccess",
    "PendingLogout",
};
}  // namespace
const ViewNames SettingWrapper::kNames{kSettingWrapperOperations, {}};

SettingWrapper::SettingWrapper() {
    // Accepted but draws nothing; a caller that wants a switch redrawn has to use that switch's
    // own Refresh operation.
    ExposeOperation("RefreshUI", [](const engine::Variant&) {});
    ExposeOperation("RefreshMusicSetting", [this](const engine::Variant&) { RefreshMusicSetting(); });
    ExposeOperation("RefreshSoundSetting", [this](const engine::Variant&) { RefreshSoundSetting(); });
    ExposeOperation("RefreshHighQuality", [this](const engine::Variant&) { RefreshHighQuality(); });
    ExposeOperation("RefreshFlightStatus", [this](const engine::Variant&) { RefreshFlightStatus(); });
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { InitLocalizationLabels(); });
    ExposeOperation("RefreshLanguage", [this](const engine::Variant&) { RefreshLanguage(); });
    ExposeOperation("ShowLanguageGroup", [this](const engine::Variant&) { ShowLanguageGroup(); });
    ExposeOperation("OnGiftCodeInputComplete", [this](const engine::Variant&) { OnGiftCodeInputComplete(); });
    ExposeOperation("ShowSupportedChannels", [this](const engine::Variant&) { ShowSupportedChannels(); });
    // The operations ignore their argument, so the one method that takes a bool is published under
    // two names, one per value.
    ExposeOperation("ShowCloudSaveGroup", [this](const engine::Variant&) { ShowCloudSaveGroup(true); });
    ExposeOperation("HideCloudSaveGroup", [this](const engine::Variant&) { ShowCloudSaveGroup(false); });
    ExposeOperation("ShowChooseChannel", [this](const engine::Variant&) { ShowChooseChannel(); });
    ExposeOperation("CloseChooseChannel", [this](const engine::Variant&) { CloseChooseChannel(); });
    ExposeOperation("OnCloudSaveLoaded", [this](const engine::Variant&) { OnCloudSaveLoaded(); });
    ExposeOperation("OnBindSuccess", [this](const engine::Variant&) { OnBindSuccess(); });
    ExposeOperation("PendingLogout", [this](const engine::Variant&) { PendingLogout(); });
}

void SettingWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    lb_version = p.Get<engine::UILabel>("lb_version");
    lb_charId = p.Get<engine::UILabel>("lb_charId");
    tp_music = p.Get<engine::UITweener>("tp_music");
    tc_music = p.Get<engine::UITweener>("tc_music");
    tp_sound = p.Get<engine::UITweener>("tp_sound");
    tc_sound = p.Get<engine::UITweener>("tc_sound");
    tp_quality = p.Get<engine::UITweener>("tp_quality");
    tc_quality = p.Get<engine::UITweener>("tc_quality");
    tp_flightStatus = p.Get<engine::UITweener>("tp_flightStatus");
    tc_flightStatus = p.Get<engine::UITweener>("tc_flightStatus");
    lb_currentLanguage = p.Get<engine::UILabel>("lb_currentLanguage");
    languageGroup = p.GetObject("languageGroup");
    giftCodeInput = p.Get<engine::UIInput>("giftCodeInput");
    cloudSaveGroup = p.GetObject("cloudSaveGroup");
    cloudSaveLoginChannelGroup = p.GetObject("cloudSaveLoginChannelGroup");
    qqLoginBtn = p.GetObject("qqLoginBtn");
    appleLoginBtn = p.GetObject("appleLoginBtn");
    googleLoginBtn = p.GetObject("googleLoginBtn");
    channelGroupGroup = p.GetObject("channelGroupGroup");
    BindChannelGO = ObjectRefList(p, "BindChannelGO");
}

void SettingWrapper::Awake() {
    if (engine::UILabel* v = lb_version.Get()) v->SetText(SysUtil::appVersion);
    auto user = UserLookup::Current();
    // With no current user the label is emptied instead of keeping whatever text it had.
    if (engine::UILabel* c = lb_charId.Get()) c->SetText(user ? user->charId.str() : std::string());
    InitLocalizationLabels();
    RefreshMusicSetting();
    RefreshSoundSetting();
    RefreshHighQuality();
    RefreshFlightStatus();
    RefreshLanguage();
}

// Plays both tweens backward for on and forward for off, hence the negation: on = true gives
// Play(false). A null tween is skipped, so a switch that has only one of the two still shows its
// state.
void SettingWrapper::DrawSwitch(engine::UITweener* position, engine::UITweener* colour, bool on) {
    for (engine::UITweener* t : {position, colour})
        if (t) t->Play(!on);
}

void SettingWrapper::RefreshMusicSetting() {
    // SndMgr() is asked for only once the app is known to exist; without an app or a sound manager
    // the switch is drawn as off.
    SoundControl* snd = App::Instance() ? App::SndMgr() : nullptr;
    DrawSwitch(tp_music.Get(), tc_music.Get(), snd && snd->MusicEnable());
}

void SettingWrapper::RefreshSoundSetting() {
    SoundControl* snd = App::Instance() ? App::SndMgr() : nullptr;
    DrawSwitch(tp_sound.Get(), tc_sound.Get(), snd && snd->SoundEnable());
}

void SettingWrapper::RefreshHighQuality() {
    auto user = UserLookup::Current();
    // No user counts as off, and the && keeps viewUser from being read through a null user.
    DrawSwitch(tp_quality.Get(), tc_quality.Get(), user && user->viewUser->bHighQuality);
}

void SettingWrapper::RefreshFlightStatus() {
    auto user = UserLookup::Current();
    DrawSwitch(tp_flightStatus.Get(), tc_flightStatus.Get(), user && user->viewUser->bEnegryMode);
}

// The string key is built from the language number, so language 2 looks up "lang_2"; each
// selectable language needs such a string.
void SettingWrapper::RefreshLanguage() {
    const StringResMgr& strings = StringResMgr::Current();
    if (engine::UILabel* l = lb_currentLanguage.Get())
        l->SetText(strings.GetMutiText("lang_" + std::to_string(strings.CurrentLanguage())));
}

void SettingWrapper::ShowLanguageGroup() {
    if (engine::GameObject* g = languageGroup.Get()) g->SetActive(!g->activeSelf());
}

// Hands the typed text to the frame, which keeps it in giftCodeEntered. If the frame or the input
// is missing, nothing is stored.
void SettingWrapper::OnGiftCodeInputComplete() {
    if (SettingFrame::Instance && giftCodeInput) SettingFrame::Instance->giftCodeEntered = giftCodeInput->value();
}

namespace {
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void SettingWrapper::ShowSupportedChannels() {
    engine::GameObject* g = channelGroupGroup.Get();
    if (!g) return;
    // The group's own state decides for both objects. The first bind-channel object is given the
    // same value, not the inverse of its own, so one call brings the two back in step.
    const bool shown = !g->activeSelf();
    g->SetActive(shown);
    if (!BindChannelGO.empty()) SetShown(BindChannelGO.front().Get(), shown);
}

void SettingWrapper::ShowCloudSaveGroup(bool show) { SetShown(cloudSaveGroup.Get(), show); }

void SettingWrapper::ShowChooseChannel() {
    SetShown(cloudSaveLoginChannelGroup.Get(), true);
    // Only the Google identity serves the cloud save on this platform.
    SetShown(googleLoginBtn.Get(), true);
    SetShown(qqLoginBtn.Get(), false);
    SetShown(appleLoginBtn.Get(), false);
}

void SettingWrapper::CloseChooseChannel() { SetShown(cloudSaveLoginChannelGroup.Get(), false); }

// Names the operation as a string and delays it by 1.0, so renaming PendingLogout has to reach
// this text too.
void SettingWrapper::OnCloudSaveLoaded() { Invoke("PendingLogout", 1.0f); }

// Logs out only when the dialog calls back. The callback holds a Handle instead of this because
// the view may be gone by then; Get() yields null in that case and nothing runs.
void SettingWrapper::OnBindSuccess() {
    UIUtil::ShowCommonDialog(StringResMgr::Current().GetMutiText("bindUserDone"),
                             [self = engine::Handle<SettingWrapper>(this)] {
                                 if (SettingWrapper* w = self.Get()) w->PendingLogout();
                             });
}

void SettingWrapper::PendingLogout() {
    // Without an app even the logout is skipped. Below, a missing game, frame manager or clock
    // skips just its own step and the logout still follows.
    if (!App::Instance()) return;
    Game* game = App::Game();
    if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->DeActive(GUIFrameID::SettingsUIFrame);
    if (App::TimeClock()) App::TimeClock()->Pause(false, Clock::kPauseCloudSave);
    ThirdPartyLoginMgr::GetInstance()->TryLogout();
}
