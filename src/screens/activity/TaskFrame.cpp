#include "screens/activity/TaskFrame.h"

TaskFrame::TaskFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

TaskFrame::~TaskFrame() {
    if (Instance == this) Instance = nullptr;
}
