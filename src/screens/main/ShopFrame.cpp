#include "screens/main/ShopFrame.h"

ShopFrame::ShopFrame(int id) : GUIFrame(id) {
    Instance = this;
}

ShopFrame::~ShopFrame() {
    if (Instance == this) Instance = nullptr;
}
