/*
 * Publishes the frame as Instance and withdraws it on destruction.
 */
#include "screens/activity/SwitchingUIFrame.h"

SwitchingUIFrame::SwitchingUIFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    Instance = this;
}

SwitchingUIFrame::~SwitchingUIFrame() {
    if (Instance == this) Instance = nullptr;
}
