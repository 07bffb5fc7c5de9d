#pragma once
// The main screen, the hub of the airport.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MainUIFrame : public GUIFrame {
public:
    explicit MainUIFrame(int id = GUIFrameID::MainUIFrame);
    ~MainUIFrame() override;
    static inline MainUIFrame* Instance = nullptr;
    // Whether the main screen shows its advert offer for acceleration power or its advert shop group.
    static inline bool bShowSpecialGroup = false;
};
