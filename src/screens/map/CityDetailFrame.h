#pragma once
// The city detail screen with the dice board.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <memory>

struct PBRoute;

class CityDetailFrame : public GUIFrame {
public:
    explicit CityDetailFrame(int id = GUIFrameID::CityDetailFrame);
    ~CityDetailFrame() override;
    static inline CityDetailFrame* Instance = nullptr;
    // Redraws the energy and the time to the next die.
    void RefreshEnergy() { ++energyRefreshes; }
    int energyRefreshes = 0;
    // The route whose city the screen shows, set before it opens.
    std::shared_ptr<PBRoute> selectedCityRoute;
    int32_t cityDetailId = 0;

    // The energy advert: the energy is full again.
    static void OnAdv2EnergyCompeted();
    // Shows a spot unlock that waited for a sub-dialog to close.
    void CheckPendingUnlockSpot() {}
};
