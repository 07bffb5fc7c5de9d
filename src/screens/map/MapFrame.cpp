#include "screens/map/MapFrame.h"

MapFrame::MapFrame(int id) : GUIFrame(id) {
    Instance = this;
}

MapFrame::~MapFrame() {
    if (Instance == this) Instance = nullptr;
}
