#pragma once
// The route list.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class RouteFrame : public GUIFrame {
public:
    explicit RouteFrame(int id = GUIFrameID::RouteFrame);
    ~RouteFrame() override;
    static inline RouteFrame* Instance = nullptr;

    // What the company model and the online client call while the screen has no behaviour yet.
    // Redraws the route list, from scratch with bReset.
    void Refresh(bool bReset) { ++refreshes; }
    // Redraws the list after the ticket-price raise ended.
    void OnRaisePriceCompleted() { ++raisePriceCompleted; }
    int refreshes = 0;
    int raisePriceCompleted = 0;
};
