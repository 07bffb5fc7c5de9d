#include "screens/main/DiscountFrame.h"

DiscountFrame::DiscountFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

DiscountFrame::~DiscountFrame() {
    if (Instance == this) Instance = nullptr;
}
