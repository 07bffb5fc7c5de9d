#pragma once
// The promotion game (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class PromotionGameFrame : public GUIFrame {
public:
    explicit PromotionGameFrame(int id = GUIFrameID::PromotionGameFrame);
    ~PromotionGameFrame() override;
    static inline PromotionGameFrame* Instance = nullptr;
};
