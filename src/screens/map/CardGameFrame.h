#pragma once
// The card game (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class CardGameFrame : public GUIFrame {
public:
    explicit CardGameFrame(int id = GUIFrameID::CardGameFrame);
    ~CardGameFrame() override;
    static inline CardGameFrame* Instance = nullptr;
};
