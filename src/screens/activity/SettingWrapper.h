#pragma once
// The view of the settings screen: the four switches, the language name and
// list, the gift-code input and the localised labels.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UIInput;
class UITweener;
}  // namespace engine

class SettingWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    SettingWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void RefreshMusicSetting();
    void RefreshSoundSetting();
    void RefreshHighQuality();
    void RefreshFlightStatus();
    void InitLocalizationLabels() { localization.Apply(); }
    void RefreshLanguage();
    // The language switch relabels every open view through "InitLocalizationLabels"
    // (LocalizationLabels::RelabelOpenScreens); this view has nothing more to redraw.
    void OnChangeLanguage() {}
    void ShowLanguageGroup();
    void OnGiftCodeInputComplete();
    // The account panels: the guest binding's channels and the cloud save's two panels.
    void ShowSupportedChannels();
    void ShowCloudSaveGroup(bool show);
    void ShowChooseChannel();
    void CloseChooseChannel();
    void OnCloudSaveLoaded();
    void OnBindSuccess();
    // Closes the screen, lets the clock run again and logs out.
    void PendingLogout();

    engine::Handle<engine::UILabel> lb_version;
    engine::Handle<engine::UILabel> lb_charId;
    LocalizationLabels localization;
    // A switch is drawn by a position and a colour tween: forward is off, backward on.
    engine::Handle<engine::UITweener> tp_music, tc_music, tp_sound, tc_sound, tp_quality, tc_quality, tp_flightStatus,
        tc_flightStatus;
    engine::Handle<engine::UILabel> lb_currentLanguage;
    engine::Handle<engine::GameObject> languageGroup;
    engine::Handle<engine::UIInput> giftCodeInput;
    engine::Handle<engine::GameObject> cloudSaveGroup, cloudSaveLoginChannelGroup, qqLoginBtn, appleLoginBtn,
        googleLoginBtn, channelGroupGroup;
    std::vector<engine::Handle<engine::GameObject>> BindChannelGO;

private:
    static void DrawSwitch(engine::UITweener* position, engine::UITweener* colour, bool on);
};

// The same view under the name the settings' account functions call it by.
using SettingFrameWrapper = SettingWrapper;
