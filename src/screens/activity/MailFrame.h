#pragma once
// The mail screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MailFrame : public GUIFrame {
public:
    explicit MailFrame(int id = GUIFrameID::MailFrame);
    ~MailFrame() override;
    static inline MailFrame* Instance = nullptr;
};
