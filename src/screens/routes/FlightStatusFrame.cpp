#include "screens/routes/FlightStatusFrame.h"

FlightStatusFrame::FlightStatusFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

FlightStatusFrame::~FlightStatusFrame() {
    if (Instance == this) Instance = nullptr;
}
