#include "screens/operations/ReviewFrame.h"

ReviewFrame::ReviewFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

ReviewFrame::~ReviewFrame() {
    if (Instance == this) Instance = nullptr;
}
