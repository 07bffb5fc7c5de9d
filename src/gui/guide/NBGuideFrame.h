#pragma once
// The newbie guide's overlay screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class NBGuideFrame : public GUIFrame {
public:
    explicit NBGuideFrame(int id = GUIFrameID::NBGuideFrame);
    ~NBGuideFrame() override;
    static inline NBGuideFrame* Instance = nullptr;
};
