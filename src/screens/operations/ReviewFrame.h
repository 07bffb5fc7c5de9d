#pragma once
// The review screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ReviewFrame : public GUIFrame {
public:
    explicit ReviewFrame(int id = GUIFrameID::ReviewFrame);
    ~ReviewFrame() override;
    static inline ReviewFrame* Instance = nullptr;
};
