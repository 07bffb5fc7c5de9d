#include "screens/map/CityDetailFrame.h"

CityDetailFrame::CityDetailFrame(int id) : GUIFrame(id) {
    Instance = this;
}

CityDetailFrame::~CityDetailFrame() {
    if (Instance == this) Instance = nullptr;
}
