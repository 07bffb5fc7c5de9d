#include "gui/CircleScreenClipFrame.h"

CircleScreenClipFrame::CircleScreenClipFrame(int id) : GUIFrame(id) {
    Instance = this;
}

CircleScreenClipFrame::~CircleScreenClipFrame() {
    if (Instance == this) Instance = nullptr;
}
