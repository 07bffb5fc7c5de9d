#include "screens/operations/StaffDetailFrame.h"

StaffDetailFrame::StaffDetailFrame(int id) : GUIFrame(id) { Instance = this; }

StaffDetailFrame::~StaffDetailFrame() {
    if (Instance == this) Instance = nullptr;
}
