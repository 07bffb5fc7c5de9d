#include "screens/activity/LoginFrame.h"

LoginFrame::LoginFrame(int id) : GUIFrame(id) {
    Instance = this;
}

LoginFrame::~LoginFrame() {
    if (Instance == this) Instance = nullptr;
}
