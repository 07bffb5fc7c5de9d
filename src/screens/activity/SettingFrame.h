#pragma once
// The settings screen (modal, a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SettingFrame : public GUIFrame {
public:
    explicit SettingFrame(int id = GUIFrameID::SettingsUIFrame);
    ~SettingFrame() override;
    static inline SettingFrame* Instance = nullptr;

    // What the company model and the online client call while the screen has no behaviour yet.
    static void OnLogout() { ++logouts; }
    static void OnBindSuccess() { ++bindSuccesses; }
    static inline int logouts = 0;
    static inline int bindSuccesses = 0;

    // What the gift-code and cloud-save replies call while the screen has no behaviour yet: counted.
    static void OnUseGiftCodeSuccess() { ++giftCodesUsed; }
    static void OnUseGiftCodeFailed() { ++giftCodesRefused; }
    static void OnCouldSaveDone() { ++cloudSavesDone; }
    static void OnBindChannelSuccess() { ++bindSuccesses; }
    static inline int giftCodesUsed = 0;
    static inline int giftCodesRefused = 0;
    static inline int cloudSavesDone = 0;
};
