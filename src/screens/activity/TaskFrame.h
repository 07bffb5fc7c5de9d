#pragma once
// The task screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class TaskFrame : public GUIFrame {
public:
    explicit TaskFrame(int id = GUIFrameID::TaskFrame);
    ~TaskFrame() override;
    static inline TaskFrame* Instance = nullptr;
};
