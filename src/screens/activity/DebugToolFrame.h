#pragma once
// The debug tool's screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class DebugToolFrame : public GUIFrame {
public:
    explicit DebugToolFrame(int id = GUIFrameID::DebugTool);
    ~DebugToolFrame() override;
    static inline DebugToolFrame* Instance = nullptr;
};
