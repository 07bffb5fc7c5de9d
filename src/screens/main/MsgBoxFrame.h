#pragma once
// The message box (modal).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MsgBoxFrame : public GUIFrame {
public:
    explicit MsgBoxFrame(int id = GUIFrameID::MsgBoxFrame);
};
