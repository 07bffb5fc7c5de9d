#pragma once
// The staff list (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class StaffFrame : public GUIFrame {
public:
    explicit StaffFrame(int id = GUIFrameID::StaffFrame);
    ~StaffFrame() override;
    static inline StaffFrame* Instance = nullptr;
};
