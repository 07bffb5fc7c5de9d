#pragma once
// The lottery game (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LotteryFrame : public GUIFrame {
public:
    explicit LotteryFrame(int id = GUIFrameID::LotteryFrame);
    ~LotteryFrame() override;
    static inline LotteryFrame* Instance = nullptr;
};
