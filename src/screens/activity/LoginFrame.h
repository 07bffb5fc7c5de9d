#pragma once
// The login screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LoginFrame : public GUIFrame {
public:
    explicit LoginFrame(int id = GUIFrameID::loginFrame);
    ~LoginFrame() override;
    static inline LoginFrame* Instance = nullptr;
};
