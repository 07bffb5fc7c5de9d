#pragma once
// The unlock notice.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <vector>

class UnlockNotificationFrame : public GUIFrame {
public:
    explicit UnlockNotificationFrame(int id = GUIFrameID::UnlockNotification);
    ~UnlockNotificationFrame() override;
    static inline UnlockNotificationFrame* Instance = nullptr;

    // The functions whose notices are queued; a purchase starts a fresh list.
    static inline std::vector<int> unlockedFunctions;
};
