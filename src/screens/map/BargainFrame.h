#pragma once
// The bargain game (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class BargainFrame : public GUIFrame {
public:
    explicit BargainFrame(int id = GUIFrameID::BargainFrame);
};
