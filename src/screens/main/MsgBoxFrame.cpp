#include "screens/main/MsgBoxFrame.h"

MsgBoxFrame::MsgBoxFrame(int id) : GUIFrame(id) { isModal = true; }
