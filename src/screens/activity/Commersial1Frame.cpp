#include "screens/activity/Commersial1Frame.h"

Commersial1Frame::Commersial1Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

Commersial1Frame::~Commersial1Frame() {
    if (Instance == this) Instance = nullptr;
}
