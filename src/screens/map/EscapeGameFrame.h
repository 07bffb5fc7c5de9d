#pragma once
// The escape game (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class EscapeGameFrame : public GUIFrame {
public:
    explicit EscapeGameFrame(int id = GUIFrameID::EscapeGameFrame);
    ~EscapeGameFrame() override;
    static inline EscapeGameFrame* Instance = nullptr;
};
