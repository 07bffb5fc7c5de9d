#include "screens/map/PairMatchGameFrame.h"

PairMatchGameFrame::PairMatchGameFrame(int id) : GUIFrame(id) {
    Instance = this;
}

PairMatchGameFrame::~PairMatchGameFrame() {
    if (Instance == this) Instance = nullptr;
}
