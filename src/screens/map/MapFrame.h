#pragma once
// The world-map screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MapFrame : public GUIFrame {
public:
    explicit MapFrame(int id = GUIFrameID::MapFrame);
    ~MapFrame() override;
    static inline MapFrame* Instance = nullptr;
};
