#include "screens/routes/RouteFrame.h"

RouteFrame::RouteFrame(int id) : GUIFrame(id) {
    Instance = this;
}

RouteFrame::~RouteFrame() {
    if (Instance == this) Instance = nullptr;
}
