#pragma once
// The circular screen clip.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class CircleScreenClipFrame : public GUIFrame {
public:
    explicit CircleScreenClipFrame(int id = GUIFrameID::CirleScreenClipAnim);
    ~CircleScreenClipFrame() override;
    static inline CircleScreenClipFrame* Instance = nullptr;
};
