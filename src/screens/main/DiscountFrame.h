#pragma once
// The discount offer (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class DiscountFrame : public GUIFrame {
public:
    explicit DiscountFrame(int id = GUIFrameID::discountFrame);
    ~DiscountFrame() override;
    static inline DiscountFrame* Instance = nullptr;

    // The recruit advert's grant; counted until the screen's view exists.
    static void OnAdv2RecruitDone() { ++adv2RecruitDone; }
    static inline int adv2RecruitDone = 0;
};
