#pragma once
// The lottery game (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LotteryFrame : public GUIFrame {
public:
    explicit LotteryFrame(int id = GUIFrameID::LotteryFrame);
    ~LotteryFrame() override;
    static inline LotteryFrame* Instance = nullptr;

    // The lottery reward with a multiplier (2 after an advert); counted until the screen's view exists.
    static void GetLotteryReward(int multiplier) { lastRewardMultiplier = multiplier; ++rewards; }
    static inline int rewards = 0;
    static inline int lastRewardMultiplier = 0;
};
