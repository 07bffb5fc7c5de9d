#pragma once
// The shop.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>

class ShopFrame : public GUIFrame {
public:
    explicit ShopFrame(int id = GUIFrameID::ShopUIFrame);
    ~ShopFrame() override;
    static inline ShopFrame* Instance = nullptr;

    // The advert grants and the purchase refreshes the shop owns; counted until its view exists.
    static void OnAdv2RecruitDone() { ++adv2RecruitDone; }
    static void RefreshRedDot() { ++redDotRefreshes; }
    static void Refresh() { ++refreshes; }
    static inline int adv2RecruitDone = 0;
    static inline int redDotRefreshes = 0;
    static inline int refreshes = 0;
    // The person (people id) the shop offers for the crew product; 0 when none is chosen.
    static inline int32_t currentCrew2Buy = 0;
};
