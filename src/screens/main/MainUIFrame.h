#pragma once
// The main screen, the hub of the airport.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MainUIFrame : public GUIFrame {
public:
    explicit MainUIFrame(int id = GUIFrameID::MainUIFrame);
    ~MainUIFrame() override;
    // Whether the main screen shows its advert offer for acceleration power or its advert shop group.
    static inline bool bShowSpecialGroup = false;
    // The open main screen's view, null while it is closed.
    static inline MainUIFrame* Instance = nullptr;

    // Plays the aeroplane animation of a take-off with the route's aeroplane level.
    void PlayTakeOffAnim(int airplaneLevel) { ++takeOffAnims; }
    // Redraws the acceleration bar.
    void RefreshAccleration() { ++accelerationRefreshes; }
    // Redraws the task bar.
    void UpdateTaskBar() { ++taskBarUpdates; }
    int takeOffAnims = 0;
    int taskBarUpdates = 0;
    int accelerationRefreshes = 0;
};
