#include "screens/routes/ObjDetailFrame.h"

ObjDetailFrame::ObjDetailFrame(int id) : GUIFrame(id) {
    Instance = this;
}

ObjDetailFrame::~ObjDetailFrame() {
    if (Instance == this) Instance = nullptr;
}
