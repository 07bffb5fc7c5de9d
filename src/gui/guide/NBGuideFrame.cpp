#include "gui/guide/NBGuideFrame.h"

NBGuideFrame::NBGuideFrame(int id) : GUIFrame(id) {
    Instance = this;
}

NBGuideFrame::~NBGuideFrame() {
    if (Instance == this) Instance = nullptr;
}
