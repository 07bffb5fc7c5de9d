#pragma once
// The store screen, which has no template (with a resource bar).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class IAPShopFrame : public GUIFrame {
public:
    explicit IAPShopFrame(int id = GUIFrameID::IAPShopFrame);
};
