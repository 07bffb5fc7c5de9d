#pragma once
// The loading screen shown while a scene loads (modal).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LoadingFrame : public GUIFrame {
public:
    explicit LoadingFrame(int id = GUIFrameID::LoadingFrame);
};
