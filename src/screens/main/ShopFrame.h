#pragma once
// The shop.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ShopFrame : public GUIFrame {
public:
    explicit ShopFrame(int id = GUIFrameID::ShopUIFrame);
    ~ShopFrame() override;
    static inline ShopFrame* Instance = nullptr;
};
