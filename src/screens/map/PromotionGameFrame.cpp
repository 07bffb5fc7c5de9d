#include "screens/map/PromotionGameFrame.h"

PromotionGameFrame::PromotionGameFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

PromotionGameFrame::~PromotionGameFrame() {
    if (Instance == this) Instance = nullptr;
}
