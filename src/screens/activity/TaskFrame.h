#pragma once
// The task screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class TaskFrame : public GUIFrame {
public:
    explicit TaskFrame(int id = GUIFrameID::TaskFrame);
    ~TaskFrame() override;
    static inline TaskFrame* Instance = nullptr;

    // What the company model calls while the screen has no behaviour yet.
    // Redraws the bonus of every tenth reward; nothing while the screen is closed.
    static void RefreshAccumulateReward() { ++accumulateRefreshes; }
    static inline int accumulateRefreshes = 0;
};
