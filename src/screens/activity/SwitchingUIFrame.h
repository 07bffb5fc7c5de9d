#pragma once
// The switching screen of animated scene changes.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SwitchingUIFrame : public GUIFrame {
public:
    explicit SwitchingUIFrame(int id = GUIFrameID::SwitchingFrame);
    ~SwitchingUIFrame() override;
    static inline SwitchingUIFrame* Instance = nullptr;
};
