#include "screens/activity/FangChenMiFrame.h"

FangChenMiFrame::FangChenMiFrame(int id) : GUIFrame(id) {
    isModal = true;
    Instance = this;
}

FangChenMiFrame::~FangChenMiFrame() {
    if (Instance == this) Instance = nullptr;
}
