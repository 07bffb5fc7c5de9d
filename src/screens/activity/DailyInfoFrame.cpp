#include "screens/activity/DailyInfoFrame.h"

DailyInfoFrame::DailyInfoFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

DailyInfoFrame::~DailyInfoFrame() {
    if (Instance == this) Instance = nullptr;
}
