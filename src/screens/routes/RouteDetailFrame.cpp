#include "screens/routes/RouteDetailFrame.h"

RouteDetailFrame::RouteDetailFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

RouteDetailFrame::~RouteDetailFrame() {
    if (Instance == this) Instance = nullptr;
}
