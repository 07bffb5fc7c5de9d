#pragma once
// The settings screen (modal, a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SettingFrame : public GUIFrame {
public:
    explicit SettingFrame(int id = GUIFrameID::SettingsUIFrame);
    ~SettingFrame() override;
    static inline SettingFrame* Instance = nullptr;
};
