#include "screens/map/EscapeGameFrame.h"

EscapeGameFrame::EscapeGameFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

EscapeGameFrame::~EscapeGameFrame() {
    if (Instance == this) Instance = nullptr;
}
