#include "screens/main/ShopManaFrame.h"

ShopManaFrame::ShopManaFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

ShopManaFrame::~ShopManaFrame() {
    if (Instance == this) Instance = nullptr;
}
