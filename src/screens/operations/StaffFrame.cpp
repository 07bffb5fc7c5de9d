#include "screens/operations/StaffFrame.h"

StaffFrame::StaffFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

StaffFrame::~StaffFrame() {
    if (Instance == this) Instance = nullptr;
}
