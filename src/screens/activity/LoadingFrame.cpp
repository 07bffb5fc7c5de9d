#include "screens/activity/LoadingFrame.h"

#include "app/LoadingStateParam.h"

LoadingFrame::LoadingFrame(int id) : GUIFrame(id) {
    isModal = true;
    instance = this;
}

LoadingFrame::~LoadingFrame() {
    if (instance == this) instance = nullptr;
}
