#pragma once
// The airport facility build list (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class AirPortFrame : public GUIFrame {
public:
    explicit AirPortFrame(int id = GUIFrameID::AirPortFrame);
    ~AirPortFrame() override;
    static inline AirPortFrame* Instance = nullptr;
};
