#include "screens/main/MainUIFrame.h"

MainUIFrame::MainUIFrame(int id) : GUIFrame(id) {
    Instance = this;
}

MainUIFrame::~MainUIFrame() {
    if (Instance == this) Instance = nullptr;
}
