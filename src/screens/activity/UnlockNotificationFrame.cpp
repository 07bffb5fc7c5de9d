#include "screens/activity/UnlockNotificationFrame.h"

UnlockNotificationFrame::UnlockNotificationFrame(int id) : GUIFrame(id) {
    Instance = this;
}

UnlockNotificationFrame::~UnlockNotificationFrame() {
    if (Instance == this) Instance = nullptr;
}
