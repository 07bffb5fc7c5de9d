#pragma once
// The route list.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class RouteFrame : public GUIFrame {
public:
    explicit RouteFrame(int id = GUIFrameID::RouteFrame);
    ~RouteFrame() override;
    static inline RouteFrame* Instance = nullptr;
};
