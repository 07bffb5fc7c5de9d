#include "screens/activity/SignInFrame.h"

SignInFrame::SignInFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

SignInFrame::~SignInFrame() {
    if (Instance == this) Instance = nullptr;
}
