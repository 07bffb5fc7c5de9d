#pragma once
// The flight board (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class FlightStatusFrame : public GUIFrame {
public:
    explicit FlightStatusFrame(int id = GUIFrameID::FlightStatusFrame);
    ~FlightStatusFrame() override;
    static inline FlightStatusFrame* Instance = nullptr;
};
