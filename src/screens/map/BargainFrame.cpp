#include "screens/map/BargainFrame.h"

BargainFrame::BargainFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
}
