#pragma once
// The city detail screen with the dice board.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class CityDetailFrame : public GUIFrame {
public:
    explicit CityDetailFrame(int id = GUIFrameID::CityDetailFrame);
    ~CityDetailFrame() override;
    static inline CityDetailFrame* Instance = nullptr;
    // Redraws the energy and the time to the next die.
    void RefreshEnergy() { ++energyRefreshes; }
    int energyRefreshes = 0;
};
