#include "screens/activity/DebugToolFrame.h"

DebugToolFrame::DebugToolFrame(int id) : GUIFrame(id) {
    Instance = this;
}

DebugToolFrame::~DebugToolFrame() {
    if (Instance == this) Instance = nullptr;
}
