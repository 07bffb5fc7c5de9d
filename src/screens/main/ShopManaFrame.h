#pragma once
// The diamond shop (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ShopManaFrame : public GUIFrame {
public:
    explicit ShopManaFrame(int id = GUIFrameID::ShopManaFrame);
    ~ShopManaFrame() override;
    static inline ShopManaFrame* Instance = nullptr;
};
