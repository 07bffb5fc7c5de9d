#include "screens/map/LotteryFrame.h"

LotteryFrame::LotteryFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

LotteryFrame::~LotteryFrame() {
    if (Instance == this) Instance = nullptr;
}
