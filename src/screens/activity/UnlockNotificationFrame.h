#pragma once
// The unlock notice: what the player has just received, one entry per line.
// It is opened with its list filled in advance and empties it when it closes.
#include "screens/ScreenInstances.h"
#include "design/UnlockConfig.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <vector>

class UnlockNotificationFrame : public GUIFrame {
public:
    explicit UnlockNotificationFrame(int id = GUIFrameID::UnlockNotification);
    ~UnlockNotificationFrame() override;
    // The first notice frame built stays the instance.
    static constexpr engine::OwnedField<&ScreenInstances::unlockNotificationFrame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void Update() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // What the notice keeps while closed, held by the running engine.
    struct Shared {
        std::vector<UnlockConfig> unlockFunctions;
    };
    // The entries of the next (or open) notice; a purchase starts a fresh list.
    static constexpr engine::OwnedField<&Shared::unlockFunctions> unlockFunctions{};
    float timeSinceAcitivated = 0.0f;
    bool bPendingReturn = false;
    bool bFlyItemWhenClose = false;
};
