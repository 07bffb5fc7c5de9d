#include "screens/activity/MailFrame.h"

MailFrame::MailFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

MailFrame::~MailFrame() {
    if (Instance == this) Instance = nullptr;
}
