#pragma once
// The route detail screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class RouteDetailFrame : public GUIFrame {
public:
    explicit RouteDetailFrame(int id = GUIFrameID::RouteDetailFrame);
    ~RouteDetailFrame() override;
    static inline RouteDetailFrame* Instance = nullptr;

    // The free-upgrade advert's grant; counted until the screen's view exists.
    static void OnFreeUpgradeVideoCompleted() { ++freeUpgradesByAd; }
    static inline int freeUpgradesByAd = 0;
};
