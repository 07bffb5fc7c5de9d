#include "screens/activity/Commersial2Frame.h"

Commersial2Frame::Commersial2Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

Commersial2Frame::~Commersial2Frame() {
    if (Instance == this) Instance = nullptr;
}
