#include "screens/routes/AirPortFrame.h"

AirPortFrame::AirPortFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

AirPortFrame::~AirPortFrame() {
    if (Instance == this) Instance = nullptr;
}
