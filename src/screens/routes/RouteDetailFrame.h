#pragma once
// The route detail screen (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <memory>

struct PBRoute;

class RouteDetailFrame : public GUIFrame {
public:
    explicit RouteDetailFrame(int id = GUIFrameID::RouteDetailFrame);
    ~RouteDetailFrame() override;
    static inline RouteDetailFrame* Instance = nullptr;

    // The free-upgrade advert's grant: the selected item's next level without its price.
    void OnFreeUpgradeVideoCompleted();
    // The route shown and its item chosen for the free upgrade.
    std::shared_ptr<PBRoute> myRoute;
    int32_t selectedChildObjType = 0;
};
