#include "screens/activity/SettingFrame.h"

SettingFrame::SettingFrame(int id) : GUIFrame(id) {
    isModal = true;
    windowType = EWindowType::window;
    Instance = this;
}

SettingFrame::~SettingFrame() {
    if (Instance == this) Instance = nullptr;
}
