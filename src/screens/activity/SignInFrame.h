#pragma once
// The sign-in reward screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SignInFrame : public GUIFrame {
public:
    explicit SignInFrame(int id = GUIFrameID::SignInRewardFrame);
    ~SignInFrame() override;
    static inline SignInFrame* Instance = nullptr;

    // The double-reward advert's grant; counted until the screen's view exists.
    static void GetRewardDouble() { ++doubleRewards; }
    static inline int doubleRewards = 0;
};
