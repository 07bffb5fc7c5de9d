#pragma once
// The staff detail screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <memory>

struct PBViewEmployee;

class StaffDetailFrame : public GUIFrame {
public:
    explicit StaffDetailFrame(int id = GUIFrameID::StaffDetailFrame);
    ~StaffDetailFrame() override;
    static inline StaffDetailFrame* Instance = nullptr;
    // The person shown, set by the opener.
    std::shared_ptr<PBViewEmployee> ve;
};
