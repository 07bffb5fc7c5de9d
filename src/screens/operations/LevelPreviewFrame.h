#pragma once
// The company-level preview (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LevelPreviewFrame : public GUIFrame {
public:
    explicit LevelPreviewFrame(int id = GUIFrameID::LevelPreviewFrame);
    ~LevelPreviewFrame() override;
    static inline LevelPreviewFrame* Instance = nullptr;
};
