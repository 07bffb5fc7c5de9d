#pragma once
// The staff detail screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class StaffDetailFrame : public GUIFrame {
public:
    explicit StaffDetailFrame(int id = GUIFrameID::StaffDetailFrame);
    ~StaffDetailFrame() override;
    static inline StaffDetailFrame* Instance = nullptr;
};
