#include "screens/map/CardGameFrame.h"

CardGameFrame::CardGameFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

CardGameFrame::~CardGameFrame() {
    if (Instance == this) Instance = nullptr;
}
