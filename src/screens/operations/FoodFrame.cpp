#include "screens/operations/FoodFrame.h"

FoodFrame::FoodFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

FoodFrame::~FoodFrame() {
    if (Instance == this) Instance = nullptr;
}
