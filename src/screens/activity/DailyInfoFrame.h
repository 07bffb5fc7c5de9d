#pragma once
// The daily finance screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class DailyInfoFrame : public GUIFrame {
public:
    explicit DailyInfoFrame(int id = GUIFrameID::DailyInfoFrame);
    ~DailyInfoFrame() override;
    static inline DailyInfoFrame* Instance = nullptr;
};
