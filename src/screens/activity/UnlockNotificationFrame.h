#pragma once
// The unlock notice.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class UnlockNotificationFrame : public GUIFrame {
public:
    explicit UnlockNotificationFrame(int id = GUIFrameID::UnlockNotification);
    ~UnlockNotificationFrame() override;
    static inline UnlockNotificationFrame* Instance = nullptr;
};
